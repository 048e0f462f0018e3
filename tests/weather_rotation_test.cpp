// The five-minute weather clock, the weather calendar's forecast and the weather commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/systems.h"
#include "game/weather_forecast.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::Harness;
using testing::plainGame;

// A fixed start time in milliseconds; every expected timestamp below is an exact offset from it.
constexpr std::int64_t kT0 = 1'700'000'000'000;

// Builds a plain game whose clear weather began at `since` and turns exactly one period later,
// with no forecast, so each test starts from a known boundary.
GameState clearDay(std::int64_t since = kT0) {
  GameState state = plainGame(since);
  state.weather = {
      .id = "clear", .since = since, .nextAt = since + kWeatherPeriodMs, .forecast = {}};
  return state;
}

// The first seed whose generator draws `id` as its first weather.
std::uint64_t seedDrawingFirst(std::string_view id) {
  // Seeds are tried from 0 upward with no bound, so `id` must be a weather the weighted draw can
  // return, or the search never ends.
  for (std::uint64_t seed = 0;; ++seed) {
    SeededRandom random(seed);
    if (pickWeightedWeatherId(random) == id) return seed;
  }
}

TEST(WeatherRotation, NothingHappensBeforeThePeriodEnds) {
  GameState state = clearDay();
  const WeatherState before = state.weather;
  SeededRandom random(1);
  // One millisecond before nextAt the period is not over: no change, no lines and an untouched
  // weather state.
  const WeatherRotateResult r = maybeRotateWeather(state, before.nextAt - 1, random);
  EXPECT_EQ(r.changed, nullptr);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(state.weather, before);
}

TEST(WeatherRotation, TurnsAtTheEndOfThePeriodAndStartsANewOne) {
  struct Case {
    std::string_view drawn;
    bool reported;
  };
  // Drawing storm or sunny over clear reports a change; drawing clear again reports none, yet the
  // period still restarts.
  for (const Case& c : {Case{"storm", true}, Case{"sunny", true}, Case{"clear", false}}) {
    SCOPED_TRACE(std::string(c.drawn));
    GameState state = clearDay();
    const std::int64_t now = state.weather.nextAt + 400;  // the tick that notices it
    SeededRandom random(seedDrawingFirst(c.drawn));
    const WeatherRotateResult r = maybeRotateWeather(state, now, random);
    EXPECT_EQ(state.weather.id, c.drawn);
    // The new period counts from the tick that noticed the turn, not from the old nextAt, so the
    // 400 ms of lateness is not carried over: nextAt becomes now + 300000.
    EXPECT_EQ(state.weather.since, now);
    EXPECT_EQ(state.weather.nextAt, now + 300000);
    ASSERT_EQ(r.changed != nullptr, c.reported);
    if (r.changed) {
      EXPECT_EQ(r.changed->id, c.drawn);
    }
  }
}

TEST(WeatherRotation, ALongAbsenceMakesOneChangeOnly) {
  GameState state = clearDay();
  // Ten whole periods plus 123 ms have gone by since the weather last turned.
  const std::int64_t now = kT0 + 10 * kWeatherPeriodMs + 123;
  SeededRandom random(5);
  maybeRotateWeather(state, now, random);
  // Missed periods are not replayed one by one: a single turn happens, and the next one is
  // scheduled a full period after now.
  EXPECT_EQ(state.weather.nextAt, now + kWeatherPeriodMs);
  const WeatherState after = state.weather;
  // A second call one second later falls inside the new period, so it changes nothing.
  EXPECT_EQ(maybeRotateWeather(state, now + 1000, random).changed, nullptr);
  EXPECT_EQ(state.weather, after);
}

TEST(WeatherRotation, AnUnknownWeatherIsRepairedToClearFirst) {
  GameState state = clearDay();
  // An id outside the catalogue, with a long-overdue nextAt of 0 and a stale forecast.
  state.weather = {.id = "hail", .since = 0, .nextAt = 0, .forecast = {"rain"}};
  SeededRandom random(1);
  const WeatherRotateResult r = maybeRotateWeather(state, kT0, random);
  // The call ends on clear for one period from kT0, with the forecast dropped, and reports no
  // change.
  EXPECT_EQ(r.changed, nullptr);
  EXPECT_EQ(state.weather,
            (WeatherState{.id = "clear", .since = kT0, .nextAt = kT0 + 300000, .forecast = {}}));
}

TEST(WeatherRotation, RainAfterRainBlessesFreshFallowPlotsAgain) {
  // A seed that draws rain and then blesses at least one of the 24 fresh plots.
  std::uint64_t seed = seedDrawingFirst("rain");
  std::int64_t now = 0;
  GameState state;
  WeatherRotateResult r;
  // Successive seeds after the first rain seed are tried until one keeps rain and blesses at least
  // one plot; a later seed need not draw rain, hence the id check.
  for (;; seed = seed + 1) {
    state = clearDay();
    state.weather.id = "rain";
    // Exactly nextAt, the first moment the period counts as over.
    now = state.weather.nextAt;
    SeededRandom random(seed);
    r = maybeRotateWeather(state, now, random);
    if (state.weather.id == "rain" && !r.lines.empty()) break;
  }
  EXPECT_EQ(r.changed, nullptr);  // rain → rain writes no weather line
  std::size_t blessed = 0;
  // Blessed plots must match the lines one to one in slot order, each line naming its plot counted
  // from 1 and each plot stamped with the rotation time.
  for (std::size_t i = 0; i < state.slots.size(); ++i) {
    if (state.slots[i].moodId != "blessed") continue;
    ASSERT_LT(blessed, r.lines.size());
    EXPECT_EQ(r.lines[blessed].text,
              "✨ soil blessed @" + std::to_string(i + 1) + " — plant for a jackpot cycle");
    EXPECT_EQ(r.lines[blessed].style, LogStyle::warning);
    EXPECT_EQ(state.slots[i].moodAt, now);
    ++blessed;
  }
  // No line may be left over without a blessed plot.
  EXPECT_EQ(blessed, r.lines.size());
}

TEST(WeatherRotation, OtherWeathersBlessNothing) {
  GameState state = clearDay();
  SeededRandom random(seedDrawingFirst("storm"));
  // A storm following clear at the boundary writes no lines and leaves every plot fresh.
  const WeatherRotateResult r = maybeRotateWeather(state, state.weather.nextAt, random);
  EXPECT_TRUE(r.lines.empty());
  for (const PlotSlot& plot : state.slots) EXPECT_EQ(plot.moodId, "fresh");
}

TEST(WeatherRotation, TheWorldTickAnnouncesAChangeFirst) {
  GameState state = clearDay();
  state.questReadyAt = kT0 + 100 * kWeatherPeriodMs;  // keep the quest stage quiet
  // The pest check is stamped at the tick's own time, alongside the quiet quest stage, so the
  // weather announcement can be expected as the first line.
  state.lastPestCheck = state.weather.nextAt;
  SeededRandom random(seedDrawingFirst("storm"));
  const LogLines lines = tickWorldSystems(state, state.weather.nextAt, random);
  ASSERT_FALSE(lines.empty());
  // The change line names the new weather with its icon and description and uses the system style.
  EXPECT_EQ(lines.front(),
            (GameLogLine{"⛈️ weather → Storm: a storm is coming · keep an eye on the garden",
                         LogStyle::system}));
}

// ---- the weather calendar ----

TEST(WeatherForecast, FitsTheForecastToTheCalendarTier) {
  struct Case {
    int tier;
    std::vector<std::string> stored;
    std::vector<std::string> kept;  // the entries that must survive, in order
    std::size_t length;
  };
  // Lengths 0, 3, 4 and 5 follow tiers 0 to 3: tier 0 empties a stored forecast, a short one keeps
  // its entries at the front and is filled up, and a long one keeps only its head.
  const Case cases[] = {
      {0, {"rain", "storm"}, {}, 0},
      {1, {}, {}, 3},
      {2, {"rain"}, {"rain"}, 4},
      {1, {"rain", "storm", "sunny", "drought", "clear"}, {"rain", "storm", "sunny"}, 3},
      {3,
       {"storm", "storm", "storm", "storm", "storm"},
       {"storm", "storm", "storm", "storm", "storm"},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    GameState state = clearDay();
    if (c.tier > 0) state.upgrades.set("weathercal", c.tier);
    state.weather.forecast = c.stored;
    SeededRandom random(3);
    ensureWeatherForecast(state, random);
    const std::vector<std::string>& f = state.weather.forecast;
    ASSERT_EQ(f.size(), c.length);
    for (std::size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(f[i], c.kept[i]);
    for (const std::string& id : f) EXPECT_NE(findWeather(id), nullptr);
  }
}

TEST(WeatherForecast, WithoutACalendarTheRotationLeavesTheForecastAlone) {
  GameState state = clearDay();
  SeededRandom a(11);
  SeededRandom b(11);
  // Two generators share one seed: without a calendar the rotation's result is just the next
  // weighted draw, and no forecast is built.
  EXPECT_EQ(resolveWeatherRotation(state, a), pickWeightedWeatherId(b));
  EXPECT_TRUE(state.weather.forecast.empty());
}

TEST(WeatherForecast, EveryRotationMovesTheForecastOnByOne) {
  GameState state = clearDay();
  state.upgrades.set("weathercal", 2);
  SeededRandom random(21);
  ensureWeatherForecast(state, random);
  for (int i = 0; i < 50; ++i) {
    const std::vector<std::string> before = state.weather.forecast;
    maybeRotateWeather(state, state.weather.nextAt, random);
    const std::vector<std::string>& after = state.weather.forecast;
    ASSERT_EQ(after.size(), 4u);
    // Each due rotation drops the front entry and adds one new entry at the back: before[1..3]
    // becomes after[0..2], and the length stays 4.
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin()));
  }
}

// The foretold weather comes true with the tier's reliability, or by chance when a fresh draw
// happens to repeat it (20² + 40² + 20² + 12² + 8² = 26.08 % of the time).
TEST(WeatherForecast, TheForetoldWeatherComesTrueWithTheTiersReliability) {
  constexpr double kRepeat = 0.2608;
  struct Case {
    int tier;
    double reliability;
  };
  for (const Case& c : {Case{1, 0.60}, Case{2, 0.80}, Case{3, 0.92}}) {
    SCOPED_TRACE(c.tier);
    GameState state = clearDay();
    state.upgrades.set("weathercal", c.tier);
    SeededRandom random(1000 + static_cast<std::uint64_t>(c.tier));
    ensureWeatherForecast(state, random);
    constexpr int kRounds = 20000;
    int cameTrue = 0;
    for (int i = 0; i < kRounds; ++i) {
      // Copied before the call, since the rotation moves the forecast on by one.
      const std::string foretold = state.weather.forecast.front();
      if (resolveWeatherRotation(state, random) == foretold) ++cameTrue;
    }
    // For tier 1: 0.60 + 0.40 × 0.2608 ≈ 0.704 of the 20000 rounds, allowed to miss by 1.5 points.
    const double expected = c.reliability + (1 - c.reliability) * kRepeat;
    EXPECT_NEAR(static_cast<double>(cameTrue) / kRounds, expected, 0.015);
  }
}

TEST(WeatherForecast, ChainOfIcons) {
  EXPECT_EQ(formatForecastChain({}), "—");
  EXPECT_EQ(formatForecastChain({"rain"}), "🌧️");
  // An unknown id such as hail still takes its place in the chain, shown as ❓.
  EXPECT_EQ(formatForecastChain({"sunny", "storm", "hail"}), "☀️ → ⛈️ → ❓");
}

TEST(WeatherForecast, StatusLinesWithAndWithoutACalendar) {
  GameState state = clearDay();
  SeededRandom random(2);
  // Without a calendar the status is a single line giving the unlock level, the price and where to
  // buy it.
  EXPECT_EQ(forecastStatusLines(state, kT0, random),
            std::vector<std::string>{"no weather calendar yet — unlock at farmer lv 7 for 1370$ "
                                     "(tools → upgrades)"});

  state.upgrades.set("weathercal", 1);
  state.weather.forecast = {"sunny", "rain", "storm"};
  // 90000 ms before nextAt prints as 1m30s.
  EXPECT_EQ(forecastStatusLines(state, state.weather.nextAt - 90000, random),
            (std::vector<std::string>{
                "📅 Weather calendar T1 · often wrong · 3 cycles ahead",
                "now 🌤️   ·   next  ☀️ → 🌧️ → ⛈️",
                "changes in 1m30s",
            }));
  // Past the end of the period, before a tick has turned it, the time left is 0.
  EXPECT_EQ(forecastStatusLines(state, state.weather.nextAt + 5000, random)[2], "changes in 0s");
}

// ---- commands ----

TEST(WeatherCommands, WeatherShowsTheCurrentWeatherAndTheTimeLeft) {
  Harness h;
  // 61500 ms until the turn prints as 1m2s, so the half second is not dropped; 70000 ms later the
  // period is 8500 ms overdue with no tick run, and prints 0s.
  h.ctx.state.weather = {.id = "rain", .since = h.now, .nextAt = h.now + 61500, .forecast = {}};
  h.router.run("weather");
  h.now += 70000;
  h.router.run("weather");
  // Rows are style|text pairs, and each run echoes the command first.
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "cmd|$ weather",
                          "system|🌧️ Rain: rain wakes the garden",
                          "dim|changes in 1m2s",
                          "cmd|$ weather",
                          "system|🌧️ Rain: rain wakes the garden",
                          "dim|changes in 0s",
                      }));
}

TEST(WeatherCommands, ForecastWithoutACalendarPointsAtTheUpgradesDesk) {
  Harness h;
  // Run without a calendar, the command logs the unlock hint as a warning and opens the upgrades
  // page of the tools view.
  h.router.run("weathercal");
  EXPECT_EQ(h.rows().back(),
            "warning|no weather calendar yet — unlock at farmer lv 7 for 1370$ (tools → upgrades)");
  EXPECT_EQ(h.ctx.ui.view, View::tools);
  EXPECT_EQ(h.ctx.ui.toolsMode, ToolsMode::upgrades);
}

TEST(WeatherCommands, ForecastGrowsWithTheCalendarTier) {
  Harness h;
  h.ctx.state.weather = {.id = "clear", .since = h.now, .nextAt = h.now + 300000, .forecast = {}};
  h.ctx.state.upgrades.set("weathercal", 1);
  h.router.run("forecast");
  ASSERT_EQ(h.rows().size(), 4u);
  EXPECT_EQ(h.rows()[1], "system|📅 Weather calendar T1 · often wrong · 3 cycles ahead");
  EXPECT_TRUE(h.rows()[2].starts_with("success|now 🌤️   ·   next  "));
  // A full period shows as 5m, with no seconds part.
  EXPECT_EQ(h.rows()[3], "dim|changes in 5m");
  // Asking for the forecast fills it to the tier's length and leaves the view on the garden.
  EXPECT_EQ(h.ctx.state.weather.forecast.size(), 3u);
  EXPECT_EQ(h.ctx.ui.view, View::garden);

  const std::vector<std::string> firstThree = h.ctx.state.weather.forecast;
  h.ctx.state.upgrades.set("weathercal", 2);
  h.router.run("forecast");
  EXPECT_EQ(h.rows()[5], "system|📅 Weather calendar T2 · can be wrong · 4 cycles ahead");
  const std::vector<std::string>& f = h.ctx.state.weather.forecast;
  ASSERT_EQ(f.size(), 4u);
  // Raising the tier keeps the three foretold entries at the front and adds one; row 4 is the
  // second echo.
  EXPECT_TRUE(std::equal(firstThree.begin(), firstThree.end(), f.begin()));
  EXPECT_EQ(h.rows()[6], "success|now 🌤️   ·   next  " + formatForecastChain(f));
}

}  // namespace
}  // namespace velmora
