// The frame around the play pane: layout, title line, tab row, log and prompt.
#include <algorithm>

#include "l10n/messages.h"
#include "tty/colors.h"
#include "tty/glyphs.h"
#include "tty/line_editor.h"
#include "tty/render.h"

namespace velmora::tty {
namespace {

// The garden's height: the rail header, then three lines per plot row.
int gardenNeeds(bool extraRow) { return 1 + 3 * (extraRow ? 4 : 3); }

// The key row's items, most wanted first.
constexpr const char* kKeyItems[] = {"tty_keys_tabs", "tty_keys_quit", "tty_keys_complete",
                                     "tty_keys_sell_all", "tty_keys_log"};

}  // namespace

Layout layoutScreen(int cols, int rows, bool extraRow) {
  Layout l;
  if (cols < kMinCols || rows < kMinRows) {
    l.tooSmall = true;
    return l;
  }
  l.title = {0, 0, cols, 1};
  l.tabs = {0, 1, cols, 1};
  const int area = rows - 6;  // title, tabs, log header, hint, prompt, keys
  // With the extra plot row the play pane takes 7/13 of the free rows instead of half, since the
  // garden then needs four plot rows; for example 40 rows leave 34 free, giving 18 rows instead of
  // 17.
  const int share = extraRow ? area * 7 / 13 : area / 2;
  // The play pane is never shorter than the garden needs and always leaves the log at least three
  // rows; for 40 rows without the extra row this gives clamp(17, 10, 31) = 17, so the log header
  // sits on row 19 and the log fills rows 20 to 36.
  const int play = std::clamp(share, gardenNeeds(extraRow), area - 3);
  l.play = {0, 2, cols, play};
  l.logHeader = {0, 2 + play, cols, 1};
  l.log = {0, 3 + play, cols, area - play};
  l.hint = {0, rows - 3, cols, 1};
  l.prompt = {0, rows - 2, cols, 1};
  l.keys = {0, rows - 1, cols, 1};
  return l;
}

// Clears the whole grid and shows the required and actual sizes, wrapped to the grid's width; rows
// of the message beyond the grid's height are not drawn.
void drawTooSmall(Grid& grid) {
  const std::string need = std::to_string(kMinCols) + " × " + std::to_string(kMinRows);
  const std::string size = std::to_string(grid.cols()) + " × " + std::to_string(grid.rows());
  grid.fill({0, 0, grid.cols(), grid.rows()}, palette::background);
  const std::vector<std::string> rows =
      wrapText(msg("tty_too_small", {{"need", need}, {"size", size}}), grid.cols());
  for (int y = 0; y < grid.rows() && y < std::ssize(rows); ++y) {
    grid.put(0, y, rows[static_cast<std::size_t>(y)], {palette::warning});
  }
}

// Chips go left to right after the fixed prompt text, keeping one free column at the right edge; a
// chip wider than the room left is clipped, and nothing is drawn after it.
void drawTitle(Grid& grid, const Rect& area, const std::vector<StyledSpan>& chips) {
  int x = area.x + 1;
  x += grid.put(x, area.y, "proc-monitor@host:~$", {palette::dim});
  x += 1;
  const int end = area.x + area.w - 1;
  for (const StyledSpan& span : chips) {
    const int room = end - x;
    if (room <= 0) break;
    const int width = textWidth(span.text);
    x += grid.putClipped(x, area.y, span.text, {span.color, 0, span.weight >= 600}, room);
    if (width > room) break;
  }
}

// Each of the five tabs gets an equal slot of the width, inset by one column on each side; at 80
// columns a slot is 16 wide and tab i covers columns 16i+1 to 16i+14. Every tab box is registered
// as a hit that taps to its view, whether shown or not.
void drawTabs(Grid& grid, const Rect& area, View shown, std::vector<Hit>& hits) {
  const int slot = area.w / 5;
  for (int i = 0; i < 5; ++i) {
    const View view = kViews[static_cast<std::size_t>(i)];
    const bool on = view == shown;
    const Rect box{area.x + i * slot + 1, area.y, slot - 2, 1};
    grid.tint(box, on ? blend(palette::primary, palette::background, 0.16) : 0);
    const std::string key = "F" + std::to_string(i + 1) + " ";
    const std::string label = msg("tab_" + std::string(viewId(view)));
    const int width = textWidth(key) + textWidth(label);
    const int x = box.x + std::max(0, (box.w - width) / 2);
    const int keyWidth = grid.put(x, box.y, key, {palette::faint});
    grid.putClipped(x + keyWidth, box.y, label, {on ? palette::bright : palette::dim},
                    box.x + box.w - x - keyWidth);
    hits.push_back({box, stepsTap({view})});
  }
}

// A dim style falls through to the default, so it shares its colour with any style not listed.
std::uint32_t logColor(LogStyle style) {
  switch (style) {
    case LogStyle::success:
      return palette::primary;
    case LogStyle::error:
      return palette::error;
    case LogStyle::warning:
      return palette::warning;
    case LogStyle::system:
      return palette::secondary;
    case LogStyle::cmd:
      return palette::bright;
    case LogStyle::dim:
      break;
  }
  return palette::dim;
}

namespace {

// Cuts a word wider than a row at glyph boundaries; whole pieces go to `rows`, the rest is
// returned to start the next row.
std::string cutWord(const std::string& word, int width, std::vector<std::string>& rows) {
  // Fills each piece glyph by glyph up to `width` columns; a glyph wider than `width` still lands
  // alone in a piece, so the loop always advances. For width 3 and the word "abcdefg", "abc" and
  // "def" go to `rows` and "g" is returned.
  std::string piece;
  int used = 0;
  for (const Glyph& glyph : splitGlyphs(word)) {
    if (used + glyph.width > width && !piece.empty()) {
      rows.push_back(piece);
      piece.clear();
      used = 0;
    }
    piece += glyph.text;
    used += glyph.width;
  }
  return piece;
}

// Greedy wrapping that keeps the spaces written between words; a break drops the spaces at that
// point. For width 10, "aaa bbbb cc" gives "aaa bbbb" and then "cc", because "aaa bbbb cc" is 11
// columns.
void wrapParagraph(const std::string& text, int width, std::vector<std::string>& rows) {
  std::string row;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t spaceStart = i;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::string spaces = text.substr(spaceStart, i - spaceStart);
    const std::size_t wordStart = i;
    while (i < text.size() && text[i] != ' ') ++i;
    const std::string word = text.substr(wordStart, i - wordStart);
    if (word.empty()) break;  // trailing blanks are not drawn
    if (textWidth(row + spaces + word) <= width) {
      row += spaces + word;
      continue;
    }
    // A row that already holds a word is closed; a row holding only blanks is still the text's
    // indent, so it is kept in front of the word.
    if (row.find_first_not_of(' ') != std::string::npos) {
      rows.push_back(row);
      row.clear();
    } else {
      row += spaces;  // the text's own indent stays on its first row
    }
    // A word that does not fit even on a fresh row is cut, and its last piece starts the new row.
    row = textWidth(row + word) <= width ? row + word : cutWord(row + word, width, rows);
  }
  // The last row is pushed even when empty, so empty text still yields one row.
  rows.push_back(row);
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, int width) {
  std::vector<std::string> rows;
  // A width of at least 1 keeps cutWord from ever producing empty pieces.
  wrapParagraph(text, std::max(1, width), rows);
  return rows;
}

std::vector<LogRow> wrapLog(const std::deque<LogLine>& lines, int width) {
  std::vector<LogRow> out;
  width = std::max(1, width);
  for (const LogLine& line : lines) {
    std::string text = line.text;
    // A link is appended after a space, so it wraps with the text; its rows are flagged so the
    // grid can underline or mark them.
    if (line.link) text += " " + *line.link;
    std::size_t start = 0;
    std::vector<std::string> rows;
    while (true) {
      const std::size_t end = text.find('\n', start);
      // Each line break starts a new paragraph wrapped on its own; when no break is left, npos as
      // the length takes the rest of the text.
      wrapParagraph(text.substr(start, end == std::string::npos ? end : end - start), width, rows);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    for (std::string& row : rows)
      out.push_back({std::move(row), line.style, line.link.has_value()});
  }
  return out;
}

void drawLog(Grid& grid, const Rect& header, const Rect& area, const std::vector<LogRow>& rows,
             int top) {
  grid.put(header.x + 1, header.y, "STDOUT", {palette::header});
  for (int x = header.x + 8; x < header.x + header.w - 1; ++x) {
    grid.put(x, header.y, "─", {blend(palette::rule, palette::background, 3.0)});
  }
  const int total = static_cast<int>(rows.size());
  // Clamps the scroll so the last page is always full; 50 rows in a 10-row area allow a top of 0
  // to 40.
  top = std::clamp(top, 0, std::max(0, total - area.h));
  for (int k = 0; k < area.h && top + k < total; ++k) {
    const LogRow& row = rows[static_cast<std::size_t>(top + k)];
    grid.put(area.x + 1, area.y + k, row.text, {logColor(row.style), 0, false, row.link},
             area.w - 2);
  }
  if (top + area.h < total) {  // scrolled up: show that newer lines wait below
    grid.put(area.x + area.w - 2, area.y + area.h - 1, "↓", {palette::warning});
  }
}

// Returns the screen column where the caret belongs: the column after the prompt words when the
// text is empty, else that column plus the caret column viewLine reports.
int drawPrompt(Grid& grid, const Rect& area, const std::u32string& text, std::size_t caret,
               const std::string& hint) {
  grid.fill(area, blend(palette::faded(palette::well, 0.7), palette::background));
  int x = area.x + 1;
  for (const PromptWord& word : kPromptWords) {
    x += grid.put(x, area.y, word.text, {word.color}) + 1;
  }
  const int room = area.x + area.w - 1 - x;
  if (text.empty()) {
    grid.putClipped(x, area.y, hint, {palette::faint}, room);
    return x;
  }
  // The view scrolls so that the caret stays in sight.
  const LineView view = viewLine(text, caret, room);
  int col = x;
  for (std::size_t i = view.first; i < text.size(); ++i) {
    // Stops before a glyph that would cross the right edge instead of clipping half of a wide
    // glyph.
    if (col + view.widths[i] > x + room) break;
    col += grid.put(col, area.y, toUtf8({&text[i], 1}), {palette::bright});
  }
  return x + view.caretColumn;
}

void drawHint(Grid& grid, const Rect& area, const std::string& tip) {
  // An empty tip leaves the hint row untouched, not even filled.
  if (tip.empty()) return;
  std::string line = tip;
  // A line break becomes " · " so a multi-line tip reads on one row; the search resumes at the
  // replaced position, which now holds a space.
  for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at))
    line.replace(at, 1, " · ");
  grid.fill(area, blend(palette::tip, palette::background));
  grid.putClipped(area.x + 1, area.y, line, {palette::bright}, area.w - 2);
}

// Each message is split at '|' into a key, drawn inverted, and its description; a message without
// '|' is all key. Items are drawn in order of importance, and the first one that does not fit ends
// the row, so later, shorter items are not tried.
void drawKeys(Grid& grid, const Rect& area) {
  int x = area.x + 1;
  const int end = area.x + area.w - 1;
  for (const char* item : kKeyItems) {
    const std::string text = msg(item);
    const std::size_t bar = text.find('|');
    const std::string key = text.substr(0, bar);
    const std::string what = bar == std::string::npos ? "" : text.substr(bar + 1);
    const int width = textWidth(key) + 1 + textWidth(what);
    if (x + width > end) break;
    x += grid.put(x, area.y, key, {palette::background, palette::body}) + 1;
    x += grid.put(x, area.y, what, {palette::dim}) + 2;
  }
}

}  // namespace velmora::tty
