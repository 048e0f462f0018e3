/*
 * Grid keeps cols×rows cells in one row-major vector, each starting as a space in the body colour
 * on the background. fill, tint and put change cells in place, clamped to the grid. Each blends a
 * colour that is not fully opaque over what the cell already shows. put also keeps every wide
 * glyph as a width-2 cell followed by a width-0 cell, blanking any half it cuts. sameRow and text
 * only read rows.
 */
#include "tty/grid.h"

#include <algorithm>

#include "tty/colors.h"
#include "tty/glyphs.h"

namespace velmora::tty {
namespace {

// A colour with alpha 0xFF replaces the one under it; any other goes to blend with it.
std::uint32_t over(std::uint32_t colour, std::uint32_t under) {
  return (colour >> 24) == 0xFF ? colour : blend(colour, under);
}

}  // namespace

// cells_ is sized from cols_ and rows_, so it must stay declared after them; negative sizes give
// an empty grid.
Grid::Grid(int cols, int rows, GlyphSet glyphs)
    : cols_(std::max(0, cols)),
      rows_(std::max(0, rows)),
      glyphs_(glyphs),
      cells_(static_cast<std::size_t>(cols_ * rows_),
             Cell{" ", 1, Style{palette::body, palette::background}}) {}

bool Grid::sameRow(const Grid& other, int y) const {
  if (other.cols_ != cols_ || y >= other.rows_ || y >= rows_) return false;
  // Row y is the slice [y*cols_, (y+1)*cols_) in both grids, which is why equal column counts are
  // required.
  return std::equal(cells_.begin() + y * cols_, cells_.begin() + (y + 1) * cols_,
                    other.cells_.begin() + y * cols_);
}

void Grid::fill(const Rect& area, std::uint32_t bg) {
  for (int y = std::max(0, area.y); y < std::min(rows_, area.y + area.h); ++y) {
    for (int x = std::max(0, area.x); x < std::min(cols_, area.x + area.w); ++x) {
      Cell& c = cell(x, y);
      // The old background is read before the reset, which clears it.
      const std::uint32_t under = c.style.bg;
      c = Cell{};
      c.style.bg = over(bg, under);
    }
  }
}

void Grid::tint(const Rect& area, std::uint32_t bg) {
  for (int y = std::max(0, area.y); y < std::min(rows_, area.y + area.h); ++y) {
    for (int x = std::max(0, area.x); x < std::min(cols_, area.x + area.w); ++x) {
      cell(x, y).style.bg = over(bg, cell(x, y).style.bg);
    }
  }
}

int Grid::put(int x, int y, std::string_view text, Style style, int maxWidth) {
  if (y < 0 || y >= rows_ || x >= cols_) return 0;
  // A negative maxWidth means up to the right edge; otherwise x+maxWidth, capped at cols_. For
  // example, cols 80, x 78 and maxWidth 5 give a limit of 80.
  const int limit = std::min(cols_, maxWidth < 0 ? cols_ : x + maxWidth);
  int col = x;
  for (const Glyph& source : splitGlyphs(text)) {
    std::vector<Glyph> glyphs{source};
    if (glyphs_ != GlyphSet::pictures && source.text.size() > 1)
      glyphs = splitGlyphs(glyphIn(source, glyphs_));
    for (const Glyph& glyph : glyphs) {
      // Stops at the first glyph that does not fit, so a wide glyph in the last free column is
      // left out.
      if (col + glyph.width > limit) return col - x;
      // Columns left of column 0 are counted but not written.
      if (col >= 0) {
        // A wide glyph cut in half by this write loses its other half.
        if (cell(col, y).width == 0 && col > 0)
          cell(col - 1, y) = Cell{" ", 1, cell(col - 1, y).style};
        const int end = col + glyph.width;
        // A write that ends on the left half of a wide glyph orphans its right half at `end`.
        // Writing one column at 5 over a glyph in 5–6 blanks column 6.
        if (end < cols_ && cell(end - 1, y).width == 2)
          cell(end, y) = Cell{" ", 1, cell(end, y).style};
        Cell& first = cell(col, y);
        // The foreground is blended over the new background, not the old one.
        const std::uint32_t bg = over(style.bg, first.style.bg);
        first = Cell{glyph.text, glyph.width,
                     Style{over(style.fg, bg), bg, style.bold, style.underline}};
        if (glyph.width == 2) cell(col + 1, y) = Cell{"", 0, first.style};
      }
      col += glyph.width;
    }
  }
  return col - x;
}

int Grid::putClipped(int x, int y, std::string_view text, Style style, int maxWidth) {
  if (maxWidth <= 0) return 0;
  if (textWidth(text) <= maxWidth) return put(x, y, text, style, maxWidth);
  // If a wide glyph stops put short of maxWidth-1, the ellipsis still follows right after what was
  // written. For "abcdefg" with maxWidth 5, "abcd" plus "…" gives 5.
  const int written = put(x, y, text, style, maxWidth - 1);
  return written + put(x + written, y, "…", style, 1);
}

std::string Grid::text(int y) const {
  std::string out;
  // Right halves hold "", so a wide glyph appears once.
  for (int x = 0; x < cols_; ++x) out += at(x, y).text;
  return out;
}

}  // namespace velmora::tty
