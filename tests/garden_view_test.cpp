/*
 * Tests the garden view built from game state: the stock rail beside the field, one cell per plot
 * with its sign, meta text, progress bar and decoration, and the tooltip and spoken text for each
 * plot. Plots are made at fixed offsets from kNow, so growth percentages and times left are exact.
 * One test drives a seed tap through a booted GameController with an in-memory store, a shared
 * clock and a seeded generator. Another builds the view without tooltips, fills each one in from
 * plotTip and stockTip, and requires the result to equal the full view.
 */
#include "views/garden_view.h"

#include <gtest/gtest.h>

#include "game/grow.h"
#include "game/soil.h"
#include "l10n/l10n.h"
#include "state/game_controller.h"
#include "state/memory_persist_store.h"
#include "state/taps.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::plainGame;

// Fixed clock in milliseconds shared by every test.
constexpr std::int64_t kNow = 1'700'000'000'000;
constexpr std::int64_t kMinute = 60'000;

// Unlike the action tests, these plants sit on fresh loam, so mood never changes growth or tips
// here.
PlotSlot planted(std::string plantId, std::int64_t plantedAt) {
  return PlotSlot::plant({.moodAt = plantedAt,
                          .moodId = "fresh",
                          .plantId = std::move(plantId),
                          .plantedAt = plantedAt,
                          .soilId = "loam"});
}

PlotSlot obstacle(std::string id) { return PlotSlot::obstacle("loam", "fresh", kNow, id); }

// Splits on newlines, keeping empty pieces: text with no newline yields one element, and a
// trailing newline yields an empty last one.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    out.push_back(text.substr(start, end - start));
  }
  out.push_back(text.substr(start));
  return out;
}

TEST(GardenRail, EmptyStockShowsTheHeaderAndTheHint) {
  const GardenView view = buildGardenView(plainGame(kNow), std::nullopt, kNow);
  EXPECT_EQ(view.rail.header, "STOCK");
  EXPECT_EQ(view.rail.hint, "buy plants in shop");
  EXPECT_TRUE(view.rail.entries.empty());
  // A plain game has 24 plots, one cell each.
  EXPECT_EQ(view.cells.size(), 24u);
}

TEST(GardenRail, PlantsInCatalogueOrderThenTheHive) {
  GameState state = plainGame(kNow);
  state.inventory.stock.set("carrot", 3);
  // A zero count is hidden, not shown as empty.
  state.inventory.stock.set("grass", 0);  // nothing held: not shown
  state.inventory.stock.set("clover", 2);
  state.inventory.items.set("beehive", 1);
  const StockRail rail = buildGardenView(state, "carrot", kNow).rail;
  EXPECT_FALSE(rail.hint);
  ASSERT_EQ(rail.entries.size(), 3u);
  // Clover comes before carrot although carrot was stored first; the rail follows catalogue order,
  // with held items such as the hive after all plants.
  EXPECT_EQ(rail.entries[0].id, "clover");
  EXPECT_EQ(rail.entries[1].id, "carrot");
  EXPECT_EQ(rail.entries[2].id, "beehive");
  EXPECT_TRUE(rail.entries[1].selected);
  EXPECT_FALSE(rail.entries[0].selected);
  EXPECT_EQ(
      rail.entries[1].tip,
      "🥕 Carrot · stock ×3\nbuy 8$ · sell 2$ · harvest returns several · keep some to "
      "replant\nclick to lock for planting · click again to clear");
  EXPECT_EQ(lines(rail.entries[2].tip).front(), "🐝 Hive · stock ×1");
  EXPECT_EQ(lines(rail.entries[2].tip).back(), "click to lock for placing · click again to clear");
  // A rail tap carries the seed kind and the id; the index is unused and left 0.
  EXPECT_EQ(rail.entries[2].tap, (Tap{TapKind::seed, 0, "beehive", {}, {}}));
}

TEST(GardenRail, TheLineOfASeedTap) {
  GameState state = plainGame(kNow);
  state.inventory.stock.set("carrot", 2);
  struct Case {
    std::string id;
    std::optional<std::string> before;
    std::string line;
  };
  // Tapping the seed already selected clears it; tapping another replaces the old one; a seed with
  // no stock gives an empty line and is not selected.
  const Case cases[] = {
      {"carrot", std::nullopt, "ready to plant: 🥕 Carrot"},
      {"carrot", "carrot", "no seed selected — tap garden to harvest / water"},
      {"carrot", "onion", "ready to plant: 🥕 Carrot"},
      {"beehive", std::nullopt, "ready to place: 🐝 Hive"},
      {"onion", std::nullopt, "🧅 empty — shop buy onion"},  // stock ran out meanwhile
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(seedTapLine(state, c.id, c.before), c.line);
  }
}

// The rail's tap through the controller: select, log dim, select again to clear.
TEST(GardenRail, TappingTwiceClearsTheSelection) {
  std::int64_t now = kNow;
  ControllerDeps deps;
  // The store and the clock both read the same `now` by reference.
  deps.store = std::make_unique<MemoryPersistStore>([&] { return now; });
  deps.clock = [&] { return now; };
  deps.random = std::make_unique<SeededRandom>(1);
  auto controller = GameController::boot(std::move(deps));
  controller->state().inventory.stock.set("carrot", 2);
  int notified = 0;
  controller->addListener([&] { ++notified; });
  const Tap tap{TapKind::seed, 0, "carrot", {}, {}};
  runTap(*controller, tap);
  EXPECT_EQ(controller->ui().selectedSeed, "carrot");
  EXPECT_EQ(controller->context().log.lines().back().text, "ready to plant: 🥕 Carrot");
  EXPECT_EQ(controller->context().log.lines().back().style, LogStyle::dim);
  runTap(*controller, tap);
  EXPECT_FALSE(controller->ui().selectedSeed);
  EXPECT_EQ(controller->context().log.lines().back().text,
            "no seed selected — tap garden to harvest / water");
  // Each tap notifies listeners once.
  EXPECT_EQ(notified, 2);
}

TEST(PlotTip, EmptyPlotFollowsTheSelection) {
  GameState state = plainGame(kNow);
  state.inventory.stock.set("carrot", 3);
  state.inventory.items.set("beehive", 2);
  // The first five lines describe the plot itself and do not depend on the selection.
  const std::vector<std::string> head = {"slot 1", "empty plot", "🟫 Loam · 🟢 Fresh",
                                         "ordinary, dependable soil",
                                         "mood: ready for a healthy crop"};
  struct Case {
    std::optional<std::string> selected;
    std::vector<std::string> tail;
  };
  const Case cases[] = {
      {std::nullopt, {"no plant selected — pick one in stock"}},
      {"mystery", {"no plant selected — pick one in stock"}},
      {"carrot",
       {"plant: 🥕 Carrot (stock ×3)",
        "buy 8$ · sell 2$ · harvest returns several · keep some to replant",
        "click to plant (−1 stock · soil gets more tired)"}},
      {"beehive", {"hive: 🐝 Hive (×2)", "click to place the hive (−1 from tools)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected.value_or("none"));
    std::vector<std::string> got = lines(plotTip(state, 0, kNow, c.selected));
    ASSERT_GE(got.size(), head.size() + c.tail.size());
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 5), head);
    // The hive adds a blurb line before its click line; it is dropped so only the fixed lines are
    // compared.
    if (c.selected == "beehive") got.erase(got.end() - 2);  // the hive's blurb
    EXPECT_EQ(std::vector<std::string>(got.begin() + 5, got.end()), c.tail);
  }
}

TEST(PlotTip, Obstacles) {
  GameState state = plainGame(kNow);
  state.slots[0] = obstacle("stump");
  state.slots[1] = obstacle("no-such-obstacle");
  state.slots[2] = obstacle("beehive");
  // Without dynamite the stump offers digging only.
  EXPECT_EQ(lines(plotTip(state, 0, kNow, std::nullopt)),
            (std::vector<std::string>{"slot 1", "🪵 Tree Stump", "dig cost: 48$",
                                      "underneath: 🟫 Loam · 🟢 Fresh",
                                      "click → confirm · click again to clear"}));
  state.inventory.items.set("dynamite", 2);
  // An unknown obstacle id is shown as a stone at 28$, and the blast line appears once dynamite is
  // held.
  EXPECT_EQ(
      lines(plotTip(state, 1, kNow, std::nullopt)),
      (std::vector<std::string>{
          "slot 2", "🪨 Stone", "dig cost: 28$", "underneath: 🟫 Loam · 🟢 Fresh",
          "or blast (💣 ×2) — soil surprises possible", "click → confirm · click again to clear"}));
  EXPECT_EQ(
      lines(plotTip(state, 2, kNow, std::nullopt)),
      (std::vector<std::string>{"slot 3", "🐝 Hive", "cannot dig — only dynamite (the hive is lost)",
                                "buzzes 8 neighbors · −0% grow time · −0% pests",
                                "underneath: 🟫 Loam · 🟢 Fresh",
                                "click → confirm blast · the hive is lost"}));
}

TEST(PlotTip, PlantsByPestsAndProgress) {
  GameState state = plainGame(kNow);
  // 45% and 48s left imply about 88 s in total, 40 of them gone, so the onion below shortened the
  // carrot's 100 s.
  state.slots[0] = planted("carrot", kNow - 40'000);  // 40 s gone; the companion shortens the 100 s
  state.slots[8] = planted("onion", kNow);            // a companion below plot 1
  state.slots[1] = planted("carrot", kNow - 10 * kMinute);
  state.slots[1].fert = true;
  state.slots[1].waters = 3;
  state.slots[2] = planted("carrot", kNow);
  state.slots[2].pest = true;
  state.slots[3] = planted("carrot", kNow);
  state.slots[3].pest = true;
  state.slots[3].shooUntil = kNow + 5 * kMinute;
  state.slots[4] = planted("carrot", kNow);
  state.slots[4].pest = true;
  // The expired shoo makes the pest irrelevant, so the tip shows growth and water only.
  state.slots[4].shooUntil = kNow - 1;  // the shoo is over: read as pest-free
  state.slots[5] = planted("mystery", kNow);
  const std::string head =
      "🥕 Carrot\n🟫 Loam · 🟢 Fresh\nbuy 8$ · sell 2$ · harvest returns several · keep "
      "some "
      "to "
      "replant\n";
  EXPECT_EQ(
      plotTip(state, 0, kNow, std::nullopt),
      "slot 1\n" + head + "growing 45% · 48s left\nclick to water\nwater 0/4 · companion 🤝");
  EXPECT_EQ(
      plotTip(state, 1, kNow, std::nullopt),
      "slot 2\n" + head + "READY · harvest to stock\nclick to harvest\nwater 3/4 · fertilizer ✦");
  EXPECT_EQ(plotTip(state, 2, kNow, std::nullopt),
            "slot 3\n" + head +
                "🐛 pest — spray or shoo before harvest\nclick to spray (if you have 🧪)\n"
                "or shoo [slot] — free, 20 min, harvest −1");
  EXPECT_EQ(
      plotTip(state, 3, kNow, std::nullopt),
      "slot 4\n" + head + "🐛 pest — spray or shoo before harvest\n✋ shooing by hand · 5m left");
  const std::vector<std::string> over = lines(plotTip(state, 4, kNow, std::nullopt));
  EXPECT_EQ(over[4].substr(0, 10), "growing 0%");
  EXPECT_EQ(over.back(), "water 0/4");
  // An unknown plant id collapses the tip to its number and a single line.
  EXPECT_EQ(plotTip(state, 5, kNow, std::nullopt), "slot 6\nunknown plant");
  // An index past the field gives an empty tip instead of failing.
  EXPECT_EQ(plotTip(state, 99, kNow, std::nullopt), "");
}

// What a screen reader says for a plot: its number, then what its cell shows, in each language.
TEST(PlotSpokenName, NumberThenWhatTheCellShows) {
  GameState state = plainGame(kNow);
  state.slots[0] = obstacle("stump");
  state.slots[1] = obstacle("beehive");
  // 40 s of a 100 s carrot: 40 % with 60 s, shown as 1m.
  state.slots[3] = planted("carrot", kNow - 40'000);
  state.slots[4] = planted("carrot", kNow - 10 * kMinute);
  state.slots[5] = planted("carrot", kNow);
  state.slots[5].pest = true;
  state.slots[6] = planted("carrot", kNow);
  state.slots[6].pest = true;
  state.slots[6].shooUntil = kNow + 5 * kMinute;
  struct Case {
    int index;
    std::string en;
    std::string pl;
  };
  const Case cases[] = {
      {0, "1 · Tree Stump · dig 48$", "1 · Pniak · kopanie 48$"},
      {1, "2 · Hive · blast only", "2 · Ul · tylko wysadzić"},
      {2, "3 · empty · Loam · Fresh", "3 · puste · Ziemia ogrodowa · Świeża"},
      {3, "4 · Carrot · 40 % · 1m left", "4 · Marchew · 40 % · zostało 1m"},
      {4, "5 · Carrot · ready", "5 · Marchew · gotowe"},
      // Pests slow a plant down: its time left is the longer one the rules give it.
      {5, "6 · Carrot · 0 % · 3m left · pests", "6 · Marchew · 0 % · zostało 3m · szkodniki"},
      {6, "7 · Carrot · 0 % · 3m left · pests · shooing, 5m left",
       "7 · Marchew · 0 % · zostało 3m · szkodniki · przepędzanie, zostało 5m"},
  };
  for (AppLang lang : {AppLang::en, AppLang::pl}) {
    L10n::setLangSilently(lang);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.index);
      EXPECT_EQ(plotSpokenName(state, c.index, kNow), lang == AppLang::en ? c.en : c.pl);
    }
  }
  // The language is put back so later tests read English text.
  L10n::setLangSilently(AppLang::en);
  // Indices outside the field, above or below, give empty text.
  EXPECT_EQ(plotSpokenName(state, 24, kNow), "");
  EXPECT_EQ(plotSpokenName(state, -1, kNow), "");
}

TEST(GardenCells, SignMetaBarAndLookByPlotKind) {
  GameState state = plainGame(kNow);
  state.slots[0] = planted("carrot", kNow - 40'000);
  state.slots[9] = planted("onion", kNow);  // a companion below plot 2
  state.slots[1] = planted("carrot", kNow - 40'000);
  state.slots[1].fert = true;
  state.slots[1] = planted("carrot", kNow - 10 * kMinute);
  state.slots[2] = planted("carrot", kNow);
  state.slots[2].pest = true;
  state.slots[3] = planted("carrot", kNow);
  state.slots[3].pest = true;
  state.slots[3].shooUntil = kNow + 5 * kMinute;
  state.slots[4] = planted("carrot", kNow - 10 * kMinute);
  state.slots[4].pest = true;
  state.slots[4].shooUntil = kNow - 1;
  state.slots[5] = planted("mystery", kNow);
  state.slots[6] = obstacle("stump");
  state.slots[7] = obstacle("beehive");
  state.slots[16].soilId = "sand";
  state.slots[16].moodId = "blessed";
  state.slots[10] = planted("carrot", kNow - 40'000);
  state.slots[10].fert = true;
  struct Case {
    int index;
    CellState state;
    std::string sign;
    std::string meta;
    std::optional<double> bar;
    std::uint32_t border;
    bool hand;
  };
  // The border every growing plot on loam shares; ready, pest and obstacle cells each use their
  // own border.
  constexpr std::uint32_t loam = 0x386E7882;
  const Case cases[] = {
      {0, CellState::growing, "🥕", "1m", 0.4, loam, false},
      {1, CellState::ready, "🥕", "✓", 1.0, 0xFF7EE787, false},
      {2, CellState::pests, "🐛", "spray", 0.0, 0xFFFF7B72, false},
      {3, CellState::shooing, "🐛", "5m", 0.0, 0xFFFF7B72, true},
      {4, CellState::ready, "🥕", "✓", 1.0, 0xFF7EE787, false},  // the shoo is over
      {5, CellState::growing, "?", "0s", 0.0, loam, false},
      {6, CellState::obstacle, "🪵", "48$", std::nullopt, 0xFFA3713F, false},
      {7, CellState::obstacle, "🐝", "💣", std::nullopt, 0xFFA3713F, false},
      {16, CellState::empty, "·", "✨", std::nullopt, 0x57D2B45A, false},
  };
  const GardenView view = buildGardenView(state, std::nullopt, kNow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index + 1);
    const GardenCell& cell = view.cells[c.index];
    EXPECT_EQ(cell.state, c.state);
    EXPECT_EQ(cell.sign, c.sign);
    EXPECT_EQ(cell.meta, c.meta);
    ASSERT_EQ(cell.bar.has_value(), c.bar.has_value());
    if (c.bar) {
      EXPECT_NEAR(*cell.bar, *c.bar, 1e-9);
    }
    EXPECT_EQ(cell.decor.border, c.border);
    EXPECT_EQ(cell.shooHand, c.hand);
    EXPECT_EQ(cell.tap, (Tap{TapKind::plot, c.index, "", {}, {}}));
  }
  EXPECT_EQ(view.cells[2].decor.top, 0xFF1A1210u);
  EXPECT_EQ(view.cells[16].soilEmoji, "🟨");
  EXPECT_EQ(view.cells[16].decor.glow, CellGlow::blessed);
  // ✦ takes 3 bytes and 🤝 4 in UTF-8, so the last 7 bytes hold the fertiliser and companion marks,
  // the onion at index 9 sitting beside index 10.
  EXPECT_EQ(view.cells[10].meta.substr(view.cells[10].meta.size() - 7), "✦🤝");
  EXPECT_EQ(view.cells[6].numberColor, 0xFF8B6914u);
  EXPECT_TRUE(view.cells[6].decor.diagonal);
}

// The window builds the view each second without tooltips and asks for the one under the
// pointer: what it asks for must be what the full view carries, and nothing else may differ.
TEST(GardenView, TooltipsAskedForAreTheOnesTheViewCarries) {
  GameState state = plainGame(kNow);
  state.slots[0] = planted("carrot", kNow - 40'000);
  state.slots[1] = planted("carrot", kNow - 10 * kMinute);
  state.slots[2] = planted("carrot", kNow);
  state.slots[2].pest = true;
  state.slots[3] = obstacle("beehive");
  state.slots[4] = obstacle("stump");
  state.inventory.stock.set("carrot", 3);
  state.inventory.items.set("beehive", 1);
  for (const std::optional<std::string>& selected :
       {std::optional<std::string>(), std::optional<std::string>("carrot"),
        std::optional<std::string>("beehive")}) {
    const GardenView full = buildGardenView(state, selected, kNow);
    GardenView bare = buildGardenView(state, selected, kNow, Tooltips::omitted);
    ASSERT_EQ(bare.cells.size(), full.cells.size());
    // The rail holds the carrot and the hive.
    ASSERT_EQ(bare.rail.entries.size(), 2u);
    for (GardenCell& cell : bare.cells) {
      EXPECT_TRUE(cell.tip.empty());
      // Each empty tip is filled in the way the window asks for the one under the pointer.
      cell.tip = plotTip(state, cell.index, kNow, selected);
      EXPECT_FALSE(cell.tip.empty());
    }
    for (RailEntry& entry : bare.rail.entries) {
      EXPECT_TRUE(entry.tip.empty());
      entry.tip = stockTip(state, entry.id);
    }
    // After filling, nothing else may differ, cells and rail alike.
    EXPECT_EQ(bare, full);
  }
  EXPECT_EQ(stockTip(state, "no-such-plant"), "");
  EXPECT_EQ(plotTip(state, 99, kNow, std::nullopt), "");
}

TEST(GardenCells, TheExtraRowAddsAFourthRow) {
  GameState state = plainGame(kNow);
  // The default 24-plot field has three rows.
  EXPECT_EQ(buildGardenView(state, std::nullopt, kNow).rows, 3);
  state.upgrades.set("fieldrow", 1);
  // The test grows the slot list itself; the upgrade alone sets the row count, and the view shows
  // every slot.
  state.slots.resize(32);
  const GardenView view = buildGardenView(state, std::nullopt, kNow);
  EXPECT_EQ(view.rows, 4);
  EXPECT_TRUE(view.extraRow);
  EXPECT_EQ(view.cells.size(), 32u);
}

// An empty plot's pip by its mood: colour and opacity, and a half-unit ring for the blessed.
TEST(GardenCells, MoodPipByMood) {
  struct Case {
    const char* mood;
    std::uint32_t color;
    double opacity;
    std::uint32_t ring;
  };
  const Case cases[] = {{"fresh", 0xFF7EE787, 0.55, 0},
                        {"tired", 0xFFE3B341, 0.8, 0},
                        {"exhausted", 0xFFFF7B72, 0.88, 0},
                        {"blessed", 0xFFF2CC60, 1.0, 0xFFF2CC60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mood);
    GameState state = plainGame(kNow);
    state.slots[0] = makeEmptyPlot("loam", c.mood, kNow);
    const GardenCell cell = buildGardenView(state, std::nullopt, kNow).cells[0];
    EXPECT_EQ(cell.moodLook.color, c.color);
    EXPECT_DOUBLE_EQ(cell.moodLook.opacity, c.opacity);
    EXPECT_EQ(cell.moodLook.ring, c.ring);
    // The ring is drawn only for the blessed mood, at half opacity and half a unit wide; every
    // other mood has none.
    EXPECT_DOUBLE_EQ(cell.moodLook.ringOpacity, c.ring ? 0.5 : 0.0);
    EXPECT_DOUBLE_EQ(cell.moodLook.ringWidth, c.ring ? 0.5 : 0.0);
  }
}

}  // namespace
}  // namespace velmora
