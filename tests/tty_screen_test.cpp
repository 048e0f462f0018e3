// The terminal screen drawn from a booted game: the garden and each panel at 80 × 24 and
// 120 × 40, checked on the lines and cells that carry the game's state.
#include <gtest/gtest.h>

#include "booted_game.h"
#include "tty/colors.h"
#include "tty/frame_writer.h"
#include "tty/glyphs.h"
#include "tty/render.h"
#include "tty/tty_app.h"

namespace velmora::tty {
namespace {

struct Size {
  int cols, rows;
};

class TtyScreenTest : public ::testing::TestWithParam<Size> {
 protected:
  testing::BootedGame game;
  // The controller's Shift test reads the game's flag; the app holds it during a click.
  TtyApp app{*game.controller, game.shift, false};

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
  const int prompt = g.rows() - 1;
  EXPECT_TRUE(g.text(prompt).starts_with(" pm ~/jobs $ help · plant"));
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
  // Plot 4 sits in the first row of cells: "4", the grass sign, the time left, a purple bar.
  const int x = columnOf(g, 3, "4 ");
  ASSERT_GE(x, 0) << g.text(3);
  EXPECT_NE(g.text(3).find("🌱", 0), std::string::npos);
  EXPECT_EQ(g.at(x, 3).style.fg, 0xFF3D444Du);
  EXPECT_EQ(g.at(x, 5).text, "━");
  EXPECT_EQ(g.at(x + 6, 5).style.fg, blend(0xFF8B949E, g.at(x + 6, 5).style.bg, 0.25));
  // A fresh plant has made no progress: the whole bar is the track.
  EXPECT_EQ(g.at(x, 4).style.bg, g.at(x + 1, 4).style.bg);
  // After its whole growing time the bar is full and green, and the meta line reads "✓".
  game.now += 24 * 3600 * 1000LL;
  const Grid ready = frame().grid;
  EXPECT_EQ(ready.at(x, 5).style.fg, 0xFF7EE787u);
  EXPECT_NE(ready.text(4).find("✓"), std::string::npos);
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
  const int x = columnOf(f.grid, 3, "1 ");
  click(x + 2, 4);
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
  EXPECT_EQ(rowWith(g, "line 59"), g.rows() - 2);
  app.handle({InputEvent::Kind::key, 0, Key::pageUp});
  g = frame().grid;
  EXPECT_EQ(rowWith(g, "line 59"), -1);
  c.context().log.log("newest", LogStyle::success);
  g = frame().grid;
  EXPECT_EQ(rowWith(g, "newest"), -1);  // scrolled up: a new line leaves the view alone
  for (int i = 0; i < 20; ++i) app.handle({InputEvent::Kind::key, 0, Key::pageDown});
  g = frame().grid;
  EXPECT_EQ(rowWith(g, "newest"), g.rows() - 2);
  const std::string word(30, 'w');
  std::string longLine;
  for (int i = 0; i < 6; ++i) longLine += word + " ";
  c.context().log.log(longLine, LogStyle::warning);
  g = frame().grid;
  const int last = g.rows() - 2;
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

TEST_P(TtyScreenTest, AsciiModeKeepsTheColumns) {
  bool ignored = false;
  TtyApp ascii(*game.controller, ignored, true);
  const Grid plain = frame().grid;
  const Grid letters = ascii.render(GetParam().cols, GetParam().rows).grid;
  for (int y = 0; y < letters.rows(); ++y) {
    for (int x = 0; x < letters.cols(); ++x) {
      EXPECT_LT(
          static_cast<unsigned char>(letters.at(x, y).text.empty() ? 0 : letters.at(x, y).text[0]),
          0x80u)
          << "row " << y << ": " << letters.text(y);
    }
  }
  const int grass = rowWith(letters, "Grass");
  ASSERT_GT(grass, 2);
  EXPECT_EQ(columnOf(letters, grass, "Grass"), columnOf(plain, grass, "Grass"));
  EXPECT_NE(letters.text(grass).find("Gr Grass"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TtyScreenTest, ::testing::Values(Size{80, 24}, Size{120, 40}),
                         [](const auto& info) {
                           return std::to_string(info.param.cols) + "x" +
                                  std::to_string(info.param.rows);
                         });

TEST(TtyScreen, ASmallTerminalShowsOneLineWithTheSizeItNeeds) {
  testing::BootedGame game;
  bool shift = false;
  TtyApp app(*game.controller, shift, false);
  for (const Size size : {Size{79, 24}, Size{80, 23}}) {
    const Frame f = app.render(size.cols, size.rows);
    EXPECT_TRUE(f.grid.text(0).starts_with("velmora-tty needs a terminal of 80 × 24"))
        << f.grid.text(0);
    EXPECT_EQ(f.cursorX, -1);
    for (int y = 1; y < f.grid.rows(); ++y)
      EXPECT_EQ(f.grid.text(y).find_first_not_of(' '), std::string::npos);
  }
}

TEST(TtyScreen, OnlyChangedRowsAreSent) {
  testing::BootedGame game;
  bool shift = false;
  TtyApp app(*game.controller, shift, false);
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
