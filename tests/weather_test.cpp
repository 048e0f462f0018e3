/*
 * Checks the weather catalogue and the code that reads and repairs a saved weather. The catalogue
 * must list five weathers in a fixed order, with weights summing to 100, sane per-row values and
 * names in both languages. The weighted draw is checked against those weights over many draws.
 * ensureMeta and weatherInfo must turn an unknown id into one clear period from the given time,
 * and leave a known one alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "config/weather_items.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::LangScope;
using velmora::testing::plainGame;

TEST(WeatherCatalogue, HoldsFiveWeathersWhoseWeightsMakeAHundred) {
  const std::vector<std::string_view> order = {"sunny", "clear", "rain", "drought", "storm"};
  ASSERT_EQ(weathers().size(), order.size());
  ASSERT_EQ(weatherIds().size(), order.size());
  int total = 0;
  for (std::size_t i = 0; i < weathers().size(); ++i) {
    const WeatherDef& def = weathers()[i];
    EXPECT_EQ(def.id, order[i]);
    EXPECT_EQ(weatherIds()[i], def.id);
    // findWeather returns the catalogue row itself, so its address equals the element's.
    EXPECT_EQ(findWeather(def.id), &def);
    EXPECT_EQ(weatherEmoji(def.id), def.emoji);
    // Every icon ends with the U+FE0F variation selector.
    EXPECT_TRUE(def.emoji.ends_with("\uFE0F")) << def.id;
    EXPECT_GT(def.growMult, 0.0) << def.id;
    EXPECT_GT(def.pestChance, 0.0) << def.id;
    EXPECT_LT(def.pestChance, 1.0) << def.id;
    EXPECT_GT(def.weight, 0) << def.id;
    total += def.weight;
    for (AppLang lang : {AppLang::en, AppLang::pl}) {
      LangScope scope(lang);
      // In both languages a weather's display name differs from its raw id, and every blurb has
      // text.
      EXPECT_NE(weatherName(def.id), def.id) << def.id;
      EXPECT_FALSE(weatherBlurb(def.id).empty()) << def.id;
    }
  }
  EXPECT_EQ(total, 100);
  const WeatherDef* clear = findWeather("clear");
  EXPECT_EQ(clear->growMult, 1.0);
  EXPECT_EQ(clear->weight, 40);
  const WeatherDef* storm = findWeather("storm");
  EXPECT_EQ(storm->emoji, "\u26C8\uFE0F");
  EXPECT_DOUBLE_EQ(storm->growMult, 1.45);
  EXPECT_DOUBLE_EQ(storm->pestChance, 0.11);
  EXPECT_EQ(findWeather("snow"), nullptr);
  // Unknown and empty ids fall back to the ❓ icon.
  EXPECT_EQ(weatherEmoji("snow"), "❓");
  EXPECT_EQ(weatherEmoji(""), "❓");
}

TEST(PickWeightedWeatherId, DrawsInTheProportionsOfTheWeights) {
  SeededRandom random(7);
  std::map<std::string_view, int> counts;
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++counts[pickWeightedWeatherId(random)];
  ASSERT_EQ(counts.size(), weathers().size());
  for (const WeatherDef& def : weathers()) {
    const double share = static_cast<double>(counts[def.id]) / kDraws;
    // Each share must land within one point of its weight, e.g. clear's 40 allows 0.39 to 0.41.
    EXPECT_NEAR(share, def.weight / 100.0, 0.01) << def.id;
  }
}

TEST(EnsureMeta, ReplacesAnUnknownWeatherWithClearForOnePeriod) {
  GameState state = plainGame();
  state.weather = WeatherState{.id = "snow", .since = 5, .nextAt = 9, .forecast = {"rain"}};
  const std::int64_t now = 1'000'000;
  // ensureMeta returns the same state object it repaired.
  GameState& same = ensureMeta(state, now);
  EXPECT_EQ(&same, &state);
  // The unknown snow weather becomes clear for one period from now, and its forecast is dropped.
  EXPECT_EQ(state.weather,
            (WeatherState{.id = "clear", .since = now, .nextAt = now + 300000, .forecast = {}}));
}

TEST(EnsureMeta, LeavesAKnownWeatherAndItsForecastAlone) {
  GameState state = plainGame();
  const WeatherState storm{.id = "storm", .since = 5, .nextAt = 9, .forecast = {"snow", "rain"}};
  state.weather = storm;
  ensureMeta(state, 1'000'000);
  // A known id keeps its times, and even a forecast holding the unknown snow is left as it was.
  EXPECT_EQ(state.weather, storm);
}

TEST(EnsureMeta, FillsAMissingFarmXpOnly) {
  GameState state = plainGame();
  state.weather.id = "rain";
  state.harvested = 7;
  state.farmXp = std::nullopt;
  ensureMeta(state, 0);
  // With farmXp missing, 7 harvests give 14; a value already present, even a smaller one, is kept.
  EXPECT_EQ(state.farmXp, 14);
  state.farmXp = 3;
  ensureMeta(state, 0);
  EXPECT_EQ(state.farmXp, 3);
}

TEST(WeatherInfo, GivesTheCurrentRowAndRepairsADamagedOne) {
  GameState state = plainGame();
  state.weather.id = "drought";
  EXPECT_EQ(&weatherInfo(state, 0), findWeather("drought"));
  state.weather.id = "";
  // An empty id is repaired in place: clear, starting at the time passed in (42) and turning one
  // period later.
  EXPECT_EQ(&weatherInfo(state, 42), findWeather("clear"));
  EXPECT_EQ(state.weather.id, "clear");
  EXPECT_EQ(state.weather.since, 42);
  EXPECT_EQ(state.weather.nextAt, 42 + kWeatherPeriodMs);
}

}  // namespace
}  // namespace velmora
