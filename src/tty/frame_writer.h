// Turns a new screen into the bytes that bring the terminal from the old one to it: only the
// rows that changed are sent, each whole, in the control strings of the terminal's description.
#pragma once

#include <string>

#include "tty/grid.h"
#include "tty/term_caps.h"

namespace velmora::tty {

// The bytes for the rows of `next` that differ from `shown` (every row when `shown` is null or
// of another size). The cursor is left wherever the last row ended; colours are reset at the
// end. A glyph whose width terminals disagree on is followed by an explicit cursor move, so
// the rest of its row stays in its columns.
std::string frameUpdate(const Grid* shown, const Grid& next, const TermCaps& caps);

}  // namespace velmora::tty
