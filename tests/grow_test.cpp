/*
 * Tests how a planted slot's grow time is built from plant, water, fertiliser, pests, companions,
 * hives, weather and soil, and how progress and readiness follow from that time. Each test starts
 * from a clear-weather field with loam, fresh-mood plants placed at kT0, so only the factor under
 * test varies.
 */
#include "game/grow.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace velmora {
namespace {

// Planting time in milliseconds; elapsed time in every query is measured from it.
constexpr std::int64_t kT0 = 1'000'000;

GameState field() {
  GameState state = velmora::testing::plainGame(kT0);
  state.weather.id = "clear";
  return state;
}

void plant(GameState& state, int index, const char* id, int waters = 0, bool fert = false,
           bool pest = false) {
  state.slots[index] = PlotSlot::plant({.moodAt = kT0,
                                        .moodId = "fresh",
                                        .plantId = id,
                                        .plantedAt = kT0,
                                        .soilId = "loam",
                                        .waters = waters,
                                        .fert = fert,
                                        .pest = pest});
}

void hive(GameState& state, int index) {
  state.slots[index] = PlotSlot::obstacle("loam", "fresh", kT0, "beehive");
}

TEST(Grow, WorkedExampleWithWaterFertiliserAndCompanion) {
  GameState state = field();
  plant(state, 9, "carrot", 2, true);
  plant(state, 10, "onion");  // right-hand neighbour, an onion helps a carrot
  // The plain carrot takes 100000 ms, so water, fertiliser and the onion together bring it to
  // 0.5016 of that.
  EXPECT_NEAR(effectiveGrowMs(state, 9), 50160.0, 1e-6);
  state.slots[9].pest = true;
  // 90288 is exactly 50160 × 1.8: pests multiply on top of every other factor.
  EXPECT_NEAR(effectiveGrowMs(state, 9), 90288.0, 1e-6);
}

TEST(Grow, WaterCountsAtMostFourTimes) {
  GameState state = field();
  plant(state, 0, "grass", 4);
  const double four = effectiveGrowMs(state, 0);
  // Waters beyond four add nothing, so nine must give the same time.
  state.slots[0].waters = 9;
  EXPECT_DOUBLE_EQ(effectiveGrowMs(state, 0), four);
  EXPECT_NEAR(four, 47000 * 0.52, 1e-6);
}

TEST(Grow, ProgressFollowsTheConditionsAtEveryQuery) {
  GameState state = field();
  plant(state, 0, "carrot");
  const std::int64_t half = kT0 + 50000;
  EXPECT_DOUBLE_EQ(slotProgress(state, 0, half), 0.5);
  EXPECT_FALSE(isReady(state, 0, kT0 + 99999));
  EXPECT_TRUE(isReady(state, 0, kT0 + 100000));
  state.slots[0].pest = true;  // pests stretch the growing time backwards too
  // Pests make the time 180000 ms, so the same 50000 ms elapsed now reads as 50000 / 180000.
  EXPECT_NEAR(slotProgress(state, 0, half), 0.5 / 1.8, 1e-12);
  // A moment before planting clamps to zero instead of going negative.
  EXPECT_DOUBLE_EQ(slotProgress(state, 0, kT0 - 5), 0.0);
  EXPECT_DOUBLE_EQ(slotProgress(state, 1, half), 0.0);  // not planted
  EXPECT_FALSE(isReady(state, 1, half));
}

TEST(Grow, UnknownPlantNeverGrows) {
  GameState state = field();
  plant(state, 0, "null");
  // Zero grow time still yields zero progress, so an unknown plant is never ready.
  EXPECT_DOUBLE_EQ(effectiveGrowMs(state, 0), 0.0);
  EXPECT_DOUBLE_EQ(slotProgress(state, 0, kT0 + 10'000'000), 0.0);
}

TEST(Grow, CompanionsAreOneSidedAndOrthogonalOnly) {
  GameState state = field();
  plant(state, 0, "coconut");
  plant(state, 1, "sunflower");
  // Coconut gains from the sunflower, but the sunflower gains nothing from the coconut.
  EXPECT_TRUE(hasCompanion(state, 0));
  EXPECT_FALSE(hasCompanion(state, 1));
  plant(state, 17, "onion");
  plant(state, 8, "carrot");  // 17 is diagonal to 8
  EXPECT_FALSE(hasCompanion(state, 8));
}

TEST(Grow, HivesCountDiagonallyAndOnlyWithTheUpgrade) {
  GameState state = field();
  plant(state, 0, "carrot");
  hive(state, 9);  // diagonal
  EXPECT_TRUE(hasHiveNeighbor(state, 0));
  EXPECT_DOUBLE_EQ(effectiveGrowMs(state, 0), 100000.0);
  state.upgrades.set("hive", 1);
  // The upgrade makes the hive take a tenth off: 100000 → 90000.
  EXPECT_NEAR(effectiveGrowMs(state, 0), 90000.0, 1e-6);
  EXPECT_FALSE(hasHiveNeighbor(state, 20));
}

TEST(Grow, WeatherAndSoil) {
  GameState state = field();
  plant(state, 0, "carrot");
  state.weather.id = "storm";  // slows growth by 1.45
  EXPECT_NEAR(weatherMultForSlot(state, state.slots[0]), 1.45, 1e-12);
  state.slots[0].soilId = "clay";  // drought resistance 0.4 takes off 40 % of the slowdown
  // Worked: 1 + 0.45 × (1 − 0.4) = 1.27.
  EXPECT_NEAR(weatherMultForSlot(state, state.slots[0]), 1.27, 1e-12);
  state.weather.id = "sunny";  // a speed-up is not softened
  EXPECT_NEAR(weatherMultForSlot(state, state.slots[0]), 0.82, 1e-12);
  state.weather.id = "hail";  // unknown weather counts as clear
  EXPECT_NEAR(weatherMultForSlot(state, state.slots[0]), 1.0, 1e-12);
}

}  // namespace
}  // namespace velmora
