// The terminal screen drawn from a booted game: the garden and each panel at 80 × 24 and
// 120 × 40 (and larger), checked on the lines and cells that carry the game's state; clicks,
// hover hints, keys and the colours a terminal with few of them shows.
#include <gtest/gtest.h>

#include <functional>

#include "booted_game.h"
#include "game/field.h"
#include "tty/colors.h"
#include "tty/frame_writer.h"
#include "tty/glyphs.h"
#include "tty/render.h"
#include "tty/tty_app.h"
#include "views/side_panel.h"

namespace velmora::tty {
namespace {

struct Size {
  int cols, rows;
};

class TtyScreenTest : public ::testing::TestWithParam<Size> {
 protected:
  testing::BootedGame game;
  // The controller's Shift test reads the game's flag; the app holds it during a click.
  TtyApp app{*game.controller, game.shift, GlyphSet::pictures};

  Frame frame() { return app.render(GetParam().cols, GetParam().rows); }

  // The first row whose text holds `needle`, or -1.
  static int rowWith(const Grid& grid, std::string_view needle) {
    for (int y = 0; y < grid.rows(); ++y) {
      if (grid.text(y).find(needle) != std::string::npos) return y;
    }
    return -1;
  }

  // The column where `needle` starts on row y (counted in cells), or -1.
  static int columnOf(const Grid& grid, int y, std::string_view needle) {
    std::string text;
    for (int x = 0; x < grid.cols(); ++x) {
      if (text.ends_with(needle)) return x - textWidth(needle);
      text += grid.at(x, y).text;
    }
    return text.ends_with(needle) ? grid.cols() - textWidth(needle) : -1;
  }

  void click(int x, int y, bool withShift = false) {
    InputEvent e{InputEvent::Kind::mouse};
    e.mouse = {x, y, 0, true, withShift, 0};
    app.handle(e);
  }

  void mouse(MouseEvent m) { app.handle({InputEvent::Kind::mouse, 0, Key::escape, 0, m}); }

  // The pointer moves to column x, row y with no button held.
  void hover(int x, int y) { mouse({x, y, 3, true, false, 0, false, true}); }

  // The play pane of the screen size under test.
  Rect play() {
    return layoutScreen(GetParam().cols, GetParam().rows, extraRowOwned(game.controller->state()))
        .play;
  }

  void type(std::string_view text) {
    for (const char32_t c : fromUtf8(text)) app.handle({InputEvent::Kind::text, c});
    app.handle({InputEvent::Kind::key, 0, Key::enter});
  }
};

TEST_P(TtyScreenTest, TitleTabsPromptAndLogFrameTheGarden) {
  const Frame f = frame();
  const Grid& g = f.grid;
  EXPECT_TRUE(g.text(0).starts_with(" proc-monitor@host:~$ "));
  EXPECT_NE(g.text(0).find("$ · lv1"), std::string::npos);  // the chips follow the title
  EXPECT_NE(g.text(1).find("F1 garden"), std::string::npos);
  EXPECT_NE(g.text(1).find("F5 inv"), std::string::npos);
  EXPECT_EQ(g.text(2).substr(0, 5), "STOCK");
  EXPECT_EQ(g.at(0, 2).style.fg, palette::header);
  const int prompt = g.rows() - 2;
  EXPECT_TRUE(g.text(prompt).starts_with(" pm ~/jobs $ help · plant"));
  EXPECT_EQ(g.text(prompt).find("zoom"), std::string::npos);  // the terminal has no zoom
  // The key row under the prompt names the keys to switch tabs and to quit.
  EXPECT_TRUE(g.text(g.rows() - 1).starts_with(" F1-F5 tabs  F10 quit  Tab complete"))
      << g.text(g.rows() - 1);
  EXPECT_EQ(g.at(1, prompt).style.fg, palette::primary);
  EXPECT_EQ(g.at(4, prompt).style.fg, palette::secondary);
  EXPECT_EQ(g.at(11, prompt).style.fg, palette::warning);
  EXPECT_EQ(f.cursorY, prompt);
  EXPECT_EQ(f.cursorX, 13);
  // The start-up lines sit above the prompt, in their styles' colours.
  const int online = rowWith(g, "proc-monitor online");
  ASSERT_GT(online, 2);
  EXPECT_EQ(g.at(1, online).style.fg, logColor(LogStyle::system));
  EXPECT_EQ(rowWith(g, "STDOUT"), online - 1);
}

TEST_P(TtyScreenTest, GardenCellsShowNumberSignMetaAndBar) {
  GameController& c = *game.controller;
  c.state().slots[3] = PlotSlot{.soilId = c.state().slots[3].soilId};
  c.runCommand("plant grass 4");
  const Grid g = frame().grid;
  // Plot 4 sits in the first row of cells: "4", the grass sign, the time left, a purple bar on
  // the cell's last line.
  const Rect box = plotBox(play(), 3, 3);
  const int x = box.x;
  const int signY = box.y + (box.h - 3) / 2;
  const int last = box.y + box.h - 1;
  EXPECT_EQ(g.at(x, box.y).text, "4");
  EXPECT_NE(g.text(signY).find("🌱", 0), std::string::npos);
  EXPECT_EQ(g.at(x, box.y).style.fg, 0xFF3D444Du);
  EXPECT_EQ(g.at(x, last).text, "━");
  EXPECT_EQ(g.at(x + 6, last).style.fg, blend(0xFF8B949E, g.at(x + 6, last).style.bg, 0.25));
  // A fresh plant has made no progress: the whole bar is the track.
  EXPECT_EQ(g.at(x, last).style.fg, g.at(x + 1, last).style.fg);
  // After its whole growing time the bar is full and green, and the meta line reads "✓".
  game.now += 24 * 3600 * 1000LL;
  const Grid ready = frame().grid;
  EXPECT_EQ(ready.at(x, last).style.fg, 0xFF7EE787u);
  EXPECT_NE(ready.text(signY + 1).find("✓"), std::string::npos);
}

TEST_P(TtyScreenTest, ClickOnAPlotAndOnARailEntryActLikeTheWindow) {
  GameController& c = *game.controller;
  c.state().slots[0] = PlotSlot{.soilId = c.state().slots[0].soilId};
  c.selectSeed(std::nullopt);
  Frame f = frame();
  const int rail = rowWith(f.grid, "Grass");
  ASSERT_GT(rail, 2);
  click(3, rail);
  EXPECT_EQ(c.ui().selectedSeed, std::optional<std::string>("grass"));
  EXPECT_EQ(c.context().log.lines().back().text, "ready to plant: 🌱 Grass");
  f = frame();
  const Rect box = plotBox(play(), 0, 3);
  click(box.x + 2, box.y + 1);
  EXPECT_EQ(c.state().slots[0].type, SlotType::plant);
  EXPECT_EQ(c.state().slots[0].plantId, "grass");
}

TEST_P(TtyScreenTest, TabsSwitchByKeyAndClickAndPanelsListTheirRows) {
  GameController& c = *game.controller;
  app.handle({InputEvent::Kind::view, 0, Key::escape, 1});
  EXPECT_EQ(c.ui().view, View::shop);
  Grid g = frame().grid;
  EXPECT_NE(g.text(2).find("buy"), std::string::npos);
  EXPECT_NE(g.text(2).find("sell"), std::string::npos);
  const int carrot = rowWith(g, "Carrot");
  ASSERT_GT(carrot, 2);
  EXPECT_NE(g.text(carrot).find("8$"), std::string::npos);
  const std::int64_t credits = c.state().credits;
  click(10, carrot);
  EXPECT_EQ(c.state().credits, credits - 8);
  EXPECT_EQ(c.context().log.lines().back().text, "bought 🥕 Carrot (−8$)");
  // The sub-tab and the tab row are clickable too.
  click(columnOf(g, 2, "sell"), 2);
  EXPECT_EQ(c.ui().shopMode, ShopMode::sell);
  g = frame().grid;
  click(columnOf(g, 1, "kitchen"), 1);
  EXPECT_EQ(c.ui().view, View::kitchen);
  g = frame().grid;
  EXPECT_NE(g.text(2).find("cook"), std::string::npos);
  EXPECT_GT(rowWith(g, "🔥 1"), 2);
  click(columnOf(g, 1, "inv"), 1);
  g = frame().grid;
  EXPECT_NE(rowWith(g, "💰"), -1);
  EXPECT_EQ(g.at(columnOf(g, rowWith(g, "💰"), "$") - 1, rowWith(g, "💰")).style.fg, 0xFFF2CC60u);
  app.handle({InputEvent::Kind::view, 0, Key::escape, 2});
  g = frame().grid;
  EXPECT_NE(g.text(2).find("upgrades"), std::string::npos);
}

TEST_P(TtyScreenTest, ShiftClickOnAnInventoryPlantOpensTheSellList) {
  GameController& c = *game.controller;
  c.setView(View::inv);
  const Grid g = frame().grid;
  const int grass = rowWith(g, "Grass");
  ASSERT_GT(grass, 2);
  click(5, grass, true);
  EXPECT_EQ(c.ui().view, View::shop);
  EXPECT_EQ(c.ui().shopMode, ShopMode::sell);
  EXPECT_FALSE(game.shift);  // Shift is held only while the click runs
}

TEST_P(TtyScreenTest, TheLogWrapsAtSpacesStaysPinnedAndScrollsByPage) {
  GameController& c = *game.controller;
  for (int i = 0; i < 60; ++i) c.context().log.log("line " + std::to_string(i), LogStyle::dim);
  Grid g = frame().grid;
  const int lastLogRow = g.rows() - 4;  // above the hint row, the prompt and the key row
  EXPECT_EQ(rowWith(g, "line 59"), lastLogRow);
  app.handle({InputEvent::Kind::key, 0, Key::pageUp});
  g = frame().grid;
  EXPECT_EQ(rowWith(g, "line 59"), -1);
  c.context().log.log("newest", LogStyle::success);
  g = frame().grid;
  EXPECT_EQ(rowWith(g, "newest"), -1);  // scrolled up: a new line leaves the view alone
  for (int i = 0; i < 20; ++i) app.handle({InputEvent::Kind::key, 0, Key::pageDown});
  g = frame().grid;
  EXPECT_EQ(rowWith(g, "newest"), lastLogRow);
  const std::string word(30, 'w');
  std::string longLine;
  for (int i = 0; i < 6; ++i) longLine += word + " ";
  c.context().log.log(longLine, LogStyle::warning);
  g = frame().grid;
  const int last = lastLogRow;
  EXPECT_EQ(g.text(last).find_first_not_of(' '), 1u);
  EXPECT_EQ(g.text(last).substr(1, 30), word);  // whole words, cut at the spaces
  EXPECT_EQ(g.at(1, last).style.fg, palette::warning);
}

TEST_P(TtyScreenTest, PromptEditsRecallsAndCompletes) {
  GameController& c = *game.controller;
  type("inv");
  EXPECT_EQ(c.context().log.lines().front().text, "proc-monitor online");
  app.handle({InputEvent::Kind::key, 0, Key::up});
  EXPECT_EQ(app.prompt().utf8(), "inv");
  app.handle({InputEvent::Kind::key, 0, Key::killToStart});
  for (const char32_t ch : std::u32string(U"pla")) app.handle({InputEvent::Kind::text, ch});
  app.handle({InputEvent::Kind::key, 0, Key::tab});
  EXPECT_EQ(app.prompt().utf8(), c.autocomplete("pla").value_or("pla"));
  const Frame f = frame();
  EXPECT_EQ(f.cursorX, 13 + textWidth(app.prompt().utf8()));
  // Three blanks run nothing and stay at the prompt.
  app.handle({InputEvent::Kind::key, 0, Key::killToStart});
  const std::size_t lines = c.context().log.lines().size();
  type("   ");
  EXPECT_EQ(c.context().log.lines().size(), lines);
  EXPECT_EQ(app.prompt().utf8(), "   ");
}

// Without pictures every emoji becomes its letters in the same columns; letters of any script
// stay unless the locale cannot show them, and then the screen is plain ASCII.
TEST_P(TtyScreenTest, GlyphSetsReplacePicturesAndKeepTheColumns) {
  GameController& c = *game.controller;
  c.runCommand("lang pl");
  c.runCommand("buy carrot");  // "(−8$)" in the log
  const Grid plain = frame().grid;
  const int grass = rowWith(plain, "Trawa");
  ASSERT_GT(grass, 2);
  const int bought = rowWith(plain, "(−8$)");
  ASSERT_GT(bought, 2);
  const struct {
    GlyphSet set;
    std::string tabs;   // the tab row's Polish letters as drawn
    std::string price;  // the purchase's price as drawn
  } cases[] = {{GlyphSet::tags, "ogród", "(−8$)"}, {GlyphSet::ascii, "ogrod", "(-8$)"}};
  for (const auto& k : cases) {
    bool ignored = false;
    TtyApp app2(c, ignored, k.set);
    const Grid letters = app2.render(GetParam().cols, GetParam().rows).grid;
    for (int y = 0; y < letters.rows(); ++y) {
      for (int x = 0; x < letters.cols(); ++x) {
        const Cell& cell = letters.at(x, y);
        if (cell.width == 0) continue;
        EXPECT_FALSE(isPicture({cell.text, cell.width})) << "row " << y << ": " << letters.text(y);
        if (k.set == GlyphSet::ascii) {
          EXPECT_LT(static_cast<unsigned char>(cell.text[0]), 0x80u) << letters.text(y);
        }
      }
    }
    EXPECT_NE(letters.text(1).find(k.tabs), std::string::npos) << letters.text(1);
    EXPECT_NE(letters.text(bought).find(k.price), std::string::npos) << letters.text(bought);
    EXPECT_EQ(columnOf(letters, grass, "Trawa"), columnOf(plain, grass, "Trawa"));
    EXPECT_NE(letters.text(grass).find(pictureTag({"🌱", 2}) + " Trawa"), std::string::npos)
        << letters.text(grass);
    EXPECT_EQ(letters.text(0).find('?'), std::string::npos) << letters.text(0);
  }
}

// A right click or Ctrl+click does what Shift+click does, as terminals keep Shift+click for
// selecting text: a plant in the inventory opens the sell list, a crop there sells all.
TEST_P(TtyScreenTest, RightClickAndCtrlClickStandForShiftClick) {
  GameController& c = *game.controller;
  const struct {
    const char* name;
    MouseEvent press;  // at column 0, row 0: moved onto the row
  } cases[] = {{"right", {0, 0, 2, true, false, 0}},
               {"ctrl", {0, 0, 0, true, false, 0, true}},
               {"shift", {0, 0, 0, true, true, 0}}};
  for (const auto& k : cases) {
    c.state().inventory.stock.set("carrot", 3);
    c.setView(View::inv);
    Grid g = frame().grid;
    MouseEvent m = k.press;
    m.x = 5;
    m.y = rowWith(g, "Carrot");
    ASSERT_GT(m.y, 2) << k.name;
    mouse(m);
    EXPECT_EQ(c.ui().view, View::shop) << k.name;
    EXPECT_EQ(c.ui().shopMode, ShopMode::sell) << k.name;
    g = frame().grid;
    m.y = rowWith(g, "Carrot");
    ASSERT_GT(m.y, 2) << k.name;
    mouse(m);
    EXPECT_EQ(c.state().inventory.stock.get("carrot"), 0) << k.name;
    EXPECT_EQ(c.context().log.lines().back().text.rfind("sold", 0), 0u)
        << k.name << ": " << c.context().log.lines().back().text;
    EXPECT_FALSE(game.shift) << k.name;
  }
  // A middle click does nothing.
  c.state().inventory.stock.set("carrot", 3);
  const Grid g = frame().grid;
  mouse({5, rowWith(g, "Carrot"), 1, true, false, 0});
  EXPECT_EQ(c.state().inventory.stock.get("carrot"), 3);
}

// The pointer resting on a plot, a stock entry or a panel row shows its tooltip on the hint row
// above the prompt; elsewhere the row is blank.
TEST_P(TtyScreenTest, HoverShowsTheTooltipAboveThePrompt) {
  GameController& c = *game.controller;
  const int hintRow = GetParam().rows - 3;
  const Rect box = plotBox(play(), 0, 3);
  hover(box.x + 1, box.y + 1);
  Grid g = frame().grid;
  const std::string tip = plotTip(c.state(), 0, game.now, c.ui().selectedSeed);
  ASSERT_FALSE(tip.empty());
  const std::string firstLine = tip.substr(0, tip.find('\n'));
  EXPECT_NE(g.text(hintRow).find(firstLine), std::string::npos) << g.text(hintRow);
  const int grass = rowWith(g, "Grass");
  ASSERT_GT(grass, 2);
  hover(3, grass);
  g = frame().grid;
  const std::string railTip = stockTip(c.state(), "grass");
  EXPECT_NE(g.text(hintRow).find(railTip.substr(0, railTip.find('\n'))), std::string::npos)
      << g.text(hintRow);
  c.setView(View::shop);
  g = frame().grid;
  hover(10, rowWith(g, "Carrot"));
  g = frame().grid;
  std::string rowTip;
  const std::optional<PanelView> shop = buildPanel(c.state(), c.ui(), game.now);
  ASSERT_TRUE(shop);
  for (const PanelItem& item : shop->items) {
    const auto* row = std::get_if<PanelRow>(&item);
    if (row && row->title.starts_with("Carrot")) rowTip = row->tip;
  }
  ASSERT_FALSE(rowTip.empty());
  EXPECT_NE(g.text(hintRow).find(rowTip.substr(0, rowTip.find('\n'))), std::string::npos)
      << g.text(hintRow);
  hover(2, 1);  // the tab row has no tooltips
  g = frame().grid;
  EXPECT_EQ(g.text(hintRow).find_first_not_of(' '), std::string::npos) << g.text(hintRow);
}

// F10 quits, and so does Ctrl+D at an empty prompt; with text, Ctrl+D deletes forward.
TEST_P(TtyScreenTest, F10AndCtrlDOnAnEmptyPromptQuit) {
  frame();
  EXPECT_EQ(app.handle({InputEvent::Kind::key, 0, Key::quit}), Outcome::quit);
  EXPECT_EQ(app.handle({InputEvent::Kind::key, 0, Key::endOfInput}), Outcome::quit);
  for (const char32_t ch : std::u32string(U"inv")) app.handle({InputEvent::Kind::text, ch});
  app.handle({InputEvent::Kind::key, 0, Key::home});
  EXPECT_EQ(app.handle({InputEvent::Kind::key, 0, Key::endOfInput}), Outcome::none);
  EXPECT_EQ(app.prompt().utf8(), "nv");
}

// The terminal's focus goes, an hour passes, and it comes back: the recap is written. A pointer
// passing over the window meanwhile is not the player coming back; a key after ten quiet minutes
// is.
TEST_P(TtyScreenTest, ARecapAfterTheFocusOrInputComesBackFromALongQuiet) {
  GameController& c = *game.controller;
  c.state().kitchen.burners[0] =
      BurnerJob{.recipeId = "fodder", .startedAt = game.now, .readyAt = game.now + 60'000};
  const auto recaps = [&c] {
    int n = 0;
    for (const LogLine& line : c.context().log.lines())
      n += line.text.starts_with("while you") ? 1 : 0;
    return n;
  };
  app.handle({InputEvent::Kind::key, 0, Key::focusOut});
  game.now += 3'600'000;
  c.tick();
  InputEvent motion{InputEvent::Kind::mouse};
  motion.mouse = {5, 5, 0, false, false, 0, false, true};
  app.handle(motion);
  EXPECT_EQ(recaps(), 0);
  app.handle({InputEvent::Kind::key, 0, Key::focusIn});
  EXPECT_EQ(recaps(), 1);
  c.state().kitchen.burners[1] =
      BurnerJob{.recipeId = "fodder", .startedAt = game.now, .readyAt = game.now + 60'000};
  game.now += 11 * 60'000;
  c.tick();
  app.handle({InputEvent::Kind::text, U'h'});
  EXPECT_EQ(recaps(), 2);
}

// The window's zoom means nothing in a terminal: the command says so and changes nothing.
TEST_P(TtyScreenTest, ZoomSaysItAppliesToTheWindowOnly) {
  GameController& c = *game.controller;
  for (const char* line : {"zoom 150", "zoom"}) {
    type(line);
    EXPECT_EQ(c.context().log.lines().back().text,
              "zoom applies to the window only — the terminal keeps its font");
    EXPECT_EQ(c.context().log.lines().back().style, LogStyle::warning);
  }
  EXPECT_EQ(c.ui().uiScale, 100);
  c.runCommand("lang pl");
  type("zoom 125");
  EXPECT_EQ(c.context().log.lines().back().text,
            "zoom działa tylko w oknie — terminal zachowuje swoją czcionkę");
}

// The sub-tab bar stays at the top of the panel while the list under it scrolls.
TEST_P(TtyScreenTest, SubtabBarStaysPinnedWhileTheListScrolls) {
  GameController& c = *game.controller;
  c.setView(View::shop);
  const Grid before = frame().grid;
  const Rect pane = play();
  ASSERT_NE(before.text(pane.y).find("sell"), std::string::npos);
  mouse({10, pane.y + 2, 0, true, false, 1});
  mouse({10, pane.y + 2, 0, true, false, 1});
  const Grid after = frame().grid;
  EXPECT_EQ(after.text(pane.y), before.text(pane.y));
  EXPECT_NE(after.text(pane.y + 1), before.text(pane.y + 1));  // the list moved under it
  click(columnOf(after, pane.y, "sell"), pane.y);
  EXPECT_EQ(c.ui().shopMode, ShopMode::sell);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TtyScreenTest, ::testing::Values(Size{80, 24}, Size{120, 40}),
                         [](const auto& info) {
                           return std::to_string(info.param.cols) + "x" +
                                  std::to_string(info.param.rows);
                         });

TEST(TtyScreen, ASmallTerminalShowsTheSizeItNeedsWrapped) {
  testing::BootedGame game;
  bool shift = false;
  TtyApp app(*game.controller, shift, GlyphSet::pictures);
  for (const Size size : {Size{79, 24}, Size{80, 23}}) {
    const Frame f = app.render(size.cols, size.rows);
    EXPECT_TRUE(f.grid.text(0).starts_with("velmora-tty needs a terminal of at least 80 × 24"))
        << f.grid.text(0);
    EXPECT_EQ(f.cursorX, -1);
    for (int y = 1; y < f.grid.rows(); ++y)
      EXPECT_EQ(f.grid.text(y).find_first_not_of(' '), std::string::npos);
  }
  // A narrow terminal gets the whole message over several rows, cut at spaces.
  const Frame f = app.render(40, 10);
  std::string joined;
  int used = 0;
  for (int y = 0; y < f.grid.rows(); ++y) {
    const std::string row = f.grid.text(y);
    const std::size_t end = row.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    ++used;
    joined += (joined.empty() ? "" : " ") + row.substr(0, end + 1);
  }
  EXPECT_EQ(joined, "velmora-tty needs a terminal of at least 80 × 24; this one is 40 × 10");
  EXPECT_EQ(used, 2);
}

// A large terminal gives the plots the room: the rail keeps a sensible width, the cells grow
// wider and taller, and the grid fills the play pane.
TEST(TtyScreen, LargeTerminalsGrowThePlotsNotTheRail) {
  const struct { int cols, rows; } sizes[] = {{80, 24}, {120, 40}, {200, 60}};
  int lastWidth = 0;
  for (const auto& size : sizes) {
    const Rect pane = layoutScreen(size.cols, size.rows, false).play;
    const int rail = railWidth(pane.w);
    EXPECT_GE(rail, 16) << size.cols;
    EXPECT_LE(rail, 32) << size.cols;
    const Rect first = plotBox(pane, 0, 3);
    const Rect last = plotBox(pane, 23, 3);
    EXPECT_GE(first.x, rail) << size.cols;
    EXPECT_EQ(last.x + last.w, pane.x + pane.w) << size.cols;
    EXPECT_GE(first.w, lastWidth) << size.cols;
    lastWidth = first.w;
    // At most one cell's height is left under the grid.
    EXPECT_LE(last.y + last.h, pane.y + pane.h) << size.cols;
    EXPECT_LT(pane.y + pane.h - (last.y + last.h), first.h) << size.cols;
  }
  const Rect big = plotBox(layoutScreen(200, 60, false).play, 0, 3);
  EXPECT_GE(big.w, 16);
  EXPECT_GE(big.h, 6);
}

TEST(TtyScreen, OnlyChangedRowsAreSent) {
  testing::BootedGame game;
  bool shift = false;
  TtyApp app(*game.controller, shift, GlyphSet::pictures);
  const TermCaps caps = TermCaps::load("xterm-256color", "");
  const Grid first = app.render(80, 24).grid;
  const std::string all = frameUpdate(nullptr, first, caps);
  for (int y = 0; y < 24; ++y) EXPECT_NE(all.find(caps.moveTo(0, y)), std::string::npos);
  EXPECT_EQ(frameUpdate(&first, app.render(80, 24).grid, caps), "");
  game.controller->context().log.log("one more", LogStyle::dim);
  const std::string update = frameUpdate(&first, app.render(80, 24).grid, caps);
  EXPECT_NE(update.find("one more"), std::string::npos);
  EXPECT_EQ(update.find(caps.moveTo(0, 0)), std::string::npos);  // the title did not change
  EXPECT_EQ(update.find(caps.moveTo(0, 1)), std::string::npos);
}

// A busy game for the colour checks: obstacles stacked in the first column, plants growing and
// ready, stock, burners in every state and customers at the counter.
class TtyColoursTest : public ::testing::Test {
 protected:
  testing::BootedGame game;
  bool shift = false;
  TtyApp app{*game.controller, shift, GlyphSet::pictures};

  void SetUp() override {
    GameState& s = game.controller->state();
    const auto obstacle = [&](int index, const char* id) {
      s.slots[static_cast<std::size_t>(index)] = PlotSlot::obstacle(
          s.slots[static_cast<std::size_t>(index)].soilId, "fresh", game.now, id);
    };
    obstacle(0, "stone");
    obstacle(8, "stump");
    obstacle(16, "rubble");
    obstacle(1, "weed");
    obstacle(9, "beehive");
    s.slots[3] = PlotSlot{.soilId = s.slots[3].soilId};
    s.slots[4] = PlotSlot{.soilId = s.slots[4].soilId};
    game.controller->runCommand("plant grass 4");
    game.now += 24 * 3600 * 1000LL;
    game.controller->runCommand("plant grass 5");
    s.inventory.stock.set("carrot", 4);
    s.inventory.pantry.set("fodder", 2);
    const auto job = [&](std::int64_t readyIn, std::optional<bool> succeeded) {
      return BurnerJob{.recipeId = "fodder",
                       .startedAt = game.now - 10'000,
                       .readyAt = game.now + readyIn,
                       .succeeded = succeeded};
    };
    s.kitchen.burners = {std::nullopt, job(30'000, std::nullopt), job(-5'000, true),
                         job(-5'000, false)};
    const auto customer = [&](const char* recipe, std::int64_t leavesIn) {
      return Customer{.face = "🧑",
                      .name = "Wren",
                      .recipeId = recipe,
                      .qty = 1,
                      .pay = 12,
                      .arrivedAt = game.now - 10'000,
                      .leavesAt = game.now + leavesIn};
    };
    s.kitchen.counter.customers = {customer("fodder", 90'000), customer("clover_tea", 1'000),
                                   customer("clover_tea", 90'000)};
  }

  // Every screen the renderer draws: the garden and each panel with each sub-tab.
  std::vector<Grid> screens(int cols, int rows) {
    GameController& c = *game.controller;
    std::vector<Grid> out;
    const auto add = [&](auto&& show) {
      show();
      out.push_back(app.render(cols, rows).grid);
    };
    add([&] { c.setView(View::garden); });
    add([&] { c.setView(View::inv); });
    for (const ShopMode mode : {ShopMode::buy, ShopMode::sell}) {
      add([&] {
        c.setView(View::shop);
        c.setShopMode(mode);
      });
    }
    for (const ToolsMode mode : {ToolsMode::buy, ToolsMode::sell, ToolsMode::upgrades}) {
      add([&] {
        c.setView(View::tools);
        c.setToolsMode(mode);
      });
    }
    for (const KitchenMode mode : {KitchenMode::cook, KitchenMode::counter}) {
      add([&] {
        c.setView(View::kitchen);
        c.setKitchenMode(mode);
      });
    }
    return out;
  }

  static IndexedColors mapped(const Cell& cell, ColorDepth depth) {
    return indexedColors(cell.style.fg, cell.style.bg, depth);
  }
};

// On 8, 16 and 256 colours every glyph on every screen is drawn in a colour other than its
// cell's background.
TEST_F(TtyColoursTest, ReducedColoursNeverHideAGlyph) {
  for (const ColorDepth depth : {ColorDepth::ansi8, ColorDepth::ansi16, ColorDepth::xterm256}) {
    for (const Size size : {Size{80, 24}, Size{120, 40}}) {
      for (const Grid& grid : screens(size.cols, size.rows)) {
        for (int y = 0; y < grid.rows(); ++y) {
          for (int x = 0; x < grid.cols(); ++x) {
            const Cell& cell = grid.at(x, y);
            if (cell.width == 0 || cell.text == " ") continue;
            const IndexedColors c = mapped(cell, depth);
            EXPECT_NE(c.fg, c.bg) << "depth " << static_cast<int>(depth) << " at " << x << "," << y
                                  << ": " << grid.text(y);
          }
        }
      }
    }
  }
}

// On 8 colours an obstacle's number and price read on its cell, and two obstacles stacked in a
// column stay two cells: some line between them shows the pane, not one block of colour.
TEST_F(TtyColoursTest, ObstaclesStayReadableAndApartOnEightColours) {
  for (const ColorDepth depth : {ColorDepth::ansi8, ColorDepth::ansi16}) {
    const Rect pane = layoutScreen(80, 24, false).play;
    const Grid grid = screens(80, 24).front();
    const Rect top = plotBox(pane, 0, 3);
    const Rect below = plotBox(pane, 8, 3);
    const int paneBg = mapped(grid.at(top.x + top.w, top.y), depth).bg;  // between two cells
    for (const Rect& box : {top, below}) {
      const IndexedColors number = mapped(grid.at(box.x, box.y), depth);
      EXPECT_NE(number.fg, number.bg);
      EXPECT_NE(number.fg, 0);
      const int price = box.y + 1;
      for (int x = box.x; x < box.x + box.w; ++x) {
        if (grid.at(x, price).text == " ") continue;
        const IndexedColors c = mapped(grid.at(x, price), depth);
        EXPECT_NE(c.fg, c.bg) << grid.text(price);
        EXPECT_NE(c.fg, 0) << grid.text(price);
      }
    }
    EXPECT_NE(grid.text(top.y + 1).find("28$"), std::string::npos);
    EXPECT_NE(grid.text(below.y + 1).find("48$"), std::string::npos);
    bool apart = false;
    for (int y = top.y + 1; y < below.y && !apart; ++y) {
      bool paneLine = true;
      for (int x = top.x; x < top.x + top.w; ++x) {
        paneLine =
            paneLine && grid.at(x, y).text == " " && mapped(grid.at(x, y), depth).bg == paneBg;
      }
      apart = paneLine;
    }
    EXPECT_TRUE(apart) << "the stacked obstacles run together";
  }
}

// The token table keeps every text colour readable on the game's dark surfaces, and a pair that
// would still collide is pulled apart.
TEST(TtyColors, TextTokensReadOnTheDarkSurfacesAndNoPairCollides) {
  const std::uint32_t texts[] = {
      palette::primary, palette::secondary, palette::error, palette::warning, palette::body,
      palette::bright,  palette::ink,       palette::dim,   palette::faint,   palette::header,
      palette::white,   palette::growing,   palette::tired, palette::gold,    palette::bronze};
  const std::uint32_t surfaces[] = {palette::background, kPane, palette::obstacleTop,
                                    blend(palette::wood, palette::obstacleTop, 0.3)};
  for (const ColorDepth depth : {ColorDepth::ansi8, ColorDepth::ansi16}) {
    for (const std::uint32_t surface : surfaces) {
      for (const std::uint32_t text : texts) {
        const IndexedColors c = indexedColors(text, surface, depth);
        EXPECT_EQ(c.bg, 0) << std::hex << surface;
        EXPECT_NE(c.fg, 0) << std::hex << text;
      }
    }
  }
  EXPECT_EQ(indexedColors(palette::warning, palette::background, ColorDepth::ansi8).fg, 3);
  EXPECT_EQ(indexedColors(palette::gold, palette::background, ColorDepth::ansi16).fg, 11);
  EXPECT_TRUE(indexedColors(palette::bright, palette::background, ColorDepth::ansi8).bold);
  for (const ColorDepth depth : {ColorDepth::ansi8, ColorDepth::ansi16, ColorDepth::xterm256}) {
    for (const std::uint32_t c :
         {palette::warning, palette::body, palette::background, palette::white, 0xFF123456u}) {
      const IndexedColors same = indexedColors(c, c, depth);
      EXPECT_NE(same.fg, same.bg) << std::hex << c;
    }
  }
  EXPECT_EQ(readableOn(palette::white, palette::white), 0xFF000000u);
  EXPECT_EQ(readableOn(palette::gold, palette::background), palette::gold);
}

// Bars take their colours from the model: a card's patience and a burner's progress are drawn
// in the colours the view gives, whatever they are.
TEST(TtyScreen, BarsAreDrawnInTheModelsColours) {
  constexpr std::uint32_t kTeal = 0xFF11AA99;
  constexpr std::uint32_t kPlum = 0xFF883366;
  CustomerCard card{.name = "Wren", .order = "Tea", .pay = "+3$", .status = "wait"};
  card.patience = 1.0;
  card.patienceColors = {{0, kTeal}, {1, kPlum}};
  BurnerRow burner{.state = BurnerState::cooking, .dish = "🍵 Tea", .status = "9s"};
  burner.bar = 1.0;
  burner.barColors = {{0, kPlum}};
  const PanelView view{View::kitchen, "cook", {CounterStage{"", {card}}, burner}};
  Grid grid(60, 4);
  std::vector<Hit> hits;
  drawPanel(grid, {0, 0, 60, 4}, view, 0, hits);
  const auto barColours = [&](int y) {
    std::vector<std::uint32_t> out;
    for (int x = 0; x < grid.cols(); ++x) {
      if (grid.at(x, y).text == "━") out.push_back(grid.at(x, y).style.fg);
    }
    return out;
  };
  const std::vector<std::uint32_t> patience = barColours(0);
  ASSERT_FALSE(patience.empty());
  EXPECT_EQ(patience.front(), kTeal);
  EXPECT_EQ(patience.back(), kPlum);
  const std::vector<std::uint32_t> progress = barColours(1);
  ASSERT_FALSE(progress.empty());
  for (std::uint32_t colour : progress) EXPECT_EQ(colour, kPlum);
}

}  // namespace
}  // namespace velmora::tty
