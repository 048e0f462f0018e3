// The tool item catalogue and the weather catalogue, both in catalogue order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velmora {

// One tool item of the tool shop.
struct ItemDef {
  std::string_view id;
  std::string_view emoji;
  std::int64_t buy;                                 // list price, before the regulars-card discount
  std::int64_t sell;                                // scrap price per unit
  int level;                                        // farmer level needed to buy
  std::optional<std::string_view> requiresUpgrade;  // upgrade that must be owned to buy
};

inline constexpr std::size_t kItemCount = 5;

// The five tools: watercan, fertilizer, pesticide, dynamite, beehive.
const std::array<ItemDef, kItemCount>& items();
// The item ids in catalogue order.
std::span<const std::string_view> itemIds();
// The item with `id`, or nullptr when `id` is not an item.
const ItemDef* findItem(std::string_view id);

// One weather: its effect on growth and pests and its weight in a draw.
struct WeatherDef {
  std::string_view id;
  std::string_view emoji;   // ends with the emoji presentation selector
  double growMult = 1.0;    // multiplies growing time; below 1 is faster
  double pestChance = 0.0;  // base pest chance per eligible plot and roll
  int weight = 0;           // relative chance in a draw; all weights add up to 100
};

inline constexpr std::size_t kWeatherCount = 5;

// The five weathers: sunny, clear, rain, drought, storm.
const std::array<WeatherDef, kWeatherCount>& weathers();
// The weather ids in catalogue order.
std::span<const std::string_view> weatherIds();
// The weather with `id`, or nullptr when `id` is not a weather.
const WeatherDef* findWeather(std::string_view id);
// The weather's emoji, or "❓" for an id outside the table.
std::string_view weatherEmoji(std::string_view id);

}  // namespace velmora
