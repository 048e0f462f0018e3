// Fallow recovery, rain blessing and the soil report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/soil.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::Harness;
using testing::LangScope;
using testing::plainGame;

constexpr std::int64_t kT0 = 1'700'000'000'000;

// A clover growing on fresh loam, used as the neighbour that shortens rest and raises the blessing
// chance.
PlotSlot clover(std::int64_t now) {
  return PlotSlot::plant(
      {.moodAt = now, .moodId = "fresh", .plantId = "clover", .plantedAt = now, .soilId = "loam"});
}

TEST(SoilRegen, CloverCountsOnlyOrthogonally) {
  GameState state = plainGame(kT0);
  state.slots[9] = clover(kT0);  // row 1, column 1
  // The field is 8 plots wide. Index 9's neighbours are 1 above, 17 below, and 8 and 10 beside it.
  // The diagonals 0, 2, 16 and 18 do not count, nor does the plot itself or 11, which is two steps
  // away.
  for (int i : {1, 8, 10, 17}) EXPECT_TRUE(hasCloverNeighbor(state, i)) << i;
  for (int i : {0, 2, 16, 18, 9, 11}) EXPECT_FALSE(hasCloverNeighbor(state, i)) << i;
}

TEST(SoilRegen, TiredFallowRecoversAfterItsRest) {
  struct Case {
    const char* label;
    std::string mood;
    bool besideClover;
    std::int64_t rested;
    std::string expected;
  };
  // A tired fallow plot rests 150000 ms, halved to 75000 beside clover. An exhausted plot moves
  // only one step, to tired, per rest, so 80000 beside clover is enough. Fresh and blessed plots
  // never change, however long they rest.
  const Case cases[] = {
      {"tired, not rested", "tired", false, 149999, "tired"},
      {"tired, rested", "tired", false, 150000, "fresh"},
      {"tired, clover, short rest", "tired", true, 74999, "tired"},
      {"tired, clover, rested", "tired", true, 75000, "fresh"},
      {"exhausted, first step", "exhausted", false, 150000, "tired"},
      {"exhausted, clover", "exhausted", true, 80000, "tired"},
      {"fresh stays", "fresh", false, 10'000'000, "fresh"},
      {"blessed stays", "blessed", false, 10'000'000, "blessed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    GameState state = plainGame(kT0);
    state.slots[4].moodId = c.mood;
    // Index 12 is index 4 plus one row of 8.
    if (c.besideClover) state.slots[12] = clover(kT0);  // below plot 5
    const std::int64_t now = kT0 + c.rested;
    const LogLines lines = tickSoilRegen(state, now);
    EXPECT_EQ(state.slots[4].moodId, c.expected);
    // When the mood is unchanged, the tick logs nothing and keeps moodAt, so the rest keeps
    // counting from the start.
    if (c.expected == c.mood) {
      EXPECT_TRUE(lines.empty());
      EXPECT_EQ(state.slots[4].moodAt, kT0);
    } else {
      // A change stamps moodAt with now, which starts the next rest from this tick.
      EXPECT_EQ(state.slots[4].moodAt, now);
      const std::string emoji = c.expected == "fresh" ? "🟢 Fresh" : "🟡 Tired";
      EXPECT_EQ(lines, (LogLines{{"soil @5 recovered → " + emoji, LogStyle::dim}}));
    }
  }
}

TEST(SoilRegen, ExhaustedFallowTakesTwoRests) {
  GameState state = plainGame(kT0);
  state.slots[0].moodId = "exhausted";
  state.slots[2].moodId = "tired";
  std::vector<std::string> seen;
  // Ticks every second for 400000 ms. Plot 1 becomes tired at 150000, and because moodAt was reset
  // then, it needs another 150000 to be fresh at 300000. Plot 3, already tired, is fresh after one
  // rest.
  for (std::int64_t t = kT0; t <= kT0 + 400000; t += 1000) {
    for (const GameLogLine& line : tickSoilRegen(state, t)) {
      seen.push_back(std::to_string(t - kT0) + " " + line.text);
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "150000 soil @1 recovered → 🟡 Tired",
                      "150000 soil @3 recovered → 🟢 Fresh",
                      "300000 soil @1 recovered → 🟢 Fresh",
                  }));
}

TEST(SoilRegen, OnlyFallowPlotsRecover) {
  GameState state = plainGame(kT0);
  // A growing plant and two obstacles hold worn moods but are not fallow, so ten million ms later
  // nothing changes and nothing is logged.
  state.slots[0] = PlotSlot::plant({.moodAt = kT0,
                                    .moodId = "exhausted",
                                    .plantId = "carrot",
                                    .plantedAt = kT0,
                                    .soilId = "loam"});
  state.slots[1] = PlotSlot::obstacle("loam", "tired", kT0, "stone");
  state.slots[2] = PlotSlot::obstacle("loam", "exhausted", kT0, "beehive");
  const GameState before = state;
  EXPECT_TRUE(tickSoilRegen(state, kT0 + 10'000'000).empty());
  EXPECT_EQ(state, before);
}

TEST(SoilBlessing, OnlyFreshFallowPlotsAreBlessed) {
  GameState base = plainGame(kT0);
  base.slots[0].moodId = "tired";
  // Plot 0 is tired, plot 1 is planted and plot 2 is an obstacle, so over 300 seeds any blessing
  // must land at index 3 or later.
  base.slots[1] = clover(kT0);
  base.slots[2] = PlotSlot::obstacle("loam", "fresh", kT0, "stone");
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    GameState state = base;
    SeededRandom random(seed);
    const LogLines lines = maybeBlessSoils(state, kT0 + 5, random);
    // Lines are checked in slot order: the nth blessed plot must match the nth line, and the
    // totals must agree after the loop.
    std::size_t blessed = 0;
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
      if (state.slots[i].moodId != "blessed") continue;
      ASSERT_GE(i, 3u);
      ASSERT_LT(blessed, lines.size());
      EXPECT_EQ(lines[blessed], (GameLogLine{"✨ soil blessed @" + std::to_string(i + 1) +
                                                 " — plant for a jackpot cycle",
                                             LogStyle::warning}));
      EXPECT_EQ(state.slots[i].moodAt, kT0 + 5);
      ++blessed;
    }
    ASSERT_EQ(blessed, lines.size());
  }
}

TEST(SoilBlessing, CloverRaisesTheChance) {
  GameState base = plainGame(kT0);
  base.slots[9] = clover(kT0);
  const std::vector<int> besideClover = {1, 8, 10, 17};
  // One seeded source shared across all rounds keeps the measured rates repeatable.
  SeededRandom random(77);
  int nearHits = 0;
  int nearTries = 0;
  int farHits = 0;
  int farTries = 0;
  // Counts blessings over 4000 rounds of 23 plots, keeping the four clover neighbours apart from
  // the rest. Neighbours come out near a 0.14 rate and the others near 0.05.
  for (int round = 0; round < 4000; ++round) {
    GameState state = base;
    maybeBlessSoils(state, kT0, random);
    for (int i = 0; i < 24; ++i) {
      if (i == 9) continue;
      const bool near =
          std::find(besideClover.begin(), besideClover.end(), i) != besideClover.end();
      const bool hit = state.slots[static_cast<std::size_t>(i)].moodId == "blessed";
      (near ? nearTries : farTries) += 1;
      (near ? nearHits : farHits) += hit ? 1 : 0;
    }
  }
  EXPECT_NEAR(static_cast<double>(nearHits) / nearTries, 0.14, 0.012);
  EXPECT_NEAR(static_cast<double>(farHits) / farTries, 0.05, 0.005);
}

// ---- the soil command ----

TEST(SoilCommand, FieldSummaryOfAPlainField) {
  Harness h;
  h.router.run("soil");
  // A plain field has 24 loam plots, all fresh. Each list follows its heading, and the summary
  // ends in a tip.
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "cmd|$ soil",
                          "system|── field soils ──",
                          "dim|  🟫 Loam       ×24",
                          "dim|moods:",
                          "dim|  🟢 Fresh      ×24",
                          "dim|tip: soil <slot> · help soil",
                      }));
}

TEST(SoilCommand, FieldSummaryCountsEveryPlotInIdOrder) {
  Harness h;
  auto& slots = h.ctx.state.slots;
  slots[0].soilId = "sand";
  slots[1].soilId = "clay";
  slots[1].moodId = "tired";
  // The obstacle plot is still counted, so its rich soil and exhausted mood appear in the lists
  // below.
  slots[2] = PlotSlot::obstacle("rich", "exhausted", h.now, "stump");
  slots[3].soilId = "martian";  // counted as loam
  slots[3].moodId = "sulky";    // counted as fresh
  slots[4] = clover(h.now);
  // dirt is another name for the soil command. Under the Polish scope the headings and names are
  // Polish, while the tip's command text stays soil <slot>.
  LangScope pl(AppLang::pl);
  h.router.run("dirt");
  // Soils and moods are listed in id order: clay, loam, rich, sand, then exhausted, fresh, tired.
  // Each name is padded so short names line up. Loam totals 21 and fresh 22 because the unknown
  // ids join them.
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "cmd|$ dirt",
                          "system|── gleby pola ──",
                          "dim|  🧱 Glina      ×1",
                          "dim|  🟫 Ziemia ogrodowa ×21",
                          "dim|  💚 Żyzna ziemia ×1",
                          "dim|  🟨 Piasek     ×1",
                          "dim|nastroje:",
                          "dim|  🔴 Wyjałowiona ×1",
                          "dim|  🟢 Świeża     ×22",
                          "dim|  🟡 Zmęczona   ×1",
                          "dim|wskazówka: soil <slot> · help soil",
                      }));
}

TEST(SoilCommand, OnePlot) {
  Harness h;
  auto& slots = h.ctx.state.slots;
  slots[2] = PlotSlot::plant({.moodAt = h.now,
                              .moodId = "tired",
                              .plantId = "clover",
                              .plantedAt = h.now,
                              .soilId = "clay"});
  slots[3] = PlotSlot::obstacle("sand", "fresh", h.now, "beehive");
  slots[4] = PlotSlot::plant({.moodAt = h.now,
                              .moodId = "fresh",
                              .plantId = "mandrake",
                              .plantedAt = h.now,
                              .soilId = "loam"});
  slots[5].moodId = "exhausted";
  // Plot numbers start at 1, so soil 3 reads slots[2]. ground is one more name for the command.
  h.router.run("soil 3");
  h.router.run("ground 4");
  h.router.run("soil 5");
  h.router.run("soil 6");
  // Each plot report gives the soil and mood, the soil's blurb, a mood hint and a status: growing
  // with the plant's emoji, buried under an obstacle, or fallow.
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "cmd|$ soil 3",
                          "system|── slot 3 soil ──",
                          "success|  🧱 Clay · 🟡 Tired",
                          "dim|  heavy soil for patient hands",
                          "dim|  mood: needs rest — rotate plots",
                          "dim|  status: growing ☘️",
                          "cmd|$ ground 4",
                          "system|── slot 4 soil ──",
                          "success|  🟨 Sand · 🟢 Fresh",
                          "dim|  light soil with a mind of its own",
                          "dim|  mood: ready for a healthy crop",
                          "dim|  status: buried under obstacle — dig to use",
                          "cmd|$ soil 5",
                          "system|── slot 5 soil ──",
                          "success|  🟫 Loam · 🟢 Fresh",
                          "dim|  ordinary, dependable soil",
                          "dim|  mood: ready for a healthy crop",
                          "dim|  status: growing ?",
                          "cmd|$ soil 6",
                          "system|── slot 6 soil ──",
                          "success|  🟫 Loam · 🔴 Exhausted",
                          "dim|  ordinary, dependable soil",
                          "dim|  mood: worn out — leave fallow or use fert",
                          "dim|  status: fallow (recovering if tired)",
                      }));
}

TEST(SoilCommand, ABadPlotNumberIsTheOnlyLine) {
  Harness h;
  const GameState before = h.ctx.state;
  // 25 is past the 24 plots and x2 is not a number. Each gives a single error line, and the state
  // is left untouched.
  h.router.run("soil 25");
  h.router.run("soil x2");
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "cmd|$ soil 25",
                          "error|invalid slot \"25\"",
                          "cmd|$ soil x2",
                          "error|invalid slot \"x2\"",
                      }));
  EXPECT_EQ(h.ctx.state, before);
}

}  // namespace
}  // namespace velmora
