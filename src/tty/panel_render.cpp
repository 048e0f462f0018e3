// The shop, tools, kitchen and inventory panels as lists: one line per section, note, row,
// sub-tab bar, burner and customer card; pantry chips flow over as many lines as they need. The
// sub-tab bar at the top stays pinned while the list under it scrolls.
#include <algorithm>
#include <cmath>
#include <variant>

#include "tty/colors.h"
#include "tty/glyphs.h"
#include "tty/render.h"

namespace velmora::tty {
namespace {

// Lines are laid out first, then the ones in view are drawn: a line knows how to draw itself.
struct Line {
  const PanelItem* item = nullptr;
  // -1 when the line stands for the whole item; a CounterStage keeps -1 only when it has no cards.
  int part = -1;  // the card, or the first chip of a chips line
  // One past the last chip on a chips line; other lines leave it at 0.
  int chipsEnd = 0;
};

// Fills from the right: the value sits flush at the right edge, meta goes before it, and the title
// takes what is left after the icon, with two blank columns between parts. Locked rows fade their
// ink toward the fill at 0.62 and muted rows at 0.45.
void drawRow(Grid& grid, const Rect& box, const PanelRow& row) {
  const std::uint32_t fill = blend(palette::faded(palette::well, 0.55), kPane);
  grid.fill(box, fill);
  const double opacity = row.locked ? 0.62 : row.muted ? 0.45 : 1.0;
  const auto ink = [&](std::uint32_t c) { return blend(c, fill, opacity); };
  int right = box.x + box.w - 1;
  const int valueWidth = textWidth(row.value);
  grid.put(right - valueWidth, box.y, row.value, {ink(row.valueColor)});
  right -= valueWidth + 2;
  if (row.meta) {
    // Meta takes at most half of the remaining columns, so the title keeps room; for a box x of 0
    // with right at 32, meta gets at most 16.
    const int metaWidth = std::min(textWidth(*row.meta), std::max(0, (right - box.x) / 2));
    grid.putClipped(right - metaWidth, box.y, *row.meta,
                    {ink(row.locked ? palette::dim : palette::faint)}, metaWidth);
    right -= metaWidth + 2;
  }
  grid.put(box.x + 1, box.y, row.icon, {ink(palette::white)}, 2);
  grid.putClipped(box.x + 4, box.y, row.title, {ink(palette::body)}, right - box.x - 4);
}

void drawSubtabs(Grid& grid, const Rect& box, const std::vector<PanelSubtab>& tabs,
                 std::vector<Hit>& hits) {
  const int n = static_cast<int>(tabs.size());
  if (n == 0) return;
  // Equal button widths with one-column gaps; with w=30 and n=3 each button is 9 wide, which uses
  // 29 columns and leaves 1 unused.
  const int width = (box.w - (n - 1)) / n;
  for (int i = 0; i < n; ++i) {
    const PanelSubtab& tab = tabs[static_cast<std::size_t>(i)];
    const Rect button{box.x + i * (width + 1), box.y, width, 1};
    // The first tab lights in the primary colour and every later tab in the warning colour.
    const std::uint32_t accent = i == 0 ? palette::primary : palette::warning;
    grid.fill(button, tab.on ? blend(accent, kPane, 0.18) : blend(palette::rule, kPane));
    const int labelWidth = std::min(textWidth(tab.label), width);
    grid.putClipped(button.x + (width - labelWidth) / 2, box.y, tab.label,
                    {tab.on ? palette::bright : palette::dim}, width);
    hits.push_back({button, tab.tap});
  }
}

// A bar whose filled part runs through `colors`, squeezed into the cells that are filled.
void drawBar(Grid& grid, int x, int y, int width, double fraction,
             const std::vector<palette::GradientStop>& colors, std::uint32_t track) {
  // The number of filled cells is rounded after clamping the fraction, so 0.5 of 10 fills 5 cells,
  // and a value outside 0–1 fills none or all.
  const int filled = static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * width));
  for (int i = 0; i < width; ++i) {
    // t spans 0 to 1 over the filled cells only, so the whole gradient shows however short the bar
    // is. With 5 filled cells, t runs 0, 0.25, 0.5, 0.75, 1; a single filled cell uses t=0.
    const double t = filled > 1 ? static_cast<double>(i) / (filled - 1) : 0.0;
    const std::uint32_t colour = i < filled ? palette::colorAlong(colors, t) : track;
    // With pictures every cell gets the same glyph and only colour tells the fill from the track;
    // without them, '=' marks the fill and '-' the track.
    grid.put(x + i, y, grid.pictures() ? "━" : (i < filled ? "=" : "-"), {colour});
  }
}

void drawBurner(Grid& grid, const Rect& box, const BurnerRow& b) {
  grid.fill(box, blend(b.fill, kPane));
  // The background is read back after the fill, so the border tint and the track blend with what
  // the cell actually holds.
  const std::uint32_t bg = grid.at(box.x, box.y).style.bg;
  // Only a border whose top byte is nonzero tints the first cell.
  if (b.border >> 24) grid.tint({box.x, box.y, 1, 1}, blend(b.border, bg, b.borderOpacity));
  const bool done = b.state == BurnerState::ready || b.state == BurnerState::burned;
  int x = box.x + 1;
  // The burner's label comes first, and x moves past it plus two columns.
  x += grid.put(x, box.y, "🔥 " + std::to_string(b.number), {palette::body}) + 2;
  const int statusWidth = textWidth(b.status);
  const int statusX = box.x + box.w - 1 - statusWidth;
  grid.put(statusX, box.y, b.status,
           {done || b.state == BurnerState::idle ? b.accent : palette::dim});
  // An idle burner shows only its number and status.
  if (b.state == BurnerState::idle) return;
  // The bar takes a third of the room between the label and the status, kept within 4 to 12
  // columns; 30 columns of room give a bar of 10.
  const int barWidth = std::min(12, std::max(4, (statusX - x) / 3));
  // The dish gets what is left after the bar, one gap column before the bar and two before the
  // status.
  const int dishRoom = statusX - 2 - barWidth - 1 - x;
  grid.putClipped(x, box.y, b.dish, {done ? b.accent : palette::bright}, dishRoom);
  const int barX = statusX - 2 - barWidth;
  const std::uint32_t track = blend(palette::track, bg);
  drawBar(grid, barX, box.y, barWidth, b.bar.value_or(0), b.barColors, track);
}

void drawCard(Grid& grid, const Rect& box, const CustomerCard& c) {
  grid.fill(box, blend(palette::card, kPane));
  const std::uint32_t bg = grid.at(box.x, box.y).style.bg;
  grid.tint({box.x, box.y, 1, 1}, blend(c.border, bg, c.borderOpacity));
  int x = box.x + 2;
  x += grid.put(x, box.y, c.face, {palette::white}, 2) + 1;
  x += grid.putClipped(x, box.y, c.name, {palette::bright, 0, true}, 12) + 2;
  const int barWidth = 10;
  const int barX = box.x + box.w - 1 - barWidth;
  // The status is capped at a third of the columns between the name and the fixed 10-column bar.
  const int statusWidth = std::min(textWidth(c.status), std::max(0, (barX - x) / 3));
  const int statusX = barX - 1 - statusWidth;
  grid.putClipped(statusX, box.y, c.status, {palette::body}, statusWidth);
  const int payWidth = textWidth(c.pay);
  const int payX = statusX - 1 - payWidth;
  grid.put(payX, box.y, c.pay, {palette::primary, 0, true});
  // The dish and order are placed after the pay's position is known, so the order is clipped to
  // stop one column before the pay.
  x += grid.put(x, box.y, c.dishEmoji, {palette::white}, 2) + 1;
  grid.putClipped(x, box.y, c.order, {palette::ink}, payX - 1 - x);
  drawBar(grid, barX, box.y, barWidth, c.patience, c.patienceColors, blend(palette::track, bg));
}

// Layout and drawing both measure this padded text, so their widths agree.
std::string chipText(const PantryChip& chip) { return " " + chip.text + " "; }

// Gives one line per item, except that a counter stage gets one line per card and pantry chips
// wrap into as many lines as the width needs.
std::vector<Line> layoutLines(const PanelView& view, int width) {
  std::vector<Line> lines;
  for (const PanelItem& item : view.items) {
    if (const auto* stage = std::get_if<CounterStage>(&item); stage && !stage->cards.empty()) {
      for (int i = 0; i < std::ssize(stage->cards); ++i) lines.push_back({&item, i});
    } else if (const auto* chips = std::get_if<PantryChips>(&item)) {
      int x = 0;
      int first = 0;
      for (int i = 0; i < std::ssize(chips->chips); ++i) {
        // The +1 counts the gap after each chip, matching drawChips' step of w+1.
        const int w = textWidth(chipText(chips->chips[static_cast<std::size_t>(i)])) + 1;
        // Wraps only when the line already holds a chip, so a chip wider than the width gets a
        // line of its own. At width 20 with chips taking 8 each, the third chip would reach 24, so
        // it starts a new line.
        if (x > 0 && x + w > width) {
          lines.push_back({&item, first, i});
          first = i;
          x = 0;
        }
        x += w;
      }
      // The last run is always pushed; with no chips at all this adds one empty line.
      lines.push_back({&item, first, static_cast<int>(chips->chips.size())});
    } else {
      lines.push_back({&item});
    }
  }
  return lines;
}

void drawChips(Grid& grid, const Rect& box, const Line& line, const PantryChips& chips) {
  int x = box.x + 1;
  for (int i = line.part; i < line.chipsEnd; ++i) {
    const PantryChip& chip = chips.chips[static_cast<std::size_t>(i)];
    const int w = textWidth(chipText(chip));
    grid.fill({x, box.y, w, 1}, blend(palette::rule, kPane, 1.5));
    grid.put(x, box.y, chipText(chip), {chip.wanted ? palette::primary : palette::body});
    x += w + 1;
  }
}

// Rows, burners and cards each register the whole line box as a hit, subtabs register one hit per
// button, and sections, notes and chips register none.
void drawLine(Grid& grid, const Rect& box, const Line& line, std::vector<Hit>& hits) {
  std::visit(
      Overloaded{
          [&](const PanelSection& s) { grid.put(box.x + 1, box.y, s.text, {palette::header}); },
          [&](const PanelNote& n) {
            grid.putClipped(box.x + 2, box.y, n.text, {palette::faint}, box.w - 3);
          },
          [&](const PanelRow& row) {
            drawRow(grid, box, row);
            hits.push_back({box, row.tap, row.tip});
          },
          [&](const PanelSubtabs& bar) { drawSubtabs(grid, box, bar.tabs, hits); },
          [&](const BurnerRow& burner) {
            drawBurner(grid, box, burner);
            hits.push_back({box, burner.tap});
          },
          [&](const CounterStage& stage) {
            // layoutLines leaves part at -1 only for a stage with no cards.
            if (line.part < 0) {
              const int width = std::min(textWidth(stage.emptyText), box.w);
              grid.putClipped(box.x + (box.w - width) / 2, box.y, stage.emptyText, {palette::faint},
                              box.w);
              return;
            }
            const CustomerCard& card = stage.cards[static_cast<std::size_t>(line.part)];
            drawCard(grid, box, card);
            hits.push_back({box, card.tap});
          },
          [&](const PantryChips& chips) { drawChips(grid, box, line, chips); },
      },
      *line.item);
}

}  // namespace

// Returns the total number of laid-out lines, pinned ones included.
int drawPanel(Grid& grid, const Rect& area, const PanelView& view, int scroll,
              std::vector<Hit>& hits) {
  grid.fill(area, kPane);
  const Rect inner{area.x + 1, area.y, area.w - 2, area.h};
  // Items are laid out two columns narrower than the inner box.
  const std::vector<Line> lines = layoutLines(view, inner.w - 2);
  // Leading subtab lines are drawn at the top and never scroll, up to the box's height.
  int pinned = 0;
  while (pinned < std::min(inner.h, static_cast<int>(lines.size())) &&
         std::holds_alternative<PanelSubtabs>(*lines[static_cast<std::size_t>(pinned)].item)) {
    drawLine(grid, {inner.x, inner.y + pinned, inner.w, 1}, lines[static_cast<std::size_t>(pinned)],
             hits);
    ++pinned;
  }
  const Rect list{inner.x, inner.y + pinned, inner.w, inner.h - pinned};
  const int rest = static_cast<int>(lines.size()) - pinned;
  // Clamping keeps the last page full: with 30 lines left and a list 10 high, scroll stays within
  // 0–20.
  scroll = std::clamp(scroll, 0, std::max(0, rest - list.h));
  for (int k = 0; k < list.h && scroll + k < rest; ++k) {
    drawLine(grid, {list.x, list.y + k, list.w, 1},
             lines[static_cast<std::size_t>(pinned + scroll + k)], hits);
  }
  // The arrows go in the area's last column, outside the inner box: ↓ on the bottom row when lines
  // remain below, ↑ on the first list row when the list is scrolled.
  if (scroll + list.h < rest)
    grid.put(area.x + area.w - 1, area.y + area.h - 1, "↓", {palette::faint});
  if (scroll > 0) grid.put(area.x + area.w - 1, list.y, "↑", {palette::faint});
  return static_cast<int>(lines.size());
}

}  // namespace velmora::tty
