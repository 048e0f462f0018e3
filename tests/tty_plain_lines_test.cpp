// velmora-tty --lines without a terminal: a log line as the bytes written (text only, or in its
// style's colour as a terminal's description sets it), input cut into lines whatever the reads'
// sizes, and a session over a booted game that writes every logged line exactly once and runs
// what is typed as at the prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booted_game.h"
#include "tty/plain_lines.h"

namespace velmora::tty {
namespace {

TEST(PlainLine, TextOnlyWithNoControlByteButTheBreaks) {
  const struct {
    LogLine line;
    std::string written;
  } cases[] = {
      {{"proc-monitor online", LogStyle::system}, "proc-monitor online\n"},
      {{"🥕 carrot planted", LogStyle::success}, "🥕 carrot planted\n"},  // pictures stay
      {{"two\nlines", LogStyle::dim}, "two\nlines\n"},
      {{"new version", LogStyle::system, "https://example.org"},
       "new version https://example.org\n"},
      {{"a\tb", LogStyle::cmd}, "a b\n"},
      // A typed line echoed back cannot reach the terminal's controls: ESC, BEL, CR, DEL and
      // the C1 CSI (U+009B) go; an ill-formed byte reads as U+FFFD.
      {{"$ \x1b[2Jplant\a\r\x7f \xc2\x9b"
        "31m",
        LogStyle::cmd},
       "$ [2Jplant 31m\n"},
      {{"bad \xff byte", LogStyle::error}, "bad \xef\xbf\xbd byte\n"},
      {{"", LogStyle::dim}, "\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plainLine(c.line, nullptr), c.written) << c.line.text;
  }
}

// The colour comes from the terminal's description (24-bit only when COLORTERM asks), as a
// foreground only: the line sits on the terminal's own background, and each of its lines ends
// with the attributes reset. A terminal without colours gets the text alone.
TEST(PlainLine, ColourIsTheTerminalsForegroundForTheStyleAndIsReset) {
  const std::string xtermReset = "\x1b(B\x1b[m";
  const struct {
    const char* term;
    const char* colorterm;
    LogStyle style;
    std::string on;
  } cases[] = {
      {"xterm", "", LogStyle::success, xtermReset + "\x1b[32m"},
      {"xterm", "", LogStyle::error, xtermReset + "\x1b[31m"},
      {"xterm", "", LogStyle::warning, xtermReset + "\x1b[33m"},
      {"xterm", "", LogStyle::system, xtermReset + "\x1b[36m"},
      {"xterm", "", LogStyle::cmd, xtermReset + "\x1b[1m\x1b[37m"},  // bright: bold white
      {"xterm", "", LogStyle::dim, xtermReset + "\x1b[37m"},
      {"xterm-256color", "", LogStyle::success, xtermReset + "\x1b[38;5;114m"},
      {"xterm-256color", "truecolor", LogStyle::success, xtermReset + "\x1b[38;2;126;231;135m"},
      {"linux", "", LogStyle::success, "\x1b[m\x0f\x1b[32m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " " + std::string(styleName(c.style)));
    const TermCaps caps = TermCaps::load(c.term, c.colorterm);
    EXPECT_EQ(plainLine({"one\ntwo", c.style}, &caps),
              c.on + "one" + caps.sgr0 + "\n" + c.on + "two" + caps.sgr0 + "\n");
  }
  const TermCaps vt100 = TermCaps::load("vt100", "");
  EXPECT_EQ(plainLine({"one\ntwo", LogStyle::success}, &vt100), "one\ntwo\n");
}

TEST(LineSplitter, LinesAreTheSameWhateverTheReadsCutThem) {
  const std::string input = "plant carrot\r\n\nhelp\nstats";
  const std::vector<std::string> whole = {"plant carrot", "", "help"};
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{5}, input.size()}) {
    LineSplitter splitter;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < input.size(); at += chunk) {
      for (std::string& line : splitter.feed(std::string_view(input).substr(at, chunk))) {
        lines.push_back(std::move(line));
      }
    }
    EXPECT_EQ(lines, whole) << "reads of " << chunk;
    EXPECT_EQ(splitter.finish(), "stats") << "reads of " << chunk;  // no break at the end
    EXPECT_EQ(splitter.finish(), std::nullopt);
  }
  LineSplitter ended;
  EXPECT_EQ(ended.feed("exit\n").size(), 1u);
  EXPECT_EQ(ended.finish(), std::nullopt);  // the input ended on a break
}

class LineSessionTest : public ::testing::Test {
 protected:
  testing::BootedGame game;
  GameController& controller = *game.controller;
  std::string written;
  std::optional<LineSession> session{std::in_place, controller, nullptr,
                                     [this](std::string_view bytes) { written += bytes; }};

  // The whole log as the session writes it.
  std::string logAsWritten() const {
    std::string all;
    for (const LogLine& line : controller.context().log.lines()) all += plainLine(line, nullptr);
    return all;
  }
};

TEST_F(LineSessionTest, EveryLoggedLineIsWrittenOnceInOrder) {
  EXPECT_TRUE(written.starts_with("proc-monitor online\n")) << written;  // the boot lines
  // A dish that finishes while the player is away gives the recap something to say.
  controller.state().kitchen.burners[0] =
      BurnerJob{.recipeId = "fodder", .startedAt = game.now, .readyAt = game.now + 60'000};
  EXPECT_TRUE(session->submit("help"));
  EXPECT_TRUE(session->submit("plant"));
  game.now += 1000;
  controller.tick();
  // A stretch of ten minutes between two lines is a return: the recap comes before the answer.
  game.now += 11 * 60'000;
  controller.tick();
  EXPECT_TRUE(session->submit("stats"));
  EXPECT_NE(written.find("while you were away"), std::string::npos) << written;
  EXPECT_LT(written.find("while you were away"), written.rfind("stats"));
  EXPECT_EQ(written, logAsWritten());
}

TEST_F(LineSessionTest, ExitAndBlankLinesRunNothing) {
  const std::size_t logged = controller.context().log.lines().size();
  const std::string before = written;
  EXPECT_TRUE(session->submit("   "));
  EXPECT_TRUE(session->submit(""));
  EXPECT_FALSE(session->submit("exit"));
  EXPECT_FALSE(session->submit("  EXIT "));
  EXPECT_EQ(controller.context().log.lines().size(), logged);
  EXPECT_EQ(written, before);
  EXPECT_TRUE(session->submit("exits"));  // not the word: the game answers it
  EXPECT_GT(controller.context().log.lines().size(), logged);
}

TEST_F(LineSessionTest, NothingIsWrittenOnceTheSessionEnds) {
  session.reset();
  const std::string before = written;
  controller.runCommand("help", true);
  EXPECT_EQ(written, before);
}

}  // namespace
}  // namespace velmora::tty
