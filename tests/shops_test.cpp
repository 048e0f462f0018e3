/*
 * Checks the static shop catalogue and the pure helpers around it. These cover the tool list, the
 * buy shop of tools followed by plants, turning a typed word into an id, localised names, and the
 * loyalty card's discount on tool prices. Each test reads the catalogue functions directly or
 * builds a GameState with plainGame, so no controller or command runs.
 */
#include "config/shops.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "config/plants.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::LangScope;
using velmora::testing::plainGame;

TEST(ItemCatalogue, HoldsTheFiveToolsInCatalogueOrder) {
  // The expected order: position i of items() and of itemIds() must both match it.
  const std::vector<std::string_view> order = {"watercan", "fertilizer", "pesticide", "dynamite",
                                               "beehive"};
  ASSERT_EQ(items().size(), order.size());
  ASSERT_EQ(itemIds().size(), order.size());
  for (std::size_t i = 0; i < items().size(); ++i) {
    const ItemDef& def = items()[i];
    EXPECT_EQ(def.id, order[i]);
    EXPECT_EQ(itemIds()[i], def.id);
    EXPECT_EQ(findItem(def.id), &def);
    // No tool id doubles as a plant id.
    EXPECT_EQ(findPlant(def.id), nullptr) << def.id;
    // Every tool sells for less than it costs but for more than nothing, and none waits on a
    // farmer level.
    EXPECT_GT(def.buy, def.sell) << def.id;
    EXPECT_GT(def.sell, 0) << def.id;
    EXPECT_EQ(def.level, 0) << def.id;
    // Only the beehive names an upgrade it needs first. That upgrade is hive, which must exist in
    // the upgrade catalogue.
    EXPECT_EQ(def.requiresUpgrade.has_value(), def.id == "beehive") << def.id;
    for (AppLang lang : {AppLang::en, AppLang::pl}) {
      LangScope scope(lang);
      // In both languages each tool has a name that differs from its raw id and a non-empty blurb.
      EXPECT_NE(itemName(def.id), def.id) << def.id;
      EXPECT_FALSE(itemBlurb(def.id).empty()) << def.id;
    }
  }
  const ItemDef* beehive = findItem("beehive");
  EXPECT_EQ(beehive->requiresUpgrade, "hive");
  EXPECT_NE(findUpgrade(*beehive->requiresUpgrade), nullptr);
  EXPECT_EQ(beehive->buy, 970);
  EXPECT_EQ(beehive->sell, 110);
  EXPECT_EQ(findItem("dynamite")->emoji, "💣");
  // hive is an upgrade id, not an item, and lookups match ids exactly, so a capitalised id finds
  // nothing.
  EXPECT_EQ(findItem("hive"), nullptr);
  EXPECT_EQ(findItem("Watercan"), nullptr);
}

TEST(Shops, BuyShopListsToolsThenEveryPlant) {
  const auto tools = toolShop();
  const auto seeds = plantShop();
  const auto all = buyShop();
  ASSERT_EQ(tools.size(), items().size());
  ASSERT_EQ(seeds.size(), plants().size());
  // The buy shop is the tool shop followed by the plant shop, checked index by index in the two
  // loops below.
  ASSERT_EQ(all.size(), tools.size() + seeds.size());
  for (std::size_t i = 0; i < tools.size(); ++i) {
    const ItemDef& item = items()[i];
    EXPECT_EQ(tools[i].kind, ShopKind::item);
    EXPECT_EQ(tools[i].id, item.id);
    EXPECT_EQ(tools[i].emoji, item.emoji);
    EXPECT_EQ(tools[i].buy, item.buy);
    EXPECT_EQ(tools[i].sell, item.sell);
    EXPECT_EQ(tools[i].level, item.level);
    EXPECT_EQ(all[i].id, item.id);
  }
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const PlantDef& plant = plants()[i];
    EXPECT_EQ(seeds[i].kind, ShopKind::plant);
    EXPECT_EQ(seeds[i].id, plant.id);
    EXPECT_EQ(seeds[i].buy, plant.buy);
    // Plants have no sell price in the shop, while each tool copies its item's buy price, sell
    // price and level.
    EXPECT_EQ(seeds[i].sell, std::nullopt) << plant.id;
    EXPECT_EQ(seeds[i].level, plant.unlockLevel);
    EXPECT_EQ(all[tools.size() + i].id, plant.id);
  }
  std::set<std::string_view> ids;
  // A set of the ids must be as large as the list, so no id appears twice across tools and plants.
  for (const ShopEntry& entry : all) ids.insert(entry.id);
  EXPECT_EQ(ids.size(), all.size());
  EXPECT_EQ(findShopEntry(all, "carrot")->buy, 8);
  EXPECT_EQ(findShopEntry(all, "pesticide")->sell, 1);
  EXPECT_EQ(findShopEntry(all, "hive"), nullptr);
  EXPECT_EQ(findShopEntry(seeds, "watercan"), nullptr);
  EXPECT_EQ(shopKindName(ShopKind::plant), "plant");
  EXPECT_EQ(shopKindName(ShopKind::item), "item");
}

TEST(ResolveBuyId, LowerCasesAndFollowsTheAliases) {
  // Each pair is a typed word and the id it resolves to. Case is folded, Polish letters included,
  // and aliases map to their item or upgrade. An unknown word passes through lowercased, and both
  // an empty word and no word give an empty id.
  const std::pair<std::optional<std::string_view>, std::string_view> cases[] = {
      {"water", "watercan"},
      {"WaTeR", "watercan"},
      {"can", "watercan"},
      {"TNT", "dynamite"},
      {"almanac", "weathercal"},
      {"skill", "cookskill"},
      {"bumper", "harvestskill"},
      {"basket", "yieldskill"},
      {"regulars", "loyalcard"},
      {"hive", "hive"},
      {"UL", "hive"},
      {"beehive", "beehive"},
      {"Carrot", "carrot"},
      {"xyz", "xyz"},
      {"ŻUK", "żuk"},
      {"", ""},
      {std::nullopt, ""},
  };
  for (const auto& [word, id] : cases) {
    EXPECT_EQ(resolveBuyId(word), id) << word.value_or("(none)");
  }
}

TEST(ResolveBuyId, EveryAliasNamesAnItemOrAnUpgrade) {
  // An alias whose target is neither an item nor an upgrade fails the loop below.
  const std::string_view aliases[] = {
      "water",  "waters",   "can",      "fert",    "spray",    "pest",    "blast",
      "bomb",   "tnt",      "calendar", "almanac", "forecast", "loyalty", "loyal",
      "card",   "regulars", "cooking",  "chef",    "cookery",  "skill",   "picking",
      "picker", "reaping",  "bumper",   "yield",   "heavier",  "bushel",  "basket",
      "hive",   "bees",     "bee",      "ul",      "beehive"};
  for (std::string_view word : aliases) {
    const std::string id = resolveBuyId(word);
    EXPECT_TRUE(findItem(id) || findUpgrade(id)) << word << " -> " << id;
  }
}

TEST(ShopName, UsesThePlantOrItemNameInTheCurrentLanguage) {
  const ShopEntry& carrot = *findShopEntry(buyShop(), "carrot");
  const ShopEntry& can = *findShopEntry(buyShop(), "watercan");
  // An entry whose id is in no catalogue falls back to showing the id itself.
  const ShopEntry unknown{ShopKind::item, "mystery", "", 0, std::nullopt, 0};
  EXPECT_EQ(shopName(carrot), "Carrot");
  EXPECT_EQ(shopName(can), "Water charge");
  EXPECT_EQ(shopName(unknown), "mystery");
  // Within this scope Polish is the current language, so the same entries give their Polish names.
  LangScope polish(AppLang::pl);
  EXPECT_EQ(shopName(carrot), "Marchew");
  EXPECT_EQ(shopName(can), "Ładunek wody");
}

TEST(ToolBuyPrice, TheCardTakesATenthRoundedDownButSavesAndCostsAtLeastOne) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t price;
    std::int64_t withCard;
  };
  // With the card, the price is nine tenths rounded down but never below 1. So 11 gives 9.9, which
  // becomes 9; 65 gives 58.5, which becomes 58; and 1 stays 1. Zero and negative prices give 0.
  // kMax checks the top of the range: kMax minus a tenth of it rounded up is 8301034833169298226.
  const Case cases[] = {
      {-4, 0}, {0, 0},   {1, 1},   {2, 1},   {3, 2},   {9, 8},     {10, 9},
      {11, 9}, {14, 12}, {19, 17}, {20, 18}, {65, 58}, {970, 873}, {kMax, 8301034833169298226},
  };
  GameState carded = plainGame();
  carded.upgrades.set("loyalcard", 1);
  GameState damaged = plainGame();
  damaged.upgrades.set("loyalcard", 4);  // above the only tier: still the card
  const GameState plain = plainGame();
  for (const Case& c : cases) {
    EXPECT_EQ(toolBuyPrice(carded, c.price), c.withCard) << c.price;
    EXPECT_EQ(toolBuyPrice(damaged, c.price), c.withCard) << c.price;
    // Without the card, the price passes through unchanged, negative values included.
    EXPECT_EQ(toolBuyPrice(plain, c.price), c.price) << c.price;
  }
}

}  // namespace
}  // namespace velmora
