/*
 * Builds the tool and weather catalogues at compile time and serves them by index or by id. Each
 * tool row takes its buy and sell prices from kToolPrices and its level from kToolLevels through
 * byId, so a tool missing from either table stops the build. The id lists are copied out of the
 * rows, which keeps them in catalogue order. Lookups are linear scans over five rows.
 */
#include "config/weather_items.h"

#include <stdexcept>

#include "config/prices.h"

namespace velmora {
namespace {

// Farmer level from which each tool can be bought.
constexpr std::array<IdValue<int>, kItemCount> kToolLevels = {{
    {"watercan", 0},
    {"fertilizer", 0},
    {"pesticide", 0},
    {"dynamite", 0},
    {"beehive", 0},
}};

// Returns the value of the row whose id matches. It is only used here in constant initialisers, so
// reaching the throw makes the initialiser non-constant and the build fails instead of the program
// running.
template <typename T, std::size_t N>
constexpr const T& byId(const std::array<IdValue<T>, N>& table, std::string_view id) {
  for (const auto& row : table) {
    if (row.id == id) return row.value;
  }
  throw std::logic_error("tool table misses an id");  // evaluated at build time: fails the build
}

// A tool row joined from the price and level tables.
constexpr ItemDef item(std::string_view id, std::string_view emoji,
                       std::optional<std::string_view> requiresUpgrade = std::nullopt) {
  const BuySell& price = byId(kToolPrices, id);
  return ItemDef{id, emoji, price.buy, price.sell, byId(kToolLevels, id), requiresUpgrade};
}

constexpr std::array<ItemDef, kItemCount> kItems = {{
    item("watercan", "💧"),
    item("fertilizer", "🧴"),
    item("pesticide", "🧪"),
    item("dynamite", "💣"),
    item("beehive", "🐝", "hive"),
}};

constexpr std::array<std::string_view, kItemCount> kItemIds = [] {
  std::array<std::string_view, kItemCount> ids{};
  for (std::size_t i = 0; i < kItemCount; ++i) ids[i] = kItems[i].id;
  return ids;
}();

// The weights 20, 40, 20, 12 and 8 add up to 100, so clear is drawn twice as often as sunny or
// rain. Storm has both the largest growth multiplier and the largest pest chance.
constexpr std::array<WeatherDef, kWeatherCount> kWeathers = {{
    {"sunny", "\u2600\uFE0F", 0.82, 0.025, 20},
    {"clear", "\U0001F324\uFE0F", 1.0, 0.04, 40},
    {"rain", "\U0001F327\uFE0F", 0.88, 0.03, 20},
    {"drought", "\U0001F3DC\uFE0F", 1.32, 0.055, 12},
    {"storm", "\u26C8\uFE0F", 1.45, 0.11, 8},
}};

constexpr std::array<std::string_view, kWeatherCount> kWeatherIds = [] {
  std::array<std::string_view, kWeatherCount> ids{};
  for (std::size_t i = 0; i < kWeatherCount; ++i) ids[i] = kWeathers[i].id;
  return ids;
}();

}  // namespace

const std::array<ItemDef, kItemCount>& items() { return kItems; }

std::span<const std::string_view> itemIds() { return kItemIds; }

const ItemDef* findItem(std::string_view id) {
  for (const ItemDef& def : kItems) {
    if (def.id == id) return &def;
  }
  return nullptr;
}

const std::array<WeatherDef, kWeatherCount>& weathers() { return kWeathers; }

std::span<const std::string_view> weatherIds() { return kWeatherIds; }

const WeatherDef* findWeather(std::string_view id) {
  for (const WeatherDef& def : kWeathers) {
    if (def.id == id) return &def;
  }
  return nullptr;
}

std::string_view weatherEmoji(std::string_view id) {
  const WeatherDef* def = findWeather(id);
  // An unknown id gets the question-mark fallback rather than an empty string.
  return def ? def->emoji : "❓";
}

}  // namespace velmora
