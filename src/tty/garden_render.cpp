// The garden: the stock rail and the plot cells, three lines each or more (slot number, sign,
// meta, progress bar on the last), coloured by state as in the window.
#include <algorithm>
#include <cmath>

#include "tty/colors.h"
#include "tty/glyphs.h"
#include "tty/render.h"

namespace velmora::tty {
namespace {

// The fewest lines a plot cell is drawn with: the sign line, the meta line and the bar.
constexpr int kCellLines = 3;
constexpr int kMinCellWidth = 7;

// The rail takes a fifth of the columns, kept between 16 and 30; at 100 columns it gets 20.
int railShare(int cols) { return std::clamp(cols / 5, 16, 30); }

// The columns left after the rail's share and one separator per grid column are split evenly among
// the cells, but no cell is narrower than kMinCellWidth, so the grid can crowd the rail on narrow
// screens.
int cellWidth(int cols) {
  return std::max(kMinCellWidth, (cols - railShare(cols) - kGridColumns) / kGridColumns);
}

int gridWidth(int cols) { return kGridColumns * cellWidth(cols) + (kGridColumns - 1); }

// The cell's box colour: its gradient's top colour, tinted by its border (green when ready,
// red with pests, the soil's own hue otherwise) so that the state reads without a border.
std::uint32_t cellBackground(const GardenCell& cell) {
  // The background is built up in layers: the gradient top over the pane, then the border colour
  // at 30% of its opacity, then a warning or soot tint for a blessed or exhausted glow.
  std::uint32_t bg = blend(cell.decor.top, kPane);
  bg = blend(cell.decor.border, bg, cell.decor.borderOpacity * 0.3);
  if (cell.decor.glow == CellGlow::blessed) bg = blend(palette::warning, bg, 0.12);
  if (cell.decor.glow == CellGlow::exhausted) bg = blend(palette::soot, bg, 0.25);
  return bg;
}

void drawCentred(Grid& grid, const Rect& box, int y, const std::string& text, Style style) {
  // Text wider than the box starts at its left edge and is clipped.
  const int width = std::min(textWidth(text), box.w);
  grid.putClipped(box.x + (box.w - width) / 2, y, text, style, box.w);
}

void drawBar(Grid& grid, int x, int y, int width, double fraction, std::uint32_t colour) {
  // The fill is rounded to whole columns; for a width of 7 at 0.5, lround(3.5) gives 4 filled
  // columns.
  const int filled = static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * width));
  const std::uint32_t track = blend(palette::body, grid.at(x, y).style.bg, 0.25);
  for (int i = 0; i < width; ++i) {
    // With pictures every column is "━" and only the colour tells fill from track; without them
    // the fill is "=" and the track "-".
    grid.put(x + i, y, grid.pictures() ? "━" : (i < filled ? "=" : "-"),
             {i < filled ? colour : track});
  }
}

// The number sits in the top left corner and the bar on the last line; the sign and the meta
// line are centred in the lines above the bar.
void drawCell(Grid& grid, const Rect& box, const GardenCell& cell) {
  grid.fill(box, cellBackground(cell));
  grid.put(box.x, box.y, std::to_string(cell.index + 1), {cell.numberColor});
  // The three-line block is centred in the box; a five-line box puts the sign on its second line.
  const int signY = box.y + (box.h - kCellLines) / 2;
  const int lastY = box.y + box.h - 1;
  if (cell.state == CellState::empty) {
    drawCentred(grid, box, signY, cell.sign,
                {blend(palette::dim, grid.at(box.x, box.y).style.bg, 0.7)});
    // The mood pip is forced opaque whatever alpha it comes with.
    grid.put(box.x + box.w - 1, lastY, "●", {cell.moodPip | 0xFF000000});
    return;
  }
  const int signWidth = textWidth(cell.sign) + (cell.shooHand ? 2 : 0);
  // The sign is centred with the shoo hand counted in its width, but starts at least two columns
  // in so that it does not cover the one-based slot number.
  const int signX = box.x + std::max(2, (box.w - signWidth) / 2 + 1);
  const int written = grid.put(signX, signY, cell.sign, {palette::white}, box.x + box.w - signX);
  if (cell.shooHand)
    grid.put(signX + written, signY, "✋", {palette::white}, box.x + box.w - signX - written);
  if (!cell.meta.empty()) drawCentred(grid, box, signY + 1, cell.meta, {cell.metaColor});
  if (cell.bar) drawBar(grid, box.x, lastY, box.w, *cell.bar, cell.barColor);
}

void drawRail(Grid& grid, const Rect& area, const StockRail& rail, int scroll,
              std::vector<Hit>& hits) {
  grid.put(area.x, area.y, rail.header, {palette::header});
  if (rail.hint) {
    grid.putClipped(area.x, area.y + 1, *rail.hint, {palette::faint}, area.w);
  }
  // The header row is not scrolled, so one row less than the area shows entries; with 12 entries
  // and 8 visible rows the scroll is clamped to 0..4.
  const int shown = area.h - 1;
  const int count = static_cast<int>(rail.entries.size());
  scroll = std::clamp(scroll, 0, std::max(0, count - shown));
  for (int k = 0; k < shown && scroll + k < count; ++k) {
    const RailEntry& entry = rail.entries[static_cast<std::size_t>(scroll + k)];
    const Rect box{area.x, area.y + 1 + k, area.w, 1};
    grid.fill(box, entry.selected ? blend(palette::primary, kPane, 0.16)
                                  : blend(palette::faded(palette::well, 0.7), kPane));
    const std::string qty = "×" + std::to_string(entry.qty);
    const int qtyWidth = textWidth(qty);
    grid.put(box.x + box.w - 1 - qtyWidth, box.y, qty, {palette::primary});
    // The emoji is limited to two columns, and the name starts at least three columns after it, so
    // names line up even when an emoji draws narrow.
    const int emojiWidth = grid.put(box.x + 1, box.y, entry.emoji, {palette::white}, 2);
    const int nameX = box.x + 1 + std::max(2, emojiWidth) + 1;
    grid.putClipped(nameX, box.y, entry.name, {entry.selected ? palette::bright : palette::body},
                    box.x + box.w - 2 - qtyWidth - nameX);
    // Only entries on screen get a hit, so taps follow the scroll.
    hits.push_back({box, entry.tap, entry.tip});
  }
  // The arrows share the header row: "↓" in the last column when entries wait below, "↑" beside it
  // when the rail is scrolled.
  if (scroll + shown < count) grid.put(area.x + area.w - 1, area.y, "↓", {palette::faint});
  if (scroll > 0) grid.put(area.x + area.w - 2, area.y, "↑", {palette::faint});
}

}  // namespace

// The rail gets whatever the right-aligned grid leaves, minus one column; drawGarden draws it one
// column narrower still, as a gap before the grid.
int railWidth(int cols) { return cols - gridWidth(cols) - 1; }

Rect plotBox(const Rect& play, int index, int rows) {
  rows = std::max(1, rows);
  const int free = play.h - 1;  // under the rail's header
  // For 17 play rows and 3 plot rows, 16 free lines give (16 - 2) / 3 = 4 lines per cell with a
  // one-line gap.
  int lines = (free - (rows - 1)) / rows;
  int gap = 1;
  if (lines < kCellLines) {
    // When gaps leave cells too short, the gaps are dropped; cells never go below kCellLines
    // lines, even if the last row then runs past the pane.
    lines = std::max(kCellLines, free / rows);
    gap = 0;
  }
  const int cw = cellWidth(play.w);
  // The grid is right-aligned in the play pane, with one separator column between cells.
  const int left = play.x + play.w - gridWidth(play.w);
  const int col = index % kGridColumns;
  const int row = index / kGridColumns;
  return {left + col * (cw + 1), play.y + 1 + row * (lines + gap), cw, lines};
}

int drawGarden(Grid& grid, const Rect& area, const GardenView& view, int railScroll,
               std::vector<Hit>& hits) {
  grid.fill(area, kPane);
  const int rail = railWidth(area.w);
  drawRail(grid, {area.x, area.y, rail - 1, area.h}, view.rail, railScroll, hits);
  for (const GardenCell& cell : view.cells) {
    const Rect box = plotBox(area, cell.index, view.rows);
    // A cell whose box would run below the pane is neither drawn nor given a hit.
    if (box.y + box.h > area.y + area.h) continue;
    drawCell(grid, box, cell);
    hits.push_back({box, cell.tap, cell.tip});
  }
  // Returns the rail's entry count so that the caller can bound the rail's scroll.
  return static_cast<int>(view.rail.entries.size());
}

}  // namespace velmora::tty
