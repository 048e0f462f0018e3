// The plant shop, the tool shop and the words a player may type for what to buy or sell.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class ShopKind { plant, item };

// One row of a shop, copied from the plant or item catalogue.
struct ShopEntry {
  ShopKind kind = ShopKind::plant;
  std::string_view id;
  std::string_view emoji;
  std::int64_t buy = 0;              // list price
  std::optional<std::int64_t> sell;  // scrap price: set for items, none for plants
  int level = 0;                     // farmer level that unlocks the row
};

// "plant" or "item".
std::string_view shopKindName(ShopKind kind);

// Fresh shop rows: every plant in plant catalogue order / every tool in item catalogue order.
std::vector<ShopEntry> buildPlantShop();
std::vector<ShopEntry> buildToolShop();

// The shops, built once at first use. The buy shop is the tool rows followed by the plant rows.
std::span<const ShopEntry> plantShop();
std::span<const ShopEntry> toolShop();
std::span<const ShopEntry> buyShop();
// The row of `shop` with `id`, or nullptr.
const ShopEntry* findShopEntry(std::span<const ShopEntry> shop, std::string_view id);

// The catalogue id for a typed word: the lower-cased word, or the id it is an alias of.
// A missing word reads as the empty text.
std::string resolveBuyId(std::optional<std::string_view> word);

}  // namespace velmora
