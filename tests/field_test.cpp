/*
 * Checks the plot field: the neighbour lists of a grid index, the extra row of eight plots that
 * `expandExtraRow` appends, and how `ensureFieldSize` matches the plot count to the "fieldrow"
 * upgrade entry. Each test builds a plain game with `plainGame`, changes its slots or upgrades,
 * calls a field function and compares the result. The extra-row test replays the same seed to pin
 * down the order in which random values are drawn.
 */
#include "game/field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "config/soils.h"
#include "game/grid.h"
#include "game/soil.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::plainGame;

// Rows are eight plots wide. For index 9 on 24 plots, the orthogonal neighbours come as right,
// left, below, above (10, 8, 17, 1), and king neighbours come sorted ascending. Index 16 gets 24
// below it only on a 32-plot field, and an index off the field gets no neighbours.
TEST(Grid, NeighboursStayOnTheFieldInTheirFixedOrder) {
  struct Case {
    int index;
    std::size_t count;
    std::vector<int> orthogonal;
    std::vector<int> king;
  };
  const Case cases[] = {
      {0, 24, {1, 8}, {1, 8, 9}},
      {7, 24, {6, 15}, {6, 14, 15}},
      {8, 24, {9, 16, 0}, {0, 1, 9, 16, 17}},
      {9, 24, {10, 8, 17, 1}, {0, 1, 2, 8, 10, 16, 17, 18}},
      {16, 24, {17, 8}, {8, 9, 17}},
      {16, 32, {17, 24, 8}, {8, 9, 17, 24, 25}},
      {23, 24, {22, 15}, {14, 15, 22}},
      {31, 32, {30, 23}, {22, 23, 30}},
      {-1, 24, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(neighborsOf(c.index, c.count), c.orthogonal) << c.index << " of " << c.count;
    EXPECT_EQ(kingNeighborsOf(c.index, c.count), c.king) << c.index << " of " << c.count;
  }
}

TEST(Field, ExtraRowArrivesCoveredByObstaclesDrawnBeforeTheirSoil) {
  GameState state = plainGame(100);
  const std::vector<PlotSlot> before = state.slots;
  SeededRandom random(5);
  // Seed 5 and time 777 are reused by the replay below, so the expected plots can be rebuilt draw
  // by draw.
  expandExtraRow(state, 777, random);

  ASSERT_EQ(state.slots.size(), 32u);
  // The 24 plots that were already there must come through unchanged and in place.
  EXPECT_TRUE(std::equal(before.begin(), before.end(), state.slots.begin()));
  EXPECT_EQ(state.upgrades.get("fieldrow"), 1);
  // A second generator with the same seed repeats the draws. For each new plot, the obstacle id is
  // drawn before the soil id, so swapping those two draws inside the field code would break this
  // test.
  SeededRandom replay(5);
  for (std::size_t i = 24; i < 32; ++i) {
    const std::string_view obstacleId = pickObstacleId(replay);
    const std::string_view soilId = rollSoilId(replay);
    EXPECT_EQ(state.slots[i],
              PlotSlot::obstacle(std::string(soilId), "fresh", 777, std::string(obstacleId)))
        << i;
  }
  EXPECT_EQ(gridRowsFor(state), 4);
}

// A "fieldrow" entry above 1 is cut to 1 and grows the field to 32 plots. An entry of 0 leaves 24
// plots. A field of 32 or more plots with no entry gains an entry of 1, and a 40-plot field is cut
// back to 32.
TEST(Field, EnsureFieldSizeFollowsTheOwnedRow) {
  struct Case {
    std::size_t plots;
    std::optional<std::int64_t> fieldrow;
    std::size_t plotsAfter;
    std::int64_t fieldrowAfter;  // 0 means no entry
  };
  const Case cases[] = {
      {24, std::nullopt, 24, 0},
      {24, 1, 32, 1},
      {24, 2, 32, 1},
      {24, 0, 24, 0},
      {32, std::nullopt, 32, 1},
      {40, std::nullopt, 32, 1},
  };
  for (const Case& c : cases) {
    GameState state = plainGame(0);
    state.slots.resize(c.plots);
    // Each plot's `moodAt` records its index, so the loop below can tell whether plots kept their
    // places.
    for (std::size_t i = 0; i < c.plots; ++i) state.slots[i].moodAt = static_cast<std::int64_t>(i);
    if (c.fieldrow) state.upgrades.set("fieldrow", *c.fieldrow);
    SeededRandom random(3);
    ensureFieldSize(state, 50, &random);
    ASSERT_EQ(state.slots.size(), c.plotsAfter) << c.plots;
    EXPECT_EQ(state.upgrades.get("fieldrow"), c.fieldrowAfter) << c.plots;
    // An entry that was set, even to 0, stays present. Otherwise one exists only when the field
    // ends with the extra row.
    EXPECT_EQ(state.upgrades.contains("fieldrow"), c.fieldrowAfter > 0 || c.fieldrow.has_value());
    // The plots that were there keep their place; a long field loses its tail.
    for (std::size_t i = 0; i < std::min(c.plots, c.plotsAfter); ++i) {
      EXPECT_EQ(state.slots[i].moodAt, static_cast<std::int64_t>(i));
    }
  }
}

// With a null generator, the new plots are still obstacles whose obstacle and soil ids resolve.
// None is a hive, and each is stamped with the time passed in.
TEST(Field, EnsureFieldSizeWithoutAGeneratorStillFillsTheRow) {
  GameState state = plainGame(0);
  state.upgrades.set("fieldrow", 1);
  ensureFieldSize(state, 50, nullptr);
  ASSERT_EQ(state.slots.size(), 32u);
  for (std::size_t i = 24; i < 32; ++i) {
    const PlotSlot& plot = state.slots[i];
    EXPECT_EQ(plot.type, SlotType::obstacle);
    EXPECT_NE(findObstacle(*plot.obstacleId), nullptr);
    EXPECT_FALSE(isHiveObstacle(plot));
    EXPECT_NE(findSoil(plot.soilId), nullptr);
    EXPECT_EQ(plot.moodAt, 50);
  }
}

// Either the upgrade entry or a 32-plot field is enough for four grid rows.
TEST(Field, ExtraRowIsOwnedByItsEntryOrByA32PlotField) {
  GameState base = plainGame(0);
  EXPECT_FALSE(extraRowOwned(base));
  EXPECT_EQ(gridRowsFor(base), 3);

  GameState entryOnly = plainGame(0);
  entryOnly.upgrades.set("fieldrow", 1);
  EXPECT_TRUE(extraRowOwned(entryOnly));
  EXPECT_EQ(gridRowsFor(entryOnly), 4);

  GameState longField = plainGame(0);
  longField.slots.resize(32);
  EXPECT_TRUE(extraRowOwned(longField));
  EXPECT_EQ(gridRowsFor(longField), 4);
}

}  // namespace
}  // namespace velmora
