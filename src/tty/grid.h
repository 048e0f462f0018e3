// A screen as cells: each column holds a glyph (or the right half of a wide one) with opaque
// foreground and background colours. The renderers write into it; the terminal writer sends
// the rows that changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tty/glyphs.h"
#include "views/palette.h"

namespace velmora::tty {

// The side panel as the terminal draws it: the pane over the background, made opaque.
inline constexpr std::uint32_t kPane = palette::blend(palette::pane, palette::background);

// A colour whose alpha is below 0xFF is blended over what the cell already shows, so the
// default background (alpha 0) keeps the cell's background.
struct Style {
  std::uint32_t fg = palette::body;
  std::uint32_t bg = 0;
  bool bold = false;
  bool underline = false;
  bool operator==(const Style&) const = default;
};

struct Cell {
  std::string text = " ";
  int width = 1;  // 2: a wide glyph whose right half is the next cell; 0: that right half
  Style style;
  bool operator==(const Cell&) const = default;
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool operator==(const Rect&) const = default;
};

class Grid {
 public:
  Grid(int cols, int rows, GlyphSet glyphs = GlyphSet::pictures);

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  GlyphSet glyphs() const { return glyphs_; }
  // Whether pictures are drawn as they are (else as letters).
  bool pictures() const { return glyphs_ == GlyphSet::pictures; }
  const Cell& at(int x, int y) const { return cells_[static_cast<std::size_t>(y * cols_ + x)]; }
  // Whether row y holds the same cells here and in `other` (of the same size).
  bool sameRow(const Grid& other, int y) const;

  // Paints `area` with spaces on `bg`.
  void fill(const Rect& area, std::uint32_t bg);
  // Writes `text` from column x on row y, at most `maxWidth` columns (default: to the edge),
  // never past the right edge; a wide glyph that does not fit is left out. Colours with alpha
  // are blended over the cell's background. Returns the columns written. Each glyph is written
  // as the grid's glyph set draws it, in the same columns.
  int put(int x, int y, std::string_view text, Style style, int maxWidth = -1);
  // Like put, with an ellipsis as the last column when the text is cut.
  int putClipped(int x, int y, std::string_view text, Style style, int maxWidth);
  // Only the background of the cells in `area` changes (blended like put's colours).
  void tint(const Rect& area, std::uint32_t bg);

  // Row y as plain text, a wide glyph counted once (for tests and screen dumps).
  std::string text(int y) const;

 private:
  Cell& cell(int x, int y) { return cells_[static_cast<std::size_t>(y * cols_ + x)]; }

  int cols_;
  int rows_;
  GlyphSet glyphs_;
  std::vector<Cell> cells_;
};

}  // namespace velmora::tty
