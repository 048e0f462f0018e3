#include "tty/frame_writer.h"

#include "tty/glyphs.h"

namespace velmora::tty {

std::string frameUpdate(const Grid* shown, const Grid& next, const TermCaps& caps) {
  const bool all = !shown || shown->cols() != next.cols() || shown->rows() != next.rows();
  std::string out;
  for (int y = 0; y < next.rows(); ++y) {
    if (!all && shown->sameRow(next, y)) continue;
    out += caps.moveTo(0, y);
    const Style* current = nullptr;
    for (int x = 0; x < next.cols(); ++x) {
      const Cell& cell = next.at(x, y);
      if (cell.width == 0) continue;
      if (!current || !(cell.style == *current)) {
        out += caps.style(cell.style.fg, cell.style.bg, cell.style.bold, cell.style.underline);
        current = &cell.style;
      }
      if (cell.width == 2 && ambiguousWidth({cell.text, 2})) {
        // Blank both columns first, so a terminal that draws the glyph narrow leaves no stale
        // character in the second one, then come back, draw it and place the cursor after it.
        out += "  " + caps.moveTo(x, y) + cell.text + caps.moveTo(x + 2, y);
      } else {
        out += cell.text;
      }
    }
  }
  if (!out.empty()) out += caps.sgr0;
  return out;
}

}  // namespace velmora::tty
