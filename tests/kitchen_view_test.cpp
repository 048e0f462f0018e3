/*
 * Tests the kitchen panel builder. Cook mode shows recipe rows and burner rows whose state,
 * countdown, progress bar, colours and tap command follow each burner's job; counter mode shows
 * customer cards, pantry chips and a summary note. BootedGame sends a row's tap through a running
 * controller, so taps are checked by the log rows they produce. Other cases build the panel
 * straight from a plain game state at kNow.
 */
#include "views/kitchen_view.h"

#include <gtest/gtest.h>

#include "booted_game.h"
#include "panel_items.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::itemsOf;
using velmora::testing::plainGame;
using Booted = velmora::testing::BootedGame;

constexpr std::int64_t kNow = 1'700'000'000'000;

// Throws when no row has the title, so a missing recipe fails the test instead of reading a bad
// reference.
const PanelRow& recipeRow(const PanelView& view, std::string_view title) {
  for (const PanelRow* row : itemsOf<PanelRow>(view)) {
    if (row->title == title) return *row;
  }
  throw std::runtime_error("no recipe row " + std::string(title));
}

BurnerJob job(std::int64_t startedAt, std::int64_t readyAt, std::optional<bool> succeeded) {
  return {.recipeId = "fodder", .startedAt = startedAt, .readyAt = readyAt, .succeeded = succeeded};
}

// In a fresh booted game, onion soup needs farmer level 2. Its tap logs only a warning and runs no
// cook command.
TEST(KitchenCook, LockedRecipeLogsAWarningAndRunsNothing) {
  Booted b;
  const PanelView view = buildKitchenPanel(b.controller->state(), KitchenMode::cook, kNow);
  const PanelRow& soup = recipeRow(view, "Onion soup");
  EXPECT_TRUE(soup.locked);
  EXPECT_EQ(soup.meta, "🔒 lv2");
  EXPECT_EQ(soup.value, "—");
  EXPECT_EQ(soup.tip, "🍜 Onion soup · unlocks at farmer lv 2");
  EXPECT_EQ(b.tap(soup.tap), (std::vector<std::string>{"warning|🍜 locked — farmer lv 2"}));
}

// One carrot of three makes the row muted but not locked. The tap still runs the cook command,
// which then reports an error.
TEST(KitchenCook, MissingIngredientsStillRunTheCookCommand) {
  Booted b;
  b.controller->state().inventory.stock.set("carrot", 1);
  const PanelView view = buildKitchenPanel(b.controller->state(), KitchenMode::cook, kNow);
  const PanelRow& juice = recipeRow(view, "Carrot juice");
  EXPECT_TRUE(juice.muted);
  EXPECT_FALSE(juice.locked);
  EXPECT_EQ(juice.meta, "🥕1/3");
  EXPECT_EQ(juice.value, "+~18$");
  const std::vector<std::string> lines = b.tap(juice.tap);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "cmd|$ cook carrot_juice");
  EXPECT_TRUE(lines[1].starts_with("error|")) << lines[1];
}

// Burner 2 started 10 s ago and is ready in 30 s, so it is a quarter done and shows "30s". Only
// the ready and burned burners tap, and they claim by their 1-based number.
TEST(KitchenCook, BurnersByStateAndWhichOnesClaim) {
  GameState state = plainGame(kNow);
  state.kitchen.burners = {std::nullopt, job(kNow - 10'000, kNow + 30'000, std::nullopt),
                           job(kNow - 50'000, kNow - 5'000, true),
                           job(kNow - 50'000, kNow - 5'000, false)};
  const PanelView view = buildKitchenPanel(state, KitchenMode::cook, kNow);
  EXPECT_EQ(view.subtab, "cook");
  const auto burners = itemsOf<BurnerRow>(view);
  ASSERT_EQ(burners.size(), 4u);
  struct Case {
    BurnerState state;
    std::string status;
    std::optional<double> bar;
    std::vector<palette::GradientStop> barColors;
    Tap tap;
  };
  const Case cases[] = {
      {BurnerState::idle, "idle", std::nullopt, {}, Tap{}},
      {BurnerState::cooking, "30s", 0.25, {{0, palette::warning}, {1, palette::primary}}, Tap{}},
      {BurnerState::ready,
       "READY · click claim",
       1.0,
       {{0, palette::primary}},
       commandTap("claim 3")},
      {BurnerState::burned,
       "BURNED · click to toss",
       1.0,
       {{0, palette::error}},
       commandTap("claim 4")},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    const BurnerRow& b = *burners[i];
    EXPECT_EQ(b.state, cases[i].state);
    EXPECT_EQ(b.status, cases[i].status);
    EXPECT_EQ(b.bar, cases[i].bar);
    EXPECT_EQ(b.barColors, cases[i].barColors);
    EXPECT_EQ(b.tap, cases[i].tap);
  }
  EXPECT_EQ(burners[3]->dish, "🥣 Field fodder");
  EXPECT_EQ(burners[3]->accent, 0xFFFF7B72u);
  EXPECT_EQ(burners[1]->borderOpacity, 0.22);
  EXPECT_EQ(std::get<PanelSection>(view.items[1]).text, "BURNERS · 4 · COOK 50%");
}

// With nobody waiting and an empty pantry, the stage shows only its empty text and the last note
// points to the cook tab.
TEST(KitchenCounter, EmptyStageShowsTheQuietBell) {
  const PanelView view = buildKitchenPanel(plainGame(kNow), KitchenMode::counter, kNow);
  EXPECT_EQ(view.subtab, "counter");
  const auto stage = itemsOf<CounterStage>(view);
  ASSERT_EQ(stage.size(), 1u);
  EXPECT_EQ(stage[0]->emptyText, "bell quiet · a customer will wander in…");
  EXPECT_TRUE(stage[0]->cards.empty());
  EXPECT_EQ(itemsOf<PanelNote>(view).back()->text,
            "no finished dishes — claim burners on cook tab");
}

// Card 0 wants 2 fodder and the pantry has 2, so it is ready, with 90 s shown as 1m30s. Card 1 has
// 10 s of its 100 s left and is urgent. An unknown dish shows "?" and its raw id.
TEST(KitchenCounter, CardLooksStatusesAndWantedChips) {
  GameState state = plainGame(kNow);
  const auto customer = [](std::string recipe, std::int64_t qty, std::int64_t arrivedAgo,
                           std::int64_t leavesIn) {
    return Customer{.face = "🧑",
                    .name = "Wren",
                    .recipeId = std::move(recipe),
                    .qty = qty,
                    .pay = 12,
                    .arrivedAt = kNow - arrivedAgo,
                    .leavesAt = kNow + leavesIn};
  };
  state.kitchen.counter.customers = {
      customer("fodder", 2, 10'000, 90'000), customer("clover_tea", 1, 90'000, 10'000),
      customer("clover_tea", 1, 10'000, 90'000), customer("no_such_dish", 1, 10'000, 90'000)};
  state.inventory.pantry.set("fodder", 2);
  state.inventory.pantry.set("carrot_juice", 1);
  const PanelView view = buildKitchenPanel(state, KitchenMode::counter, kNow);
  const std::vector<CustomerCard>& cards = itemsOf<CounterStage>(view)[0]->cards;
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0].look, CardLook::ready);
  EXPECT_EQ(cards[0].order, "Field fodder ×2");
  EXPECT_EQ(cards[0].status, "ready · tap · 1m30s");
  EXPECT_EQ(cards[1].look, CardLook::urgent);  // 10 % patience left
  EXPECT_EQ(cards[1].border, 0xFFFF7B72u);
  EXPECT_EQ(cards[1].status, "stock 0/1 · 10s");
  EXPECT_EQ(cards[2].look, CardLook::plain);
  EXPECT_EQ(cards[2].border, 0x408B949Eu);
  EXPECT_EQ(cards[3].dishEmoji, "?");
  EXPECT_EQ(cards[3].order, "no_such_dish");
  EXPECT_EQ(cards[1].tap, commandTap("serve 2"));
  // Patience runs green → yellow → red along what is left of it, on every card.
  const std::vector<palette::GradientStop> patience = {
      {0, palette::primary}, {0.5, palette::warning}, {1, palette::error}};
  for (const CustomerCard& card : cards) EXPECT_EQ(card.patienceColors, patience);
  // Only the fodder chip is flagged, the dish a waiting customer wants; carrot juice is not
  // flagged.
  const auto chips = itemsOf<PantryChips>(view);
  ASSERT_EQ(chips.size(), 1u);
  EXPECT_EQ(chips[0]->chips, (std::vector<PantryChip>{{"🧃 ×1", false}, {"🥣 ×2", true}}));
  EXPECT_EQ(itemsOf<PanelNote>(view)[0]->text,
            "counter 4/2 · rep 0 · cook what they want · tips for fast service");
}

}  // namespace
}  // namespace velmora
