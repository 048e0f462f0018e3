/*
 * Tests the kitchen counter: how customer orders are weighted and drawn, how long a customer's
 * patience lasts, and how customers are built and spawned up to a cap. It also tests serving, with
 * its pay, tip, rush bonus, reputation, experience and refusals, and the log written by the serve
 * command. Each state comes from plainGame at a chosen farmer level, with the next arrival moved
 * an hour past kNow. The helper wants() builds a seated customer whose pay is qty × recipePay, so
 * the expected money can be derived from the recipe tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "config/progression.h"
#include "game/farmer.h"
#include "game/kitchen.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::Harness;
using velmora::testing::SavingHarness;

// One fixed clock shared by every state, customer and expected id in this file.
constexpr std::int64_t kNow = 1'700'000'000'000;

// Sets farmXp to the table entry for `level`. Level 1 maps to 0 xp, as the 24xp serve below shows
// by ending at farmXp 24.
GameState atLevel(int level) {
  GameState state = velmora::testing::plainGame(kNow);
  state.farmXp = farmerXpTable()[level];
  state.kitchen.counter.nextAt = kNow + 3'600'000;
  state.lastActiveAt = kNow;
  return state;
}

// A customer who arrived at kNow and waits `window` ms.
Customer wants(std::string recipeId, std::int64_t qty, std::int64_t window = 1'800'000,
               std::string name = "Rye") {
  // findRecipe is dereferenced without a check, so recipeId must name a known recipe, for example
  // fodder, whose pay of 10 gives 20 for qty 2.
  const std::int64_t pay = qty * recipePay(*findRecipe(recipeId));
  return Customer{.id = "c-" + name,
                  .face = "🧔",
                  .name = std::move(name),
                  .recipeId = std::move(recipeId),
                  .qty = qty,
                  .pay = pay,
                  .arrivedAt = kNow,
                  .leavesAt = kNow + window};
}

// ---- Arrivals ----

TEST(CustomerOrders, WeightsFollowThePrice) {
  // .at throws for an id that is missing here, so a recipe added to recipes() fails this test
  // until it is listed.
  const std::map<std::string_view, std::int64_t> expected = {
      {"fodder", 4},         {"clover_tea", 5},     {"carrot_juice", 6},     {"onion_soup", 6},
      {"green_salad", 7},    {"potato_mash", 7},    {"cucumber_salad", 8},   {"garden_stew", 8},
      {"tomato_salsa", 8},   {"mushroom_soup", 9},  {"pepper_stirfry", 9},   {"popcorn", 7},
      {"corn_salad", 9},     {"ratatouille", 11},   {"strawberry_jam", 11},  {"blueberry_jam", 12},
      {"sunflower_oil", 12}, {"grape_juice", 14},   {"applesauce", 13},      {"fruit_salad", 14},
      {"pumpkin_soup", 14},  {"peach_compote", 15}, {"banana_smoothie", 17}, {"guacamole", 18},
      {"coconut_curry", 19},
  };
  for (const RecipeDef& recipe : recipes()) {
    EXPECT_EQ(customerOrderWeight(recipe), expected.at(recipe.id)) << recipe.id;
  }
}

// At level 1 only fodder, clover tea and carrot juice are offered, with weights 4, 5 and 6 out of
// 15. Over 15000 seeded draws that gives 4000, 5000 and 6000, each allowed to be off by 250.
TEST(CustomerOrders, LevelOneOrdersFollowTheWeights) {
  const GameState state = atLevel(1);
  SeededRandom random(17);
  std::map<std::string_view, int> seen;
  constexpr int kDraws = 15000;
  for (int i = 0; i < kDraws; ++i) ++seen[_pickCustomerRecipe(state, random)];
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen["fodder"], 4000, 250);
  EXPECT_NEAR(seen["clover_tea"], 5000, 250);
  EXPECT_NEAR(seen["carrot_juice"], 6000, 250);
}

// A single dish rolls between 30 minutes and 4 hours. For qty 2 the low end is raised to 1.15 ×
// 1,800,000 = 2,070,000, under the same 4-hour cap.
TEST(CustomerPatience, StaysWithinHalfAnHourAndFourHours) {
  SeededRandom random(23);
  std::int64_t lowest = INT64_MAX;
  for (int i = 0; i < 4000; ++i) {
    const std::int64_t single = rollCustomerPatienceMs(random, 1);
    EXPECT_GE(single, 1'800'000);
    EXPECT_LE(single, 14'400'000);
    const std::int64_t twice = rollCustomerPatienceMs(random, 2);
    EXPECT_GE(twice, 2'070'000);  // 1.15 × the shortest roll
    EXPECT_LE(twice, 14'400'000);
    lowest = std::min(lowest, single);
  }
  EXPECT_LT(lowest, 1'900'000);  // the low end is reached
}

// The fraction is the time left over the window, clamped to 0..1. After 450,000 of 1,000,000 ms,
// 550,000 are left, giving 0.55. Before arrival it stays at 1, and after leavesAt it stays at 0.
TEST(CustomerPatience, FractionRunsFromOneToZero) {
  const Customer c = wants("fodder", 1, 1'000'000);
  EXPECT_DOUBLE_EQ(customerPatienceFrac(c, kNow), 1.0);
  EXPECT_DOUBLE_EQ(customerPatienceFrac(c, kNow + 450'000), 0.55);
  EXPECT_DOUBLE_EQ(customerPatienceFrac(c, kNow + 1'000'000), 0.0);
  EXPECT_DOUBLE_EQ(customerPatienceFrac(c, kNow + 2'000'000), 0.0);
  EXPECT_DOUBLE_EQ(customerPatienceFrac(c, kNow - 5), 1.0);
}

// Over 3000 seeded customers the sets must match exactly, so every face and name in the pools
// turns up and no others do. The id starts with "c-" and the arrival time in ms.
TEST(MakeCustomer, BuildsACompleteOrderAndOnlyCheapDishesComeTwice) {
  const GameState state = atLevel(35);
  SeededRandom random(29);
  int doubles = 0;
  std::set<std::string> faces;
  std::set<std::string> names;
  for (int i = 0; i < 3000; ++i) {
    const Customer c = _makeCustomer(state, kNow, random);
    faces.insert(c.face);
    names.insert(c.name);
    const RecipeDef* recipe = findRecipe(c.recipeId);
    ASSERT_NE(recipe, nullptr);
    ASSERT_TRUE(c.qty == 1 || c.qty == 2);
    if (c.qty == 2) {
      ++doubles;
      EXPECT_LE(recipe->level, 3) << c.recipeId;
    }
    EXPECT_EQ(c.pay, c.qty * recipePay(*recipe));
    EXPECT_EQ(c.arrivedAt, kNow);
    EXPECT_GE(c.leavesAt - c.arrivedAt, 1'800'000);
    EXPECT_EQ(c.id.rfind("c-1700000000000-", 0), 0u) << c.id;
  }
  EXPECT_GT(doubles, 0);
  EXPECT_EQ(faces,
            (std::set<std::string>{"\U0001F9D4", "\U0001F469", "\U0001F9D3", "\U0001F468",
                                   "\U0001F467", "\U0001F9D1", "\U0001F477", "\U0001F9D9",
                                   "\U0001F575\uFE0F", "\U0001F468\u200D\U0001F33E",
                                   "\U0001F469\u200D\U0001F373", "\U0001F9D4\u200D\u2642\uFE0F"}));
  EXPECT_EQ(names, (std::set<std::string>{"Rye", "Moss", "Pip", "Nell", "Ash", "Bram", "Cora",
                                          "Jude", "Wren", "Oat", "Sage", "Finn", "Lark", "Dove",
                                          "Reed", "Mira", "Cole", "Tess"}));
}

// At level 9 two customers already fill the counter, so nothing spawns. At level 10 a third one
// fits, and the returned customer is the one appended.
TEST(SpawnCustomer, StopsAtTheCounterCap) {
  GameState state = atLevel(9);
  state.kitchen.counter.customers = {wants("fodder", 1), wants("fodder", 1)};
  SeededRandom random(31);
  EXPECT_FALSE(spawnCustomer(state, kNow, random));
  EXPECT_EQ(state.kitchen.counter.customers.size(), 2u);

  state.farmXp = farmerXpTable()[10];
  const auto c = spawnCustomer(state, kNow, random);
  ASSERT_TRUE(c);
  EXPECT_EQ(state.kitchen.counter.customers.back(), *c);
}

// ---- Serving ----

TEST(ServeCustomer, DoubleFodderServedAtOncePaysTipRushReputationAndExperience) {
  GameState state = atLevel(1);
  state.kitchen.counter.customers = {wants("fodder", 2)};
  addPantry(state, "fodder");
  addPantry(state, "fodder");
  const auto result = serveCustomer(state, 0, kNow);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(*result.message,
            "🧔 Rye got 🥣×2 · +20$ · tip +4$ · rush +3$ · rep +10 · +24xp");
  EXPECT_EQ(state.credits, 28 + 27);
  EXPECT_EQ(state.kitchenRep, 10);
  EXPECT_EQ(state.farmXp, 24);
  EXPECT_EQ(state.stats.served, 1);
  EXPECT_EQ(pantryCount(state, "fodder"), 0);
  EXPECT_TRUE(state.kitchen.counter.customers.empty());
  EXPECT_EQ(result.extras.earned, 27);
  EXPECT_TRUE(result.extras.leveled);
  EXPECT_EQ(result.extras.level, 2);
}

// On a pay of 100, the tip is 18 while at least 55 % of the patience is left. The rush bonus
// depends only on the window: 15 up to 45 minutes, 10 up to 90 minutes, 5 up to 2 hours, and 0
// beyond that. 1,100,000 left of 2,000,000 is exactly 0.55, so it is still tipped.
TEST(ServeCustomer, TipAndRushFollowPatienceLeftAndTheWindow) {
  struct Case {
    std::int64_t window;
    std::int64_t servedAfter;
    std::int64_t tip;
    std::int64_t rush;
  } cases[] = {
      {2'700'000, 0, 18, 15},       {2'700'001, 0, 18, 10}, {5'400'000, 0, 18, 10},
      {5'400'001, 0, 18, 5},        {7'200'000, 0, 18, 5},  {7'200'001, 0, 18, 0},
      {2'000'000, 900'000, 18, 15},  // 55 % left: still tipped
      {2'000'000, 900'001, 0, 15},   // just under 55 %
  };
  for (const Case& c : cases) {
    GameState state = atLevel(35);
    Customer customer = wants("clover_tea", 1, c.window);
    customer.pay = 100;
    state.kitchen.counter.customers = {customer};
    addPantry(state, "clover_tea");
    const auto result = serveCustomer(state, 0, kNow + c.servedAfter);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.extras.tip, c.tip) << c.window << " " << c.servedAfter;
    EXPECT_EQ(result.extras.rush, c.rush) << c.window;
    EXPECT_EQ(state.credits, 28 + 100 + c.tip + c.rush);
  }
}

// A serve worth 10 reputation, starting 4 below the cap, ends exactly at the cap.
TEST(ServeCustomer, ReputationStaysWithinItsCap) {
  GameState state = atLevel(1);
  state.kitchenRep = kKitchenRepCap - 4;
  state.kitchen.counter.customers = {wants("fodder", 1)};
  addPantry(state, "fodder");
  ASSERT_TRUE(serveCustomer(state, 0, kNow).ok);
  EXPECT_EQ(state.kitchenRep, kKitchenRepCap);
}

// Each refusal leaves the whole state equal to base. A customer whose recipe is unknown is removed
// instead, and the one behind them, Moss, stays.
TEST(ServeCustomer, RefusalsChangeNothingButAnUnknownDishSendsTheCustomerAway) {
  GameState base = atLevel(1);
  base.kitchen.counter.customers = {wants("fodder", 2), wants("clover_tea", 1, 1'800'000, "Moss")};
  addPantry(base, "fodder");
  struct Case {
    std::int64_t index;
    std::string error;
  } cases[] = {
      {-1, "no such customer"},
      {2, "no such customer"},
      {0, "need 🥣 ×2 (have 1) — cook first"},
      {1, "need 🍵 ×1 (have 0) — cook first"},
  };
  for (const Case& c : cases) {
    GameState state = base;
    const auto result = serveCustomer(state, c.index, kNow);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(*result.error, c.error);
    EXPECT_EQ(state, base) << c.index;
  }
  GameState state = base;
  state.kitchen.counter.customers[0].recipeId = "pizza";
  const auto result = serveCustomer(state, 0, kNow);
  EXPECT_EQ(*result.error, "customer wanted unknown dish — left");
  ASSERT_EQ(state.kitchen.counter.customers.size(), 1u);
  EXPECT_EQ(state.kitchen.counter.customers[0].name, "Moss");
}

TEST(ServeCustomer, EarningsTheBalanceCannotHoldRefuseTheServe) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  GameState state = atLevel(3);
  state.kitchen.counter.customers.push_back(wants("fodder", 1));
  addPantry(state, "fodder");
  GameState probe = state;
  // Serving a copy learns the total earned without touching the state the cases start from.
  const std::int64_t earned = serveCustomer(probe, 0, kNow).extras.earned;

  // Exactly what still fits is paid.
  GameState fits = state;
  // Setting the balance to kMax - earned leaves room for exactly the earned amount, so the serve
  // ends at exactly kMax.
  fits.credits = kMax - earned;
  EXPECT_TRUE(serveCustomer(fits, 0, kNow).ok);
  EXPECT_EQ(fits.credits, kMax);

  // One more does not fit, and neither does a pay at the top of the range: nothing changes.
  for (const auto& [credits, pay] :
       {std::pair{kMax - earned + 1, state.kitchen.counter.customers[0].pay},
        std::pair{std::int64_t{0}, kMax}}) {
    GameState full = state;
    full.credits = credits;
    full.kitchen.counter.customers[0].pay = pay;
    const GameState before = full;
    const auto result = serveCustomer(full, 0, kNow);
    EXPECT_EQ(result.error,
              "refused: the balance cannot hold that much (have " + std::to_string(credits) + "$)");
    EXPECT_EQ(full, before);
  }
}

// Customers are tried in counter order. Rye's guacamole is not in stock, so with no dish named, or
// with a dish nobody can receive or that is unknown, the serve falls back to Moss, the first
// customer who can be served. Naming fodder picks Pip.
TEST(ServeNext, PicksTheNamedDishFirstAndFallsBackToAnyoneServable) {
  GameState base = atLevel(35);
  base.kitchen.counter.customers = {wants("guacamole", 1, 1'800'000, "Rye"),
                                    wants("clover_tea", 1, 1'800'000, "Moss"),
                                    wants("fodder", 2, 1'800'000, "Pip")};
  addPantry(base, "fodder");
  addPantry(base, "fodder");
  addPantry(base, "clover_tea");
  struct Case {
    std::optional<std::string_view> recipeId;
    std::string served;
  } cases[] = {
      {std::nullopt, "Moss"},
      {"fodder", "Pip"},
      {"guacamole", "Moss"},  // nobody can be given guacamole
      {"pizza", "Moss"},
  };
  for (const Case& c : cases) {
    GameState state = base;
    const auto result = serveNext(state, kNow, c.recipeId);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message->find("🧔 " + c.served + " got"), 0u) << *result.message;
  }
}

// The two errors tell an empty counter apart from customers whose dishes are not in stock.
TEST(ServeNext, SaysWhyNobodyWasServed) {
  GameState state = atLevel(1);
  EXPECT_EQ(*serveNext(state, kNow).error, "counter empty — wait for customers");
  state.kitchen.counter.customers = {wants("fodder", 1)};
  EXPECT_EQ(*serveNext(state, kNow, "fodder").error,
            "no matching dish in stock — cook their order");
}

// ---- The serve command ----

struct ServeHarness : SavingHarness {
  // Starts a quest that asks for 4 serves at progress 0, so each serve also logs a quest step.
  // SavingHarness counts saves in h.saves.
  ServeHarness() {
    ctx.state.kitchen.counter.nextAt = now + 3'600'000;
    ctx.state.lastActiveAt = now;
    ctx.state.quest =
        QuestState{"serve", std::nullopt, 4, 10, 7, "Serve counter customers: 4", 0, "q"};
  }
  // Seats the customer at the harness's own now with a 30-minute window, replacing the times that
  // wants() set from kNow.
  void seat(Customer c) {
    c.arrivedAt = now;
    c.leavesAt = now + 1'800'000;
    ctx.state.kitchen.counter.customers.push_back(std::move(c));
  }
};

// Numbers are 1-based, so 0, a number past two customers, and one beyond int64 all name no
// customer. The view still switches to the kitchen counter, and nothing is saved.
TEST(ServeCommand, NumbersOutsideTheCounterNameNoCustomer) {
  ServeHarness h;
  h.seat(wants("fodder", 1));
  h.seat(wants("fodder", 1));
  for (const char* line : {"serve 0", "serve 3", "order 99999999999999999999"}) {
    h.ctx.ui.view = View::garden;
    h.router.run(line);
    EXPECT_EQ(h.rows().back(), "error|no such customer") << line;
    EXPECT_EQ(h.ctx.ui.view, View::kitchen);
    EXPECT_EQ(h.ctx.ui.kitchenMode, KitchenMode::counter);
  }
  EXPECT_EQ(h.saves, 0);
}

// A tipped serve is logged in the warning style, followed by the level-up line and the quest step,
// and then saved once.
TEST(ServeCommand, TippedServeIsAWarningWithLevelUpAndOneQuestStep) {
  ServeHarness h;
  h.seat(wants("fodder", 2));
  addPantry(h.ctx.state, "fodder");
  addPantry(h.ctx.state, "fodder");
  h.router.run("serve");
  EXPECT_EQ(h.rows(),
            (std::vector<std::string>{
                "cmd|$ serve",
                "warning|🧔 Rye got 🥣×2 · +20$ · tip +4$ · rush +3$ · rep +10 · +24xp",
                "warning|★ farmer level 2! check the shop for new crops",
                "dim|quest 1/4: Serve counter customers: 4"}));
  EXPECT_EQ(h.saves, 1);
}

// "Clover-Tea" matches clover_tea despite the case and the hyphen. Each serve logs its echo,
// answer and quest line, so the answers are at rows 1 and 4. The quest reaches 2 and there are two
// saves.
TEST(ServeCommand, UntippedServeIsASuccessAndDishNamesAreForgiving) {
  ServeHarness h;
  h.ctx.state.farmXp = farmerXpTable()[5];
  h.seat(wants("fodder", 1));
  h.seat(wants("clover_tea", 1, 1'800'000, "Moss"));
  addPantry(h.ctx.state, "fodder");
  addPantry(h.ctx.state, "clover_tea");
  h.now += 1'000'000;  // under 55 % of the patience left: no tip
  h.router.run("serve Clover-Tea");
  EXPECT_EQ(h.rows()[1], "success|🧔 Moss got 🍵×1 · +12$ · rush +2$ · rep +10 · +10xp");
  h.router.run("serve 1");
  EXPECT_EQ(h.rows()[4], "success|🧔 Rye got 🥣×1 · +10$ · rush +2$ · rep +10 · +8xp");
  EXPECT_EQ(h.ctx.state.quest->progress, 2);
  EXPECT_EQ(h.saves, 2);
}

}  // namespace
}  // namespace velmora
