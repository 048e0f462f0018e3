// The weather: the weighted draw, the look-up and repair of the current weather, its rotation
// every five minutes and the weather calendar's forecast.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Fits the forecast to the weather calendar's tier: empty without a calendar, otherwise cut or
// filled with fresh draws to exactly the tier's length.
void ensureWeatherForecast(GameState& state, Random& random);

// The next weather. With a calendar the forecast moves on by one entry, and its first entry
// comes true with the tier's reliability; without one it is a plain draw.
std::string resolveWeatherRotation(GameState& state, Random& random);

// What one rotation check reports: the new weather when it changed, and the soil lines the
// change caused.
struct WeatherRotateResult {
  const WeatherDef* changed = nullptr;
  LogLines lines;
};

// Turns the weather once its period is over and starts a new period from `now`; a turn to rain
// may bless fresh fallow soil. Drawing the same weather again reports no change.
WeatherRotateResult maybeRotateWeather(GameState& state, std::int64_t now, Random& random);

// The current weather's row after ensureMeta.
const WeatherDef& weatherInfo(GameState& state, std::int64_t now);
// The weather now shown, without repairing anything: "clear" for an id the table lacks.
const WeatherDef& currentWeather(const GameState& state);

// The forecast's emojis joined with " → ", or "—" when it is empty.
std::string formatForecastChain(const std::vector<std::string>& ids);

// The `forecast` report: the locked line without a calendar; otherwise the calendar's status,
// the chain of icons and the time to the next change. May fill the forecast from `random`.
std::vector<std::string> forecastStatusLines(GameState& state, std::int64_t now, Random& random);

// Time to the next weather change, never negative.
std::int64_t weatherTimeLeft(const GameState& state, std::int64_t now);

}  // namespace velmora
