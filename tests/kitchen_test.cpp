/*
 * Tests the kitchen rules end to end: starting a cook on the first free burner, deciding each
 * dish's outcome once by a 0–99 roll against the cooking-skill percent, claiming finished burners
 * into the pantry or tossing burned ones, and the kitchen tick that announces finished burners,
 * sends impatient customers away with a reputation cost and schedules arrivals. Helpers build a
 * game at a chosen farmer level with the next arrival pushed an hour out, so only tests that set
 * one up see a customer arrive. Refusal cases copy the state before the call and compare it
 * afterwards to show that nothing changed. Command tests drive the router through a saving harness
 * and check logged rows as "style|text" together with the number of saves.
 */
#include "game/kitchen.h"

#include <gtest/gtest.h>

#include <limits>

#include "config/progression.h"
#include "game/inventory.h"
#include "l10n/catalog.h"
#include "scripted_random.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::Harness;
using velmora::testing::SavingHarness;

// Fixed clock in milliseconds; every time in these tests is an offset from it.
constexpr std::int64_t kNow = 1'700'000'000'000;
// Must match the fodder recipe's cook time: startCook at kNow is expected to produce exactly
// jobOf("fodder", kNow + kFodderMs).
constexpr std::int64_t kFodderMs = 45000;

// Setting farmXp to the table entry for a level puts the farmer exactly at that level, which the
// burner-count cases rely on (12 gives two burners, 13 gives three).
GameState atLevel(int level) {
  GameState state = velmora::testing::plainGame(kNow);
  state.farmXp = farmerXpTable()[level];
  state.kitchen.counter.nextAt = kNow + 3'600'000;  // no arrival unless a test wants one
  // Marks the player active now, so a tick at kNow is not treated as catching up after a long
  // absence.
  state.lastActiveAt = kNow;
  return state;
}

// Every job, whatever its recipe, starts kFodderMs before readyAt. An empty succeeded means the
// outcome is not decided yet; true or false makes a test start from an outcome that is already
// decided.
BurnerJob jobOf(std::string recipeId, std::int64_t readyAt, std::optional<bool> succeeded = {},
                bool notified = false) {
  return BurnerJob{.recipeId = std::move(recipeId),
                   .startedAt = readyAt - kFodderMs,
                   .readyAt = readyAt,
                   .notified = notified,
                   .succeeded = succeeded};
}

// Each customer arrived 30 minutes before leaving and orders one dish for 10$; only the recipe,
// the departure time and the name vary.
Customer customerOf(std::string recipeId, std::int64_t leavesAt, std::string name = "Rye") {
  return Customer{.id = "c-1-1",
                  .face = "🧔",
                  .name = std::move(name),
                  .recipeId = std::move(recipeId),
                  .qty = 1,
                  .pay = 10,
                  .arrivedAt = leavesAt - 1'800'000,
                  .leavesAt = leavesAt};
}

// The quest starts at progress 0 with a target of 5, which the claim commands report as "quest
// 1/5: …" after one good dish.
QuestState cookQuest() {
  return QuestState{"cook", std::nullopt, 5, 10, 7, "Finish kitchen dishes: 5", 0, "q"};
}

// ---- Cooking ----

TEST(StartCook, FodderTakesTheGrassAndOccupiesTheFirstBurner) {
  // Fodder needs 3 grass and is unlocked at level 1, so the cook takes all the grass and uses
  // burner index 0, shown as "burner 1".
  GameState state = atLevel(1);
  addStock(state, "grass", 3);
  const auto result = startCook(state, "fodder", kNow);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(*result.message, "🍳 burner 1: cooking 🥣 Field fodder…");
  EXPECT_EQ(result.extras.burner, 0);
  EXPECT_EQ(stockCount(state, "grass"), 0);
  EXPECT_EQ(state.kitchen.burners[0], jobOf("fodder", kNow + kFodderMs));
  EXPECT_FALSE(state.kitchen.burners[1].has_value());

  // The second attempt has no grass left, so it is refused and the state must equal this copy.
  const GameState before = state;
  const auto again = startCook(state, "fodder", kNow);
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(*again.error, "missing: 🌱 need 3 (have 0)");
  EXPECT_EQ(state, before);
}

TEST(StartCook, MissingNeedsListsEveryShortIngredientInRecipeOrder) {
  // At level 5 a cucumber salad still lacks one onion and one lettuce; both are listed in the
  // recipe's order, and startCook joins them with ", " after "missing: ".
  GameState state = atLevel(5);
  addStock(state, "cucumber", 2);
  EXPECT_EQ(missingNeeds(state, "cucumber_salad"),
            (std::vector<std::string>{"🧅 need 1 (have 0)", "🥬 need 1 (have 0)"}));
  EXPECT_EQ(missingNeeds(state, "pizza"), std::vector<std::string>{"unknown recipe \"pizza\""});
  EXPECT_EQ(*startCook(state, "cucumber_salad", kNow).error,
            "missing: 🧅 need 1 (have 0), 🥬 need 1 (have 0)");
}

TEST(StartCook, RefusalsLeaveTheGameUnchanged) {
  GameState busy = atLevel(1);
  addStock(busy, "grass", 9);
  // Both level-1 burners are occupied, so the busy case is refused even though it has enough grass
  // and fodder is unlocked.
  busy.kitchen.burners = {jobOf("fodder", kNow + 1), jobOf("clover_tea", kNow + 1)};
  GameState locked = atLevel(1);
  addStock(locked, "onion", 9);
  struct Case {
    GameState state;
    std::string recipeId;
    std::string error;
  } cases[] = {
      {atLevel(1), "pizza", "unknown recipe \"pizza\""},
      {locked, "onion_soup", "🍜 locked — keep leveling"},
      {busy, "fodder", "all burners busy — claim or wait"},
  };
  // Each case must fail with its own message and leave the state identical to the copy taken
  // before the call.
  for (Case& c : cases) {
    const GameState before = c.state;
    const auto result = startCook(c.state, c.recipeId, kNow);
    EXPECT_FALSE(result.ok) << c.recipeId;
    EXPECT_EQ(*result.error, c.error);
    EXPECT_EQ(c.state, before) << c.recipeId;
  }
}

// Burner count by level: 2 up to level 12, 3 from level 13, 4 from level 24. ensureKitchen resizes
// the burner list to that count.
TEST(Burners, CountGrowsWithTheLevelAndTheNextCookUsesTheNewSlot) {
  const struct {
    int level;
    int count;
  } cases[] = {{1, 2}, {12, 2}, {13, 3}, {23, 3}, {24, 4}};
  for (const auto& c : cases) {
    GameState state = atLevel(c.level);
    EXPECT_EQ(burnerCount(state), c.count) << c.level;
    EXPECT_EQ(std::ssize(ensureKitchen(state, kNow).burners), c.count) << c.level;
  }
  // With three burners, two cooks fill indices 0 and 1, so the third must land on the slot that
  // level 13 added.
  GameState state = atLevel(13);
  addStock(state, "grass", 9);
  ASSERT_TRUE(startCook(state, "fodder", kNow).ok);
  ASSERT_TRUE(startCook(state, "fodder", kNow).ok);
  const auto third = startCook(state, "fodder", kNow);
  ASSERT_TRUE(third.ok);
  EXPECT_EQ(third.extras.burner, 2);
}

// Five slots at level 1, whose count is two, with only index 3 occupied: ensureKitchen trims to
// four so the job is kept, and because nextAt is 0 it seeds the first arrival at now + 40000. Once
// slot 3 is claimed, the list shrinks to two and the arrival that was already set stays put.
TEST(Burners, EnsureKitchenKeepsOccupiedTrailingSlotsAndSeedsTheFirstArrival) {
  GameState state = atLevel(1);
  state.kitchen.counter.nextAt = 0;
  state.kitchen.burners = {std::nullopt, std::nullopt, std::nullopt,
                           jobOf("fodder", kNow - 1, true), std::nullopt};
  ensureKitchen(state, kNow);
  EXPECT_EQ(state.kitchen.burners.size(), 4u);
  EXPECT_EQ(state.kitchen.counter.nextAt, kNow + 40000);
  SeededRandom random(1);
  ASSERT_TRUE(claimBurner(state, 3, kNow, random).ok);
  ensureKitchen(state, kNow + 5);
  EXPECT_EQ(state.kitchen.burners.size(), 2u);
  EXPECT_EQ(state.kitchen.counter.nextAt, kNow + 40000);
}

// ---- Outcome and claims ----

TEST(BurnerOutcome, DecidedOnceAndKeptWhateverTheSkillBecomes) {
  // Before readyAt there is no outcome yet and the job stays undecided; no roll is taken.
  GameState state = atLevel(1);
  BurnerJob job = jobOf("fodder", kNow);
  SeededRandom random(3);
  EXPECT_EQ(resolveBurnerOutcome(state, job, kNow - 1, random), std::nullopt);
  EXPECT_EQ(job.succeeded, std::nullopt);

  // An outcome that is already set is returned as it is, even after the skill rises to tier 9, and
  // stats.burned is not counted a second time.
  job.succeeded = false;
  state.upgrades.set("cookskill", 9);
  EXPECT_EQ(resolveBurnerOutcome(state, job, kNow, random), false);
  EXPECT_EQ(state.stats.burned, 0);  // counted when first decided, not again
}

// A dish succeeds when the roll of 0…99 falls below the cooking skill's percentage.
TEST(BurnerOutcome, TheRollJustBelowTheSuccessPercentSucceedsAndThePercentItselfBurns) {
  // At tier 0 the percent is 50, so a roll of 49 succeeds and a roll of 50 burns. The assertion
  // below excludes tiers at 100%, because no roll of 0–99 could then reach the percent.
  for (const int tier : {0, 3, 8}) {
    GameState state = atLevel(1);
    state.upgrades.set("cookskill", tier);
    const int percent = cookSuccessPercent(state);
    SCOPED_TRACE(percent);
    ASSERT_LT(percent, 100);
    struct Case {
      int roll;
      bool good;
    };
    for (const Case c :
         {Case{0, true}, Case{percent - 1, true}, Case{percent, false}, Case{99, false}}) {
      // The scripted source returns exactly the pushed roll for a bound of 100; exhausted() proves
      // that each decision draws exactly once.
      velmora::testing::ScriptedRandom random;
      random.pushInt(c.roll, 100);
      BurnerJob job = jobOf("fodder", kNow);
      EXPECT_EQ(resolveBurnerOutcome(state, job, kNow, random), c.good) << c.roll;
      EXPECT_TRUE(random.exhausted());
    }
  }
}

// At 50% about 1000 of 2000 dishes succeed (±80), and every burned decision is counted in
// stats.burned.
TEST(BurnerOutcome, AboutHalfBurnAtTierZeroAndNoneAtTierNine) {
  GameState state = atLevel(1);
  SeededRandom random(11);
  int good = 0;
  for (int i = 0; i < 2000; ++i) {
    BurnerJob job = jobOf("fodder", kNow);
    good += resolveBurnerOutcome(state, job, kNow, random).value() ? 1 : 0;
  }
  EXPECT_NEAR(good, 1000, 80);
  EXPECT_EQ(state.stats.burned, 2000 - good);

  // Tier 9 gives 100%, so every roll of 0–99 succeeds.
  state.upgrades.set("cookskill", 9);
  EXPECT_EQ(cookSuccessPercent(state), 100);
  for (int i = 0; i < 500; ++i) {
    BurnerJob job = jobOf("fodder", kNow);
    EXPECT_TRUE(resolveBurnerOutcome(state, job, kNow, random).value());
  }
}

// Slots are 0-based in the call and 1-based in messages. The seconds left are rounded up: 1000 ms
// and 1 ms both show 1s, and 1500 ms shows 2s.
TEST(ClaimBurner, RefusalsNameTheBurnerAndTheSecondsLeft) {
  GameState base = atLevel(1);
  base.kitchen.burners[0] = jobOf("fodder", kNow + 1000);
  struct Case {
    std::int64_t slot;
    std::int64_t now;
    std::string error;
  } cases[] = {
      {9, kNow, "bad burner"},
      {-1, kNow, "bad burner"},
      {1, kNow, "burner 2 empty"},
      {0, kNow, "burner 1 still cooking (1s)"},
      {0, kNow + 999, "burner 1 still cooking (1s)"},
      {0, kNow - 500, "burner 1 still cooking (2s)"},
  };
  for (const Case& c : cases) {
    GameState state = base;
    SeededRandom random(1);
    const auto result = claimBurner(state, c.slot, c.now, random);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(*result.error, c.error) << c.slot << " " << c.now;
    EXPECT_EQ(state, base);
  }
}

// A good dish adds one to the pantry and to stats.cooked. A burned dish is tossed without counting
// and reports the skill percent (50 at tier 0). Both burners end empty.
TEST(ClaimBurner, GoodDishGoesToThePantryAndBurnedDishIsTossed) {
  GameState state = atLevel(1);
  state.kitchen.burners = {jobOf("fodder", kNow, true), jobOf("clover_tea", kNow, false)};
  SeededRandom random(1);
  const auto good = claimBurner(state, 0, kNow, random);
  ASSERT_TRUE(good.ok);
  EXPECT_EQ(*good.message, "✓ claimed 🥣 Field fodder ×1 → counter stock");
  EXPECT_FALSE(good.extras.burned);
  EXPECT_EQ(pantryCount(state, "fodder"), 1);
  EXPECT_EQ(state.stats.cooked, 1);

  const auto burned = claimBurner(state, 1, kNow, random);
  ASSERT_TRUE(burned.ok);
  EXPECT_EQ(*burned.message, "tossed burned 🍵 Clover tea");
  EXPECT_TRUE(burned.extras.burned);
  EXPECT_EQ(burned.extras.pct, 50);
  EXPECT_EQ(pantryCount(state, "clover_tea"), 0);
  EXPECT_EQ(state.stats.cooked, 1);
  EXPECT_FALSE(state.kitchen.burners[0] || state.kitchen.burners[1]);
}

// Unlike other refusals, this one changes the state: a job whose recipe is unknown is removed from
// its burner.
TEST(ClaimBurner, BrokenRecipeEmptiesTheBurner) {
  GameState state = atLevel(1);
  state.kitchen.burners[0] = jobOf("pizza", kNow, true);
  SeededRandom random(1);
  const auto result = claimBurner(state, 0, kNow, random);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(*result.error, "broken recipe — cleared burner");
  EXPECT_FALSE(state.kitchen.burners[0]);
}

// At kNow only burner 1 is ready, and it is burned. The toss produces a warning line, but count
// includes only good dishes, so it stays 0.
TEST(ClaimReady, ClaimsEveryFinishedBurnerInOrder) {
  GameState state = atLevel(1);
  state.kitchen.burners = {jobOf("fodder", kNow, false), jobOf("clover_tea", kNow + 1, true)};
  SeededRandom random(1);
  ClaimReadyResult early = claimReady(state, kNow, random);
  EXPECT_EQ(early.count, 0);
  EXPECT_EQ(early.lines, (LogLines{{"tossed burned 🥣 Field fodder", LogStyle::warning}}));

  // The unknown-recipe job adds no line of its own, and the clover tea that is now ready is the
  // only dish counted.
  state.kitchen.burners[0] = jobOf("pizza", kNow, true);
  ClaimReadyResult later = claimReady(state, kNow + 1, random);
  EXPECT_EQ(later.count, 1);
  EXPECT_EQ(later.lines,
            (LogLines{{"✓ claimed 🍵 Clover tea ×1 → counter stock", LogStyle::success}}));
  EXPECT_EQ(claimReady(state, kNow + 2, random).lines,
            (LogLines{{"nothing ready to claim", LogStyle::dim}}));
}

// Progress is the elapsed share of startedAt…readyAt clamped to 0…1: halfway through the 45 s cook
// it is 0.5. The success and burned flags read true only from readyAt on.
TEST(BurnerViews, ProgressAndOutcomeFlags) {
  const BurnerJob job = jobOf("fodder", kNow, true);
  EXPECT_DOUBLE_EQ(burnerProgress(job, kNow - kFodderMs - 5), 0.0);
  EXPECT_DOUBLE_EQ(burnerProgress(job, kNow - kFodderMs / 2), 0.5);
  EXPECT_DOUBLE_EQ(burnerProgress(job, kNow + 5), 1.0);
  EXPECT_FALSE(isBurnerSuccess(job, kNow - 1));
  EXPECT_TRUE(isBurnerSuccess(job, kNow));
  EXPECT_FALSE(isBurnerBurned(job, kNow));
  EXPECT_TRUE(isBurnerBurned(jobOf("fodder", kNow, false), kNow));
}

// At level 3 with one lettuce, needs are shown as emoji and count, the have form as have/need, and
// the blurb shows the ingredients, the dish and the approximate pay.
TEST(RecipeTexts, NeedsHaveAndBlurb) {
  GameState state = atLevel(3);
  addStock(state, "lettuce", 1);
  const RecipeDef& salad = *findRecipe("green_salad");
  EXPECT_EQ(formatNeeds(salad.needs), "🥬2 🧅1");
  EXPECT_EQ(formatNeedsHave(state, salad.needs), "🥬1/2 🧅0/1");
  EXPECT_EQ(recipeBlurb(*findRecipe("fodder")), "🌱3 → 🥣 · customers pay ~10$");
}

// ---- Kitchen tick ----

TEST(TickKitchen, FinishedBurnerIsAnnouncedExactlyOnce) {
  // At readyAt both burners are announced: a ready dish as a warning, a burned one as an error
  // with the skill percent. Setting notified keeps the next tick silent.
  GameState state = atLevel(1);
  state.kitchen.burners = {jobOf("fodder", kNow + 10, true), jobOf("clover_tea", kNow + 10, false)};
  SeededRandom random(1);
  EXPECT_TRUE(tickKitchen(state, kNow + 9, random).empty());
  EXPECT_EQ(tickKitchen(state, kNow + 10, random),
            (LogLines{{"🍳 burner 1 ready: 🥣 Field fodder — claim", LogStyle::warning},
                      {"🔥 burner 2 burned 🍵 Clover tea — toss it (cook 50%)", LogStyle::error}}));
  EXPECT_TRUE(state.kitchen.burners[0]->notified && state.kitchen.burners[1]->notified);
  EXPECT_TRUE(tickKitchen(state, kNow + 11, random).empty());
}

// A claim empties the burner before its first tick, so there is no job left to announce.
TEST(TickKitchen, BurnerClaimedBeforeAnyTickIsNeverAnnounced) {
  GameState state = atLevel(1);
  state.kitchen.burners[0] = jobOf("fodder", kNow, true);
  SeededRandom random(1);
  ASSERT_TRUE(claimBurner(state, 0, kNow, random).ok);
  EXPECT_TRUE(tickKitchen(state, kNow + 1, random).empty());
}

// Rye (leaves at kNow) and Pip (kNow − 1) leave, while Moss (kNow + 1) stays. Two departures would
// cost 6, but reputation stops at 0, so the summary shows −5.
TEST(TickKitchen, DeparturesCostThreeReputationEachDownToZero) {
  GameState state = atLevel(1);
  state.kitchenRep = 5;
  state.kitchen.counter.customers = {customerOf("fodder", kNow, "Rye"),
                                     customerOf("clover_tea", kNow + 1, "Moss"),
                                     customerOf("clover_tea", kNow - 1, "Pip")};
  SeededRandom random(1);
  EXPECT_EQ(tickKitchen(state, kNow, random),
            (LogLines{{"🧔 Rye left hungry — wanted 🥣", LogStyle::error},
                      {"🧔 Pip left hungry — wanted 🍵", LogStyle::error},
                      {"reputation −5 (2 left) · rep 0", LogStyle::warning}}));
  EXPECT_EQ(state.kitchenRep, 0);
  EXPECT_EQ(state.stats.leftHungry, 2);
  ASSERT_EQ(state.kitchen.counter.customers.size(), 1u);
  EXPECT_EQ(state.kitchen.counter.customers[0].name, "Moss");

  // With no reputation left there is nothing to lose and no summary.
  EXPECT_EQ(tickKitchen(state, kNow + 1, random),
            (LogLines{{"🧔 Moss left hungry — wanted 🍵", LogStyle::error}}));
}

// The player counts as away only for more than 4 hours (14,400,000 ms). An absence of exactly 4
// hours, or a negative one, costs 3 per departure: 20 − 6 = 14. Every tick sets lastActiveAt to
// now.
TEST(TickKitchen, LongAbsenceLeavesReputationAlone) {
  struct Case {
    std::int64_t away;
    std::int64_t rep;
    GameLogLine last;
  } cases[] = {
      {14'400'001, 20, {"2 left while away — no reputation loss (offline > 4h)", LogStyle::dim}},
      {14'400'000, 14, {"reputation −6 (2 left) · rep 14", LogStyle::warning}},
      {-60'000, 14, {"reputation −6 (2 left) · rep 14", LogStyle::warning}},  // clock went back
  };
  for (const Case& c : cases) {
    GameState state = atLevel(1);
    state.kitchenRep = 20;
    state.lastActiveAt = kNow - c.away;
    state.kitchen.counter.customers = {customerOf("fodder", kNow - 5),
                                       customerOf("fodder", kNow - 1)};
    SeededRandom random(1);
    const LogLines lines = tickKitchen(state, kNow, random);
    ASSERT_EQ(lines.size(), 3u) << c.away;
    EXPECT_EQ(lines[2], c.last);
    EXPECT_EQ(state.kitchenRep, c.rep) << c.away;
    EXPECT_EQ(state.lastActiveAt, kNow);
  }
}

// The counter is full with two customers, so the overdue arrival is skipped and rescheduled from
// now into [now + 40 s, now + 65 s).
TEST(TickKitchen, ArrivalWaitsForRoomAndReschedulesFromNow) {
  GameState state = atLevel(9);
  state.kitchen.counter.nextAt = kNow - 100'000;
  state.kitchen.counter.customers = {customerOf("fodder", kNow + 9'000'000),
                                     customerOf("fodder", kNow + 9'000'000)};
  SeededRandom random(5);
  EXPECT_TRUE(tickKitchen(state, kNow, random).empty());
  EXPECT_EQ(state.kitchen.counter.customers.size(), 2u);
  EXPECT_GE(state.kitchen.counter.nextAt, kNow + 40'000);
  EXPECT_LT(state.kitchen.counter.nextAt, kNow + 65'000);

  // With room again, nothing happens one ms before the due time. At the due time a customer
  // arrives stamped with that time, and one system line is logged.
  state.kitchen.counter.customers.pop_back();
  EXPECT_TRUE(tickKitchen(state, state.kitchen.counter.nextAt - 1, random).empty());
  const std::int64_t due = state.kitchen.counter.nextAt;
  const LogLines lines = tickKitchen(state, due, random);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].style, LogStyle::system);
  ASSERT_EQ(state.kitchen.counter.customers.size(), 2u);
  const Customer& c = state.kitchen.counter.customers[1];
  EXPECT_EQ(c.arrivedAt, due);
  // The quantity note appears only for orders of more than one dish.
  const std::string qtyNote = c.qty == 1 ? "" : " ×" + std::to_string(c.qty);
  EXPECT_EQ(lines[0].text,
            c.face + " " + c.name + " wants " + std::string(findRecipe(c.recipeId)->emoji) + " " +
                recipeName(c.recipeId) + qtyNote + " · pays " + std::to_string(c.pay) + "$");
  EXPECT_GE(state.kitchen.counter.nextAt, due + 40'000);
}

// After 10 hours away, the tick logs two burner announcements, two departures, the no-loss absence
// summary and one arrival: six lines. Only one customer arrives, even though the arrival was due
// 35,000,000 ms ago.
TEST(TickKitchen, CatchUpAfterALongAbsenceWritesOneLinePerEventAndAtMostOneArrival) {
  GameState state = atLevel(1);
  state.kitchenRep = 50;
  state.lastActiveAt = kNow - 36'000'000;
  state.kitchen.counter.nextAt = kNow - 35'000'000;
  state.kitchen.burners = {jobOf("fodder", kNow - 30'000'000),
                           jobOf("clover_tea", kNow - 30'000'000)};
  state.kitchen.counter.customers = {customerOf("fodder", kNow - 20'000'000),
                                     customerOf("clover_tea", kNow - 10'000'000)};
  SeededRandom random(2);
  const LogLines lines = tickKitchen(state, kNow, random);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4].text, "2 left while away — no reputation loss (offline > 4h)");
  EXPECT_EQ(lines[5].style, LogStyle::system);
  EXPECT_EQ(state.kitchenRep, 50);
  EXPECT_EQ(state.kitchen.counter.customers.size(), 1u);
  EXPECT_EQ(state.lastActiveAt, kNow);
  // The next second is quiet: nothing is announced twice and nobody else arrives yet.
  EXPECT_TRUE(tickKitchen(state, kNow + 1000, random).empty());
}

// ---- Commands ----

struct KitchenHarness : SavingHarness {
  // Farmer level 3, no arrival for an hour and the cook quest at 0/5. SavingHarness counts each
  // save in h.saves.
  KitchenHarness() {
    ctx.state.farmXp = farmerXpTable()[3];
    ctx.state.kitchen.counter.nextAt = now + 3'600'000;
    ctx.state.lastActiveAt = now;
    ctx.state.quest = cookQuest();
  }
};

// On a new game (farmXp 0), "kitchen" switches the view to the kitchen and the mode back to cook,
// prints the report and saves nothing.
TEST(KitchenCommand, ReportOpensTheCookTabOnANewGame) {
  KitchenHarness h;
  h.ctx.state.farmXp = 0;
  h.ctx.ui.view = View::garden;
  h.ctx.ui.kitchenMode = KitchenMode::counter;
  h.router.run("kitchen");
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "cmd|$ kitchen", "system|── kitchen ── cook · claim · serve at counter",
                          "dim|burners 2 · waiting 0 · cook 50% · rep 0"}));
  EXPECT_EQ(h.ctx.ui.view, View::kitchen);
  EXPECT_EQ(h.ctx.ui.kitchenMode, KitchenMode::cook);
  EXPECT_EQ(h.saves, 0);
}

// Inside the Polish scope the report and labels are translated, while command words such as cook,
// claim and serve stay in English.
TEST(KitchenCommand, ReportSpeaksPolish) {
  velmora::testing::LangScope pl(AppLang::pl);
  KitchenHarness h;
  h.ctx.state.kitchenRep = 7;
  h.router.run("kitchen");
  h.router.run("kitchen counter");
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "cmd|$ kitchen", "system|── kuchnia ── cook · claim · serve przy ladzie",
                          "dim|palniki 2 · czeka 0 · gotuj 50% · rep 7", "cmd|$ kitchen counter",
                          "system|── lada ── obsłuż czekających klientów"}));
}

// Each of these words forwards to the counter mode.
TEST(KitchenCommand, SubcommandsForward) {
  for (const char* word : {"counter", "pantry", "customers", "sell", "s"}) {
    KitchenHarness h;
    h.router.run(std::string("kitchen ") + word);
    EXPECT_EQ(h.rows().back(), "system|── counter ── serve waiting customers") << word;
    EXPECT_EQ(h.ctx.ui.kitchenMode, KitchenMode::counter);
  }
  // The short "c" runs a cook, and "claim" and "serve" forward too. Words are matched with their
  // case, so "Counter" falls back to the report.
  KitchenHarness h;
  addStock(h.ctx.state, "grass", 3);
  h.router.run("kitchen c fodder");
  h.router.run("kitchen claim");
  h.router.run("kitchen serve");
  h.router.run("kitchen Counter");  // compared as typed: an unknown word shows the report
  EXPECT_EQ(h.rows(),
            (std::vector<std::string>{
                "cmd|$ kitchen c fodder", "success|🍳 burner 1: cooking 🥣 Field fodder…",
                "cmd|$ kitchen claim", "dim|nothing ready to claim", "cmd|$ kitchen serve",
                "error|counter empty — wait for customers", "cmd|$ kitchen Counter",
                "system|── kitchen ── cook · claim · serve at counter",
                "dim|burners 2 · waiting 0 · cook 50% · rep 0"}));
}

// Recipe names are normalised to the snake-case id: hyphens, camel case and upper case all reach
// green_salad. A successful cook opens the kitchen and saves once.
TEST(CookCommand, DishNamesAreForgivingAndAloneItOpensTheTab) {
  for (const char* word : {"green-salad", "GreenSalad", "greensalad", "GREEN_SALAD"}) {
    KitchenHarness h;
    addStock(h.ctx.state, "lettuce", 2);
    addStock(h.ctx.state, "onion", 1);
    h.router.run(std::string("cook ") + word);
    ASSERT_TRUE(h.ctx.state.kitchen.burners[0]) << word;
    EXPECT_EQ(h.ctx.state.kitchen.burners[0]->recipeId, "green_salad");
    EXPECT_EQ(h.ctx.ui.view, View::kitchen);
    EXPECT_EQ(h.saves, 1);
  }
  // Alone, the command prints usage. An unknown dish is reported under its normalised name
  // "pizza_pie", and nothing is saved.
  KitchenHarness h;
  h.router.run("recipe");
  h.router.run("cook pizza-pie");
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "cmd|$ recipe", "dim|usage: cook <recipe> · open kitchen for the list",
                          "cmd|$ cook pizza-pie", "error|unknown recipe \"pizza_pie\""}));
  EXPECT_EQ(h.ctx.ui.view, View::kitchen);
  EXPECT_EQ(h.saves, 0);
}

// Zero, negative numbers, text and "ALL" in upper case get the usage line. 9 parses as a burner
// but is out of range, so claimBurner rejects it. Nothing is saved.
TEST(ClaimCommand, BadArgumentsAreRefused) {
  KitchenHarness h;
  for (const char* line : {"claim 0", "claim x", "claim -2", "claim ALL", "claim 9"}) {
    h.router.run(line);
  }
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "cmd|$ claim 0", "error|usage: claim [burner|all]", "cmd|$ claim x",
                          "error|usage: claim [burner|all]", "cmd|$ claim -2",
                          "error|usage: claim [burner|all]", "cmd|$ claim ALL",
                          "error|usage: claim [burner|all]", "cmd|$ claim 9", "error|bad burner"}));
  EXPECT_EQ(h.saves, 0);
}

// A bare "claim" claims every finished burner. Only the good dish advances the quest, and the
// claim saves once.
TEST(ClaimCommand, AllClaimsGoodAndBurnedAndCountsOnlyGoodDishesForTheQuest) {
  KitchenHarness h;
  h.ctx.state.kitchen.burners = {jobOf("fodder", h.now, true), jobOf("fodder", h.now, false)};
  h.router.run("claim");
  EXPECT_EQ(
      h.rows(),
      (std::vector<std::string>{
          "cmd|$ claim", "success|✓ claimed 🥣 Field fodder ×1 → counter stock",
          "warning|tossed burned 🥣 Field fodder", "dim|quest 1/5: Finish kitchen dishes: 5"}));
  EXPECT_EQ(h.ctx.state.quest->progress, 1);
  EXPECT_EQ(pantryCount(h.ctx.state, "fodder"), 1);
  EXPECT_EQ(h.saves, 1);
}

// Tossing a burned dish leaves the quest alone, but the burner changed, so the state is still
// saved.
TEST(ClaimCommand, OnlyBurnedDishesRaiseNoQuestEventButAreSaved) {
  for (const char* line : {"claim all", "claim 1"}) {
    KitchenHarness h;
    h.ctx.state.kitchen.burners[0] = jobOf("fodder", h.now, false);
    h.router.run(line);
    EXPECT_EQ(h.rows().back(), "warning|tossed burned 🥣 Field fodder") << line;
    EXPECT_EQ(h.ctx.state.quest->progress, 0);
    EXPECT_EQ(h.saves, 1) << line;
  }
}

// Each command changes the kitchen without a good dish: a burned toss, clearing an unknown recipe,
// or a customer leaving over an unknown dish. The state reloaded after a restart must equal the
// live kitchen and stats, which proves that each path saved.
TEST(KitchenSaves, ARestartKeepsWhatABurnedClaimOrAnUnknownDishServeChanged) {
  const struct {
    const char* line;
    const char* row;
  } cases[] = {
      {"claim all", "warning|tossed burned 🥣 Field fodder"},
      {"claim 1", "warning|tossed burned 🥣 Field fodder"},
      {"claim 2", "error|broken recipe — cleared burner"},
      {"serve 1", "error|customer wanted unknown dish — left"},
  };
  for (const auto& c : cases) {
    velmora::testing::StoreHarness h;
    GameState& s = h.ctx.state;
    s.farmXp = farmerXpTable()[3];
    s.kitchen.counter.nextAt = h.now + 3'600'000;
    s.lastActiveAt = h.now;
    s.kitchen.burners = {jobOf("fodder", h.now, false), jobOf("stew_of_old", h.now, true)};
    s.kitchen.counter.customers = {customerOf("stew_of_old", h.now + 600'000)};
    const KitchenState before = s.kitchen;
    h.router.run(c.line);
    EXPECT_EQ(h.rows().back(), c.row) << c.line;
    EXPECT_NE(s.kitchen, before) << c.line;
    const std::optional<GameState> restarted = h.restart();
    ASSERT_TRUE(restarted) << c.line << ": nothing was saved";
    EXPECT_EQ(restarted->kitchen, s.kitchen) << c.line;
    EXPECT_EQ(restarted->stats, s.stats) << c.line;
  }
}

// The pantry already holds the int64 maximum, so one more fodder would overflow. The claim is
// refused and the dish stays on its burner.
TEST(ClaimBurner, AGoodDishThePantryCannotHoldStaysOnTheBurner) {
  GameState state = atLevel(3);
  state.inventory.pantry.set("fodder", std::numeric_limits<std::int64_t>::max());
  state.kitchen.burners[0] = jobOf("fodder", kNow, true);
  SeededRandom random(1);
  const GameState before = state;
  const auto refused = claimBurner(state, 0, kNow, random);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "no room for more 🥣 (have ×9223372036854775807)");
  EXPECT_EQ(state, before);
  // A burned dish adds nothing to the pantry, so it is still tossed.
  state.kitchen.burners[0] = jobOf("fodder", kNow, false);
  EXPECT_TRUE(claimBurner(state, 0, kNow, random).ok);
  EXPECT_FALSE(state.kitchen.burners[0]);
}

// "claim 2" refers to burner index 1, and a single good dish moves the quest to 1/5 and saves
// once.
TEST(ClaimCommand, OneBurnerCountsForTheQuest) {
  KitchenHarness h;
  h.ctx.state.kitchen.burners[1] = jobOf("fodder", h.now, true);
  h.router.run("claim 2");
  EXPECT_EQ(h.rows(),
            (std::vector<std::string>{"cmd|$ claim 2",
                                      "success|✓ claimed 🥣 Field fodder ×1 → counter stock",
                                      "dim|quest 1/5: Finish kitchen dishes: 5"}));
  EXPECT_EQ(h.saves, 1);
}

}  // namespace
}  // namespace velmora
