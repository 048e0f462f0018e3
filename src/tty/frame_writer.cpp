#include "tty/frame_writer.h"

#include "tty/glyphs.h"

namespace velmora::tty {

std::string cursorTo(int x, int y) {
  return "\x1b[" + std::to_string(y + 1) + ";" + std::to_string(x + 1) + "H";
}

std::string frameUpdate(const Grid* shown, const Grid& next, ColorDepth depth) {
  const bool all = !shown || shown->cols() != next.cols() || shown->rows() != next.rows();
  std::string out;
  for (int y = 0; y < next.rows(); ++y) {
    if (!all && shown->sameRow(next, y)) continue;
    out += cursorTo(0, y);
    const Style* current = nullptr;
    for (int x = 0; x < next.cols(); ++x) {
      const Cell& cell = next.at(x, y);
      if (cell.width == 0) continue;
      if (!current || !(cell.style == *current)) {
        out += sgrFor(cell.style.fg, cell.style.bg, cell.style.bold, cell.style.underline, depth);
        current = &cell.style;
      }
      if (cell.width == 2 && ambiguousWidth({cell.text, 2})) {
        // Blank both columns first, so a terminal that draws the glyph narrow leaves no stale
        // character in the second one, then come back, draw it and place the cursor after it.
        out += "  " + cursorTo(x, y) + cell.text + cursorTo(x + 2, y);
      } else {
        out += cell.text;
      }
    }
  }
  if (!out.empty()) out += "\x1b[0m";
  return out;
}

}  // namespace velmora::tty
