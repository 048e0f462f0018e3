/*
 * Checks the upgrade catalogue and the read helpers against fixed expectations. The catalogue
 * holds seven upgrades in table order, with tiers numbered from 1 whose level and price strictly
 * rise, and each effect field is set only on its own upgrade. Lookup works by exact id and by
 * tier, the id list is sorted by first-tier level then id, and per-tier level and price lookups
 * give nullopt outside the table. Further tests cover how a stored tier is read back and clamped,
 * how effect values follow the tier with fallbacks outside it, and which localized reliability key
 * each calendar tier uses.
 */
#include "game/upgrades.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/upgrades.h"
#include "l10n/catalog.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::LangScope;
using velmora::testing::plainGame;

// Game whose only upgrade entry is `id` at `stored`, used to show that one upgrade's entry does
// not count toward another.
GameState withUpgrade(std::string_view id, std::int64_t stored) {
  GameState state = plainGame();
  state.upgrades.set(id, stored);
  return state;
}

TEST(UpgradeCatalogue, HoldsSevenUpgradesWithNumberedRisingTiers) {
  const std::vector<std::string_view> order = {
      "weathercal", "loyalcard", "cookskill", "harvestskill", "yieldskill", "fieldrow", "hive"};
  // Tier counts in the same order as `order`, e.g. 9 for cookskill and 1 each for loyalcard and
  // fieldrow.
  const std::vector<std::size_t> tierCounts = {3, 1, 9, 6, 2, 1, 4};
  ASSERT_EQ(upgrades().size(), order.size());
  for (std::size_t i = 0; i < upgrades().size(); ++i) {
    const UpgradeDef& def = upgrades()[i];
    EXPECT_EQ(def.id, order[i]);
    // findUpgrade must point into the same table that upgrades() returns.
    EXPECT_EQ(findUpgrade(def.id), &def);
    EXPECT_FALSE(def.emoji.empty()) << def.id;
    ASSERT_EQ(def.tiers.size(), tierCounts[i]) << def.id;
    for (std::size_t t = 0; t < def.tiers.size(); ++t) {
      const UpgradeTierDef& tier = def.tiers[t];
      EXPECT_EQ(tier.tier, static_cast<int>(t) + 1) << def.id;
      EXPECT_GT(tier.price, 0) << def.id;
      // From T2 on, both the level gate and the price must exceed those of the tier before.
      if (t > 0) {
        EXPECT_GT(tier.level, def.tiers[t - 1].level) << def.id << " T" << tier.tier;
        EXPECT_GT(tier.price, def.tiers[t - 1].price) << def.id << " T" << tier.tier;
      }
      const bool calendar = def.id == "weathercal";
      const bool hive = def.id == "hive";
      // Each effect field is positive only on its own upgrade: reliability and forecast length on
      // the calendar, cookPct on the cooking skill, grow and pest reduction on the hive.
      EXPECT_EQ(tier.reliabilityPct > 0, calendar) << def.id;
      EXPECT_EQ(tier.forecastLen > 0, calendar) << def.id;
      EXPECT_EQ(tier.cookPct > 0, def.id == "cookskill") << def.id;
      EXPECT_EQ(tier.growReducePct > 0, hive) << def.id;
      EXPECT_EQ(tier.pestReducePct > 0, hive) << def.id;
    }
    // Both languages must give a name different from the raw id and a non-empty blurb.
    for (AppLang lang : {AppLang::en, AppLang::pl}) {
      LangScope scope(lang);
      EXPECT_NE(upgradeName(def.id), def.id) << def.id;
      EXPECT_FALSE(upgradeBlurb(def.id).empty()) << def.id;
    }
  }
  EXPECT_EQ(findUpgrade("cookskill")->emoji, "\U0001F469\u200D\U0001F373");
  // Lookup needs the exact id, so the obstacle id and a capitalized id both miss.
  EXPECT_EQ(findUpgrade("beehive"), nullptr);
  EXPECT_EQ(findUpgrade("Hive"), nullptr);
}

TEST(UpgradeCatalogue, SingledOutTiers) {
  const UpgradeTierDef* calendar = findUpgradeTier("weathercal", 3);
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->level, 25);
  EXPECT_EQ(calendar->price, 3190);
  EXPECT_EQ(calendar->reliabilityPct, 92);
  EXPECT_EQ(calendar->forecastLen, 5);
  const UpgradeTierDef* hive = findUpgradeTier("hive", 1);
  ASSERT_NE(hive, nullptr);
  EXPECT_EQ(hive->level, 17);
  EXPECT_EQ(hive->price, 5270);
  EXPECT_EQ(hive->growReducePct, 10);
  EXPECT_EQ(hive->pestReducePct, 45);
  EXPECT_EQ(findUpgradeTier("cookskill", 9)->cookPct, 100);
  EXPECT_EQ(findUpgradeTier("yieldskill", 2)->price, 18940);
  // Tier numbers run from 1 to the tier count, so 0 and 10 fall outside cookskill's nine tiers.
  EXPECT_EQ(findUpgradeTier("cookskill", 0), nullptr);
  EXPECT_EQ(findUpgradeTier("cookskill", 10), nullptr);
  EXPECT_EQ(findUpgradeTier("nope", 1), nullptr);
}

TEST(UpgradeCatalogue, IdsAreOrderedByFirstTierLevelThenId) {
  std::vector<std::string_view> expected;
  for (const UpgradeDef& def : upgrades()) expected.push_back(def.id);
  // Builds the expected order independently: ascending first-tier level, with ties broken by id.
  std::sort(expected.begin(), expected.end(), [](std::string_view a, std::string_view b) {
    const int la = findUpgrade(a)->tiers[0].level;
    const int lb = findUpgrade(b)->tiers[0].level;
    return la != lb ? la < lb : a < b;
  });
  const auto ids = upgradeIds();
  EXPECT_EQ(std::vector<std::string_view>(ids.begin(), ids.end()), expected);
  EXPECT_EQ(ids.front(), "harvestskill");
  EXPECT_EQ(ids.back(), "yieldskill");
}

TEST(UpgradeCatalogue, LevelAndPriceListsMatchTheTableAndEndWithIt) {
  for (const UpgradeDef& def : upgrades()) {
    for (const UpgradeTierDef& tier : def.tiers) {
      EXPECT_EQ(upgradeUnlockLevel(def.id, tier.tier), tier.level) << def.id;
      EXPECT_EQ(upgradeTierPrice(def.id, tier.tier), tier.price) << def.id;
    }
    // One past the last tier, tier 0 and a negative tier all give nullopt, as do ids outside the
    // catalogue.
    const int past = static_cast<int>(def.tiers.size()) + 1;
    EXPECT_EQ(upgradeUnlockLevel(def.id, past), std::nullopt) << def.id;
    EXPECT_EQ(upgradeTierPrice(def.id, past), std::nullopt) << def.id;
    EXPECT_EQ(upgradeUnlockLevel(def.id, 0), std::nullopt) << def.id;
    EXPECT_EQ(upgradeTierPrice(def.id, -1), std::nullopt) << def.id;
  }
  EXPECT_EQ(upgradeUnlockLevel("cookskill", 1), 3);
  EXPECT_EQ(upgradeTierPrice("harvestskill", 6), 8790);
  EXPECT_EQ(upgradeUnlockLevel("watercan", 1), std::nullopt);
  EXPECT_EQ(upgradeTierPrice("", 1), std::nullopt);
}

TEST(UpgradeTier, ReadsTheStoredTierClampedToTheTable) {
  struct Case {
    std::string_view id;
    std::optional<std::int64_t> stored;  // none: no entry
    int tier;
  };
  // Known ids read clamped to 0..tier count: no entry, 0 and −3 read 0, 12 reads 9 for cookskill,
  // and 2 reads 1 for fieldrow. An unknown id keeps its value up to 1 << 30, so 2^40 reads as 1 <<
  // 30.
  const Case cases[] = {
      {"cookskill", std::nullopt, 0},
      {"cookskill", 0, 0},
      {"cookskill", -3, 0},
      {"cookskill", 4, 4},
      {"cookskill", 9, 9},
      {"cookskill", 12, 9},
      {"fieldrow", 2, 1},
      {"hive", 1, 1},
      {"mystery", 7, 7},
      {"mystery", std::int64_t{1} << 40, 1 << 30},
  };
  for (const Case& c : cases) {
    GameState state = plainGame();
    if (c.stored) state.upgrades.set(c.id, *c.stored);
    EXPECT_EQ(upgradeTier(state, c.id), c.tier) << c.id << " " << c.stored.value_or(-99);
    // upgradeOwned holds exactly when the read tier is positive.
    EXPECT_EQ(upgradeOwned(state, c.id), c.tier > 0) << c.id;
  }
  // Another upgrade's entry does not count.
  EXPECT_EQ(upgradeTier(withUpgrade("hive", 2), "cookskill"), 0);
}

TEST(UpgradeEffects, FollowTheTierAndFallBackOutsideIt) {
  struct Case {
    int tier;
    int cook;
    int grow;
    int pest;
    double mult;
    std::int64_t yield;
  };
  // Tiers at or below 0 give the base values of 50% cook success, no hive reduction, multiplier
  // 1.0 and no yield bonus. Hive values exist for T1 to T4, e.g. 10% less growth at T1 gives 0.90,
  // and from T5 they fall back to 0 and 1.0. Cook success reaches 100 at T9 and falls back to 50
  // at 10, while the yield bonus stays at 2 from T2 upward.
  const Case cases[] = {
      {-1, 50, 0, 0, 1.0, 0},   {0, 50, 0, 0, 1.0, 0},    {1, 60, 10, 45, 0.90, 1},
      {2, 70, 15, 50, 0.85, 2}, {3, 80, 20, 55, 0.80, 2}, {4, 90, 20, 60, 0.80, 2},
      {5, 92, 0, 0, 1.0, 2},    {9, 100, 0, 0, 1.0, 2},   {10, 50, 0, 0, 1.0, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cookSuccessPercentForTier(c.tier), c.cook) << c.tier;
    EXPECT_EQ(hiveGrowReducePercentForTier(c.tier), c.grow) << c.tier;
    EXPECT_EQ(hivePestReducePercentForTier(c.tier), c.pest) << c.tier;
    EXPECT_DOUBLE_EQ(hiveGrowMultForTier(c.tier), c.mult) << c.tier;
    EXPECT_EQ(yieldBonusForTier(c.tier), c.yield) << c.tier;
  }
}

TEST(WeathercalReliability, NamesTheTiersTwoAndThreeAndCallsEveryOtherOftenWrong) {
  // Tiers 2 and 3 have their own keys; every other tier, including negatives, 0 and 4, uses the
  // first key.
  const std::pair<int, std::string_view> keys[] = {
      {-1, "weathercal_reli_1"}, {0, "weathercal_reli_1"}, {1, "weathercal_reli_1"},
      {2, "weathercal_reli_2"},  {3, "weathercal_reli_3"}, {4, "weathercal_reli_1"},
  };
  for (const auto& [tier, key] : keys) EXPECT_EQ(weathercalReliabilityKey(tier), key) << tier;
  EXPECT_EQ(weathercalReliability(3), "almost always right");
  // Under Polish the same calls give the Polish texts, and tier 0 reads the first key's text.
  LangScope polish(AppLang::pl);
  EXPECT_EQ(weathercalReliability(2), "potrafi się mylić");
  EXPECT_EQ(weathercalReliability(0), "często się myli");
}

}  // namespace
}  // namespace velmora
