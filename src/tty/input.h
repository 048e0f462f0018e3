// What the player does at the terminal, decoded from the characters and key codes the terminal
// library hands over: typed text, editing and scrolling keys, the view keys (F1–F5 and
// Alt+1…5, as ESC-prefix or as 8-bit meta), F10, Ctrl+Z, and xterm mouse reports in the SGR
// encoding (ESC [ < b ; x ; y M/m), motion included.
#pragma once

#include <vector>

namespace velmora::tty {

enum class Key {
  enter,
  tab,
  backtab,
  up,
  down,
  left,
  right,
  home,
  end,
  backspace,
  del,
  pageUp,
  pageDown,
  killToStart,
  killToEnd,
  killWord,
  interrupt,
  endOfInput,
  redraw,
  escape,
  resize,
  suspend,
  quit,      // F10
  focusIn,   // the terminal's window got the focus (reported where focus reports are on)
  focusOut,  // and lost it
};

struct MouseEvent {
  int x = 0;       // column, from 0
  int y = 0;       // row, from 0
  int button = 0;  // 0 left, 1 middle, 2 right
  bool press = true;
  bool shift = false;
  int wheel = 0;  // -1 up, +1 down, 0 no wheel
  bool ctrl = false;
  bool motion = false;  // the pointer moved (button 3: with no button held)
  bool operator==(const MouseEvent&) const = default;
};

struct InputEvent {
  enum class Kind { text, key, view, mouse } kind = Kind::key;
  char32_t ch = 0;        // text
  Key key = Key::escape;  // key
  int view = 0;           // view: the tab's index, 0..4
  MouseEvent mouse;       // mouse
  bool operator==(const InputEvent&) const = default;
};

class InputDecoder {
 public:
  // Whether Alt sets the eighth bit of a character (xterm's default) rather than sending ESC
  // first: then Alt+1…5 arrive as U+00B1…U+00B5 ("±²³´µ") and switch views like ESC 1…5.
  void setEightBitMeta(bool on) { eightBitMeta_ = on; }

  // One character as read (a control character, or part of an escape sequence).
  std::vector<InputEvent> feed(char32_t ch);
  // A key the terminal library has already decoded.
  std::vector<InputEvent> feedKey(Key key);
  // A function key F1..F12.
  std::vector<InputEvent> feedFunctionKey(int n);
  // No more input for now: a lone ESC is the Escape key.
  std::vector<InputEvent> flush();

 private:
  std::vector<InputEvent> finishCsi(char32_t final);
  enum class State { idle, esc, csi, ss3 } state_ = State::idle;
  std::vector<char32_t> params_;
  bool eightBitMeta_ = false;
};

}  // namespace velmora::tty
