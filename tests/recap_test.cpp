// The recap of a stretch away: crafted games before and after, and the controller's watch.
#include "game/recap.h"

#include <gtest/gtest.h>

#include "booted_game.h"
#include "game/kitchen.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::plainGame;

constexpr std::int64_t kNow = 1'700'000'000'000;
constexpr std::int64_t kHour = 3'600'000;

std::vector<std::string> texts(const LogLines& lines) {
  std::vector<std::string> out;
  for (const GameLogLine& line : lines) out.push_back(line.text);
  return out;
}

TEST(Recap, NothingChangedIsNoRecapAtAll) {
  const GameState game = plainGame(kNow);
  const AwayWatch watch{game, kNow - 5 * kHour, {"clear"}};
  EXPECT_TRUE(recapLines(awayRecap(watch, game, kNow)).empty());
}

// Each item counts what happened in the stretch only: a quest rolled, weathers beyond the last
// four, departures that all cost no reputation, a customer who came and went unseen.
TEST(Recap, ItemsCountOnlyWhatTheStretchChanged) {
  GameState before = plainGame(kNow);
  before.quest.reset();
  before.kitchen.counter.customers.push_back(
      {.id = "c-1", .recipeId = "fodder", .qty = 1, .arrivedAt = kNow, .leavesAt = kNow + kHour});
  GameState after = before;
  after.kitchen.counter.customers.clear();
  after.stats.leftHungry = 2;  // the one waiting, and one who came and went
  after.quest = QuestState{.type = "dig", .label = "Clear obstacles: 2", .id = "q-9"};
  after.slots[3].moodId = "blessed";
  before.slots[4].moodId = "tired";
  AwayWatch watch{before, kNow, {"clear", "rain", "sunny", "drought", "storm", "clear"}};
  watch.graced = 2;  // both left at a tick after more than four hours without one
  EXPECT_EQ(texts(recapLines(awayRecap(watch, after, kNow + 5 * kHour))),
            (std::vector<std::string>{
                "while you were away · 5h0m",
                "🔔 customers who came to the counter: 1",
                "🔔 customers who left hungry: 2 · no reputation lost (away > 4h)",
                "🌦️ weather: … → ☀️ → 🏜️ → ⛈️ → 🌤️",
                "🌱 fallow plots whose soil recovered: 1",
                "🌱 plots whose soil was blessed: 1",
                "📜 new quest: Clear obstacles: 2",
            }));
}

// The grace note follows the departures that cost no reputation, never the length of the
// stretch: a window left open ticks every second, and its customers cost reputation.
TEST(Recap, TheGraceNoteOnlyWhenEveryDepartureCostNoReputation) {
  const std::string plain = "🔔 customers who left hungry: 2";
  const std::string grace = plain + " · no reputation lost (away > 4h)";
  const struct {
    std::int64_t awayMs;
    std::int64_t graced;
    std::string line;
  } cases[] = {
      {5 * kHour, 2, grace},
      {kHour, 2, grace},  // the tick before the stretch came long before it
      {5 * kHour, 0, plain},
      {5 * kHour, 1, plain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + " after " + std::to_string(c.awayMs));
    const LogLines lines = recapLines({.awayMs = c.awayMs, .left = 2, .graced = c.graced});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, c.line);
  }
}

// The lines the controller writes when focus comes back.
std::vector<std::string> linesOnReturn(GameController& c) {
  const std::size_t from = c.context().log.lines().size();
  c.setWatched(true);
  std::vector<std::string> out;
  const auto& lines = c.context().log.lines();
  for (std::size_t i = from; i < lines.size(); ++i) out.push_back(lines[i].text);
  return out;
}

// The recap's line about customers who left, or "" when it has none.
std::string departuresLine(const std::vector<std::string>& recap) {
  for (const std::string& line : recap) {
    if (line.starts_with("🔔 customers who left")) return line;
  }
  return "";
}

// A customer at the counter who leaves at `leavesAt`.
Customer waiting(std::string id, std::int64_t leavesAt) {
  return {.id = std::move(id),
          .face = "🧑",
          .name = "Ada",
          .recipeId = "fodder",
          .qty = 1,
          .arrivedAt = leavesAt - kHour,
          .leavesAt = leavesAt};
}

// The game ticked once now, with a reputation to lose and only `customers` at the counter.
void seat(velmora::testing::BootedGame& game, std::vector<Customer> customers) {
  game.controller->tick();
  game.controller->state().kitchenRep = 100;
  game.controller->state().kitchen.counter.customers = std::move(customers);
}

// Reputation is forgiven when the tick comes more than four hours after the one before; four
// hours to the millisecond is still recent. The recap says what the tick did.
TEST(Recap, GraceIsForTicksMoreThanFourHoursApart) {
  const std::string plain = "🔔 customers who left hungry: 1";
  const std::string grace = plain + " · no reputation lost (away > 4h)";
  const struct {
    std::int64_t gap;
    std::int64_t rep;
    std::string line;
  } cases[] = {
      {kKitchenGraceMs - 1, 97, plain},
      {kKitchenGraceMs, 97, plain},
      {kKitchenGraceMs + 1, 100, grace},
      {5 * kHour, 100, grace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    velmora::testing::BootedGame game;
    GameController& controller = *game.controller;
    seat(game, {waiting("c-1", game.now + kHour)});
    controller.setWatched(false);
    game.now += c.gap;
    controller.tick();
    EXPECT_EQ(controller.state().kitchenRep, c.rep);
    EXPECT_EQ(departuresLine(linesOnReturn(controller)), c.line);
  }
}

// A window open but unfocused for five hours ticks every second: each customer who leaves costs
// reputation, however long the stretch.
TEST(Recap, DeparturesWhileTheWorldTicksAreNotCalledForgiven) {
  velmora::testing::BootedGame game;
  GameController& c = *game.controller;
  seat(game, {waiting("c-1", game.now + kHour)});
  c.setWatched(false);
  const std::int64_t leftBefore = c.state().stats.leftHungry;
  for (int second = 0; second < 5 * 3600; ++second) {
    game.now += 1000;
    c.tick();
  }
  const std::int64_t left = c.state().stats.leftHungry - leftBefore;
  ASSERT_GE(left, 1);
  EXPECT_LT(c.state().kitchenRep, 100);
  EXPECT_EQ(departuresLine(linesOnReturn(c)),
            "🔔 customers who left hungry: " + std::to_string(left));
}

// One customer forgiven at a first tick after a long gap does not make forgiven another who
// leaves later, a second after the tick before.
TEST(Recap, OneForgivenDepartureDoesNotForgiveTheOthers) {
  velmora::testing::BootedGame game;
  GameController& c = *game.controller;
  seat(game, {waiting("c-1", game.now + kHour), waiting("c-2", game.now + 5 * kHour + 60'000)});
  c.setWatched(false);
  game.now += 5 * kHour;
  c.tick();
  ASSERT_EQ(c.state().kitchenRep, 100);
  for (int second = 0; second < 60; ++second) {
    game.now += 1000;
    c.tick();
  }
  EXPECT_EQ(c.state().kitchenRep, 97);
  EXPECT_EQ(departuresLine(linesOnReturn(c)), "🔔 customers who left hungry: 2");
}

// A stretch is recapped from ten minutes on, to the millisecond.
TEST(Recap, TheControllerRecapsFromTenMinutesAway) {
  const struct {
    std::int64_t away;
    std::string header;  // "" when nothing is written
  } cases[] = {{kRecapAfterMs - 1, ""}, {kRecapAfterMs, "while you were away · 10m"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.away);
    velmora::testing::BootedGame game;
    GameController& controller = *game.controller;
    controller.state().kitchen.burners[0] =
        BurnerJob{.recipeId = "fodder", .startedAt = game.now, .readyAt = game.now + 60'000};
    controller.setWatched(false);
    game.now += c.away;
    controller.tick();
    const std::vector<std::string> lines = linesOnReturn(controller);
    EXPECT_EQ(lines.empty() ? "" : lines.front(), c.header);
  }
}

// The window loses focus, an hour passes with the world ticking, focus comes back: the recap
// is written once. Nine minutes away write nothing.
TEST(Recap, TheControllerRecapsAStretchWithoutFocusOfTenMinutesOrMore) {
  velmora::testing::BootedGame game;
  GameController& c = *game.controller;
  c.state().kitchen.burners[0] =
      BurnerJob{.recipeId = "fodder", .startedAt = game.now, .readyAt = game.now + 60'000};
  const auto lines = [&c] { return c.context().log.lines().size(); };
  c.setWatched(false);
  for (int i = 0; i < 3; ++i) {
    game.now += 20 * 60'000;
    c.tick();
  }
  const std::size_t before = lines();
  c.setWatched(true);
  ASSERT_GT(lines(), before);
  EXPECT_EQ(c.context().log.lines()[before].text, "while you were away · 1h0m");
  c.setWatched(true);  // no second recap of the same stretch
  c.setWatched(false);
  game.now += 9 * 60'000;
  c.tick();
  const std::size_t quiet = lines();
  c.setWatched(true);
  EXPECT_EQ(lines(), quiet);
}

}  // namespace
}  // namespace velmora
