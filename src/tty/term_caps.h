// What velmora-tty sends to the terminal, read from the terminal's terminfo description: cursor
// moves, colours, attributes, the cursor's visibility and mouse reporting, and the strings its
// editing keys send (for the line typed with --lines). Nothing is sent that
// the description does not name, except two things terminfo has no capability for: 24-bit colour
// (only when COLORTERM asks for it), and any-motion mouse tracking and focus reports (only on a
// terminal whose description announces xterm mouse reports).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tty/colors.h"
#include "tty/input.h"

namespace velmora::tty {

struct TermCaps {
  ColorDepth depth = ColorDepth::mono;
  std::string cup;           // cursor_address, a template
  std::string sgr0;          // every attribute off
  std::string bold, smul;    // bold, underline
  std::string setaf, setab;  // colour templates; empty without colours
  std::string civis, cnorm;  // cursor hidden, shown
  std::string mouse;         // the mouse-mode template (1 on, 0 off); empty: no mouse
  std::string cr, el;        // carriage return; clear to the end of the line
  std::string cub1, cub;     // cursor one left; n left, a template
  // What the editing keys send (the arrows, Home, End, Delete, Backspace), as the description
  // names them; keys it does not name are left out.
  std::vector<std::pair<std::string, Key>> keys;

  // The description of `term` (the environment's TERM when null), with COLORTERM's say on
  // 24-bit colour. A terminal without a description gets the bare defaults: no colours, no
  // mouse, and plain moves.
  static TermCaps load(const char* term, std::string_view colorterm);
  // The description ncurses has already loaded for the screen.
  static TermCaps current(std::string_view colorterm);

  // Moves the cursor to column x, row y (from 0).
  std::string moveTo(int x, int y) const;
  // Sets these colours and attributes, all others off.
  std::string style(std::uint32_t fg, std::uint32_t bg, bool bold, bool underline) const;
  // Sets this colour as the text's only, on the terminal's own background, all other attributes
  // off; empty without colours. Follow the text with sgr0.
  std::string foreground(std::uint32_t fg, bool bold) const;
  // Moves the cursor `n` columns left (nothing for 0).
  std::string left(int n) const;
  // Whether one line can be redrawn in place: a carriage return, clearing to the end of the
  // line and moving left are all described.
  bool editsLine() const;
  std::string cursor(bool shown) const;
  // Turns mouse reports on or off; `motion` adds reports of every pointer move.
  std::string mouseMode(bool on, bool motion) const;
  // Turns focus reports (ESC [ I, ESC [ O) on or off, where the terminal has an xterm mouse.
  std::string focusMode(bool on) const;
};

}  // namespace velmora::tty
