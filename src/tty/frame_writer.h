// Turns a new screen into the bytes that bring the terminal from the old one to it: only the
// rows that changed are sent, each whole, with colours in the terminal's depth.
#pragma once

#include <string>

#include "tty/colors.h"
#include "tty/grid.h"

namespace velmora::tty {

// The bytes for the rows of `next` that differ from `shown` (every row when `shown` is null or
// of another size). The cursor is left wherever the last row ended; colours are reset at the
// end. A glyph whose width terminals disagree on is followed by an explicit cursor move, so
// the rest of its row stays in its columns.
std::string frameUpdate(const Grid* shown, const Grid& next, ColorDepth depth);

// Moves the cursor to column x, row y (from 0).
std::string cursorTo(int x, int y);

}  // namespace velmora::tty
