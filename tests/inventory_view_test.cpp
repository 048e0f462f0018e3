/*
 * Tests the inventory panel built from a game state at a given time: its balance and quest rows,
 * the empty note, the section headers, tool and dish rows, and what tapping a row does in a booted
 * game. Panel items are a variant of rows, notes and sections, read here with std::get or filtered
 * by itemsOf.
 */
#include "views/inventory_view.h"

#include <gtest/gtest.h>

#include "booted_game.h"
#include "config/recipes.h"
#include "panel_items.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::itemsOf;
using velmora::testing::plainGame;
using Booted = velmora::testing::BootedGame;

// Current time in milliseconds; quest waits are shown relative to it.
constexpr std::int64_t kNow = 1'700'000'000'000;

std::vector<const PanelRow*> rows(const PanelView& view) { return itemsOf<PanelRow>(view); }

// Throws when no row has the title, so a missing row fails the test with its name.
const PanelRow& rowTitled(const PanelView& view, std::string_view title) {
  for (const PanelRow* row : rows(view)) {
    if (row->title == title) return *row;
  }
  throw std::runtime_error("no row " + std::string(title));
}

TEST(InventoryPanel, FreshGameShowsBalanceQuestWaitAndTheEmptyNote) {
  GameState state = plainGame(kNow);
  // The next quest is 90000 ms away, shown as 1m30s.
  state.questReadyAt = kNow + 90'000;
  const PanelView view = buildInventoryPanel(state, kNow);
  ASSERT_EQ(view.items.size(), 3u);
  EXPECT_EQ(std::get<PanelRow>(view.items[0]).title, "balance · lv 1");
  EXPECT_EQ(std::get<PanelRow>(view.items[0]).value, "28$");
  EXPECT_EQ(std::get<PanelRow>(view.items[1]).title, "next quest");
  EXPECT_EQ(std::get<PanelRow>(view.items[1]).meta, "1m30s");
  EXPECT_EQ(std::get<PanelRow>(view.items[1]).value, "");
  EXPECT_EQ(std::get<PanelNote>(view.items[2]).text, "empty — shop · tools · kitchen");
  // The wait counts down and never goes below zero.
  EXPECT_EQ(std::get<PanelRow>(buildInventoryPanel(state, kNow + 60'000).items[1]).meta, "30s");
  // 600000 ms is past the 90000 ms wait, so the remaining time clamps to 0s.
  EXPECT_EQ(std::get<PanelRow>(buildInventoryPanel(state, kNow + 600'000).items[1]).meta, "0s");
}

TEST(InventoryPanel, ActiveQuestShowsProgressAndReward) {
  GameState state = plainGame(kNow);
  state.quest =
      QuestState{.type = "sell", .need = 8, .reward = 14, .label = "Sell Carrot ×8", .progress = 3};
  const PanelView view = buildInventoryPanel(state, kNow);
  // The quest row follows the balance row.
  const PanelRow& quest = *rows(view)[1];
  EXPECT_EQ(quest.title, "Sell Carrot ×8");
  EXPECT_EQ(quest.meta, "3/8");
  EXPECT_EQ(quest.value, "+14$");
}

TEST(InventoryPanel, SectionsToolsInIdOrderUpgradesAndDishPay) {
  GameState state = plainGame(kNow);
  // Added in an order unlike the id order the panel must sort them into.
  for (const char* id : {"watercan", "pesticide", "dynamite", "fertilizer", "beehive"}) {
    state.inventory.items.set(id, 2);
  }
  state.inventory.stock.set("carrot", 4);
  // An owned upgrade adds the upgrades section.
  state.upgrades.set("hive", 1);
  const RecipeDef& recipe = recipes().front();
  state.inventory.pantry.set(recipe.id, 2);
  const PanelView view = buildInventoryPanel(state, kNow);
  std::vector<std::string> sections;
  for (const PanelSection* section : itemsOf<PanelSection>(view)) sections.push_back(section->text);
  EXPECT_EQ(sections,
            (std::vector<std::string>{"PLANTS — PLANT OR SELL", "TOOLS — USE OR SCRAP IN TOOLS TAB",
                                      "UPGRADES — PERMANENT · OPEN TOOLS → UPGRADES",
                                      "DISHES — SERVE AT KITCHEN COUNTER"}));
  std::vector<std::string> tools;
  for (const PanelRow* row : rows(view)) {
    // Tool rows are the ones whose value offers a scrap price.
    if (row->value.ends_with("$ scrap")) tools.push_back(row->title);
  }
  EXPECT_EQ(tools, (std::vector<std::string>{"Hive", "Blast charge", "Fertilizer", "Pesticide",
                                             "Water charge"}));
  // Dishes are the last section, so its only row comes last.
  const PanelRow& dish = *rows(view).back();
  // Integer ceiling: price 10 gives (1950 + 99) / 100 = 20, the rounded-up 19.5.
  const auto pay = (recipe.price * 195 + 99) / 100;  // ⌈price × 1.95⌉
  EXPECT_EQ(dish.value, "+~" + std::to_string(pay) + "$");
  EXPECT_EQ(dish.meta, "×2");
  // Tapping a dish opens the kitchen counter.
  EXPECT_EQ(dish.tap, stepsTap({KitchenMode::counter, View::kitchen}));
}

TEST(InventoryPanel, PlantAndHiveRowsByShift) {
  struct Case {
    std::string title;
    bool shift;
    View view;
    std::optional<std::string> selected;
    std::string logged;  // empty: nothing logged
    int notifications;
  };
  // A plain tap selects the id and goes to the garden with one log line; a shift tap opens the
  // shop or tools in sell mode instead, selecting and logging nothing.
  const Case cases[] = {
      {"Carrot", false, View::garden, "carrot", "ready to plant: 🥕 Carrot", 2},
      {"Carrot", true, View::shop, std::nullopt, "", 2},
      {"Hive", false, View::garden, "beehive", "ready to place: 🐝 Hive", 2},
      {"Hive", true, View::tools, std::nullopt, "", 2},
      {"Water charge", true, View::tools, std::nullopt, "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + (c.shift ? " shift" : ""));
    Booted b;
    b.controller->state().inventory.stock.set("carrot", 3);
    b.controller->state().inventory.items.set("beehive", 1);
    // Clears any selection and the notification count so only the tap's effects are measured.
    b.controller->selectSeed(std::nullopt);
    b.notified = 0;
    // Log size before the tap, so only lines the tap adds are counted.
    const std::size_t logged = b.controller->context().log.lines().size();
    b.tap(rowTitled(buildInventoryPanel(b.controller->state(), b.now), c.title).tap, c.shift);
    EXPECT_EQ(b.controller->ui().view, c.view);
    EXPECT_EQ(b.controller->ui().selectedSeed, c.selected);
    const auto& lines = b.controller->context().log.lines();
    EXPECT_EQ(lines.size(), logged + (c.logged.empty() ? 0 : 1));
    if (!c.logged.empty()) {
      EXPECT_EQ(lines.back().text, c.logged);
    }
    EXPECT_EQ(b.notified, c.notifications);
    if (c.shift && c.view == View::shop) {
      EXPECT_EQ(b.controller->ui().shopMode, ShopMode::sell);
    }
    if (c.shift && c.view == View::tools) {
      EXPECT_EQ(b.controller->ui().toolsMode, ToolsMode::sell);
    }
  }
}

}  // namespace
}  // namespace velmora
