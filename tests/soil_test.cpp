/*
 * Checks the soil, mood and obstacle tables and the functions that draw from them or read them for
 * a plot. Draw tests give soilIdAt and obstacleIdAt uniform values built by exactU and uPast, so
 * each product lands exactly on, or just past, the running weight total between two rows; seeded
 * rolls then check the long-run shares. Lookup tests build plots with plotOn and expect unknown
 * soil and mood ids to read as loam and fresh, while normalizing and makeEmptyPlot rewrite only
 * the unknown ids.
 */
#include "game/soil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "l10n/catalog.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::LangScope;

// The uniform value whose product with `total` is exactly `target`.
double exactU(double target, int total) {
  // Starts from the quotient and moves one representable double at a time: up while the product
  // falls short, then down while it overshoots; for 50 and 100 the quotient 0.5 already gives
  // exactly 50. Callers assert the product afterwards, so a target these steps cannot hit fails
  // the test instead of drifting.
  double u = target / total;
  while (u * total < target) u = std::nextafter(u, 2.0);
  while (u * total > target) u = std::nextafter(u, 0.0);
  return u;
}

// The smallest uniform value whose product with `total` passes `target`.
double uPast(double target, int total) {
  double u = exactU(target, total);
  while (u * total <= target) u = std::nextafter(u, 2.0);
  return u;
}

// The largest double below 1.0, the top of the usual [0, 1) draw range.
double justBelowOne() { return std::nextafter(1.0, 0.0); }

PlotSlot plotOn(std::string soilId, std::string moodId) {
  PlotSlot plot;
  plot.soilId = std::move(soilId);
  plot.moodId = std::move(moodId);
  return plot;
}

TEST(SoilCatalogue, HoldsTheFourSoilsWithNamesAndBlurbs) {
  const std::vector<std::string_view> order = {"loam", "sand", "clay", "rich"};
  ASSERT_EQ(soils().size(), order.size());
  int total = 0;
  for (std::size_t i = 0; i < soils().size(); ++i) {
    const SoilDef& soil = soils()[i];
    EXPECT_EQ(soil.id, order[i]);
    // findSoil must return the address of the table row itself.
    EXPECT_EQ(findSoil(soil.id), &soil);
    EXPECT_FALSE(soil.emoji.empty()) << soil.id;
    EXPECT_GT(soil.weight, 0) << soil.id;
    total += soil.weight;
    for (AppLang lang : {AppLang::en, AppLang::pl}) {
      LangScope scope(lang);
      // Both languages must give each soil a name other than its raw id and a non-empty blurb.
      EXPECT_NE(soilName(soil.id), soil.id) << soil.id;
      EXPECT_NE(soilBlurb(soil.id), "") << soil.id;
    }
  }
  // With a total of 100 the weights read as percentages; the boundaries checked below give loam
  // 50, sand 26, clay 20 and rich 4.
  EXPECT_EQ(total, 100);
  const SoilDef& clay = soils()[2];
  EXPECT_EQ(clay.emoji, "🧱");
  EXPECT_DOUBLE_EQ(clay.growFactor, 1.18);
  EXPECT_DOUBLE_EQ(clay.pestMult, 0.85);
  EXPECT_DOUBLE_EQ(clay.droughtResist, 0.4);
  const SoilDef& rich = soils()[3];
  EXPECT_EQ(rich.weight, 4);
  EXPECT_DOUBLE_EQ(rich.yieldMult, 1.28);
  // Id lookup is case-sensitive, so a capitalised id finds nothing.
  EXPECT_EQ(findSoil("Loam"), nullptr);
  LangScope pl(AppLang::pl);
  EXPECT_EQ(soilName("rich"), "Żyzna ziemia");
  EXPECT_EQ(soilBlurb("sand"), "lekka ziemia o własnym charakterze");
}

TEST(SoilCatalogue, MoodsRunFromBestToWorst) {
  const std::vector<std::string_view> ladder = {"blessed", "fresh", "tired", "exhausted"};
  ASSERT_EQ(moods().size(), ladder.size());
  for (std::size_t i = 0; i < moods().size(); ++i) {
    const SoilMoodDef& mood = moods()[i];
    EXPECT_EQ(mood.id, ladder[i]);
    EXPECT_EQ(findMood(mood.id), &mood);
    if (i > 0) {
      // Down the ladder the growth time factor strictly rises and the yield strictly falls.
      EXPECT_GT(mood.growFactor, moods()[i - 1].growFactor) << mood.id;
      EXPECT_LT(mood.yieldMult, moods()[i - 1].yieldMult) << mood.id;
    }
    for (AppLang lang : {AppLang::en, AppLang::pl}) {
      LangScope scope(lang);
      EXPECT_NE(moodName(mood.id), mood.id) << mood.id;
      EXPECT_NE(moodBlurb(mood.id), "") << mood.id;
    }
  }
  EXPECT_DOUBLE_EQ(moods()[1].growFactor, 1.0);
  EXPECT_DOUBLE_EQ(moods()[1].yieldMult, 1.0);
  EXPECT_DOUBLE_EQ(moods()[3].growFactor, 1.35);
  EXPECT_EQ(moodBlurb("exhausted"), "worn out — leave fallow or use fert");
}

TEST(SoilCatalogue, ObstaclesEndWithTheNeverDrawnHive) {
  const std::vector<std::string_view> order = {"weed", "stone", "stump", "rubble", "beehive"};
  ASSERT_EQ(obstacles().size(), order.size());
  int total = 0;
  for (std::size_t i = 0; i < obstacles().size(); ++i) {
    const ObstacleDef& obstacle = obstacles()[i];
    EXPECT_EQ(obstacle.id, order[i]);
    EXPECT_EQ(findObstacle(obstacle.id), &obstacle);
    EXPECT_FALSE(obstacle.emoji.empty()) << obstacle.id;
    total += obstacle.weight;
    for (AppLang lang : {AppLang::en, AppLang::pl}) {
      LangScope scope(lang);
      EXPECT_NE(obstacleName(obstacle.id), obstacle.id) << obstacle.id;
    }
  }
  // The hive is listed but weighs 0, so the four drawable obstacles alone make up the 23.
  EXPECT_EQ(total, 23);
  EXPECT_EQ(obstacles()[3].cost, 70);
  EXPECT_EQ(obstacles()[4].weight, 0);
  EXPECT_EQ(obstacles()[4].cost, 0);
  EXPECT_EQ(obstacleName("weed"), "Wild Weeds");
  EXPECT_EQ(findObstacle("hive"), nullptr);
}

TEST(SoilDraw, SubtractsWeightsInTableOrderAndStopsAtZero) {
  struct Case {
    bool favorRich;
    double boundary;  // running weight total at the edge between two rows
    std::string_view atEdge;
    std::string_view past;
  };
  const Case cases[] = {
      {false, 50, "loam", "sand"}, {false, 76, "sand", "clay"}, {false, 96, "clay", "rich"},
      {true, 50, "loam", "sand"},  {true, 76, "sand", "clay"},  {true, 96, "clay", "rich"},
  };
  for (const Case& c : cases) {
    // The bonus adds 8 to rich earth's 4, making 108 while leaving the lower boundaries 50, 76 and
    // 96 where they were.
    const int total = c.favorRich ? 108 : 100;
    const double u = exactU(c.boundary, total);
    ASSERT_EQ(u * total, c.boundary);
    // A product that hits a boundary exactly stays in the lower row, so each row covers its range
    // up to and including its top: u = 0.5 gives 50 and is still loam.
    EXPECT_EQ(soilIdAt(u, c.favorRich), c.atEdge) << c.boundary << " bonus " << c.favorRich;
    EXPECT_EQ(soilIdAt(uPast(c.boundary, total), c.favorRich), c.past) << c.boundary;
  }
  EXPECT_EQ(soilIdAt(0.0), "loam");
  EXPECT_EQ(soilIdAt(justBelowOne()), "rich");
  EXPECT_EQ(soilIdAt(justBelowOne(), true), "rich");
  // The bonus stretches rich earth over the top twelve of 108.
  EXPECT_EQ(soilIdAt(0.9), "clay");
  EXPECT_EQ(soilIdAt(0.9, true), "rich");
  // 1.5 scales past every row, and the draw then falls back to loam.
  EXPECT_EQ(soilIdAt(1.5), "loam");
}

TEST(SoilDraw, RichEarthComesUpFourTimesInAHundredOrTwelveIn108WithTheBonus) {
  SeededRandom random(7);
  constexpr int kDraws = 200000;
  std::map<std::string_view, int> plain;
  std::map<std::string_view, int> favored;
  for (int i = 0; i < kDraws; ++i) {
    // Plain and favored draws alternate on one seeded generator, so the counts repeat from run to
    // run.
    ++plain[rollSoilId(random)];
    ++favored[rollSoilId(random, true)];
  }
  EXPECT_NEAR(plain["rich"] / double(kDraws), 0.04, 0.003);
  EXPECT_NEAR(plain["loam"] / double(kDraws), 0.50, 0.006);
  EXPECT_NEAR(favored["rich"] / double(kDraws), 12.0 / 108, 0.004);
  EXPECT_NEAR(favored["loam"] / double(kDraws), 50.0 / 108, 0.006);
}

TEST(ObstacleDraw, SkipsTheHiveAndFallsBackToStone) {
  struct Case {
    double boundary;
    std::string_view atEdge;
    std::string_view past;
  };
  // Weights run weed 8, stone 10, stump 3, rubble 2 and hive 0, giving the boundaries 8, 18, 21
  // and 23.
  const Case cases[] = {{8, "weed", "stone"}, {18, "stone", "stump"}, {21, "stump", "rubble"}};
  for (const Case& c : cases) {
    const double u = exactU(c.boundary, 23);
    ASSERT_EQ(u * 23, c.boundary);
    EXPECT_EQ(obstacleIdAt(u), c.atEdge) << c.boundary;
    EXPECT_EQ(obstacleIdAt(uPast(c.boundary, 23)), c.past) << c.boundary;
  }
  EXPECT_EQ(obstacleIdAt(0.0), "weed");
  EXPECT_EQ(obstacleIdAt(justBelowOne()), "rubble");
  // At exactly 1.0 the product is 23, the top of rubble's range, so the zero-weight hive after it
  // is never reached; 1.5 overshoots every row and falls back to stone, not to the first row.
  EXPECT_EQ(obstacleIdAt(1.0), "rubble");
  EXPECT_EQ(obstacleIdAt(1.5), "stone");

  SeededRandom random(11);
  std::set<std::string_view> seen;
  // Twenty thousand seeded picks must show every drawable obstacle and never the hive.
  for (int i = 0; i < 20000; ++i) seen.insert(pickObstacleId(random));
  EXPECT_EQ(seen, (std::set<std::string_view>{"weed", "stone", "stump", "rubble"}));
}

TEST(MoodLadder, FertilisingNeverReachesBlessedAndPlantingBottomsOut) {
  struct Case {
    std::string_view id;
    std::string_view improved;
    std::string_view degraded;
  };
  // Improving lifts one rung but stops at fresh, so nothing climbs into blessed; degrading drops
  // one rung and stays at exhausted. Unknown and empty ids act as fresh both ways.
  const Case cases[] = {
      {"blessed", "blessed", "fresh"}, {"fresh", "fresh", "tired"},
      {"tired", "fresh", "exhausted"}, {"exhausted", "tired", "exhausted"},
      {"soggy", "fresh", "tired"},     {"", "fresh", "tired"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(improveMoodId(c.id), c.improved) << c.id;
    EXPECT_EQ(degradeMoodId(c.id), c.degraded) << c.id;
  }
}

TEST(SoilLookups, MultiplySoilAndMoodAndReadUnknownIdsAsLoamAndFresh) {
  struct Case {
    std::string soilId;
    std::string moodId;
    double yield;
    double grow;
    double drought;
  };
  // Yield and grow multiply the soil's factor by the mood's, while drought resistance comes from
  // the soil alone. Unknown soil counts as loam and unknown mood as fresh, each on its own, as the
  // marsh and soggy rows show.
  const Case cases[] = {
      {"loam", "fresh", 1.0, 1.0, 0.0},
      {"rich", "blessed", 1.28 * 1.1, 0.9 * 0.88, 0.12},
      {"sand", "exhausted", 0.88 * 0.78, 0.85 * 1.35, 0.0},
      {"clay", "tired", 1.18 * 0.92, 1.18 * 1.12, 0.4},
      {"marsh", "soggy", 1.0, 1.0, 0.0},
      {"rich", "soggy", 1.28, 0.9, 0.12},
      {"marsh", "exhausted", 0.78, 1.35, 0.0},
  };
  for (const Case& c : cases) {
    const PlotSlot plot = plotOn(c.soilId, c.moodId);
    EXPECT_DOUBLE_EQ(soilYieldMult(plot), c.yield) << c.soilId << "/" << c.moodId;
    EXPECT_DOUBLE_EQ(soilGrowFactor(plot), c.grow) << c.soilId << "/" << c.moodId;
    EXPECT_DOUBLE_EQ(soilDroughtResist(plot), c.drought) << c.soilId;
  }
  EXPECT_EQ(getSoil(plotOn("marsh", "fresh")).id, "loam");
  EXPECT_EQ(getMood(plotOn("loam", "soggy")).id, "fresh");
  EXPECT_DOUBLE_EQ(getSoil(plotOn("sand", "fresh")).pestMult, 1.35);
}

TEST(SoilLookups, NormalizingRewritesOnlyUnknownIds) {
  std::vector<PlotSlot> plots = {
      PlotSlot::obstacle("marsh", "tired", 5, "stone"),
      PlotSlot::plant({.moodAt = 6,
                       .moodId = "soggy",
                       .plantId = "carrot",
                       .plantedAt = 7,
                       .soilId = "clay",
                       .waters = 2,
                       .fert = true,
                       .pest = false,
                       .shooUntil = std::nullopt,
                       .shooYieldPenalty = false}),
      plotOn("rich", "blessed"),
  };
  // Only the unknown ids change: marsh becomes loam and soggy becomes fresh, while every other
  // field keeps its value.
  std::vector<PlotSlot> expected = plots;
  expected[0].soilId = "loam";
  expected[1].moodId = "fresh";
  // The edit happens in place, and the returned reference is the same vector.
  std::vector<PlotSlot>& out = normalizeSlotsSoil(plots);
  EXPECT_EQ(&out, &plots);
  EXPECT_EQ(plots, expected);
}

TEST(SoilLookups, MakeEmptyPlotKeepsKnownIdsAndReplacesUnknownOnes) {
  const PlotSlot known = makeEmptyPlot("clay", "exhausted", 1234);
  PlotSlot expected;
  expected.soilId = "clay";
  expected.moodId = "exhausted";
  expected.moodAt = 1234;
  EXPECT_EQ(known, expected);
  EXPECT_EQ(known.type, SlotType::empty);
  EXPECT_FALSE(known.plantId || known.plantedAt || known.obstacleId || known.shooUntil);

  // "Fresh" with a capital letter is unknown under the case-sensitive match, so it is replaced
  // like "marsh".
  const PlotSlot unknown = makeEmptyPlot("marsh", "Fresh", 9);
  EXPECT_EQ(unknown.soilId, "loam");
  EXPECT_EQ(unknown.moodId, "fresh");
  EXPECT_EQ(unknown.moodAt, 9);
}

TEST(SoilLookups, OnlyAnObstaclePlotWithTheHiveIsAHive) {
  EXPECT_TRUE(isHiveObstacle(PlotSlot::obstacle("loam", "fresh", 0, "beehive")));
  EXPECT_FALSE(isHiveObstacle(PlotSlot::obstacle("loam", "fresh", 0, "stone")));
  // Only a plot built as an obstacle counts; an empty plot whose obstacleId is set to the hive is
  // still not a hive.
  PlotSlot stray = makeEmptyPlot("loam", "fresh", 0);
  stray.obstacleId = "beehive";
  EXPECT_FALSE(isHiveObstacle(stray));
}

TEST(SoilLookups, DescribesSoilAndMoodInTheCurrentLanguage) {
  const PlotSlot plot = plotOn("rich", "tired");
  // The text is soil emoji and name, a middle dot, then mood emoji and name; unknown ids show as
  // loam and fresh.
  EXPECT_EQ(describeSoil(plot), "💚 Rich earth · 🟡 Tired");
  EXPECT_EQ(describeSoil(plotOn("marsh", "soggy")), "🟫 Loam · 🟢 Fresh");
  LangScope pl(AppLang::pl);
  EXPECT_EQ(describeSoil(plot), "💚 Żyzna ziemia · 🟡 Zmęczona");
}

}  // namespace
}  // namespace velmora
