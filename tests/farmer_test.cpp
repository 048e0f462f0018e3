/*
 * Checks farmer progression and the gates it opens. It covers the XP threshold table and level
 * lookup, and the seeding of missing XP from the harvest count. It also covers capped XP grants
 * and their level-up report, XP for serving dishes, and progress inside a level. The last tests
 * cover which plants, recipes and items a level or upgrade unlocks, the customer limit and the
 * harvest critical chance. withXp builds each case as a plain game with only farmXp set.
 */
#include "game/farmer.h"

#include <gtest/gtest.h>

#include "config/progression.h"
#include "config/weather_items.h"
#include "game/kitchen.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::plainGame;

GameState withXp(std::int64_t xp) {
  GameState state = plainGame();
  state.farmXp = xp;
  return state;
}

TEST(FarmerXpTable, StartsAtZeroAndGrowsByTheRoundedPowerRule) {
  const auto& table = farmerXpTable();
  // The table has 36 entries, indices 0 to 35, and level 35 is the top. Entries 0 and 1 are both
  // 0, so level 1 starts at zero XP.
  ASSERT_EQ(table.size(), 36u);
  const std::int64_t firstLevels[] = {0, 0, 14, 58, 144, 282, 481, 750, 1097, 1530, 2056};
  for (int level = 0; level <= 10; ++level) EXPECT_EQ(table[level], firstLevels[level]) << level;
  // From level 2 on, every threshold is strictly above the one before, so no two levels share a
  // threshold.
  for (int level = 2; level <= kMaxFarmerLevel; ++level) {
    EXPECT_GT(table[level], table[level - 1]) << level;
  }
  EXPECT_EQ(table[35], 62812);
}

TEST(FarmerLevel, ThresholdsAreInclusive) {
  const std::int64_t top = farmerXpTable()[35];
  struct Case {
    std::int64_t xp;
    int level;
  };
  // A threshold belongs to its level: 13 XP is level 1 and 14 is level 2. Negative XP stays at
  // level 1, and XP at the cap stays at 35.
  const Case cases[] = {{0, 1},     {13, 1},       {14, 2},   {57, 2},          {58, 3}, {2055, 9},
                        {2056, 10}, {top - 1, 34}, {top, 35}, {kFarmXpCap, 35}, {-5, 1}};
  for (const Case& c : cases) EXPECT_EQ(farmerLevel(withXp(c.xp)), c.level) << c.xp;
}

TEST(FarmerXp, MissingXpIsSeededFromHarvests) {
  struct Case {
    std::int64_t harvested;
    std::int64_t xp;
  };
  // Seeding doubles harvested, so 7 gives 14. A negative count gives 0, and counts whose double
  // would pass the cap, including INT64_MAX, clamp to kFarmXpCap.
  const Case cases[] = {
      {7, 14}, {0, 0}, {-3, 0}, {kFarmXpCap, kFarmXpCap}, {INT64_MAX, kFarmXpCap}};
  for (const Case& c : cases) {
    GameState state = plainGame();
    state.farmXp.reset();
    state.harvested = c.harvested;
    // farmerLevel already counts the seeded XP before ensureFarmXp writes it into the state.
    EXPECT_EQ(farmerLevel(state), farmerLevel(withXp(c.xp))) << c.harvested;
    ensureFarmXp(state);
    EXPECT_EQ(state.farmXp, c.xp) << c.harvested;
  }
  // An XP value that is present is kept, even when it is below two per harvest.
  GameState kept = withXp(3);
  kept.harvested = 100;
  ensureFarmXp(kept);
  EXPECT_EQ(kept.farmXp, 3);
}

TEST(FarmerXp, GrantReportsAddedXpAndLevelUp) {
  struct Case {
    std::int64_t start;
    std::int64_t amount;
    std::int64_t added;
    bool leveled;
    int level;
  };
  // A negative amount adds nothing. A grant that would pass kFarmXpCap adds only up to it, so cap
  // − 5 plus 100 adds 5.
  const Case cases[] = {
      {0, 0, 0, false, 1},
      {10, -50, 0, false, 1},
      {0, 13, 13, false, 1},
      {13, 1, 1, true, 2},
      {0, 60, 60, true, 3},  // two levels at once: one flag, final level
      {62000, 1000, 1000, true, 35},
      {70000, 5, 5, false, 35},
      {kFarmXpCap - 5, 100, 5, false, 35},
      {0, INT64_MAX, kFarmXpCap, true, 35},
      {kFarmXpCap + 9, 10, 0, false, 35},  // an over-cap total from an edited save is kept
  };
  for (const Case& c : cases) {
    GameState state = withXp(c.start);
    const HarvestXpResult result = grantFarmXp(state, c.amount);
    EXPECT_EQ(result.xp, c.added) << c.start << " + " << c.amount;
    EXPECT_EQ(result.leveled, c.leveled) << c.start << " + " << c.amount;
    EXPECT_EQ(result.level, c.level) << c.start << " + " << c.amount;
    // The state's XP always ends as the start plus the reported added amount.
    EXPECT_EQ(state.farmXp, c.start + c.added) << c.start << " + " << c.amount;
  }
}

// 6 harvests seed 12 XP, and the grant of 2 makes 14, the level-2 threshold, so a level-up is
// reported.
TEST(FarmerXp, GrantFillsMissingXpFirst) {
  GameState state = plainGame();
  state.farmXp.reset();
  state.harvested = 6;
  const HarvestXpResult result = grantFarmXp(state, 2);
  EXPECT_EQ(state.farmXp, 14);
  EXPECT_TRUE(result.leveled);
  EXPECT_EQ(result.level, 2);
}

TEST(FarmerXp, ServeXpScalesWithQuantity) {
  struct Case {
    std::string_view recipe;
    std::int64_t qty;
    std::int64_t xp;
  };
  // A quantity below 1 counts as one serving. XP is not a plain multiple: fodder gives 8 for one
  // but 36 for three. An unknown recipe gives nothing.
  const Case cases[] = {{"fodder", 1, 8},      {"fodder", 0, 8},      {"fodder", -4, 8},
                        {"fodder", 3, 36},     {"clover_tea", 2, 30}, {"coconut_curry", 2, 432},
                        {"unknown_dish", 3, 0}};
  for (const Case& c : cases) {
    GameState state = withXp(0);
    EXPECT_EQ(grantServeXp(state, c.recipe, c.qty).xp, c.xp) << c.recipe << " x" << c.qty;
    EXPECT_EQ(state.farmXp, c.xp) << c.recipe << " x" << c.qty;
  }
}

TEST(FarmerXp, ProgressInsideTheLevel) {
  struct Case {
    std::int64_t xp;
    XpProgress progress;
  };
  const std::int64_t top = farmerXpTable()[35];
  // At 20 XP the level is 2, whose threshold is 14: 6 XP into it, out of 58 − 14 = 44 needed. At
  // the top level, need is 0 and max is set.
  const Case cases[] = {
      {0, {1, 0, 14, false}},
      {20, {2, 6, 44, false}},
      {2056, {10, 0, 625, false}},
      {top - 1, {34, top - 1 - farmerXpTable()[34], top - farmerXpTable()[34], false}},
      {top, {35, 0, 0, true}},
      {kFarmXpCap, {35, 0, 0, true}},
  };
  for (const Case& c : cases) {
    const XpProgress p = xpProgress(withXp(c.xp));
    EXPECT_EQ(p.level, c.progress.level) << c.xp;
    EXPECT_EQ(p.into, c.progress.into) << c.xp;
    EXPECT_EQ(p.need, c.progress.need) << c.xp;
    EXPECT_EQ(p.max, c.progress.max) << c.xp;
  }
}

TEST(FarmerGates, PlantsAndRecipesOpenAtTheirLevel) {
  const GameState level1 = withXp(0);
  const GameState level5 = withXp(farmerXpTable()[5]);
  const GameState level35 = withXp(farmerXpTable()[35]);
  EXPECT_TRUE(plantUnlocked(level1, "grass"));
  EXPECT_TRUE(plantUnlocked(level1, "carrot"));
  EXPECT_FALSE(plantUnlocked(level1, "onion"));
  EXPECT_TRUE(plantUnlocked(level5, "cucumber"));
  EXPECT_FALSE(plantUnlocked(level5, "tomato"));
  EXPECT_TRUE(plantUnlocked(level35, "coconut"));
  // An id that is not a plant, such as fodder, stays locked even at the top level; the same holds
  // for carrot as a recipe below.
  EXPECT_FALSE(plantUnlocked(level35, "fodder"));

  EXPECT_TRUE(recipeUnlocked(level1, "fodder"));
  EXPECT_TRUE(recipeUnlocked(level1, "carrot_juice"));
  EXPECT_FALSE(recipeUnlocked(level1, "onion_soup"));
  EXPECT_TRUE(recipeUnlocked(level5, "garden_stew"));
  EXPECT_FALSE(recipeUnlocked(level5, "tomato_salsa"));
  EXPECT_TRUE(recipeUnlocked(level35, "coconut_curry"));
  EXPECT_FALSE(recipeUnlocked(level35, "carrot"));
}

// The beehive stays locked even at level 35 until the hive upgrade is set. Every other item is
// open at level 1, and a non-item id is not.
TEST(FarmerGates, BeehiveNeedsTheHiveUpgrade) {
  GameState state = withXp(farmerXpTable()[35]);
  EXPECT_FALSE(itemUnlocked(state, "beehive"));
  state.upgrades.set("hive", 1);
  EXPECT_TRUE(itemUnlocked(state, "beehive"));
  const GameState fresh = withXp(0);
  for (const ItemDef& item : items()) {
    EXPECT_EQ(itemUnlocked(fresh, item.id), item.id != "beehive") << item.id;
  }
  EXPECT_FALSE(itemUnlocked(fresh, "carrot"));
}

TEST(FarmerGates, BestDishXpAtLevel) {
  struct Case {
    int level;
    std::int64_t xp;
  };
  // Below level 0 no dish is open, so the best XP is 0.
  const Case cases[] = {{-1, 0}, {0, 10}, {1, 12}, {9, 34}, {20, 64}, {34, 120}, {35, 144}};
  for (const Case& c : cases) EXPECT_EQ(bestUnlockedDishXp(c.level), c.xp) << c.level;
}

TEST(FarmerGates, CustomersAndCriticalChance) {
  struct Case {
    int level;
    int customers;
  };
  // The customer limit is 2 up to level 9, 3 from level 10 to 20, and 4 from level 21. The crit
  // chance rises by 0.01 per tier from 0.01 at tier 0, and negative tiers count as 0.
  const Case cases[] = {{1, 2}, {9, 2}, {10, 3}, {20, 3}, {21, 4}, {35, 4}};
  for (const Case& c : cases) EXPECT_EQ(maxCustomers(c.level), c.customers) << c.level;
  EXPECT_DOUBLE_EQ(harvestCritChanceForTier(-2), 0.01);
  EXPECT_DOUBLE_EQ(harvestCritChanceForTier(0), 0.01);
  EXPECT_DOUBLE_EQ(harvestCritChanceForTier(1), 0.02);
  EXPECT_DOUBLE_EQ(harvestCritChanceForTier(6), 0.07);
}

}  // namespace
}  // namespace velmora
