#include "views/shop_view.h"

#include <gtest/gtest.h>

#include "config/upgrades.h"
#include "state/game_controller.h"
#include "state/memory_persist_store.h"
#include "state/taps.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::plainGame;

constexpr std::int64_t kNow = 1'700'000'000'000;

const PanelRow& rowTitled(const PanelView& view, std::string_view title) {
  for (const PanelItem& item : view.items) {
    if (item.kind == PanelItemKind::row && item.row.title == title) return item.row;
  }
  throw std::runtime_error("no row " + std::string(title));
}

std::vector<std::string> notes(const PanelView& view) {
  std::vector<std::string> out;
  for (const PanelItem& item : view.items) {
    if (item.kind == PanelItemKind::empty) out.push_back(item.text);
  }
  return out;
}

struct Booted {
  std::int64_t now = kNow;
  bool shift = false;
  std::unique_ptr<GameController> controller;
  Booted() {
    ControllerDeps deps;
    deps.store = std::make_unique<MemoryPersistStore>([this] { return now; });
    deps.clock = [this] { return now; };
    deps.random = Random(5);
    deps.shiftHeld = [this] { return shift; };
    controller = GameController::boot(std::move(deps));
  }
  // The lines a tap writes, as "style|text".
  std::vector<std::string> tap(const Tap& tap, bool withShift = false) {
    const std::size_t before = controller->context().log.lines().size();
    shift = withShift;
    runTap(*controller, tap);
    shift = false;
    std::vector<std::string> out;
    const auto& lines = controller->context().log.lines();
    for (std::size_t i = before; i < lines.size(); ++i) {
      out.push_back(std::string(styleName(lines[i].style)) + "|" + lines[i].text);
    }
    return out;
  }
};

// Locked rows say why, cost "—", and a click only warns: nothing is bought.
TEST(ShopPanels, LockedRowsWarnAndBuyNothing) {
  Booted b;
  b.controller->state().credits = 10'000;
  const GameState before = b.controller->state();
  struct Case {
    PanelView view;
    std::string title;
    std::string meta;
    std::string warning;
  };
  const Case cases[] = {
      {buildShopPanel(before, ShopMode::buy), "Lettuce", "🔒 lv3",
       "warning|🥬 locked — reach farmer lv 3"},
      {buildToolsPanel(before, ToolsMode::buy), "Hive", "🔒 Hive",
       "warning|🐝 locked — unlock Hive first"},
      {buildToolsPanel(before, ToolsMode::upgrades), "Cooking skill", "🔒 lv3",
       "warning|👩‍🍳 locked — reach farmer lv 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const PanelRow& row = rowTitled(c.view, c.title);
    EXPECT_TRUE(row.locked);
    EXPECT_EQ(row.meta, c.meta);
    EXPECT_EQ(row.value, "—");
    EXPECT_EQ(row.valueColor, 0xFF484F58u);
    EXPECT_EQ(b.tap(row.tap), (std::vector<std::string>{c.warning}));
    EXPECT_EQ(b.controller->state(), before);
  }
  EXPECT_EQ(rowTitled(cases[1].view, "Hive").tip, "🐝 Hive · unlock Hive first (tools → upgrades)");
  EXPECT_EQ(rowTitled(cases[0].view, "Lettuce").tip,
            "🥬 Lettuce · unlocks at farmer lv 3 (you: 1)");
}

TEST(ShopPanels, SellRowsSellOneOrAllWithShift) {
  for (bool shift : {false, true}) {
    SCOPED_TRACE(shift);
    Booted b;
    GameState& state = b.controller->state();
    state.inventory.stock = Bag{};
    state.inventory.stock.set("carrot", 5);
    const PanelView view = buildShopPanel(state, ShopMode::sell);
    EXPECT_EQ(view.subtab, "sell");
    const std::vector<std::string> lines = b.tap(rowTitled(view, "Carrot").tap, shift);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], shift ? "cmd|$ sell carrot all" : "cmd|$ sell carrot 1");
    EXPECT_EQ(state.inventory.stock.get("carrot"), shift ? 0 : 4);
  }
}

TEST(ShopPanels, EmptySellListsAndTheScrapWarningFirst) {
  GameState state = plainGame(kNow);
  EXPECT_EQ(notes(buildShopPanel(state, ShopMode::sell)),
            (std::vector<std::string>{"no plant stock — harvest or buy first"}));
  EXPECT_EQ(notes(buildToolsPanel(state, ToolsMode::sell)),
            (std::vector<std::string>{"no spare tools — buy desk or dig loot"}));
  state.inventory.items.set("pesticide", 2);
  const PanelView tools = buildToolsPanel(state, ToolsMode::sell);
  ASSERT_GE(tools.items.size(), 3u);
  EXPECT_EQ(tools.items[1].text, "scrap sell — terrible rates, last resort");
  EXPECT_EQ(tools.items[2].row.title, "Pesticide");
  EXPECT_EQ(tools.items[2].row.tip,
            "scrap 1$ ea (bought @9$)\nclick: sell 1 · shift+click: sell all");
}

TEST(ShopPanels, UpgradeRowsFollowTheOwnedTier) {
  GameState state = plainGame(kNow);
  const UpgradeDef& harvest = *findUpgrade("harvestskill");
  const PanelRow never = rowTitled(buildToolsPanel(state, ToolsMode::upgrades), "Harvest skill");
  EXPECT_EQ(never.meta, "unlock T1");
  EXPECT_EQ(never.value, std::to_string(harvest.tiers[0].price) + "$");
  EXPECT_EQ(never.tap, commandTap("tools upgrade harvestskill"));
  state.upgrades.set("harvestskill", 1);
  state.farmXp = 1'000'000;  // every level gate open
  const PanelRow next = rowTitled(buildToolsPanel(state, ToolsMode::upgrades), "Harvest skill");
  EXPECT_EQ(next.meta, "upgrade → T2");
  EXPECT_EQ(next.value, std::to_string(harvest.tiers[1].price) + "$");
}

TEST(ShopPanels, FullyUpgradedCalendarRunsTheForecast) {
  Booted b;
  const UpgradeDef& calendar = *findUpgrade("weathercal");
  const UpgradeDef& cooking = *findUpgrade("cookskill");
  b.controller->state().upgrades.set("weathercal", static_cast<int>(calendar.tiers.size()));
  b.controller->state().upgrades.set("cookskill", static_cast<int>(cooking.tiers.size()));
  const PanelView view = buildToolsPanel(b.controller->state(), ToolsMode::upgrades);
  const PanelRow& cal = rowTitled(view, "Weather calendar");
  EXPECT_EQ(cal.meta, "max T" + std::to_string(calendar.tiers.size()));
  EXPECT_FALSE(cal.locked);
  const std::vector<std::string> lines = b.tap(cal.tap);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "cmd|$ forecast");
  EXPECT_TRUE(b.tap(rowTitled(view, "Cooking skill").tap).empty());  // nothing visible
  EXPECT_EQ(b.controller->ui().toolsMode, ToolsMode::upgrades);
}

}  // namespace
}  // namespace velmora
