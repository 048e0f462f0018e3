// The inventory and stats reports, row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/progression.h"
#include "game/default_state.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::Harness;
using velmora::testing::LangScope;

using Rows = std::vector<std::string>;

// Clears the log so the rows come only from this command. Each row reads as "style|text", and the
// first row, the echo of the typed line, is dropped.
Rows reportOf(Harness& h, std::string_view line) {
  h.ctx.log.clear();
  h.router.run(line);
  Rows all = h.rows();
  return Rows(all.begin() + 1, all.end());  // without the echo
}

// ---- Inventory ----

TEST(InventoryReport, ANewGameListsPlantsInCatalogueOrderAndToolsById) {
  Harness h;
  SeededRandom random(3);
  // A seeded default game gives a fixed starting inventory, so the expected rows can be written
  // out in full.
  h.ctx.state = createDefaultState(h.now, random);
  h.ctx.ui.selectedSeed = "grass";
  h.ctx.ui.view = View::shop;
  const Rows expected = {
      "system|── inventory ──",
      "success|  balance: 28$ · farmer lv 1",
      "dim|  plants (plant or sell):",
      "dim|    🌱 grass       ×6  buy 3$ / sell 1$",
      "dim|    ☘️ clover      ×2  buy 5$ / sell 2$",
      "dim|    🥕 carrot      ×1  buy 8$ / sell 2$",
      "dim|  tools:",
      "dim|    🧪 Pesticide    ×1",
      "dim|    💧 Water charge ×3",
      "dim|selected: grass",
  };
  const GameState before = h.ctx.state;
  EXPECT_EQ(reportOf(h, "inv"), expected);
  EXPECT_EQ(h.ctx.ui.view, View::inv);
  // The report switches the view to the inventory but leaves the game state exactly as it was.
  EXPECT_EQ(h.ctx.state, before);
}

// A plain harness owns nothing, so the report falls back to "empty" and "selected: none".
TEST(InventoryReport, NothingOwnedIsEmpty) {
  Harness h;
  EXPECT_EQ(reportOf(h, "i"),
            (Rows{"system|── inventory ──", "success|  balance: 28$ · farmer lv 1", "dim|  empty",
                  "dim|selected: none"}));
}

TEST(InventoryReport, UpgradesByUnlockLevelAndDishesByIdStillCountAsEmptyWithoutOthers) {
  Harness h;
  h.ctx.state.farmXp = farmerXpTable()[4];
  h.ctx.state.upgrades.set("fieldrow", 1);
  h.ctx.state.upgrades.set("weathercal", 2);
  h.ctx.state.upgrades.set("harvestskill", 3);
  // An upgrade at tier 0 is not listed.
  h.ctx.state.upgrades.set("hive", 0);
  const Rows upgrades = {
      "system|── inventory ──",
      "success|  balance: 28$ · farmer lv 4",
      "dim|  upgrades:",
      "dim|    🌾 Harvest skill  T3 · bumper 4%",
      "dim|    📅 Weather calendar  T2 · can be wrong",
      "dim|    📐 Extra row     T1 · 4×8 plots",
      "dim|  empty",
      "dim|selected: none",
  };
  // Upgrades alone still end with "empty", since that line reflects only the plants, tools and
  // dishes sections.
  EXPECT_EQ(reportOf(h, "inventory"), upgrades);

  h.ctx.state.inventory.pantry.set("fodder", 2);
  h.ctx.state.inventory.pantry.set("clover_tea", 1);
  // An id with no recipe is left out of the dishes list, which is why that section has only two
  // rows.
  h.ctx.state.inventory.pantry.set("mystery_dish", 4);
  const Rows dishes = {
      "dim|  dishes (serve at counter):",
      "dim|    🍵 Clover tea     ×1  ~12$ order",
      "dim|    🥣 Field fodder   ×2  ~10$ order",
      "dim|selected: none",
  };
  const Rows rows = reportOf(h, "inv");
  ASSERT_EQ(rows.size(), 10u);
  // The six rows before index 6 are the header, the balance and the three upgrade lines. The
  // dishes then replace "empty", and each one shows its recipePay as the expected order price.
  EXPECT_EQ(Rows(rows.begin() + 6, rows.end()), dishes);
}

// The padding is counted in characters. "Ładunek wody" starts with a two-byte letter, and counting
// bytes would shift its column.
TEST(InventoryReport, PolishPadsByCharactersNotBytes) {
  LangScope pl(AppLang::pl);
  Harness h;
  h.ctx.state.inventory.items.set("fertilizer", 1);
  h.ctx.state.inventory.items.set("watercan", 2);
  const Rows expected = {
      "system|── ekwipunek ──",    "success|  saldo: 28$ · poziom farmera 1",
      "dim|  narzędzia:",          "dim|    🧴 Nawóz        ×1",
      "dim|    💧 Ładunek wody ×2", "dim|wybrano: brak",
  };
  EXPECT_EQ(reportOf(h, "inv"), expected);
}

// ---- Stats ----

constexpr std::int64_t kAgo = 10000;

// A plot planted `plantedAt` with the usual loam soil and fresh mood. The stats rows derive time
// left and readiness from that moment.
PlotSlot planted(std::int64_t now, const char* plantId, std::int64_t plantedAt) {
  return PlotSlot::plant({.moodAt = now,
                          .moodId = "fresh",
                          .plantId = plantId,
                          .plantedAt = plantedAt,
                          .soilId = "loam"});
}

// A clear-weather field with obstacles, a hive, pests with and without a shoo, fertiliser,
// companions and a tired sand plot.
void craftField(GameState& state, std::int64_t now) {
  state.weather = WeatherState{.id = "clear", .since = now, .nextAt = now + 300000};
  state.quest.reset();
  // 90000 ms until the next quest shows as "1m30s" in the quest row.
  state.questReadyAt = now + 90000;
  state.harvested = 4;
  state.inventory.stock.set("grass", 2);
  state.inventory.stock.set("onion", 1);
  state.stats = GameStats{.cooked = 5, .burned = 2, .served = 3, .leftHungry = 1};
  state.kitchenRep = 7;
  auto& s = state.slots;
  s[0] = planted(now, "grass", now - kAgo);
  s[1] = PlotSlot::obstacle("loam", "fresh", now, "stone");
  s[2] = PlotSlot::obstacle("loam", "fresh", now, "beehive");
  s[3] = PlotSlot::obstacle("loam", "fresh", now, "lava");
  s[10] = planted(now, "carrot", now - kAgo);
  s[10].pest = true;
  // A shoo that lasts past now adds ✋ next to the pest mark.
  s[10].shooUntil = now + 5000;
  s[13] = planted(now, "clover", now - kAgo);
  s[13].pest = true;
  s[13].shooUntil = now;
  s[13].fert = true;
  // Planted an hour ago, this grass is ready, so its row turns to the success style and reads
  // READY.
  s[15] = planted(now, "grass", now - 3600000);
  s[15].pest = true;
  s[20] = planted(now, "carrot", now - kAgo);
  // Sand soil and a tired mood show as 🟨🟡 instead of the loam and fresh 🟫🟢.
  s[20].soilId = "sand";
  s[20].moodId = "tired";
  s[21] = planted(now, "onion", now - kAgo);
}

// Six plots are growing: slots 0, 10, 13, 15, 20 and 21. With 24 plots and three obstacles besides
// the hive, free comes to 24 − 6 − 3 = 15. The hive is neither growing nor free. Plot numbers in
// the rows are the slot index plus one.
TEST(StatsReport, StatusCountersAndOneRowPerOccupiedPlot) {
  Harness h;
  craftField(h.ctx.state, h.now);
  const Rows expected = {
      "system|🌤️ Clear · lv 1 (0/14xp) · bal 28$ · rep 7",
      "dim|quest: next in 1m30s",
      "dim|growing 6 · free 15 · harvests 4 · stock kinds: 2",
      "dim|kitchen: served 3 · left hungry 1 · cooked 5 · burned 2 · rep 7",
      "dim|  [1] 🌱 Grass · 37s 🟫🟢",
      "warning|  [2] ⚠ 🪨 Stone dig 28",
      "warning|3. 🐝 Hive — blast only (lost)",
      "warning|  [4] ⚠ 🪨 Stone dig 28",
      "warning|  [11] 🥕 Carrot · 2m50s 🐛✋🐝🟫🟢",
      "dim|  [14] ☘️ Clover · 1m30s 🧴🟫🟢",
      "success|  [16] 🌱 Grass · READY 🐛🟫🟢",
      "dim|  [21] 🥕 Carrot · 1m14s 🤝🟨🟡",
      "dim|  [22] 🧅 Onion · 1m27s 🤝🟫🟢",
  };
  h.ctx.ui.view = View::shop;
  EXPECT_EQ(reportOf(h, "stats"), expected);
  // Unlike the inventory, the stats report leaves the current view as it is.
  EXPECT_EQ(h.ctx.ui.view, View::shop);
}

TEST(StatsReport, TopLevelShowsMaxAndAnActiveQuestShowsItsProgress) {
  Harness h;
  h.ctx.state.weather = WeatherState{.id = "rain", .since = h.now, .nextAt = h.now + 300000};
  // At level 35 the xp figure is replaced by MAX, even with 5 xp above the threshold.
  h.ctx.state.farmXp = farmerXpTable()[35] + 5;
  h.ctx.state.credits = 1234;
  h.ctx.state.quest = QuestState{.type = "sell",
                                 .plantId = "carrot",
                                 .need = 5,
                                 .reward = 9,
                                 .xpReward = 4,
                                 .label = "Sell Carrot ×5",
                                 .progress = 2};
  const Rows rows = reportOf(h, "ps");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "system|🌧️ Rain · lv 35 (MAX) · bal 1234$ · rep 0");
  // An active quest shows progress over need, then its label and rewards.
  EXPECT_EQ(rows[1], "dim|quest: 2/5 Sell Carrot ×5 (+9$ · 4xp)");
  EXPECT_EQ(rows[2], "dim|growing 0 · free 24 · harvests 0 · stock kinds: 0");
}

TEST(StatsReport, Polish) {
  LangScope pl(AppLang::pl);
  Harness h;
  craftField(h.ctx.state, h.now);
  h.ctx.state.farmXp = farmerXpTable()[35];
  const Rows rows = reportOf(h, "status");
  // The Polish report has the same 13 rows as the English one, with the translated words in the
  // same places.
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], "system|🌤️ Pogodnie · lv 35 (MAKS) · saldo 28$ · rep 7");
  EXPECT_EQ(rows[1], "dim|zadanie: następne za 1m30s");
  EXPECT_EQ(rows[6], "warning|3. 🐝 Ul — tylko dynamit (ul ginie)");
  EXPECT_EQ(rows[10], "success|  [16] 🌱 Trawa · GOTOWE 🐛🟫🟢");
}

}  // namespace
}  // namespace velmora
