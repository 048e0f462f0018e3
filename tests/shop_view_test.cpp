/*
 * Checks the shop and tools panels built from a game state, and what their rows do when tapped.
 * buildShopPanel or buildToolsPanel builds a panel straight from a GameState, and rowTitled finds
 * a row by its title. The row's tap then runs through a BootedGame, whose tap yields log lines as
 * "style|text" strings, or through runTap on its controller. Each case compares the row's labels,
 * cost and tip, and the controller's state or log, with what the tap should have done.
 */
#include "views/shop_view.h"

#include <gtest/gtest.h>

#include "booted_game.h"
#include "config/upgrades.h"
#include "panel_items.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::itemsOf;
using velmora::testing::plainGame;
using Booted = velmora::testing::BootedGame;

constexpr std::int64_t kNow = 1'700'000'000'000;

// Returns the first row whose title matches. Throwing instead of returning null makes a missing
// row fail the test with its title, rather than crash on a dereference.
const PanelRow& rowTitled(const PanelView& view, std::string_view title) {
  for (const PanelRow* row : itemsOf<PanelRow>(view)) {
    if (row->title == title) return *row;
  }
  throw std::runtime_error("no row " + std::string(title));
}

// Collects the text of every note in panel order, so a test can compare the notes alone and ignore
// the rows.
std::vector<std::string> notes(const PanelView& view) {
  std::vector<std::string> out;
  for (const PanelNote* note : itemsOf<PanelNote>(view)) out.push_back(note->text);
  return out;
}

// Locked rows say why, cost "—", and a click only warns: nothing is bought.
TEST(ShopPanels, LockedRowsWarnAndBuyNothing) {
  Booted b;
  b.controller->state().credits = 10'000;
  // Copied before any panel is built, so each locked tap can be checked to leave the whole game
  // unchanged.
  const GameState before = b.controller->state();
  struct Case {
    PanelView view;
    std::string title;
    std::string meta;
    std::string warning;
  };
  // Each case pairs a locked row with its lock label and the single warning its tap logs. Lettuce
  // and Cooking skill wait on farmer level 3 while the player is at level 1, and Hive waits on an
  // upgrade. All stay locked despite 10 000 credits.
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
    // The tap must log exactly one line, the warning, with no command echo, which shows that no
    // command ran.
    EXPECT_EQ(b.tap(row.tap), (std::vector<std::string>{c.warning}));
    EXPECT_EQ(b.controller->state(), before);
  }
  // The tips name the same gate as the warnings, and the level gate also shows the player's own
  // level for comparison.
  EXPECT_EQ(rowTitled(cases[1].view, "Hive").tip, "🐝 Hive · unlock Hive first (tools → upgrades)");
  EXPECT_EQ(rowTitled(cases[0].view, "Lettuce").tip,
            "🥬 Lettuce · unlocks at farmer lv 3 (you: 1)");
}

TEST(ShopPanels, SellRowsSellOneOrAllWithShift) {
  // Runs once as a plain click and once with Shift, each on a fresh game, so the first sale cannot
  // affect the second.
  for (bool shift : {false, true}) {
    SCOPED_TRACE(shift);
    Booted b;
    GameState& state = b.controller->state();
    // Stock is emptied and set to five carrots so the counts left are exact: a plain click leaves
    // 4, and Shift leaves 0.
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

// A key or a screen reader names the variant it runs: the keyboard's Shift is not read then, so
// a plain press with Shift held sells one, and the Shift variant (named for the reader) sells all.
TEST(ShopPanels, TheNamedVariantRunsWhateverTheKeyboardHolds) {
  Booted b;
  GameState& state = b.controller->state();
  state.inventory.stock = Bag{};
  state.inventory.stock.set("carrot", 5);
  // shiftLabel names the Shift variant for readers that cannot hold a key.
  const Tap tap = rowTitled(buildShopPanel(state, ShopMode::sell), "Carrot").tap;
  EXPECT_EQ(tap.shiftLabel, "sell all");
  // Shift is held on the booted game's keyboard but must be ignored: the plain variant was named,
  // so only one carrot goes.
  b.shift = true;
  runTap(*b.controller, tap, TapVariant::plain);
  EXPECT_EQ(state.inventory.stock.get("carrot"), 4);
  b.shift = false;
  // With Shift released, naming the Shift variant still sells all four remaining carrots.
  runTap(*b.controller, tap, TapVariant::shift);
  EXPECT_EQ(state.inventory.stock.get("carrot"), 0);
  // A tap without a Shift variant runs its one action either way, and has no label.
  const Tap buy = rowTitled(buildShopPanel(state, ShopMode::buy), "Carrot").tap;
  EXPECT_TRUE(buy.shiftLabel.empty());
  const auto& lines = b.controller->context().log.lines();
  // Records the log length, so the first line this tap adds can be read at index before.
  const std::size_t before = lines.size();
  // Asking for the Shift variant of a tap that has none falls back to its one action, the plain
  // buy.
  runTap(*b.controller, buy, TapVariant::shift);
  ASSERT_GT(lines.size(), before);
  EXPECT_EQ(lines[before].text, "$ shop buy carrot");
}

TEST(ShopPanels, EmptySellListsAndTheScrapWarningFirst) {
  // A plain game holds no stock and no spare tools, so each sell panel shows only its empty note.
  GameState state = plainGame(kNow);
  EXPECT_EQ(notes(buildShopPanel(state, ShopMode::sell)),
            (std::vector<std::string>{"no plant stock — harvest or buy first"}));
  EXPECT_EQ(notes(buildToolsPanel(state, ToolsMode::sell)),
            (std::vector<std::string>{"no spare tools — buy desk or dig loot"}));
  // Two pesticides are the only spare tool, and the panel then places the scrap warning before the
  // first row.
  state.inventory.items.set("pesticide", 2);
  const PanelView tools = buildToolsPanel(state, ToolsMode::sell);
  // Index 1 holds the warning and index 2 the pesticide row, so at least three items must exist
  // before indexing.
  ASSERT_GE(tools.items.size(), 3u);
  EXPECT_EQ(std::get<PanelNote>(tools.items[1]).text, "scrap sell — terrible rates, last resort");
  EXPECT_EQ(std::get<PanelRow>(tools.items[2]).title, "Pesticide");
  // The tip gives the scrap price of 1$ against the 9$ buy price, then both click actions.
  EXPECT_EQ(std::get<PanelRow>(tools.items[2]).tip,
            "scrap 1$ ea (bought @9$)\nclick: sell 1 · shift+click: sell all");
}

TEST(ShopPanels, UpgradeRowsFollowTheOwnedTier) {
  GameState state = plainGame(kNow);
  const UpgradeDef& harvest = *findUpgrade("harvestskill");
  // With no tier owned, the row offers to unlock T1 at the first tier's price, and its tap goes
  // straight to the upgrade command.
  const PanelRow never = rowTitled(buildToolsPanel(state, ToolsMode::upgrades), "Harvest skill");
  EXPECT_EQ(never.meta, "unlock T1");
  EXPECT_EQ(never.value, std::to_string(harvest.tiers[0].price) + "$");
  EXPECT_EQ(never.tap, commandTap("tools upgrade harvestskill"));
  state.upgrades.set("harvestskill", 1);
  // Set so that no level gate can hold the row back, leaving only the owned tier to decide its
  // meta and price.
  state.farmXp = 1'000'000;  // every level gate open
  const PanelRow next = rowTitled(buildToolsPanel(state, ToolsMode::upgrades), "Harvest skill");
  EXPECT_EQ(next.meta, "upgrade → T2");
  EXPECT_EQ(next.value, std::to_string(harvest.tiers[1].price) + "$");
}

TEST(ShopPanels, FullyUpgradedCalendarRunsTheForecast) {
  Booted b;
  const UpgradeDef& calendar = *findUpgrade("weathercal");
  const UpgradeDef& cooking = *findUpgrade("cookskill");
  // Both upgrades are set to their tier count, which is the highest tier, so each row shows its
  // maxed state.
  b.controller->state().upgrades.set("weathercal", static_cast<int>(calendar.tiers.size()));
  b.controller->state().upgrades.set("cookskill", static_cast<int>(cooking.tiers.size()));
  const PanelView view = buildToolsPanel(b.controller->state(), ToolsMode::upgrades);
  const PanelRow& cal = rowTitled(view, "Weather calendar");
  EXPECT_EQ(cal.meta, "max T" + std::to_string(calendar.tiers.size()));
  // A maxed row stays clickable, not locked, and the calendar's tap then runs the forecast
  // command.
  EXPECT_FALSE(cal.locked);
  const std::vector<std::string> lines = b.tap(cal.tap);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "cmd|$ forecast");
  // The controller also stays on the upgrades subtab after the maxed Cooking skill tap.
  EXPECT_TRUE(b.tap(rowTitled(view, "Cooking skill").tap).empty());  // nothing visible
  EXPECT_EQ(b.controller->ui().toolsMode, ToolsMode::upgrades);
}

}  // namespace
}  // namespace velmora
