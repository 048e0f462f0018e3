// The game at a terminal, with no terminal attached: it draws the controller's state into a
// grid of cells and turns decoded input into controller calls. The executable feeds it the
// terminal's input and writes its frames; tests drive it directly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/game_controller.h"
#include "tty/grid.h"
#include "tty/input.h"
#include "tty/line_editor.h"
#include "tty/render.h"

namespace velmora::tty {

struct Frame {
  Grid grid;
  int cursorX = -1;  // the prompt's caret; -1 when no caret is shown
  int cursorY = -1;
};

enum class Outcome { none, quit, redraw, suspend };

class TtyApp {
 public:
  // `shiftHeld` is the flag the controller's Shift test reads; a click sets it while it runs.
  // The game learns it has no window (zoom says so).
  TtyApp(GameController& controller, bool& shiftHeld, GlyphSet glyphs);

  Frame render(int cols, int rows);
  Outcome handle(const InputEvent& event);

  const LineEditor& prompt() const { return editor_; }

 private:
  void onKey(Key key);
  void onMouse(const MouseEvent& mouse);
  // The tooltip of the element under the pointer, empty when there is none.
  std::string hoveredTip() const;
  void submit();
  void scrollLog(int delta);
  int logTop() const;

  GameController& controller_;
  bool& shiftHeld_;
  GlyphSet glyphs_;
  LineEditor editor_;
  Layout layout_;
  std::vector<Hit> hits_;
  std::optional<MouseEvent> pointer_;  // where the pointer was last reported
  View shownView_ = View::garden;
  int railScroll_ = 0;
  int railCount_ = 0;
  int panelScroll_ = 0;
  int panelLines_ = 0;
  bool logPinned_ = true;
  int logTop_ = 0;
  std::vector<LogRow> logRows_;
  std::int64_t logRevision_ = -1;
  int logWidth_ = -1;
};

}  // namespace velmora::tty
