// The current weather: the weighted draw of a weather, its look-up and the repair of a bad one.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/weather_items.h"
#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// Length of one weather period.
inline constexpr std::int64_t kWeatherPeriodMs = 300000;

// A weather id drawn by the table's weights.
std::string_view pickWeightedWeatherId(Random& random);

// Repairs what every reader of the weather relies on: a weather id outside the table becomes
// "clear" from `now` for one period with an empty forecast; a missing `farmXp` is filled in.
GameState& ensureMeta(GameState& state, std::int64_t now);

// What one rotation check reports: the new weather when it changed, and the soil lines the
// change caused.
struct WeatherRotateResult {
  const WeatherDef* changed = nullptr;
  LogLines lines;
};

// Turns the weather when its period is over.
WeatherRotateResult maybeRotateWeather(GameState& state, std::int64_t now, Random& random);

// The current weather's row after ensureMeta.
const WeatherDef& weatherInfo(GameState& state, std::int64_t now);

}  // namespace velmora
