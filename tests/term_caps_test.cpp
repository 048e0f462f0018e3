// What velmora-tty sends comes from the terminal's description: the same frame in six terminals.
#include "tty/term_caps.h"

#include <gtest/gtest.h>

#include "tty/frame_writer.h"
#include "views/palette.h"

namespace velmora::tty {
namespace {

TEST(TermCaps, EachTerminalGetsItsOwnControlStrings) {
  struct Case {
    const char* term;
    ColorDepth depth;
    std::string move;   // to column 4, row 2
    std::string style;  // green on the background, bold
    std::string mouseOn;
    std::string hide;
  };
  const std::string xtermReset = "\x1b(B\x1b[m";
  const std::string screenReset = "\x1b[m\x0f";
  const Case cases[] = {
      {"xterm", ColorDepth::ansi8, "\x1b[3;5H", xtermReset + "\x1b[1m\x1b[32m\x1b[40m",
       "\x1b[?1006;1000h", "\x1b[?25l"},
      {"xterm-256color", ColorDepth::xterm256, "\x1b[3;5H",
       xtermReset + "\x1b[1m\x1b[38;5;114m\x1b[48;5;233m", "\x1b[?1006;1000h", "\x1b[?25l"},
      {"screen-256color", ColorDepth::xterm256, "\x1b[3;5H",
       screenReset + "\x1b[1m\x1b[38;5;114m\x1b[48;5;233m", "\x1b[?1006;1000h", "\x1b[?25l"},
      {"tmux-256color", ColorDepth::xterm256, "\x1b[3;5H",
       screenReset + "\x1b[1m\x1b[38;5;114m\x1b[48;5;233m", "\x1b[?1006;1000h", "\x1b[?25l"},
      {"linux", ColorDepth::ansi8, "\x1b[3;5H", screenReset + "\x1b[1m\x1b[32m\x1b[40m",
       "\x1b[?1006;1000h", "\x1b[?25l\x1b[?1c"},
      // No colours, no mouse, no cursor control, and none of its padding delays.
      {"vt100", ColorDepth::mono, "\x1b[3;5H", screenReset + "\x1b[1m", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    // The second argument is the colour request; empty leaves each terminal at the depth its
    // description gives.
    const TermCaps caps = TermCaps::load(c.term, "");
    EXPECT_EQ(caps.depth, c.depth);
    // The call takes zero-based column and row, and the sequence carries them one-based, row
    // first: row 3, column 5.
    EXPECT_EQ(caps.moveTo(4, 2), c.move);
    // The reset prefix depends on the terminal: the two xterm entries share one form, and screen,
    // tmux, linux and vt100 share another.
    EXPECT_EQ(caps.style(palette::primary, palette::background, true, false), c.style);
    EXPECT_EQ(caps.mouseMode(true, false), c.mouseOn);
    EXPECT_EQ(caps.cursor(false), c.hide);
    // A frame is made of these strings and the cells' text, nothing else.
    Grid grid(3, 1);
    grid.fill({0, 0, 3, 1}, palette::background);
    grid.put(0, 0, "ok", {palette::primary, palette::background, true});
    // With no previous frame the whole grid is written: the styled "ok", then the blank third cell
    // in the body foreground, then a final reset.
    EXPECT_EQ(frameUpdate(nullptr, grid, caps),
              caps.moveTo(0, 0) + caps.style(palette::primary, palette::background, true, false) +
                  "ok" + caps.style(palette::body, palette::background, false, false) + " " +
                  caps.sgr0);
  }
}

TEST(TermCaps, TwentyFourBitColourOnlyWhenAskedForAndTheTerminalHasColours) {
  const std::string green = "\x1b[38;2;126;231;135m\x1b[48;2;15;18;22m";
  const TermCaps asked = TermCaps::load("xterm-256color", "truecolor");
  // Truecolor needs both the request and a description with colours; the same request on vt100
  // still gives mono, and no request leaves xterm-256color at 256.
  EXPECT_EQ(asked.depth, ColorDepth::truecolor);
  EXPECT_EQ(asked.style(palette::primary, palette::background, false, false),
            "\x1b(B\x1b[m" + green);
  EXPECT_EQ(TermCaps::load("xterm-256color", "").depth, ColorDepth::xterm256);
  EXPECT_EQ(TermCaps::load("vt100", "24bit").depth, ColorDepth::mono);
}

TEST(TermCaps, MotionReportsGoWithTheMouseAndOnlyWhereThereIsOne) {
  const TermCaps xterm = TermCaps::load("xterm", "");
  EXPECT_EQ(xterm.mouseMode(true, true), "\x1b[?1006;1000h\x1b[?1003h");
  // Turning the mouse off undoes the steps in reverse order, so motion reporting is dropped before
  // the base mouse mode.
  EXPECT_EQ(xterm.mouseMode(false, true), "\x1b[?1003l\x1b[?1006;1000l");
  EXPECT_EQ(TermCaps::load("vt100", "").mouseMode(true, true), "");
  EXPECT_EQ(xterm.focusMode(true), "\x1b[?1004h");
  EXPECT_EQ(TermCaps::load("vt100", "").focusMode(true), "");
}

// What the line typed with --lines needs: moving left one column or many, and the keys' strings.
TEST(TermCaps, LineEditingStringsAndKeysComeFromTheDescription) {
  const TermCaps xterm = TermCaps::load("xterm-256color", "");
  EXPECT_TRUE(xterm.editsLine());
  EXPECT_EQ(xterm.cr + xterm.el, "\r\x1b[K");
  // Zero columns send nothing, one column uses a single backspace, and larger moves use the
  // counted form.
  EXPECT_EQ(xterm.left(0), "");
  EXPECT_EQ(xterm.left(1), "\b");
  EXPECT_EQ(xterm.left(12), "\x1b[12D");
  // Only the first table entry that sends this string decides; a string not in the table gives
  // false.
  const auto has = [](const TermCaps& caps, const std::string& sent, Key key) {
    for (const auto& entry : caps.keys) {
      if (entry.first == sent) return entry.second == key;
    }
    return false;
  };
  EXPECT_TRUE(has(xterm, "\x1bOA", Key::up));
  EXPECT_TRUE(has(xterm, "\x1b[3~", Key::del));
  EXPECT_TRUE(has(xterm, "\x7f", Key::backspace));
  const TermCaps vt100 = TermCaps::load("vt100", "");
  EXPECT_EQ(vt100.el, "\x1b[K");  // without its padding delay
  const TermCaps dumb = TermCaps::load("dumb", "");
  // A terminal whose description lacks these strings can't edit a line in place and gets no key
  // table and no colour.
  EXPECT_FALSE(dumb.editsLine());
  EXPECT_TRUE(dumb.keys.empty());
  EXPECT_EQ(dumb.foreground(palette::primary, true), "");
}

}  // namespace
}  // namespace velmora::tty
