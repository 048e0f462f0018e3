// The game as plain lines (velmora-tty --lines), for screen readers and scripts: each log line
// is written once, as text, when it is logged; each line read is run as at the prompt. Nothing
// here touches a terminal: the executable hands over the bytes read and writes the bytes given.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/terminal_log.h"
#include "state/game_controller.h"
#include "tty/term_caps.h"

namespace velmora::tty {

// One log line as the bytes to write: its text (a link after it, past a space), each of its
// lines ended by '\n'. A tab becomes a space and every other control character goes (C0, DEL,
// C1; an ill-formed byte becomes U+FFFD), so no text, not even a typed line echoed back, can
// move a cursor or change a terminal's modes. With `colors`, each line is set in its style's
// colour as that terminal's description sets a foreground (on the terminal's own background)
// and ends with its attributes reset; without it, no escape byte is ever written.
std::string plainLine(const LogLine& line, const TermCaps* colors);

// The characters a line written to a terminal never holds: C0, DEL and C1.
bool isControl(char32_t cp);

// Cuts input into lines at '\n', whatever the reads' sizes; a '\r' before the break goes.
class LineSplitter {
 public:
  // The lines completed by `bytes`, in order; a line's start waits for the rest.
  std::vector<std::string> feed(std::string_view bytes);
  // At the end of input: the last line when it had no break, else none.
  std::optional<std::string> finish();

 private:
  std::string pending_;
};

class LineSession {
 public:
  // Writes the lines logged so far, then every line as it is logged, through `write`, coloured
  // with `colors` when given (it must outlive the session). The game learns it has no window
  // (zoom says so).
  LineSession(GameController& controller, const TermCaps* colors,
              std::function<void(std::string_view)> write);
  // Stops writing: lines logged later (by the saves at exit) are not written.
  ~LineSession();
  LineSession(const LineSession&) = delete;
  LineSession& operator=(const LineSession&) = delete;

  // Runs one line read as at the prompt, and tells the game the player is here (the recap of a
  // long absence). Blank lines run nothing. Returns false for "exit", which runs nothing and
  // asks to leave.
  bool submit(std::string_view line);

 private:
  GameController& controller_;
};

}  // namespace velmora::tty
