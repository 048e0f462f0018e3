/*
 * Keeps the current weather, turns it when its period ends and manages the calendar's forecast
 * queue. maybeRotateWeather repairs the state with ensureMeta, asks resolveWeatherRotation for the
 * next id and restarts the period. resolveWeatherRotation pops the forecast's front and rolls
 * against the calendar tier's reliability. ensureWeatherForecast keeps the queue at the tier's
 * length with fresh weighted draws, so how many values are taken from Random depends on the
 * calendar tier. The remaining functions format the forecast and the time left for display.
 */
#include "game/weather_forecast.h"

#include <algorithm>

#include "config/progression.h"
#include "config/upgrades.h"
#include "game/farmer.h"
#include "game/garden.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

constexpr std::string_view kCalendarId = "weathercal";

// The owned calendar tier's row, or nullptr without a calendar.
const UpgradeTierDef* calendarTier(const GameState& state) {
  // Tier 0 has no row, so having no calendar yields nullptr.
  return findUpgradeTier(kCalendarId, upgradeTier(state, kCalendarId));
}

}  // namespace

std::string_view pickWeightedWeatherId(Random& random) {
  double total = 0;
  for (const WeatherDef& def : weathers()) total += def.weight;
  // Weights summing below 1 skip the draw and give "clear" without consuming a random value.
  if (total < 1) return "clear";
  // Walks the cumulative weights: with weights 3 and 1, a roll of 0.8 gives r 3.2, which is still
  // ≥ 0 after the first weight, so the second entry wins.
  double r = random.nextDouble() * total;
  for (const WeatherDef& def : weathers()) {
    r -= def.weight;
    if (r < 0) return def.id;
  }
  // Catches an r that floating-point rounding leaves at or above 0 after every weight.
  return weathers().back().id;
}

GameState& ensureMeta(GameState& state, std::int64_t now) {
  // Only an unknown id is repaired; a known one keeps its period and forecast.
  if (findWeather(state.weather.id) == nullptr) {
    state.weather = WeatherState{
        .id = "clear", .since = now, .nextAt = satAdd(now, kWeatherPeriodMs), .forecast = {}};
  }
  ensureFarmXp(state);
  return state;
}

const WeatherDef& currentWeather(const GameState& state) {
  const WeatherDef* def = findWeather(state.weather.id);
  return def ? *def : *findWeather("clear");
}

const WeatherDef& weatherInfo(GameState& state, std::int64_t now) {
  ensureMeta(state, now);
  return currentWeather(state);
}

void ensureWeatherForecast(GameState& state, Random& random) {
  std::vector<std::string>& forecast = state.weather.forecast;
  const UpgradeTierDef* tier = calendarTier(state);
  if (tier == nullptr) {
    forecast.clear();
    return;
  }
  const auto n = static_cast<std::size_t>(tier->forecastLen);
  // A lower tier trims the queue from the back and keeps the nearest entries.
  if (forecast.size() > n) forecast.resize(n);
  while (forecast.size() < n) forecast.emplace_back(pickWeightedWeatherId(random));
}

std::string resolveWeatherRotation(GameState& state, Random& random) {
  const UpgradeTierDef* tier = calendarTier(state);
  if (tier == nullptr) return std::string(pickWeightedWeatherId(random));

  // Filling first gives a front entry whenever the tier's length is positive; filling again after
  // popping restores the queue to full length.
  ensureWeatherForecast(state, random);
  std::vector<std::string>& forecast = state.weather.forecast;
  std::string foretold;
  if (forecast.empty()) {
    foretold = pickWeightedWeatherId(random);
  } else {
    foretold = std::move(forecast.front());
    forecast.erase(forecast.begin());
  }
  ensureWeatherForecast(state, random);

  // Example: with reliability 80, a roll of 0.79 gives 79, so the forecast comes true; otherwise a
  // fresh draw decides, and it may still match the forecast.
  if (random.nextDouble() * 100 < tier->reliabilityPct) return foretold;
  return std::string(pickWeightedWeatherId(random));
}

WeatherRotateResult maybeRotateWeather(GameState& state, std::int64_t now, Random& random) {
  ensureMeta(state, now);
  if (now < state.weather.nextAt) return {};

  const std::string oldId = state.weather.id;
  const std::string next = resolveWeatherRotation(state, random);
  // The forecast is moved out and back in because the whole WeatherState is rebuilt.
  std::vector<std::string> forecast = std::move(state.weather.forecast);
  // The next period counts from now, not from the old nextAt, so a late tick pushes back every
  // later change.
  state.weather = WeatherState{.id = next,
                               .since = now,
                               .nextAt = satAdd(now, kWeatherPeriodMs),
                               .forecast = std::move(forecast)};

  WeatherRotateResult result;
  // Blessing happens on every rotation that lands on rain, even when it was already raining; its
  // draws come after the rotation's draws.
  if (next == "rain") result.lines = maybeBlessSoils(state, now, random);
  // Drawing the same id again leaves changed null.
  if (next != oldId) result.changed = findWeather(next);
  return result;
}

std::string formatForecastChain(const std::vector<std::string>& ids) {
  if (ids.empty()) return "—";
  std::string chain;
  for (const std::string& id : ids) {
    if (!chain.empty()) chain += " → ";
    chain += weatherEmoji(id);
  }
  return chain;
}

std::int64_t weatherTimeLeft(const GameState& state, std::int64_t now) {
  // A change time already past reads as 0; the result is capped at kValueCap.
  return std::clamp<std::int64_t>(timeDiff(state.weather.nextAt, now), 0, kValueCap);
}

std::vector<std::string> forecastStatusLines(GameState& state, std::int64_t now, Random& random) {
  const int t = upgradeTier(state, kCalendarId);
  const UpgradeTierDef* tier = calendarTier(state);
  if (tier == nullptr) {
    // The locked line quotes the first tier's level and price.
    const UpgradeTierDef* first = findUpgradeTier(kCalendarId, 1);
    return {msg("forecast_locked", {{"level", first->level}, {"price", first->price}})};
  }
  // The forecast is filled before display, so the chain shown has the tier's full length.
  ensureWeatherForecast(state, random);
  const UpgradeDef* calendar = findUpgrade(kCalendarId);
  return {
      msg("forecast_status", {{"emoji", calendar->emoji},
                              {"name", upgradeName(kCalendarId)},
                              {"tier", t},
                              {"reli", weathercalReliability(t)},
                              {"cycles", tier->forecastLen}}),
      msg("forecast_icons", {{"now", weatherEmoji(state.weather.id)},
                             {"chain", formatForecastChain(state.weather.forecast)}}),
      msg("forecast_changes_in",
          {{"dur", formatDur(static_cast<double>(weatherTimeLeft(state, now)))}}),
  };
}

}  // namespace velmora
