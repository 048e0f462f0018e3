/*
 * Drives buying, selling and the shop and tools tabs by typing command lines into a harness, then
 * checks the log rows, credits, bags, saves and tab state each line leaves. TradeHarness starts
 * every test with a watering quest, 4 grass, 3 carrots, 2 water charges and 28 credits, so the
 * figures in expected rows follow from those counts. Refusal tables compare the game with a
 * snapshot taken before the command and expect no save. The last tests call the quantity parser
 * and the sale rules directly, with no router.
 */
#include "game/trade.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/plants.h"
#include "config/progression.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/upgrades.h"
#include "l10n/messages.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::Harness;
using velmora::testing::LangScope;
using velmora::testing::plainGame;

using Rows = std::vector<std::string>;

// A harness whose quest counts watering, so sales touch no quest unless a test says so.
struct TradeHarness : Harness {
  TradeHarness() {
    // A watering quest means sales leave quest progress alone unless a test sets a sell quest.
    ctx.state.quest = QuestState{.type = "water", .need = 9, .reward = 5, .label = "Water"};
    ctx.state.inventory.stock.set("grass", 4);
    ctx.state.inventory.stock.set("carrot", 3);
    ctx.state.inventory.items.set("watercan", 2);
  }
  Rows run(std::string_view line) {
    // Counting rows first lets run return only this command's output; the +1 skips the echo of the
    // typed line, which comes before the command's own rows.
    const std::size_t before = ctx.log.lines().size();
    router.run(line);
    Rows all = rows();
    return Rows(all.begin() + static_cast<std::ptrdiff_t>(before) + 1, all.end());
  }
  int saves = 0;
  void countSaves() {
    // Replaces the save callback with one that counts calls and reports completion, so tests can
    // tell whether a command saved.
    ctx.onSave = [this](const GameState&) {
      ++saves;
      return completedNow();
    };
  }
};

// Sets farm XP to the table entry at that index; the level-gated purchases below rely on it.
void setLevel(GameState& state, int level) { state.farmXp = farmerXpTable()[level]; }

// ---- Buying ----

TEST(Buy, ASeedCostsItsListPriceAndBecomesTheSelectedSeed) {
  TradeHarness h;
  h.countSaves();
  h.ctx.state.credits = 3;
  // Item names match in any case; grass costs 3, so 3 credits fall to 0 and stock rises from 4 to
  // 5.
  EXPECT_EQ(h.run("buy GRASS"), (Rows{"success|bought 🌱 Grass (−3$)"}));
  EXPECT_EQ(h.ctx.state.credits, 0);
  EXPECT_EQ(stockCount(h.ctx.state, "grass"), 5);
  EXPECT_EQ(h.ctx.ui.selectedSeed, "grass");
  EXPECT_EQ(h.ctx.ui.view, View::garden);  // plain buy keeps the tab
  // A successful purchase saves once.
  EXPECT_EQ(h.saves, 1);
}

TEST(Buy, TheRegularsCardDiscountsToolsButNotSeeds) {
  TradeHarness h;
  h.ctx.state.upgrades.set("loyalcard", 1);
  h.ctx.state.upgrades.set("hive", 1);
  // The card takes 10% off tools, rounding down: the 3$ charge costs 2 and the 970$ hive costs
  // 873, while the 8$ carrot seed stays full price, so these credits end at exactly 0.
  h.ctx.state.credits = 2 + 873 + 8;
  EXPECT_EQ(h.run("tools buy can"), (Rows{"success|bought 💧 Water charge (−2$)"}));
  EXPECT_EQ(h.ctx.ui.view, View::tools);
  EXPECT_EQ(h.ctx.ui.toolsMode, ToolsMode::buy);
  EXPECT_EQ(h.run("tools buy beehive"), (Rows{"success|bought 🐝 Hive (−873$)"}));
  EXPECT_EQ(h.run("buy carrot"), (Rows{"success|bought 🥕 Carrot (−8$)"}));
  EXPECT_EQ(h.ctx.state.credits, 0);
  EXPECT_EQ(itemCount(h.ctx.state, "watercan"), 3);
  EXPECT_EQ(itemCount(h.ctx.state, "beehive"), 1);
}

TEST(Buy, TheCardedPriceIsWhatTheCreditsAreCheckedAgainst) {
  TradeHarness h;
  h.ctx.state.upgrades.set("loyalcard", 1);
  h.ctx.state.credits = 57;
  // The credit check uses the carded price, so 57 credits are refused with that figure and 58 are
  // enough.
  EXPECT_EQ(h.run("buy tnt"), (Rows{"error|need 58$ (have 57$)"}));
  h.ctx.state.credits = 58;
  EXPECT_EQ(h.run("buy tnt"), (Rows{"success|bought 💣 Blast charge (−58$)"}));
}

TEST(Buy, AWordInTheOtherTabWarnsAndStillBuysThere) {
  TradeHarness h;
  // A word from the other tab warns and buys anyway, then moves the view to where the item lives;
  // 11 credits cover the 3$ charge and the 8$ carrot.
  h.ctx.state.credits = 11;
  EXPECT_EQ(h.run("shop buy watercan"),
            (Rows{"warning|tools live in the tools tab — try: tools buy watercan",
                  "success|bought 💧 Water charge (−3$)"}));
  EXPECT_EQ(h.ctx.ui.view, View::tools);
  EXPECT_EQ(h.ctx.ui.toolsMode, ToolsMode::buy);
  EXPECT_EQ(h.ctx.ui.selectedSeed, std::nullopt);
  // "b" is read as buy, and a seed bought from the tools tab moves the view to the shop and
  // becomes the selected seed.
  EXPECT_EQ(h.run("tools b Carrot"), (Rows{"warning|plants live in shop — try: shop buy carrot",
                                           "success|bought 🥕 Carrot (−8$)"}));
  EXPECT_EQ(h.ctx.ui.view, View::shop);
  EXPECT_EQ(h.ctx.ui.selectedSeed, "carrot");
  EXPECT_EQ(h.ctx.state.credits, 0);
}

TEST(Buy, HiveNamesTheUpgradeUntilItIsOwnedAndThenTheBeehive) {
  TradeHarness h;
  setLevel(h.ctx.state, 17);
  h.ctx.state.credits = 5270;
  // At level 17 "hive" first names the upgrade, which costs 5270 and opens the upgrades sub-tab.
  EXPECT_EQ(h.run("buy hive"), (Rows{"success|unlocked 🐝 Hive T1 (−5270$) · 8 neighbors −10% "
                                     "grow time / −45% pests"}));
  EXPECT_EQ(h.ctx.ui.view, View::tools);
  EXPECT_EQ(h.ctx.ui.toolsMode, ToolsMode::upgrades);
  // "bees" names the beehive item, which costs 970 once the upgrade is owned.
  EXPECT_EQ(h.run("tools buy bees"), (Rows{"error|need 970$ (have 0$)"}));
  h.ctx.state.credits = 970;
  // With the upgrade owned, "hive" now buys the item and leaves the upgrade tier at 1.
  EXPECT_EQ(h.run("buy hive"), (Rows{"success|bought 🐝 Hive (−970$)"}));
  EXPECT_EQ(itemCount(h.ctx.state, "beehive"), 1);
  EXPECT_EQ(upgradeTier(h.ctx.state, "hive"), 1);
}

// Each refusal writes one error line and changes neither the game nor the tabs.
TEST(Buy, RefusalsChangeNothing) {
  struct Case {
    const char* line;
    std::int64_t credits;
    const char* row;
  };
  // Each case gives credits that isolate one refusal: empty or unknown names, an item behind an
  // unowned upgrade, farmer level gates that show the current level, and prices one credit short.
  const Case cases[] = {
      {"buy grass", 2, "error|need 3$ (have 2$)"},
      {"buy xyz", 100, "error|unknown item \"xyz\""},
      {"buy", 100, "error|unknown item \"\""},
      {"shop buy", 100, "error|unknown item \"\""},
      {"tools buy", 100, "error|unknown item \"\""},
      {"buy beehive", 5000, "error|🐝 Hive locked — unlock Hive first (tools → upgrades)"},
      {"buy onion", 100, "error|🧅 Onion locked — farmer lv 2 (you: 1)"},
      {"buy hive", 99999, "error|🐝 Hive locked — farmer lv 17 (you: 1)"},
      {"buy cooking", 84, "error|👩‍🍳 Cooking skill locked — farmer lv 3 (you: 1)"},
      {"buy bumper", 309, "error|need 310$ (have 309$)"},
  };
  for (const Case& c : cases) {
    TradeHarness h;
    h.countSaves();
    h.ctx.state.credits = c.credits;
    const GameState before = h.ctx.state;
    EXPECT_EQ(h.run(c.line), (Rows{c.row})) << c.line;
    EXPECT_EQ(h.ctx.state, before) << c.line;
    EXPECT_EQ(h.ctx.ui.view, View::garden) << c.line;
    EXPECT_EQ(h.ctx.ui.selectedSeed, std::nullopt) << c.line;
    EXPECT_EQ(h.saves, 0) << c.line;
  }
}

TEST(Buy, ShopBuyPreferenceShowsTheShopButPlainBuyDoesNot) {
  TradeHarness h;
  EXPECT_EQ(h.run("shop buy grass"), (Rows{"success|bought 🌱 Grass (−3$)"}));
  EXPECT_EQ(h.ctx.ui.view, View::shop);
  // Plain buy keeps whatever tab is open, here the kitchen, while shop buy above switched to the
  // shop.
  h.ctx.ui.view = View::kitchen;
  EXPECT_EQ(h.run("buy water"), (Rows{"success|bought 💧 Water charge (−3$)"}));
  EXPECT_EQ(h.ctx.ui.view, View::kitchen);
}

// ---- The tabs ----

TEST(Tabs, ShopAndToolsSwitchTheirSubTabsAndShowTheBalance) {
  struct Case {
    const char* line;
    const char* view;
    const char* shopMode;
    const char* toolsMode;
    Rows rows;
  };
  // Sub-tab words match in lower case only, so "shop SELL" opens the buy desk. Only the buy desks
  // and the upgrades page print a balance line; the sell and scrap desks print just their header.
  const std::vector<Case> cases = {
      {"shop",
       "shop",
       "buy",
       "buy",
       {"system|── plant shop ── buy/sell crops · tools are a separate tab",
        "success|balance: 28$"}},
      {"store sell",
       "shop",
       "sell",
       "buy",
       {"system|── plant sell desk ── click to sell 1 · keep stock to replant"}},
      {"apt s",
       "shop",
       "sell",
       "buy",
       {"system|── plant sell desk ── click to sell 1 · keep stock to replant"}},
      {"shop SELL",
       "shop",
       "buy",
       "buy",
       {"system|── plant shop ── buy/sell crops · tools are a separate tab",
        "success|balance: 28$"}},
      {"tools",
       "tools",
       "buy",
       "buy",
       {"system|── tools ── water · fert · pesticide · blast", "success|balance: 28$"}},
      {"gear up",
       "tools",
       "buy",
       "upgrades",
       {"system|── upgrades ── permanent farm gear (calendar…)", "success|balance: 28$"}},
      {"tool sell",
       "tools",
       "buy",
       "sell",
       {"warning|── tool scrap desk ── terrible rates · better to use them"}},
  };
  for (const Case& c : cases) {
    TradeHarness h;
    // Both sub-tabs start at buy, so each case shows only what its own line changes.
    h.ctx.ui.shopMode = ShopMode::buy;
    h.ctx.ui.toolsMode = ToolsMode::buy;
    EXPECT_EQ(h.run(c.line), c.rows) << c.line;
    EXPECT_EQ(viewId(h.ctx.ui.view), c.view) << c.line;
    EXPECT_EQ(modeId(h.ctx.ui.shopMode), c.shopMode) << c.line;
    EXPECT_EQ(modeId(h.ctx.ui.toolsMode), c.toolsMode) << c.line;
  }
}

// ---- Selling ----

TEST(Sell, QuantitiesFromTheSecondWord) {
  struct Case {
    const char* line;
    std::int64_t sold;
  };
  // Lowercase all sells the whole stock of 3; hex and a leading plus count as numbers, while words
  // that are not numbers, "ALL" among them, fall back to one unit.
  const Case cases[] = {
      {"sell carrot", 1},     {"sell carrot 2", 2},   {"sell carrot all", 3}, {"sell CARROT 3", 3},
      {"sell carrot abc", 1}, {"sell carrot ALL", 1}, {"sell carrot 0x2", 2}, {"sell carrot +2", 2},
  };
  for (const Case& c : cases) {
    TradeHarness h;
    const std::int64_t credits = h.ctx.state.credits;
    const Rows rows = h.run(c.line);
    ASSERT_EQ(rows.size(), 1u) << c.line;
    // Carrots sell at 2 each, so selling n adds 2n credits and leaves 3 − n in stock.
    const std::string expected = "success|sold 🥕 ×" + std::to_string(c.sold) + " @2$ → +" +
                                 std::to_string(2 * c.sold) + "$ (stock ×" +
                                 std::to_string(3 - c.sold) + ")";
    EXPECT_EQ(rows[0], expected) << c.line;
    EXPECT_EQ(h.ctx.state.credits, credits + 2 * c.sold) << c.line;
    EXPECT_EQ(stockCount(h.ctx.state, "carrot"), 3 - c.sold) << c.line;
    // stats.sold counts units, not sales.
    EXPECT_EQ(h.ctx.state.stats.sold, c.sold) << c.line;
  }
}

TEST(Sell, RefusalsChangeNothing) {
  struct Case {
    const char* line;
    const char* row;
  };
  // Zero and negative counts are invalid; more than held names the count held; "all" of an empty
  // stock means zero and is invalid. "calendar" resolves to another id before the crop check, and
  // the message names that id, while water words sell from the tool bag.
  const Case cases[] = {
      {"sell carrot 0", "error|invalid quantity"},
      {"sell carrot -2", "error|invalid quantity"},
      {"sell carrot 5", "error|only have 3 carrot"},
      {"sell onion", "error|only have 0 onion"},
      {"sell onion all", "error|invalid quantity"},
      {"sell xyz", "error|unknown crop \"xyz\""},
      {"sell calendar", "error|unknown crop \"weathercal\""},
      {"sell", "error|usage: sell <plant|tool> [n|all] · sell all (all crops)"},
      {"sell water 3", "error|only have 2 watercan"},
      {"sell pesticide", "error|only have 0 pesticide"},
      {"sell can -1", "error|invalid quantity"},
      // A number no int64 holds is never read as one unit, whatever its sign.
      {"sell carrot -9223372036854775808", "error|invalid quantity"},
      {"sell carrot -9223372036854775809", "error|invalid quantity"},
      {"sell carrot 9223372036854775808", "error|invalid quantity"},
      {"sell carrot 99999999999999999999", "error|invalid quantity"},
      {"sell carrot +99999999999999999999", "error|invalid quantity"},
      {"sell carrot 0x8000000000000000", "error|invalid quantity"},
      {"sell carrot -0x8000000000000000", "error|invalid quantity"},
      {"sell can 99999999999999999999", "error|invalid quantity"},
  };
  // Numeric text that no int64 holds is an error, not the one-unit fallback that plain words get.
  for (const Case& c : cases) {
    TradeHarness h;
    h.countSaves();
    const GameState before = h.ctx.state;
    EXPECT_EQ(h.run(c.line), (Rows{c.row})) << c.line;
    EXPECT_EQ(h.ctx.state, before) << c.line;
    EXPECT_EQ(h.ctx.ui.view, View::garden) << c.line;
    EXPECT_EQ(h.saves, 0) << c.line;
  }
}

// ---- Money and counts at the ends of their range ----

TEST(Sell, ProceedsTheBalanceCannotHoldRefuseTheSale) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* line;
    std::int64_t credits;
    std::int64_t coconuts;
    const char* row;  // none: the sale goes through
    std::int64_t creditsAfter;
  };
  // Read from the catalogue, so the limits below follow whatever coconuts sell for.
  const std::int64_t price = findPlant("coconut")->sell;
  // Refusals cover proceeds too large alone, proceeds plus a balance of 1 too large, and a full
  // balance taking one more sale of a crop or a tool. The accepted cases show the limit is
  // inclusive: one coconut on kMax − price lands exactly on kMax, and kMax / price coconuts fit by
  // construction.
  const Case cases[] = {
      {"sell coconut all", 0, kMax, "error|refused: the balance cannot hold that much (have 0$)",
       0},
      {"sell coconut all", 1, kMax / price + 1,
       "error|refused: the balance cannot hold that much (have 1$)", 1},
      {"sell carrot 1", kMax, 1,
       "error|refused: the balance cannot hold that much (have 9223372036854775807$)", kMax},
      {"sell can 1", kMax, 1,
       "error|refused: the balance cannot hold that much (have 9223372036854775807$)", kMax},
      {"sell coconut 1000", 0, kMax, nullptr, 1000 * price},
      {"sell coconut 1", kMax - price, kMax, nullptr, kMax},
      {"sell coconut all", 0, kMax / price, nullptr, kMax / price * price},
  };
  for (const Case& c : cases) {
    TradeHarness h;
    h.countSaves();
    h.ctx.state.credits = c.credits;
    h.ctx.state.inventory.stock.set("coconut", c.coconuts);
    const GameState before = h.ctx.state;
    const Rows rows = h.run(c.line);
    // Credits are checked either way: unchanged on refusal, the exact proceeds on success.
    EXPECT_EQ(h.ctx.state.credits, c.creditsAfter) << c.line;
    if (c.row) {
      EXPECT_EQ(rows, (Rows{c.row})) << c.line;
      EXPECT_EQ(h.ctx.state, before) << c.line;
      EXPECT_EQ(h.saves, 0) << c.line;
    } else {
      EXPECT_TRUE(rows.at(0).starts_with("success|sold 🥥")) << c.line;
    }
  }
}

TEST(SellAll, AKindTheBalanceCannotHoldIsRefusedAndTheRestSells) {
  TradeHarness h;
  h.ctx.state.credits = 0;
  h.ctx.state.inventory.stock.set("coconut", std::numeric_limits<std::int64_t>::max());
  // Kinds sell in catalogue order; the coconut proceeds can't fit, so only that kind is refused,
  // its stock stays, and the summary counts the 7 units and 10$ that went through.
  EXPECT_EQ(h.run("sell all"), (Rows{"success|sold 🌱 ×4 @1$ → +4$ (stock ×0)",
                                     "success|sold 🥕 ×3 @2$ → +6$ (stock ×0)",
                                     "error|refused: the balance cannot hold that much (have 10$)",
                                     "system|sold all crops · ×7 → +10$"}));
  EXPECT_EQ(h.ctx.state.credits, 10);
  EXPECT_EQ(stockCount(h.ctx.state, "coconut"), std::numeric_limits<std::int64_t>::max());
}

TEST(Buy, AFullBagRefusesThePurchaseAndKeepsTheMoney) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const struct {
    const char* line;
    const char* row;
  } cases[] = {
      {"buy grass", "error|no room for more 🌱 (have ×9223372036854775807)"},
      {"buy watercan", "error|no room for more 💧 (have ×9223372036854775807)"},
  };
  // Both bags sit at the int64 maximum, so one more unit is refused before any money moves.
  for (const auto& c : cases) {
    TradeHarness h;
    h.countSaves();
    h.ctx.state.credits = 1000;
    h.ctx.state.inventory.stock.set("grass", kMax);
    h.ctx.state.inventory.items.set("watercan", kMax);
    const GameState before = h.ctx.state;
    EXPECT_EQ(h.run(c.line), (Rows{c.row})) << c.line;
    EXPECT_EQ(h.ctx.state, before) << c.line;
    EXPECT_EQ(h.saves, 0) << c.line;
  }
  // One short of full still has room for one.
  TradeHarness h;
  h.ctx.state.inventory.stock.set("grass", kMax - 1);
  h.run("buy grass");
  EXPECT_EQ(stockCount(h.ctx.state, "grass"), kMax);
  // Grass costs 3, so 28 credits drop to 25 as the stock reaches the maximum.
  EXPECT_EQ(h.ctx.state.credits, 25);
}

TEST(Sell, ToolsGoForScrapWithoutCountingAsSold) {
  TradeHarness h;
  h.countSaves();
  // Tools scrap at 1$ each: two charges add 2 to 28, the count shown afterwards is what remains,
  // and the emptied item key leaves the bag.
  EXPECT_EQ(h.run("sell can 2"), (Rows{"warning|scrapped 💧 ×2 @1$ → +2$ (junk rate · had ×0)"}));
  EXPECT_EQ(h.ctx.state.credits, 30);
  EXPECT_FALSE(h.ctx.state.inventory.items.contains("watercan"));
  // Scrapping leaves stats.sold alone but still saves.
  EXPECT_EQ(h.ctx.state.stats.sold, 0);
  EXPECT_EQ(h.saves, 1);
}

TEST(Sell, DishesAreSentToTheCounter) {
  TradeHarness h;
  h.ctx.state.inventory.pantry.set("fodder", 2);
  const GameState before = h.ctx.state;
  // A dish id is sent to the kitchen counter; only the view and the kitchen sub-tab change.
  EXPECT_EQ(h.run("sell fodder"),
            (Rows{"warning|dishes sell at the kitchen counter — open counter & serve customers"}));
  EXPECT_EQ(h.ctx.state, before);
  EXPECT_EQ(h.ctx.ui.view, View::kitchen);
  EXPECT_EQ(h.ctx.ui.kitchenMode, KitchenMode::counter);
}

TEST(Sell, ASaleCountsForASellQuestOfThatPlant) {
  TradeHarness h;
  h.ctx.state.quest =
      QuestState{.type = "sell", .plantId = "carrot", .need = 5, .reward = 9, .label = "Sell"};
  // The quest advances by the units sold and only for its own plant, so the grass sale after it
  // adds no quest row.
  EXPECT_EQ(h.run("sell carrot 2"),
            (Rows{"success|sold 🥕 ×2 @2$ → +4$ (stock ×1)", "dim|quest 2/5: Sell"}));
  EXPECT_EQ(h.run("sell grass"), (Rows{"success|sold 🌱 ×1 @1$ → +1$ (stock ×3)"}));
  EXPECT_EQ(h.ctx.state.quest->progress, 2);
}

TEST(SellAll, SellsEveryCropKindInCatalogueOrderWithASummary) {
  TradeHarness h;
  h.countSaves();
  h.ctx.state.inventory.stock.set("clover", 2);
  // Catalogue order puts clover between grass and carrot whatever order the stock was set in; 4 +
  // 4 + 6 gives 14, and 28 + 14 gives 42.
  EXPECT_EQ(h.run("sell ALL"), (Rows{"success|sold 🌱 ×4 @1$ → +4$ (stock ×0)",
                                     "success|sold ☘️ ×2 @2$ → +4$ (stock ×0)",
                                     "success|sold 🥕 ×3 @2$ → +6$ (stock ×0)",
                                     "system|sold all crops · ×9 → +14$"}));
  EXPECT_EQ(h.ctx.state.credits, 42);
  EXPECT_TRUE(h.ctx.state.inventory.stock.empty());
  EXPECT_EQ(h.ctx.state.stats.sold, 9);
  // The whole batch saves once; a second sell-all, spelled "*", finds nothing and neither sells
  // nor saves.
  EXPECT_EQ(h.saves, 1);
  EXPECT_EQ(h.run("sell *"), (Rows{"warning|no crops in stock to sell"}));
  EXPECT_EQ(h.saves, 1);
}

TEST(SellAll, OneKindHasNoSummaryAndEachSaleCountsForTheQuest) {
  TradeHarness h;
  h.ctx.state.inventory.stock.clear();
  h.ctx.state.inventory.stock.set("carrot", 5);
  h.ctx.state.inventory.stock.set("notaplant", 5);
  h.ctx.state.quest =
      QuestState{.type = "sell", .plantId = "carrot", .need = 9, .reward = 9, .label = "Sell"};
  // With one kind sold there is no summary row, and a stock key that is not a plant is skipped and
  // kept.
  EXPECT_EQ(h.run("sell all"),
            (Rows{"success|sold 🥕 ×5 @2$ → +10$ (stock ×0)", "dim|quest 5/9: Sell"}));
  EXPECT_EQ(bagCount(h.ctx.state.inventory.stock, "notaplant"), 5);
}

TEST(Sell, PolishTexts) {
  LangScope pl(AppLang::pl);
  TradeHarness h;
  // The Polish message still shows the raw id.
  EXPECT_EQ(h.run("sell carrot 9"), (Rows{"error|masz tylko 3 carrot"}));
  EXPECT_EQ(h.run("sell can"),
            (Rows{"warning|na złom 💧 ×1 @1$ → +1$ (stawka złomu · zostało ×1)"}));
}

// ---- Quantities ----

TEST(ParseQty, ReadsNoneAllNumbersAndText) {
  struct Case {
    SellQty q;
    std::optional<std::int64_t> n;
  };
  // No quantity means 1; an integer passes through even when negative, leaving rejection to the
  // caller; "all" means the held count passed as the second argument; other text must be a whole
  // decimal or hex number that fits.
  const std::vector<Case> cases = {
      {std::monostate{}, 1},
      {std::int64_t{7}, 7},
      {std::int64_t{-3}, -3},
      {std::string("all"), 4},
      {std::string("12"), 12},
      {std::string("-2"), -2},
      {std::string("0x1F"), 31},
      {std::string("-0x10"), -16},
      {std::string("0x"), std::nullopt},
      {std::string("ALL"), std::nullopt},
      {std::string("1.5"), std::nullopt},
      {std::string("abc"), std::nullopt},
      {std::string(""), std::nullopt},
      {std::string("99999999999999999999"), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseQty(c.q, 4), c.n);
}

TEST(ParseQty, TellsNumbersThatDoNotFitFromWords) {
  // Only the form is checked, so numbers too large for int64 still pass, which lets the sell
  // command call them invalid instead of treating them as words.
  for (const char* text : {"7", "+7", "-7", "0x1F", "-0xff", "99999999999999999999",
                           "-9223372036854775809", "0x8000000000000000"}) {
    EXPECT_TRUE(isIntText(text)) << text;
  }
  // A bare sign or prefix, decimals, exponents, doubled signs, bad hex digits and leading space
  // all fail.
  for (const char* text : {"", "+", "-", "0x", "abc", "1.5", "1e3", "+-1", "0xg", "ALL", " 7"}) {
    EXPECT_FALSE(isIntText(text)) << text;
  }
}

// ---- The rules without the commands ----

TEST(SaleRules, ReportSoldAndEarnedAndRefuseUnknownIds) {
  GameState state = plainGame();
  state.inventory.stock.set("tomato", 5);
  // Tomatoes sell at 4, so five earn 20 and the emptied stock key is removed.
  const auto sale = sellCrops(state, "tomato", std::int64_t{5});
  ASSERT_TRUE(sale.ok);
  EXPECT_EQ(sale.extras.sold, 5);
  EXPECT_EQ(sale.extras.earned, 20);
  EXPECT_FALSE(state.inventory.stock.contains("tomato"));

  EXPECT_EQ(sellTools(state, "spade", {}).error, "unknown tool \"spade\"");
  EXPECT_EQ(sellCrops(state, "spade", {}).error, "unknown crop \"spade\"");
  // A refused sale reports default extras, with nothing sold or earned.
  EXPECT_EQ(sellTools(state, "spade", {}).extras, Sale{});
}

TEST(ItemUnlockedByUpgrade, OnlyAnOwnedUpgradeThatExactlyOneItemNeeds) {
  GameState state = plainGame();
  // An upgrade unlocks an item only once owned; loyalcard is owned but no single item needs it, so
  // it gives none.
  EXPECT_EQ(itemUnlockedByUpgrade(state, "hive"), std::nullopt);
  state.upgrades.set("hive", 1);
  state.upgrades.set("loyalcard", 1);
  EXPECT_EQ(itemUnlockedByUpgrade(state, "hive"), "beehive");
  EXPECT_EQ(itemUnlockedByUpgrade(state, "loyalcard"), std::nullopt);
}

}  // namespace
}  // namespace velmora
