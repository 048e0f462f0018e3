/*
 * Checks that a new game is dealt as the tests expect and that hydrate repairs a loaded state. A
 * fresh game is built from a seeded random source on the fixed clock kNow and is compared member
 * by member. Two deals on equal seeds must match, while a different seed must change the field.
 * Hydrate is tried on a plain game with a bad soil, mood, weather id, missing XP and an
 * upgrade-sized field, and on fields already at or past the larger size.
 */
#include "game/default_state.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace velmora {
namespace {

// A fixed millisecond clock, so every time the new state records can be compared exactly against
// it or an offset from it.
constexpr std::int64_t kNow = 1'700'000'000'000;

TEST(NewGame, StartsAsTheFarmerExpectsIt) {
  SeededRandom random(11);
  const GameState state = createDefaultState(kNow, random);
  EXPECT_EQ(state.credits, 28);
  // 24 plots is the field without the fieldrow upgrade; the hydrate test below shows one fieldrow
  // level brings it to 32.
  ASSERT_EQ(state.slots.size(), 24u);
  int obstacles = 0;
  for (const PlotSlot& plot : state.slots) {
    EXPECT_EQ(plot.moodId, "fresh");
    EXPECT_EQ(plot.moodAt, kNow);
    EXPECT_NE(plot.type, SlotType::plant);
    if (plot.type == SlotType::obstacle) {
      ++obstacles;
      EXPECT_NE(plot.obstacleId, "beehive");
    }
  }
  // With seed 11 exactly nine plots are dealt as obstacles, and the loop above checks that none of
  // them is a beehive.
  EXPECT_EQ(obstacles, 9);
  EXPECT_EQ(state.inventory.stock.entries(),
            (std::vector<Bag::Entry>{{"grass", 6}, {"clover", 2}, {"carrot", 1}}));
  EXPECT_EQ(state.inventory.items.entries(),
            (std::vector<Bag::Entry>{{"watercan", 3}, {"pesticide", 1}}));
  EXPECT_TRUE(state.inventory.pantry.empty());
  EXPECT_EQ(state.farmXp, 0);
  EXPECT_EQ(state.kitchen.burners.size(), 2u);
  // The first customer is due 40000 ms after the start and the weather turns after 300000 ms.
  EXPECT_EQ(state.kitchen.counter.nextAt, kNow + 40000);
  EXPECT_EQ(state.weather.id, "clear");
  EXPECT_EQ(state.weather.since, kNow);
  EXPECT_EQ(state.weather.nextAt, kNow + 300000);
  EXPECT_EQ(state.lastPestCheck, kNow);
  EXPECT_EQ(state.lastActiveAt, kNow);
  EXPECT_EQ(state.questReadyAt, 0);
  EXPECT_TRUE(state.upgrades.empty());
  ASSERT_TRUE(state.quest);  // the first quest is rolled at once
  EXPECT_EQ(state.quest->progress, 0);
}

TEST(NewGame, SameSeedDealsTheSameField) {
  SeededRandom a(21), b(21), c(22);
  const GameState first = createDefaultState(kNow, a);
  EXPECT_EQ(createDefaultState(kNow, b), first);
  // Only the plots are compared here, so seed 22 must at least deal a different field.
  EXPECT_NE(createDefaultState(kNow, c).slots, first.slots);
}

TEST(Hydrate, RepairsFieldSizeIdsAndExperience) {
  SeededRandom random(5);
  GameState state = velmora::testing::plainGame(kNow);
  state.upgrades.set("fieldrow", 1);
  state.slots[0].soilId = "granite";
  state.slots[1].moodId = "grumpy";
  state.weather = WeatherState{.id = "hail", .since = 7, .nextAt = 8, .forecast = {"rain"}};
  state.farmXp.reset();
  state.harvested = 3;
  // The missing XP is seeded from harvested at two per harvest, so 3 harvests give the 6 checked
  // below.
  hydrate(state, kNow, &random);
  ASSERT_EQ(state.slots.size(), 32u);
  for (int i = 24; i < 32; ++i) EXPECT_EQ(state.slots[i].type, SlotType::obstacle) << i;
  EXPECT_EQ(state.slots[0].soilId, "loam");
  EXPECT_EQ(state.slots[1].moodId, "fresh");
  // The unknown weather id falls back to clear, but hydrate keeps the rest of the weather record.
  EXPECT_EQ(state.weather.id, "clear");
  EXPECT_EQ(state.weather.since, 7);  // the times and forecast stay
  EXPECT_EQ(state.weather.forecast, std::vector<std::string>{"rain"});
  EXPECT_EQ(state.farmXp, 6);
  EXPECT_TRUE(state.quest);
}

TEST(Hydrate, ABigFieldOwnsTheExtraRow) {
  for (std::size_t plots : {32u, 40u}) {
    GameState state = velmora::testing::plainGame(kNow);
    state.slots.resize(plots);
    // No random source is given, so these sizes must be handled without drawing. Both 32 and 40
    // plots end at 32, and the field's size sets fieldrow to 1.
    hydrate(state, kNow, nullptr);
    EXPECT_EQ(state.slots.size(), 32u);
    EXPECT_EQ(state.upgrades.get("fieldrow"), 1);
  }
}

}  // namespace
}  // namespace velmora
