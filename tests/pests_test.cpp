/*
 * Tests pests on growing plots. maybeSpawnPests rolls one draw per growing plot without pests, at
 * most once every 50 seconds, at a chance of weather × soil × hive. finishShooIfDue and tickShoo
 * end hand shoos that are due and mark a harvest penalty. The spray and shoo commands run through
 * a harness that records log rows and counts saves. The helpers build plots and check how far a
 * SeededRandom has been advanced.
 */
#include "game/pests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/inventory.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::Harness;
using velmora::testing::plainGame;
using velmora::testing::SavingHarness;

// Fixed clock in milliseconds shared by every plot and game here.
constexpr std::int64_t kNow = 1'700'000'000'000;

// A plot planted at `at`. At the default time, the plant is still growing at kNow + 50000. Planted
// an hour earlier, it is ready and never rolled.
PlotSlot sprout(std::string plantId, std::string soil = "loam", std::int64_t at = kNow) {
  return PlotSlot::plant({.moodAt = at,
                          .moodId = "tired",
                          .plantId = std::move(plantId),
                          .plantedAt = at,
                          .soilId = std::move(soil)});
}

// A carrot with pests. shooUntil, when set, is the end time of a running hand shoo.
PlotSlot infested(std::optional<std::int64_t> shooUntil = std::nullopt) {
  PlotSlot plot = sprout("carrot");
  plot.pest = true;
  plot.shooUntil = shooUntil;
  return plot;
}

// A storm from kNow lasting 300000 ms, with the last check at kNow, so the next roll is due at
// kNow + 50000.
GameState stormyGame() {
  GameState state = plainGame(kNow);
  state.weather = {"storm", kNow, kNow + 300000, {}};  // pest chance 0.11
  state.lastPestCheck = kNow;
  return state;
}

// True when `random` is positioned `draws` draws after a fresh generator with `seed`.
bool drewExactly(SeededRandom random, std::uint64_t seed, int draws) {
  SeededRandom mirror(seed);
  for (int i = 0; i < draws; ++i) mirror.nextDouble();
  return random.nextDouble() == mirror.nextDouble();
}

TEST(MaybeSpawnPests, RollsAtMostOnceEvery50Seconds) {
  GameState state = stormyGame();
  for (int i : {0, 1, 2}) state.slots[i] = sprout("grass");
  SeededRandom random(5);

  // Only 30 s after the last check: no roll, no draw, and the check time stays the same.
  maybeSpawnPests(state, kNow + 30000, random);
  EXPECT_EQ(state.lastPestCheck, kNow);
  EXPECT_TRUE(drewExactly(random, 5, 0));

  // Exactly 50 s after the last check, the roll happens and the check time moves forward.
  maybeSpawnPests(state, kNow + 50000, random);
  EXPECT_EQ(state.lastPestCheck, kNow + 50000);
  EXPECT_TRUE(drewExactly(random, 5, 3));  // one draw per growing plot

  // 99999 is 49999 ms after the new check time, so nothing may be drawn. The copy shows the
  // generator did not move.
  SeededRandom after = random;
  EXPECT_TRUE(maybeSpawnPests(state, kNow + 99999, random).empty());
  EXPECT_EQ(random.nextDouble(), after.nextDouble());
  EXPECT_EQ(state.lastPestCheck, kNow + 50000);
}

TEST(MaybeSpawnPests, ChanceIsWeatherTimesSoilTimesHive) {
  int infestations = 0;
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    GameState state = stormyGame();
    // Hive level 2 halves the chance for slot 15, which sits beside the beehive obstacle in slot
    // 14.
    state.upgrades.set("hive", 2);             // 50 % fewer pests beside a hive
    state.slots[0] = sprout("grass");          // 0.11
    state.slots[1] = sprout("grass", "sand");  // 0.11 × 1.35
    state.slots[14] = PlotSlot::obstacle("loam", "fresh", kNow, "beehive");
    state.slots[15] = sprout("grass", "clay");  // 0.11 × 0.85 × 0.5 beside the hive
    state.slots[4] = sprout("grass", "loam", kNow - 3600000);  // ready: never rolled
    state.slots[5] = infested();                               // already infested: not rolled
    SeededRandom random(seed);
    const LogLines lines = maybeSpawnPests(state, kNow + 50000, random);

    SeededRandom mirror(seed);
    LogLines expected;
    // The draws are taken in slot order 0, 1, 15, so a mirror generator with the same seed
    // reproduces each result.
    const std::pair<int, double> rolled[] = {{0, 0.11}, {1, 0.11 * 1.35}, {15, 0.11 * 0.85 * 0.5}};
    for (const auto& [index, chance] : rolled) {
      const bool caught = mirror.nextDouble() < chance;
      EXPECT_EQ(state.slots[index].pest, caught) << seed << " @" << index;
      if (caught) {
        expected.push_back(
            {"🐛 pests on 🌱 @" + std::to_string(index + 1) + " — spray, shoo, or lose time",
             LogStyle::warning});
      }
    }
    EXPECT_EQ(lines, expected) << seed;
    EXPECT_FALSE(state.slots[4].pest);
    // Exactly three draws: the ready plot and the infested plot take none.
    EXPECT_TRUE(drewExactly(random, seed, 3)) << seed;
    infestations += static_cast<int>(lines.size());
  }
  // Over 150 seeds, at least one infestation happens, so the checks above are not all trivially
  // false.
  EXPECT_GT(infestations, 0);
}

TEST(MaybeSpawnPests, RepairsAnUnknownWeatherFirst) {
  GameState state = stormyGame();
  // An unknown weather id is set to "clear" before rolling.
  state.weather.id = "hail";
  state.slots[0] = sprout("grass");
  SeededRandom random(1);
  maybeSpawnPests(state, kNow + 50000, random);
  EXPECT_EQ(state.weather.id, "clear");
}

TEST(FinishShooIfDue, EndsOnlyADueShooOnAnInfestedPlot) {
  struct Case {
    bool pest;
    std::optional<std::int64_t> shooUntil;
    bool ends;
  };
  // A shoo ends only on a plot with pests whose shooUntil is at or before now. A future end, no
  // shoo, or no pests leaves the plot untouched.
  const Case cases[] = {{true, kNow, true},
                        {true, kNow - 1, true},
                        {true, kNow + 1, false},
                        {true, std::nullopt, false},
                        {false, kNow - 1, false}};
  for (const Case& c : cases) {
    PlotSlot plot = infested(c.shooUntil);
    plot.pest = c.pest;
    const PlotSlot before = plot;
    EXPECT_EQ(finishShooIfDue(plot, kNow), c.ends);
    if (c.ends) {
      EXPECT_FALSE(plot.pest);
      EXPECT_FALSE(plot.shooUntil);
      EXPECT_TRUE(plot.shooYieldPenalty);
    } else {
      EXPECT_EQ(plot, before);
    }
  }
}

TEST(TickShoo, EndsDueShoosAndCountsThem) {
  GameState state = plainGame(kNow);
  state.slots[0] = infested(kNow);
  state.slots[1] = infested(kNow + 1);
  state.slots[2] = infested();
  const LogLines lines = tickShoo(state, kNow);
  // Only slot 1 was due. Slots are numbered from 1 in the message, and only ended shoos count as
  // cleared.
  EXPECT_EQ(lines, (LogLines{{"✋ 🐛 gone @1 · harvest −1 (min 1)", LogStyle::success}}));
  EXPECT_EQ(state.stats.pestsCleared, 1);
  EXPECT_TRUE(state.slots[0].shooYieldPenalty);
  EXPECT_TRUE(state.slots[1].pest);
  EXPECT_TRUE(state.slots[2].pest);
}

// A harness that counts saves.
struct Pests : SavingHarness {
  Pests() {}
};

TEST(SprayCommand, GoesOnAfterARefusedPlotAndSaves) {
  Pests p;
  p.ctx.state.slots[1] = infested();
  p.ctx.state.slots[3] = infested();
  addItem(p.ctx.state, "pesticide");
  // A bare "spray" goes through infested plots in order. The single pesticide clears slot 2, slot
  // 4 is refused for lack of pesticide, and the state is saved once.
  p.router.run("spray");
  EXPECT_EQ(p.rows(), (std::vector<std::string>{
                          "cmd|$ spray",
                          "success|sprayed 🥕 @2 · pests gone · −1🧪",
                          "error|no pesticide — tools buy pesticide",
                      }));
  EXPECT_FALSE(p.ctx.state.slots[1].pest);
  EXPECT_TRUE(p.ctx.state.slots[3].pest);
  EXPECT_EQ(p.ctx.state.stats.pestsCleared, 1);
  EXPECT_EQ(p.saves, 1);
}

TEST(SprayCommand, CancelsARunningShooWithoutPenalty) {
  Pests p;
  p.ctx.state.slots[0] = infested(p.now + 1000);
  addItem(p.ctx.state, "pesticide");
  // "pest" works like "spray". Spraying cancels the running shoo, so the plot goes back to a plain
  // carrot with no penalty.
  p.router.run("pest 1");
  EXPECT_EQ(p.ctx.state.slots[0], sprout("carrot"));
}

TEST(SprayCommand, Refusals) {
  Pests p;
  p.expectRefused("spray", "warning|no pests");
  p.expectRefused("spray 2", "error|slot 2 empty");
  p.ctx.state.slots[1] = sprout("carrot");
  p.expectRefused("spray 2", "error|slot 2 has no pests");
  p.ctx.state.slots[2] = infested();
  p.expectRefused("spray 3", "error|no pesticide — tools buy pesticide");
}

TEST(SprayCommand, AShooThatJustEndedKeepsItsPenalty) {
  Pests p;
  p.ctx.state.slots[4] = infested(p.now);
  addItem(p.ctx.state, "pesticide");
  // The shoo ends at p.now before spraying is checked, so the plot no longer has pests. The
  // pesticide is kept, nothing is counted, and nothing is saved.
  p.router.run("spray 5");
  EXPECT_EQ(p.lastRow(), "error|slot 5 has no pests");
  EXPECT_TRUE(p.ctx.state.slots[4].shooYieldPenalty);
  EXPECT_FALSE(p.ctx.state.slots[4].pest);
  EXPECT_EQ(itemCount(p.ctx.state, "pesticide"), 1);
  EXPECT_EQ(p.ctx.state.stats.pestsCleared, 0);
  EXPECT_EQ(p.saves, 0);
}

TEST(ShooCommand, StartsATwentyMinuteShooOnce) {
  Pests p;
  p.ctx.state.slots[4] = infested();
  const Inventory inventory = p.ctx.state.inventory;
  // A hand shoo lasts 1200000 ms (20 min) and uses no items.
  p.router.run("shoo 5");
  EXPECT_EQ(p.lastRow(), "success|shooing 🐛 @5 by hand · 20m · harvest −1");
  EXPECT_EQ(p.ctx.state.slots[4].shooUntil, p.now + 1200000);
  EXPECT_EQ(p.ctx.state.inventory, inventory);
  EXPECT_EQ(p.saves, 1);
  p.saves = 0;
  p.now += 30000;
  // 30 s later, 1200000 − 30000 leaves 19m30s. "swat" and "hand" work like "shoo".
  p.expectRefused("shoo 5", "error|already shooing @5 · 19m30s left");
  p.expectRefused("swat", "warning|no pests");
  p.expectRefused("hand 1", "error|slot 1 empty");
  p.ctx.state.slots[0] = sprout("carrot");
  p.expectRefused("shoo 1", "error|slot 1 has no pests");
}

TEST(ShooCommand, WithoutAPlotShoosEveryInfestedPlotNotYetShooing) {
  Pests p;
  p.ctx.state.slots[0] = infested(p.now + 5000);
  p.ctx.state.slots[1] = infested(p.now - 5000);  // ended, not yet noticed
  p.ctx.state.slots[2] = infested();
  // A bare "shoo" skips slot 1, where a shoo is running, and slot 2, where a shoo has already
  // ended but is not yet noticed, so only slot 3 starts a shoo.
  p.router.run("shoo");
  EXPECT_EQ(p.rows(), (std::vector<std::string>{
                          "cmd|$ shoo",
                          "success|shooing 🐛 @3 by hand · 20m · harvest −1",
                      }));
  EXPECT_EQ(p.ctx.state.slots[0].shooUntil, p.now + 5000);
  EXPECT_TRUE(p.ctx.state.slots[1].pest);
}

}  // namespace
}  // namespace velmora
