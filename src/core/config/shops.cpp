/*
 * Builds the plant, tool and combined buy shops from the plant and item catalogues, and maps typed
 * words to catalogue ids. Each shop is built once on first use as a static vector and handed out
 * as a span. findShopEntry returns the first row with a matching id, so buyShop searches the tool
 * rows before the plant rows.
 */
#include "config/shops.h"

#include "config/plants.h"
#include "config/weather_items.h"
#include "util/text.h"

namespace velmora {
namespace {

// word is compared with the already lower-cased input, so only lower-case words can ever match.
struct BuyAlias {
  std::string_view word;
  std::string_view id;
};

// Words that name an item or upgrade besides its id. "hive" is the upgrade; "beehive" the item.
constexpr BuyAlias kBuyIdAliases[] = {
    {"water", "watercan"},
    {"waters", "watercan"},
    {"can", "watercan"},
    {"fert", "fertilizer"},
    {"spray", "pesticide"},
    {"pest", "pesticide"},
    {"blast", "dynamite"},
    {"bomb", "dynamite"},
    {"tnt", "dynamite"},
    {"calendar", "weathercal"},
    {"almanac", "weathercal"},
    {"forecast", "weathercal"},
    {"loyalty", "loyalcard"},
    {"loyal", "loyalcard"},
    {"card", "loyalcard"},
    {"regulars", "loyalcard"},
    {"cooking", "cookskill"},
    {"chef", "cookskill"},
    {"cookery", "cookskill"},
    {"skill", "cookskill"},
    {"picking", "harvestskill"},
    {"picker", "harvestskill"},
    {"reaping", "harvestskill"},
    {"bumper", "harvestskill"},
    {"yield", "yieldskill"},
    {"heavier", "yieldskill"},
    {"bushel", "yieldskill"},
    {"basket", "yieldskill"},
    {"hive", "hive"},
    {"bees", "hive"},
    {"bee", "hive"},
    {"ul", "hive"},
    {"beehive", "beehive"},
};

}  // namespace

// Any kind other than plant reads as "item".
std::string_view shopKindName(ShopKind kind) { return kind == ShopKind::plant ? "plant" : "item"; }

std::vector<ShopEntry> buildPlantShop() {
  std::vector<ShopEntry> shop;
  shop.reserve(plants().size());
  for (const PlantDef& plant : plants()) {
    // Plant rows carry no scrap price.
    shop.push_back(
        {ShopKind::plant, plant.id, plant.emoji, plant.buy, std::nullopt, plant.unlockLevel});
  }
  return shop;
}

std::vector<ShopEntry> buildToolShop() {
  std::vector<ShopEntry> shop;
  shop.reserve(items().size());
  for (const ItemDef& item : items()) {
    shop.push_back({ShopKind::item, item.id, item.emoji, item.buy, item.sell, item.level});
  }
  return shop;
}

std::span<const ShopEntry> plantShop() {
  // The vector lives until the program ends, so the returned span stays valid.
  static const std::vector<ShopEntry> shop = buildPlantShop();
  return shop;
}

std::span<const ShopEntry> toolShop() {
  static const std::vector<ShopEntry> shop = buildToolShop();
  return shop;
}

std::span<const ShopEntry> buyShop() {
  static const std::vector<ShopEntry> shop = [] {
    std::vector<ShopEntry> rows(toolShop().begin(), toolShop().end());
    rows.insert(rows.end(), plantShop().begin(), plantShop().end());
    return rows;
  }();
  return shop;
}

const ShopEntry* findShopEntry(std::span<const ShopEntry> shop, std::string_view id) {
  for (const ShopEntry& entry : shop) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

std::string resolveBuyId(std::optional<std::string_view> word) {
  // A word that matches no alias is returned in its lower-cased form, so "Carrot" comes back as
  // "carrot".
  std::string lower = toLowerUtf8(word.value_or(""));
  for (const BuyAlias& alias : kBuyIdAliases) {
    if (alias.word == lower) return std::string(alias.id);
  }
  return lower;
}

}  // namespace velmora
