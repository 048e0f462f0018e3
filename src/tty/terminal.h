// The real terminal, through ncurses: raw keyboard, the alternate screen, xterm mouse reports,
// and writing frames. Whatever way the program ends, restore() puts the terminal back as it
// was (normal screen, cursor, echo, colours, no mouse reports).
#pragma once

#include <vector>

#include "tty/input.h"
#include "tty/term_caps.h"
#include "tty/tty_app.h"

namespace velmora::tty {

class Terminal {
 public:
  Terminal();
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  int cols() const;
  int rows() const;

  // Every input event waiting now (none when nothing is waiting).
  std::vector<InputEvent> read();
  // Sends what changed since the last frame; the next frame after invalidate() is sent whole.
  void draw(const Frame& frame);
  void invalidate();

  // Whether the terminal has gone away (a write failed with EIO): the game should leave.
  bool gone() const;
  // Puts the terminal back as it was, for a stop (Ctrl+Z); resume() takes it again and the
  // next frame is sent whole.
  void suspend();
  void resume();

  // Idempotent; safe to call from an exit handler.
  static void restore();

 private:
  TermCaps caps_;
  InputDecoder decoder_;
  std::optional<Grid> shown_;
};

}  // namespace velmora::tty
