// The row typed at a terminal with --lines, with the bytes it writes caught: each key redraws the
// row in place with the terminal's own control strings; Enter leaves the echo to the game; the
// history and Tab completion are the prompt's; a line logged while typing comes above the row,
// which is drawn again with what was typed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "booted_game.h"
#include "tty/key_reader.h"
#include "tty/plain_lines.h"
#include "tty/prompt_line.h"

namespace velmora::tty {
namespace {

class PromptLineTest : public ::testing::Test {
 protected:
  PromptLineTest() {
    prompt.emplace(
        controller, caps, false, [this] { return columns; },
        [this](std::string_view bytes) { written += bytes; },
        [this](std::string_view line) { return session.submit(line); });
    prompt->show();
  }

  // Types `bytes` as the terminal sends them; returns whether the game goes on.
  bool type(std::string_view bytes) {
    written.clear();
    bool goesOn = true;
    for (const InputEvent& event : keys.feed(bytes)) goesOn = prompt->handle(event) && goesOn;
    return goesOn;
  }

  // The row as xterm redraws it: from its start, cleared, the prompt, `text`, and the caret
  // moved `back` columns left.
  std::string row(std::string_view text, int back = 0) const {
    return "\r\x1b[Kpm ~/jobs $ " + std::string(text) + caps.left(back);
  }
  std::string lastRow() const { return written.substr(written.rfind('\r')); }

  testing::BootedGame game;
  GameController& controller = *game.controller;
  const TermCaps caps = TermCaps::load("xterm-256color", "");
  int columns = 80;
  std::string written;
  std::optional<PromptLine> prompt;
  LineSession session{controller, nullptr, [this](std::string_view bytes) {
                        if (prompt) {
                          prompt->print(bytes);
                        } else {
                          written += bytes;
                        }
                      }};
  KeyReader keys{caps.keys};
};

TEST_F(PromptLineTest, EachKeyRedrawsTheRowAndEnterLeavesTheEchoToTheGame) {
  EXPECT_EQ(lastRow(), row(""));  // the row after the boot lines
  EXPECT_TRUE(type("st"));
  EXPECT_EQ(written, row("s") + row("st"));
  type("ats");
  const std::size_t logged = controller.context().log.lines().size();
  EXPECT_TRUE(type("\r"));
  // The row is cleared, the game's lines follow (its "$ stats" the only echo), and the row comes
  // back empty under them.
  std::string answer;
  const auto& lines = controller.context().log.lines();
  for (std::size_t i = logged; i < lines.size(); ++i) answer += plainLine(lines[i], nullptr);
  EXPECT_TRUE(answer.starts_with("$ stats\n")) << answer;
  EXPECT_EQ(written, "\r\x1b[K" + answer + row(""));
}

TEST_F(PromptLineTest, EditingKeysMoveTheCaretAndChangeTheText) {
  const struct {
    std::string typed;
    std::string text;
    int back;  // the caret's distance from the end
  } cases[] = {
      {"plant\x1b[D\x1b[DX", "plaXnt", 2},
      {"plant\x1bOD\x7f", "plat", 1},
      {"plant\x1b[H\x1b[3~", "lant", 4},
      {"plant\x01\x1b[C\x04", "pant", 3},  // Ctrl+D on a non-empty line deletes forward
      {"plant\x1b[1~x\x1b[4~y", "xplanty", 0},
      {"plant carrot\x17", "plant ", 0},
      {"plant carrot\x01\x05\x08", "plant carro", 0},
      {"plant carrot\x1b[D\x1b[D\x1b[D\x15", "rot", 3},
      {"plant carrot\x01\x1b[C\x0b", "p", 0},
      {"żółw\x1b[D\x7f", "żów", 1},
      {"a\xc2\x9b"
       "b\x1b[Fc",
       "abc", 0},  // a C1 control is never taken into the line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    prompt->handle({InputEvent::Kind::key, 0, Key::killToStart});
    prompt->handle({InputEvent::Kind::key, 0, Key::killToEnd});
    type(c.typed);
    EXPECT_EQ(prompt->editor().utf8(), c.text);
    EXPECT_EQ(lastRow(), row(c.text, c.back));
  }
  type("\x0c");  // Ctrl+L draws the same row again
  EXPECT_EQ(written, row("abc"));
}

TEST_F(PromptLineTest, UpRecallsTheCommandsRunAndEnterRunsItAgain) {
  type("plant carrot\r");
  type("stats\r");
  type("\x1b[A");
  EXPECT_EQ(written, row("stats"));
  type("\x1b[A");
  EXPECT_EQ(written, row("plant carrot"));
  type("\x1b[B\x1b[B");
  EXPECT_EQ(lastRow(), row(""));  // past the newest: an empty line
  type("\x1b[A\x1b[A\r");
  std::size_t echoes = 0;
  for (const LogLine& line : controller.context().log.lines()) {
    if (line.text == "$ plant carrot") ++echoes;
  }
  EXPECT_EQ(echoes, 2u);
}

TEST_F(PromptLineTest, TabCompletesAsThePromptDoes) {
  type("pla");
  type("\t");
  EXPECT_EQ(written, row("plant "));
  EXPECT_EQ(prompt->editor().utf8(), "plant ");
  type("\t");  // nothing more to complete: the row stays
  EXPECT_EQ(prompt->editor().utf8(), "plant ");
}

TEST_F(PromptLineTest, ALineLoggedWhileTypingComesAboveTheRowWhichKeepsTheText) {
  type("pla\x1b[D");
  written.clear();
  controller.context().log.log("carrot is ready", LogStyle::success);
  EXPECT_EQ(written,
            "\r\x1b[K"
            "carrot is ready\n" +
                row("pla", 1));
  type("n");
  EXPECT_EQ(written, row("plna", 1));  // the caret stayed where it was
}

TEST_F(PromptLineTest, ALineWiderThanTheTerminalScrollsToKeepTheCaretInSight) {
  columns = 20;  // 12 for the prompt, 7 for the text, the last column kept free
  type("abcdefghij");
  EXPECT_EQ(lastRow(), row("efghij"));
  type("\x01");
  EXPECT_EQ(written, row("abcdefg", 7));
}

TEST_F(PromptLineTest, CtrlDOnAnEmptyLineAndExitLeaveWithTheRowCleared) {
  EXPECT_FALSE(type("\x04"));
  EXPECT_EQ(written, "\r\x1b[K");
  prompt->show();
  EXPECT_TRUE(type("   \r"));  // blanks stay on the row and run nothing
  EXPECT_EQ(prompt->editor().utf8(), "   ");
  prompt->handle({InputEvent::Kind::key, 0, Key::killToStart});
  EXPECT_FALSE(type("exit\r"));
  EXPECT_EQ(written.substr(written.size() - 4), "\r\x1b[K");
}

TEST_F(PromptLineTest, TheRowIsWrittenOnlyWithTheTerminalsControlStrings) {
  // On the sun console moving left is ^H only, and there is no cub template.
  const TermCaps sun = TermCaps::load("sun", "");
  ASSERT_TRUE(sun.editsLine());
  PromptLine line(
      controller, sun, false, [] { return 80; }, [this](std::string_view b) { written += b; },
      [](std::string_view) { return true; });
  written.clear();
  for (const char32_t ch : std::u32string(U"abc")) line.handle({InputEvent::Kind::text, ch});
  line.handle({InputEvent::Kind::key, 0, Key::home});
  EXPECT_EQ(written.substr(written.rfind('\r')), "\r\x1b[Kpm ~/jobs $ abc\b\b\b");
  EXPECT_FALSE(TermCaps::load("dumb", "").editsLine());
}

}  // namespace
}  // namespace velmora::tty
