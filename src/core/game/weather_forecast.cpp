#include "game/weather_forecast.h"

#include "game/farmer.h"

namespace velmora {

std::string_view pickWeightedWeatherId(Random& random) {
  double total = 0;
  for (const WeatherDef& def : weathers()) total += def.weight;
  if (total < 1) return "clear";
  double r = random.nextDouble() * total;
  for (const WeatherDef& def : weathers()) {
    r -= def.weight;
    if (r < 0) return def.id;
  }
  return weathers().back().id;
}

GameState& ensureMeta(GameState& state, std::int64_t now) {
  if (findWeather(state.weather.id) == nullptr) {
    state.weather =
        WeatherState{.id = "clear", .since = now, .nextAt = now + kWeatherPeriodMs, .forecast = {}};
  }
  ensureFarmXp(state);
  return state;
}

const WeatherDef& weatherInfo(GameState& state, std::int64_t now) {
  ensureMeta(state, now);
  const WeatherDef* def = findWeather(state.weather.id);
  return def ? *def : *findWeather("clear");
}

WeatherRotateResult maybeRotateWeather(GameState&, std::int64_t, Random&) { return {}; }

}  // namespace velmora
