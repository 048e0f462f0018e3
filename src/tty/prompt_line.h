// The line typed at a terminal with --lines: edited with the LineEditor as at the full-screen
// prompt (history and Tab completion from the controller) and drawn on one row only, redrawn in
// place with the control strings of the terminal's description: a carriage return, clear to
// the end of the line, the prompt and the text, then the caret moved back left. Lines the game
// logs meanwhile are written where the row was, and the row is drawn again under them with
// what was typed, so a logged line and the typed one never share a row.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "state/game_controller.h"
#include "tty/input.h"
#include "tty/line_editor.h"
#include "tty/term_caps.h"

namespace velmora::tty {

class PromptLine {
 public:
  // `columns` gives the terminal's width now; `submit` runs a line entered and returns false
  // when the line asks to leave. `caps` must outlive the line.
  PromptLine(GameController& controller, const TermCaps& caps, bool color,
             std::function<int()> columns, std::function<void(std::string_view)> write,
             std::function<bool(std::string_view)> submit);

  // Handles one key or character typed. Returns false when the player leaves: Ctrl+D on an
  // empty line, or a line entered that asks to (the row is then left empty).
  bool handle(const InputEvent& event);
  // Writes whole lines with the row taken away first and drawn again after, if it was shown.
  void print(std::string_view bytes);
  // Draws the row (when it is not shown), clears it (when it is), or draws it again anyway.
  void show();
  void hide();
  void redraw();

  const LineEditor& editor() const { return editor_; }

 private:
  bool onKey(Key key);
  bool enter();
  // The row's bytes: from its start, the prompt, the text in sight, the caret put back.
  std::string drawn() const;

  GameController& controller_;
  const TermCaps& caps_;
  bool color_;
  std::function<int()> columns_;
  std::function<void(std::string_view)> write_;
  std::function<bool(std::string_view)> submit_;
  LineEditor editor_;
  bool shown_ = false;
};

}  // namespace velmora::tty
