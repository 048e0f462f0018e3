// The recap of a stretch away: crafted games before and after, and the controller's watch.
#include "game/recap.h"

#include <gtest/gtest.h>

#include "booted_game.h"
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
// four, the reputation grace after four hours, a customer who came and went unseen.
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
  const AwayWatch watch{before, kNow, {"clear", "rain", "sunny", "drought", "storm", "clear"}};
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
