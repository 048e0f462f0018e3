/*
 * Tests the garden actions: harvesting, digging and blasting obstacles, placing hives, planting,
 * watering and fertilising. Each is exercised twice, once by calling the game functions on a bare
 * state and once by running typed commands through the router of a harness that counts saves.
 * Plots are built at fixed times, so a plant set down at kLongAgo is ready at kNow and one set
 * down at kNow is not. Each random outcome is pinned by searching for a seed whose first draw
 * lands on the wanted side of a probability, so a test knows in advance whether a critical or loot
 * roll fires. The Garden fixture puts obstacles on plots 5–8 and a dig quest in place, and its
 * expectRefused checks the reply to each command that must be turned down.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/progression.h"
#include "game/garden.h"
#include "game/inventory.h"
#include "game/quests.h"
#include "game/soil.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::Harness;
using velmora::testing::LangScope;
using velmora::testing::plainGame;
using velmora::testing::SavingHarness;

// Fixed clock in milliseconds shared by every test, so plant ages and mood timestamps are exact.
constexpr std::int64_t kNow = 1'700'000'000'000;
// 36,000,000 ms is ten hours before kNow.
constexpr std::int64_t kLongAgo = kNow - 36'000'000;  // every plant is ready by now

// Builds a planted plot whose mood was stamped at the moment of planting; with the default time it
// has grown for ten hours, so any plant is ready when checked at kNow.
PlotSlot grown(std::string plantId, std::string soil = "loam", std::string mood = "tired",
               std::int64_t plantedAt = kLongAgo) {
  return PlotSlot::plant({.moodAt = plantedAt,
                          .moodId = std::move(mood),
                          .plantId = std::move(plantId),
                          .plantedAt = plantedAt,
                          .soilId = std::move(soil)});
}

// Planted at kNow itself, so no time has passed and the plot is never ready in these tests.
PlotSlot sprout(std::string plantId) { return grown(std::move(plantId), "loam", "tired", kNow); }

// The label comes from questLabelFor with the same type and count, so the quest row the commands
// log matches what the game itself would build.
QuestState questOf(std::string type, std::int64_t need) {
  return QuestState{type, std::nullopt, need, 10, 7, questLabelFor(type, need, std::nullopt),
                    0,    "q"};
}

// A seed whose first uniform draw is below `p` (or at least `p` when `below` is false).
std::uint64_t seedWithFirstDraw(bool below, double p) {
  // Only the first draw of a fresh generator is tested, so the roll under test must be the first
  // one the code makes; the search runs until some seed qualifies, so p must leave both sides
  // reachable.
  for (std::uint64_t seed = 1;; ++seed) {
    if ((SeededRandom(seed).nextDouble() < p) == below) return seed;
  }
}

// A harness on a crafted field that counts saves; the active quest wants two digs.
struct Garden : SavingHarness {
  // Plot numbers in commands are one-based, so slots[4]..slots[7] are plots 5..8: a clay stone, a
  // weed, a sand hive and a loam stone.
  Garden() {
    GameState& s = ctx.state;
    // "dig 5" targets this clay stone; its mood is tired so a dig that freshens it is visible.
    s.slots[4] = PlotSlot::obstacle("clay", "tired", kNow, "stone");
    s.slots[5] = PlotSlot::obstacle("loam", "fresh", kNow, "weed");
    // The hive on plot 7 can only be blasted, never dug.
    s.slots[6] = PlotSlot::obstacle("sand", "fresh", kNow, "beehive");
    s.slots[7] = PlotSlot::obstacle("loam", "fresh", kNow, "stone");
    s.quest = questOf("dig", 2);
    s.lastPestCheck = kNow;
  }
};

// ---- Harvest ----

TEST(HarvestYield, BaseYieldFollowsCareSkillAndSoil) {
  struct Case {
    const char* plant;
    const char* soil;
    const char* mood;
    bool fert;
    int waters;
    int yieldTier;
    std::int64_t expected;
  };
  // Read together, the rows show the product being rounded to the nearest unit: 2.76 gives 3, 6.44
  // gives 6, 1.56 gives 2 and 1.37 gives 1. Tired costs ×0.92, exhausted ×0.78, sand ×0.88; rich
  // ×1.28 and blessed ×1.1 add.
  const Case cases[] = {
      {"carrot", "loam", "tired", false, 0, 0, 3},  // 3 × 0.92 = 2.76
      {"carrot", "loam", "tired", true, 4, 1, 6},   // ⌈4.2⌉=5, ⌈5.4⌉=6, +1, × 0.92 = 6.44
      {"carrot", "loam", "fresh", true, 4, 1, 7},   // no soil loss
      {"carrot", "loam", "tired", true, 3, 0, 5},   // three waters earn no bonus
      {"grass", "loam", "exhausted", false, 0, 0, 2},  // 2 × 0.78 = 1.56
      {"grass", "sand", "exhausted", false, 0, 0, 1},  // 2 × 0.88 × 0.78 = 1.37
      {"carrot", "rich", "blessed", true, 0, 2, 10},   // (5 + 2) × 1.28 × 1.1 = 9.86
      {"coconut", "loam", "fresh", false, 4, 0, 8},    // ⌈7.56⌉
      {"grass", "loam", "exhausted", false, 0, 9, 3},  // tier above 2 adds 2: 4 × 0.78
  };
  for (const Case& c : cases) {
    // A fresh game per row, so an upgrade set for one case cannot leak into the next.
    GameState state = plainGame(kNow);
    // Tier 0 is left unset, which these rows treat as having no yield skill.
    if (c.yieldTier > 0) state.upgrades.set("yieldskill", c.yieldTier);
    PlotSlot plot = grown(c.plant, c.soil, c.mood);
    plot.fert = c.fert;
    plot.waters = c.waters;
    EXPECT_EQ(baseHarvestYield(state, plot), c.expected)
        << c.plant << " " << c.soil << " " << c.mood;
  }
}

TEST(HarvestYield, CriticalDoublesThenThePenaltyTakesOneNeverBelowOne) {
  struct Case {
    std::int64_t base;
    bool critical;
    bool penalty;
    std::int64_t expected;
  };
  // Critical doubles first and the penalty then removes one unit: 6 becomes 12 then 11. The floor
  // of one holds even when doubling cannot cover the loss: base 1 with a penalty stays 1.
  const Case cases[] = {{6, false, false, 6}, {6, true, false, 12}, {6, true, true, 11},
                        {3, false, true, 2},  {1, false, true, 1},  {1, true, true, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(finalHarvestYield(c.base, c.critical, c.penalty), c.expected)
        << c.base << " " << c.critical << " " << c.penalty;
  }
}

TEST(HarvestSlots, HarvestsReadyPlotsAndReportsTheOthers) {
  GameState state = plainGame(kNow);
  state.slots[0] = grown("carrot");
  state.slots[1] = grown("grass");
  state.slots[1].pest = true;
  state.slots[3] = sprout("grass");
  // The first draw is at least 0.01, so a critical roll at that chance does not fire and the
  // carrot yields its plain 3.
  SeededRandom random(seedWithFirstDraw(false, 0.01));

  // Index 2 is empty, index 3 is a sprout and 30 lies beyond the field; all three are reported
  // "not ready" under their one-based numbers, in the order given.
  const BatchLogs batch = harvestSlots(state, {0, 1, 2, 3, 30}, kNow, random);

  const LogLines expected = {
      {"harvest 🥕 ×3 → stock · +1xp · 🟫 Loam · 🟡 Tired · plant again or sell @2$",
       LogStyle::success},
      {"slot 2 infested — spray or shoo before harvest", LogStyle::warning},
      {"slot 3 not ready", LogStyle::warning},
      {"slot 4 not ready", LogStyle::warning},
      {"slot 31 not ready", LogStyle::warning},
  };
  EXPECT_EQ(batch.lines, expected);
  EXPECT_EQ(batch.crops, 3);
  EXPECT_EQ(batch.plantIds, std::vector<std::string>{"carrot"});
  // The harvested plot is emptied in place: loam and the tired mood stay, with the mood re-stamped
  // at harvest time.
  EXPECT_EQ(state.slots[0], makeEmptyPlot("loam", "tired", kNow));
  // The infested grass is refused, so its pest flag and plant survive.
  EXPECT_TRUE(state.slots[1].pest);
  EXPECT_EQ(stockCount(state, "carrot"), 3);
  // One plot harvested adds one to the harvest count and one farmer xp, whatever the number of
  // units.
  EXPECT_EQ(state.harvested, 1);
  EXPECT_EQ(state.farmXp, 1);
}

// Trace: yield tier 1, fertiliser and four waters on tired loam give a base of 6 (as in the yield
// table); the critical doubles it to 12 and the ended shoo takes one, leaving 11.
TEST(HarvestSlots, CriticalHarvestWithAnEndedShooLosesOneUnit) {
  GameState state = plainGame(kNow);
  state.upgrades.set("yieldskill", 1);
  state.upgrades.set("harvestskill", 1);  // 2 % critical chance
  PlotSlot plot = grown("carrot");
  plot.fert = true;
  plot.waters = 4;
  plot.pest = true;
  // A shoo ending exactly at the harvest time counts as over, so the pest no longer blocks the
  // harvest but the one-unit loss applies.
  plot.shooUntil = kNow;  // the shoo ends as the harvest comes
  state.slots[2] = plot;
  // A first draw below 0.02 makes the 2% critical roll fire.
  SeededRandom random(seedWithFirstDraw(true, 0.02));

  const BatchLogs batch = harvestSlots(state, {2}, kNow, random);

  ASSERT_EQ(batch.lines.size(), 1u);
  const std::string line = "harvest 🥕 ×11 → stock CRIT! 🧴 ✋−1 · +1xp";
  EXPECT_EQ(batch.lines[0].text, line + " · 🟫 Loam · 🟡 Tired · plant again or sell @2$");
  // The lost unit turns the whole line into a warning instead of a success.
  EXPECT_EQ(batch.lines[0].style, LogStyle::warning);
  EXPECT_EQ(stockCount(state, "carrot"), 11);
  // The replanted plot starts clean: no penalty, water or fertiliser carried over.
  EXPECT_EQ(state.slots[2], makeEmptyPlot("loam", "tired", kNow));
}

TEST(HarvestSlots, LevelUpLineFollowsTheHarvestThatCausedIt) {
  GameState state = plainGame(kNow);
  // One xp short of the level-2 threshold, so the first grass harvest crosses it and the level-up
  // line lands between the two harvest lines.
  state.farmXp = farmerXpTable()[2] - 1;
  state.slots[0] = grown("grass");
  state.slots[1] = grown("grass");
  SeededRandom random(seedWithFirstDraw(false, 0.01));
  const BatchLogs batch = harvestSlots(state, {0, 1}, kNow, random);
  ASSERT_EQ(batch.lines.size(), 3u);
  EXPECT_EQ(batch.lines[1].text, "★ farmer level 2! check the shop for new crops");
  EXPECT_EQ(batch.lines[1].style, LogStyle::warning);
  EXPECT_EQ(batch.lines[2].text.rfind("harvest 🌱 ×2", 0), 0u);
  EXPECT_EQ(state.harvested, 2);  // once per plot, not per unit
  // Each grass yields 2 on tired loam (2 × 0.92 rounds to 2), so two plots give 4 crops.
  EXPECT_EQ(batch.crops, 4);
}

// The 3-carrot yield cannot fit beside max−1 units already held, so the harvest is refused, the
// plant stays and the reply shows the count held.
TEST(HarvestCommand, AYieldTheStockCannotHoldLeavesThePlantStanding) {
  Garden g;
  g.ctx.state.slots[0] = grown("carrot");
  g.ctx.state.inventory.stock.set("carrot", std::numeric_limits<std::int64_t>::max() - 1);
  g.expectRefused("harvest 1", "warning|no room for more 🥕 (have ×9223372036854775806)");
}

TEST(HarvestCommand, RefusesWithoutSavingWhenNothingIsHarvested) {
  Garden g;
  g.ctx.state.slots[0] = sprout("carrot");
  // With no slot given, the command harvests whatever is ready and reports "nothing ready" when
  // nothing is.
  g.expectRefused("harvest", "warning|nothing ready");
  g.expectRefused("harvest 4", "warning|slot 4 not ready");
  // "h" is an alias; plot 5 holds an obstacle, which reads as not ready.
  g.expectRefused("h 5", "warning|slot 5 not ready");
  // Plot numbers start at 1, so "0" is rejected before any plot is looked at.
  g.expectRefused("harvest 0", "error|invalid slot \"0\"");
}

TEST(HarvestCommand, HarvestsEveryReadyPlotAndCountsOneQuestEvent) {
  Garden g;
  // Quest progress counts harvested plots, not units: two grass plots give 2 while four units go
  // to stock.
  g.ctx.state.quest = questOf("harvest_any", 5);
  g.ctx.state.slots[0] = grown("grass");
  g.ctx.state.slots[1] = grown("carrot");
  g.ctx.state.slots[1].pest = true;
  g.ctx.state.slots[2] = grown("grass");
  g.router.run("harvest");
  EXPECT_EQ(g.ctx.state.quest->progress, 2);
  EXPECT_EQ(g.lastRow(), "dim|quest 2/5: Harvest any crop 5×");
  // The whole batch is saved once, not once per plot.
  EXPECT_EQ(g.saves, 1);
  EXPECT_EQ(stockCount(g.ctx.state, "grass"), 4);
  EXPECT_TRUE(g.ctx.state.slots[1].pest);  // an infested plot is not a target
}

// ---- Digging and hives ----

TEST(DigCommand, AsksFirstAndChangesNothing) {
  Garden g;
  // The question is only held by the router; the game state must equal this copy afterwards.
  const GameState before = g.ctx.state;
  g.router.run("dig 5");
  EXPECT_EQ(g.rows(), (std::vector<std::string>{
                          "cmd|$ dig 5",
                          "warning|clear ⚠ 🪨 Stone @5 for 28$?",
                          "dim|click obstacle again · or type confirm (y) · cancel to abort",
                      }));
  EXPECT_EQ(g.ctx.state, before);
  ASSERT_TRUE(g.router.state().pending);
  // The pending question stores the zero-based index 4 for plot 5 and whether it is a blast.
  EXPECT_EQ(g.router.state().pending->slot, 4);
  EXPECT_FALSE(g.router.state().pending->blast);
}

TEST(DigCommand, ConfirmationRules) {
  struct Case {
    std::vector<const char*> lines;
    bool cleared5;  // the stone on plot 5 is gone
    std::int64_t credits;
    std::int64_t dynamite;
    const char* lastRow;
  };
  // Progress 1/2 proves exactly one obstacle was cleared, by dig or blast.
  const char* kDug = "dim|quest 1/2: Clear obstacles: 2";
  const char* kAsked = "dim|click obstacle again · or type confirm (y) · cancel to abort";
  // Credits start at 28, one stone's dig cost, so a paid dig ends at 0 while a blast leaves 28 and
  // spends the one dynamite. Repeating the same dig or blast, or typing y, yes or confirm,
  // confirms; a different command or a mismatched repeat drops or replaces the question.
  const Case cases[] = {
      {{"dig 5", "dig 5"}, true, 0, 1, kDug},
      {{"dig 5", "y"}, true, 0, 1, kDug},
      {{"rm 5", "confirm"}, true, 0, 1, kDug},
      {{"dig 5", "dig 5 blast", "confirm"}, true, 28, 0, kDug},
      {{"dig 5 blast", "dig 5 dynamite"}, true, 28, 0, kDug},
      {{"dig 5 BLAST", "yes"}, true, 0, 1, kDug},  // the blast word is compared as typed
      {{"dig 5", "dig 8 blast", "y"}, false, 28, 0, kDug},
      {{"dig 5 blast", "dig 5"}, false, 28, 1, kAsked},
      {{"dig 5", "dig 6", "dig 5"}, false, 28, 1, kAsked},
      {{"dig 5", "cancel", "y"}, false, 28, 1, "dim|nothing to confirm"},
      {{"dig 5", "garden", "y"}, false, 28, 1, "dim|nothing to confirm"},
      {{"dig 5", "dig 1", "y"}, true, 0, 1, kDug},  // a refused dig keeps the question
  };
  for (const Case& c : cases) {
    Garden g;
    // Exactly one charge, so whether a case blasted shows as dynamite 0 or 1.
    addItem(g.ctx.state, "dynamite");
    std::string script;
    for (const char* line : c.lines) {
      g.router.run(line);
      script += std::string(line) + "; ";
    }
    EXPECT_EQ(g.ctx.state.slots[4].type == SlotType::empty, c.cleared5) << script;
    EXPECT_EQ(g.ctx.state.credits, c.credits) << script;
    EXPECT_EQ(itemCount(g.ctx.state, "dynamite"), c.dynamite) << script;
    EXPECT_EQ(g.lastRow(), c.lastRow) << script;
    // A question is still pending only when the last row is the question itself.
    EXPECT_EQ(g.router.state().pending.has_value(), c.lastRow == kAsked) << script;
  }
}

TEST(DigCommand, PaidDigKeepsTheSoilFreshensItAndCountsForTheQuest) {
  Garden g;
  g.router.run("dig 5");
  g.router.run("dig 5");
  EXPECT_EQ(g.rows()[4], "success|cleared 🪨 Stone @5 (−28) · 🧱 Clay");
  // A paid dig keeps the clay under the stone but lifts its mood from tired to fresh.
  EXPECT_EQ(g.ctx.state.slots[4], makeEmptyPlot("clay", "fresh", g.now));
  EXPECT_EQ(g.ctx.state.credits, 0);
  EXPECT_EQ(g.ctx.state.dug, 1);
  EXPECT_EQ(g.ctx.state.quest->progress, 1);
  EXPECT_EQ(g.saves, 1);
}

TEST(DigCommand, BlastRollsANewSoilWithRichEarthFavoured) {
  Garden g;
  addItem(g.ctx.state, "dynamite");
  g.router.run("dig 8 blast");
  g.router.run("y");
  // Replaying the same first draw through soilIdAt with its second argument set to true gives the
  // soil the blast must reveal.
  SeededRandom expected(42);  // the harness's generator; the blast is its first draw
  const std::string soil(soilIdAt(expected.nextDouble(), true));
  // Unlike a paid dig, the blasted plot's mood is tired although the stone's was fresh.
  EXPECT_EQ(g.ctx.state.slots[7], makeEmptyPlot(soil, "tired", g.now));
  EXPECT_EQ(g.rows()[1], "warning|blast 🪨 Stone @8 with 💣?");
  EXPECT_EQ(g.rows()[4].rfind("success|blasted 🪨 Stone @8 · −1💣 · revealed ", 0), 0u);
  EXPECT_EQ(g.ctx.state.dug, 1);
  // A blast spends the dynamite only; the 28$ stay.
  EXPECT_EQ(g.ctx.state.credits, 28);
}

TEST(DigCommand, RefusalsLeaveEverythingUnchanged) {
  Garden g;
  g.expectRefused("dig", "error|usage: dig <slot>   or   dig <slot> blast");
  g.expectRefused("dig x", "error|invalid slot \"x\"");
  // Plot 1 is empty, so there is nothing to dig.
  g.expectRefused("dig 1", "error|slot 1 has no obstacle");
  g.expectRefused("dig 7", "error|slot 7 is a hive — dig won't work. blast it (the hive is lost)");
  // Plot 7 is the hive and no dynamite was added, so both forms are refused.
  g.expectRefused("dig 7 blast", "error|no blast charges");
  EXPECT_FALSE(g.router.state().pending);
}

TEST(DigCommand, ConfirmedDigThatCannotBePaidIsRefused) {
  Garden g;
  g.ctx.state.credits = 10;
  g.router.run("dig 5");
  const GameState before = g.ctx.state;
  // The cost is checked on confirmation, not when asking; the failed confirmation also clears the
  // question.
  g.router.run("y");
  EXPECT_EQ(g.lastRow(), "error|need 28$ (have 10$)");
  EXPECT_EQ(g.ctx.state, before);
  EXPECT_FALSE(g.router.state().pending);
  g.router.run("dig 5 blast");
  // Asking and confirming a blast without charges is refused the same way and nothing is saved.
  g.router.run("dig 5 blast");
  EXPECT_EQ(g.lastRow(), "error|no blast charges");
  EXPECT_EQ(g.ctx.state, before);
  EXPECT_EQ(g.saves, 0);
}

TEST(DigCommand, BlastingAHiveLosesItAndKeepsTheSoil) {
  Garden g;
  addItem(g.ctx.state, "dynamite");
  g.router.run("dig 7 blast");
  // A hive is asked about with a warning that it will be lost.
  EXPECT_EQ(g.rows()[1], "warning|blast 🐝 Hive @7 with 💣? the hive is lost");
  g.router.run("dig 7 blast");
  EXPECT_EQ(g.lastRow(), "success|blasted 🐝 Hive @7 · −1💣 · hive lost · 🟨 Sand");
  // The sand under the hive stays while its mood drops to tired.
  EXPECT_EQ(g.ctx.state.slots[6], makeEmptyPlot("sand", "tired", g.now));
  // Losing a hive is not a dig: neither the dig count nor the dig quest moves.
  EXPECT_EQ(g.ctx.state.dug, 0);
  EXPECT_EQ(g.ctx.state.quest->progress, 0);
  EXPECT_EQ(itemCount(g.ctx.state, "dynamite"), 0);
  EXPECT_EQ(g.saves, 1);
}

TEST(ClearObstacle, OnlyAWeedTurnsUpATool) {
  int watercans = 0;
  int fertilizers = 0;
  // Sixty seeds across five obstacle kinds, each replayed with a second generator of the same seed
  // to predict the draws.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    for (const char* obstacle : {"weed", "stone", "stump", "rubble", "mystery"}) {
      GameState state = plainGame(kNow);
      state.credits = 100;
      state.slots[0] = PlotSlot::obstacle("clay", "tired", kNow, obstacle);
      SeededRandom random(seed);
      const auto result = clearObstacle(state, 0, kNow, false, random);
      ASSERT_TRUE(result.ok) << obstacle;
      EXPECT_TRUE(result.extras.dug);
      SeededRandom draws(seed);
      const bool weed = std::string(obstacle) == "weed";
      // Only a weed draws: below 0.35 it drops loot, and a second draw below 0.5 picks a water can
      // over fertiliser.
      const bool loot = weed && draws.nextDouble() < 0.35;
      const bool water = loot && draws.nextDouble() < 0.5;
      EXPECT_EQ(itemCount(state, "watercan"), loot && water ? 1 : 0) << seed << obstacle;
      EXPECT_EQ(itemCount(state, "fertilizer"), loot && !water ? 1 : 0) << seed << obstacle;
      // A dig that finds nothing ends with the soil's name; a find replaces that with the item
      // found.
      const std::string suffix = !loot ? " · 🧱 Clay" : water ? " · found 💧" : " · found 🧴";
      EXPECT_TRUE(result.message->ends_with(suffix)) << *result.message;
      watercans += loot && water;
      fertilizers += loot && !water;
      if (std::string(obstacle) == "mystery") {
        // From 100$, an unknown obstacle costs a stone's 28$.
        EXPECT_EQ(state.credits, 72);  // an unknown obstacle is dug as a stone
      }
    }
  }
  // Both loot outcomes must occur over the seeds, so the two branches of the split are really
  // exercised.
  EXPECT_GT(watercans, 0);
  EXPECT_GT(fertilizers, 0);
}

TEST(HiveCommand, SelectsPlacesAndRefuses) {
  Garden g;
  g.expectRefused("hive 3", "error|no hive in tools — tools buy beehive");
  addItem(g.ctx.state, "beehive");
  g.ctx.state.slots[2] = sprout("carrot");
  g.ctx.ui.view = View::shop;
  // With no slot, "hive" selects the hive for placing, switches back to the garden view and logs
  // usage before the ready line.
  g.router.run("hive");
  EXPECT_EQ(g.ctx.ui.selectedSeed, "beehive");
  EXPECT_EQ(g.ctx.ui.view, View::garden);
  EXPECT_EQ(g.rows()[g.rows().size() - 2], "dim|usage: hive <slot>   (or click an empty plot)");
  EXPECT_EQ(g.lastRow(), "dim|ready to place: 🐝 Hive");
  g.expectRefused("hive 3", "error|slot 3 occupied");
  // Plot 5 holds a weed, so a hive is refused as blocked, while plot 3 holds a sprout and is
  // occupied.
  g.expectRefused("hive 5", "error|slot 5 blocked");
  // "ul" is an alias for the hive command; 25 is beyond the 24 plots.
  g.expectRefused("ul 25", "error|invalid slot \"25\"");

  g.ctx.state.slots[0] = makeEmptyPlot("sand", "exhausted", kNow - 5);
  // "plant hive 1" reaches the same placement as "hive 1".
  g.router.run("plant hive 1");
  EXPECT_EQ(g.lastRow(), "success|placed 🐝 Hive @1 (hives ×0)");
  // A placed hive becomes a beehive obstacle that keeps the empty plot's soil, mood and mood time,
  // including the exhausted sand stamped at kNow − 5.
  EXPECT_EQ(g.ctx.state.slots[0], PlotSlot::obstacle("sand", "exhausted", kNow - 5, "beehive"));
  EXPECT_EQ(g.saves, 1);
}

TEST(PlaceHive, ChecksInOrder) {
  GameState state = plainGame(kNow);
  // The tools are checked before the slot, so even a valid slot is refused without a hive.
  EXPECT_EQ(placeHive(state, 0).error, "no hive in tools — tools buy beehive");
  addItem(state, "beehive");
  EXPECT_EQ(placeHive(state, 24).error, "bad slot");
  EXPECT_EQ(placeHive(state, -1).error, "bad slot");
  // Refused placements do not take the hive from tools.
  EXPECT_EQ(itemCount(state, "beehive"), 1);
}

// ---- Planting ----

TEST(PlantCommand, PlantsOnTheFirstEmptyPlotAndTiresTheSoil) {
  Garden g;
  addStock(g.ctx.state, "grass", 2);
  // Plot 1 is blocked, so the seed goes to plot 2, the first empty one.
  g.ctx.state.slots[0] = PlotSlot::obstacle("loam", "fresh", kNow, "stone");
  g.router.run("plant grass");
  EXPECT_EQ(g.lastRow(), "success|planted 🌱 Grass @2 (stock ×1) · 🟫🟡 (Tired)");
  const PlotSlot& p = g.ctx.state.slots[1];
  // Planting tires the default mood and stamps both the mood and planting time with the current
  // time.
  EXPECT_EQ(p, PlotSlot::plant({.moodAt = g.now,
                                .moodId = "tired",
                                .plantId = "grass",
                                .plantedAt = g.now,
                                .soilId = "loam"}));
  // The planted seed stays selected for the next click.
  EXPECT_EQ(g.ctx.ui.selectedSeed, "grass");
  EXPECT_EQ(g.saves, 1);
}

TEST(PlantSeed, NotesMoodCompanionsAndBees) {
  struct Case {
    const char* soil;
    const char* mood;
    const char* neighbour;  // plant or obstacle beside plot 10 (index 9), or ""
    const char* line;
  };
  // Planting drops the mood one step: blessed to fresh, fresh to tired, tired to exhausted;
  // exhausted stays put, and an unknown mood is read as fresh and so becomes tired. On the
  // eight-column field index 10 sits beside index 9 and index 2 touches it diagonally.
  const Case cases[] = {
      {"loam", "blessed", "", "planted 🥕 Carrot @10 (stock ×0) · 🟫🟢 (Fresh)"},
      {"clay", "exhausted", "", "planted 🥕 Carrot @10 (stock ×0) · 🧱🔴"},
      {"sand", "bogus", "", "planted 🥕 Carrot @10 (stock ×0) · 🟨🟡 (Tired)"},
      {"loam", "tired", "onion",
       "planted 🥕 Carrot @10 (stock ×0) · companion bonus ✓ · 🟫🔴 (Exhausted)"},
      {"loam", "fresh", "beehive",
       "planted 🥕 Carrot @10 (stock ×0) · bees ✓ · 🟫🟡 (Tired)"},
  };
  for (const Case& c : cases) {
    GameState state = plainGame(kNow);
    addStock(state, "carrot", 1);
    state.slots[9] = makeEmptyPlot(c.soil, "fresh", kNow);
    state.slots[9].moodId = c.mood;
    const std::string neighbour = c.neighbour;
    if (neighbour == "beehive") state.slots[2] = PlotSlot::obstacle("loam", "fresh", 0, "beehive");
    if (neighbour == "onion") state.slots[10] = sprout("onion");
    const ActionResult result = plantSeed(state, "carrot", 9, kNow);
    EXPECT_EQ(result.message, c.line) << c.mood;
    EXPECT_EQ(stockCount(state, "carrot"), 0);
  }
}

TEST(PlantCommand, RefusalsLeaveTheGameUnchanged) {
  Garden g;
  addStock(g.ctx.state, "carrot", 1);
  g.ctx.state.slots[2] = sprout("grass");
  // An empty name is quoted as empty.
  g.expectRefused("plant", "error|unknown plant \"\"");
  g.expectRefused("plant Kale 3", "error|unknown plant \"Kale\"");
  g.expectRefused("plant carrot 5", "error|slot 5 blocked");
  g.expectRefused("plant carrot 3", "error|slot 3 occupied");
  g.expectRefused("plant carrot 30", "error|invalid slot \"30\"");
  // The selection changes to carrot even though plot 30 was refused.
  EXPECT_EQ(g.ctx.ui.selectedSeed, "carrot");
  g.expectRefused("plant tomato 1", "error|no tomato in stock — shop buy tomato (selection kept)");
  EXPECT_EQ(g.ctx.ui.selectedSeed, "tomato");  // the seed is selected even when refused

  for (PlotSlot& p : g.ctx.state.slots) {
    if (p.type == SlotType::empty) p = sprout("grass");
  }
  g.expectRefused("p carrot", "error|no empty plots");
  // "Carrot" is matched whatever its case and the extra "9" is ignored, so the refusal is about
  // plot 1.
  g.router.run("plant Carrot 1 9");
  EXPECT_EQ(g.lastRow(), "error|slot 1 occupied");
}

TEST(PlantSeed, LockedOrMissingPlantsAreRefused) {
  GameState state = plainGame(kNow);
  // Without stock the level gate applies first; a carrot is unlocked but has no stock, and kale
  // does not exist.
  EXPECT_EQ(plantSeed(state, "onion", 0, kNow).error,
            "onion locked — check shop for the level gate");
  EXPECT_EQ(plantSeed(state, "carrot", 0, kNow).error, "no carrot in stock — shop buy carrot");
  EXPECT_EQ(plantSeed(state, "kale", 0, kNow).error, "unknown plant \"kale\"");
  // Stock bypasses the level gate, so only the slot is then checked.
  addStock(state, "onion", 1);  // in stock: planted whatever the level
  EXPECT_EQ(plantSeed(state, "onion", 24, kNow).error, "bad slot");
  EXPECT_TRUE(plantSeed(state, "onion", 0, kNow).ok);
}

// ---- Watering and fertilising ----

TEST(WaterCommand, StopsAtTheFirstMissingChargeAndCountsTheRest) {
  Garden g;
  g.ctx.state.quest = questOf("water", 5);
  for (int i : {0, 1, 2}) g.ctx.state.slots[i] = sprout("carrot");
  addItem(g.ctx.state, "watercan");
  addItem(g.ctx.state, "watercan");
  // Plots are watered in order until the cans run out; the first missing charge ends the batch and
  // the quest counts the two that were watered.
  g.router.run("water");
  EXPECT_EQ(g.rows(), (std::vector<std::string>{
                          "cmd|$ water",
                          "success|watered 🥕 @1 (1/4) · −1💧",
                          "success|watered 🥕 @2 (1/4) · −1💧",
                          "error|no water charges — tools buy watercan",
                          "dim|quest 2/5: Water plants 5×",
                      }));
  EXPECT_EQ(g.ctx.state.slots[2].waters, 0);
  EXPECT_EQ(g.ctx.state.stats.watered, 2);
  EXPECT_EQ(g.saves, 1);
}

// Checks run per plot in this order: full water (4/4), live pests, ready, then empty, where an
// obstacle reads as empty too.
TEST(WaterSlots, ReportsPlotsThatCannotBeWatered) {
  GameState state = plainGame(kNow);
  state.slots[0] = sprout("carrot");
  state.slots[0].waters = 4;
  state.slots[1] = sprout("carrot");
  state.slots[1].pest = true;
  state.slots[2] = grown("carrot");
  state.slots[3] = PlotSlot::obstacle("loam", "fresh", kNow, "stone");
  state.slots[5] = sprout("carrot");
  state.slots[5].pest = true;
  // Watering a plot whose shoo has ended clears the pest and leaves the shoo's yield penalty set
  // on the plot.
  state.slots[5].shooUntil = kNow;  // the shoo ends now, so the plot can be watered
  addItem(state, "watercan");
  const BatchLogs batch = waterSlots(state, {0, 1, 2, 3, 4, 5}, kNow);
  const LogLines expected = {
      {"slot 1 max water", LogStyle::warning},
      {"slot 2 has pests 🐛 — spray or shoo first", LogStyle::warning},
      {"slot 3 ready — harvest", LogStyle::warning},
      {"slot 4 empty", LogStyle::error},
      {"slot 5 empty", LogStyle::error},
      {"watered 🥕 @6 (1/4) · −1💧", LogStyle::success},
  };
  EXPECT_EQ(batch.lines, expected);
  // Only plot 6 used the single can.
  EXPECT_EQ(batch.applied, 1);
  EXPECT_TRUE(state.slots[5].shooYieldPenalty);
  EXPECT_FALSE(state.slots[5].pest);
}

TEST(WaterCommand, NothingToWaterAndRefusals) {
  Garden g;
  // With no plant to water, the bare command gives a warning rather than an error.
  g.expectRefused("water", "warning|nothing to water");
  g.ctx.state.slots[0] = sprout("carrot");
  g.expectRefused("water 1", "error|no water charges — tools buy watercan");
  g.expectRefused("w 5", "error|slot 5 empty");
}

TEST(FertCommand, FertilisesOnceAndLiftsTheMood) {
  Garden g;
  g.ctx.state.slots[2] = sprout("carrot");  // tired after planting
  addItem(g.ctx.state, "fertilizer");
  addItem(g.ctx.state, "fertilizer");
  // The clock moves on so the re-stamped mood time is distinguishable from the planting time.
  g.now += 5000;
  g.router.run("fert 3");
  // Fertilising lifts a tired mood to fresh and stamps it with the current time.
  EXPECT_EQ(g.lastRow(), "success|fertilized 🥕 @3 · −1🧴 · soil → 🟢 Fresh");
  EXPECT_TRUE(g.ctx.state.slots[2].fert);
  EXPECT_EQ(g.ctx.state.slots[2].moodId, "fresh");
  EXPECT_EQ(g.ctx.state.slots[2].moodAt, g.now);
  EXPECT_EQ(g.saves, 1);
  g.saves = 0;
  g.expectRefused("fert 3", "error|slot 3 already fertilized");
  EXPECT_EQ(itemCount(g.ctx.state, "fertilizer"), 1);

  g.ctx.state.slots[3] = sprout("carrot");
  g.ctx.state.slots[3].moodId = "blessed";
  g.router.run("f 4");
  EXPECT_EQ(g.lastRow(), "success|fertilized 🥕 @4 · −1🧴");
  // A blessed mood is left as it is and the line has no soil part.
  EXPECT_EQ(g.ctx.state.slots[3].moodId, "blessed");
}

TEST(FertCommand, Refusals) {
  Garden g;
  g.ctx.state.slots[0] = grown("carrot");
  g.ctx.state.slots[1] = sprout("carrot");
  g.ctx.state.slots[1].pest = true;
  // Without a slot, fert prints usage instead of picking plots itself.
  g.expectRefused("fert", "error|usage: fert <slot>");
  g.expectRefused("fert 3", "error|slot 3 empty");
  // Plot 5 holds a weed, reported as empty like an unplanted plot.
  g.expectRefused("fert 5", "error|slot 5 empty");
  addItem(g.ctx.state, "fertilizer");
  g.expectRefused("fert 1", "error|already ready — harvest");
  g.ctx.state.inventory.items.clear();
  g.expectRefused("fert 2", "error|no fertilizer — tools buy fertilizer");
  addItem(g.ctx.state, "fertilizer");
  // Pests do not block fertiliser; the infested sprout takes it.
  g.router.run("fert 2");  // pests do not stop fertilising
  EXPECT_TRUE(g.ctx.state.slots[1].fert);
}

TEST(GardenMessages, PolishLines) {
  // LangScope switches the language for this test only; plant names, stock wording and mood names
  // all follow it.
  LangScope polish(AppLang::pl);
  GameState state = plainGame(kNow);
  addStock(state, "carrot", 1);
  EXPECT_EQ(plantSeed(state, "carrot", 0, kNow).message,
            "posadzono 🥕 Marchew @1 (zapas ×0) · 🟫🟡 (Zmęczona)");
}

}  // namespace
}  // namespace velmora
