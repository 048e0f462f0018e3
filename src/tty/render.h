// The screen of velmora-tty drawn from the controller's view models into a grid of cells, and
// the clickable boxes each drawn element leaves behind. Pure: no terminal is touched here.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "commands/terminal_log.h"
#include "commands/ui_state.h"
#include "game/chips.h"
#include "tty/grid.h"
#include "views/garden_view.h"
#include "views/panel.h"
#include "views/tap.h"

namespace velmora::tty {

inline constexpr int kMinCols = 80;
inline constexpr int kMinRows = 24;

// A clickable box and what a click on it does.
struct Hit {
  Rect box;
  Tap tap;
};

// Where each part of the screen sits: the title line, the tab row, the play pane, the log's
// header rule, the log and the prompt (the last row).
struct Layout {
  bool tooSmall = false;
  Rect title, tabs, play, logHeader, log, prompt;
};

// The play pane gets 7 shares of 13 with the extra field row and half without (as in the
// window), and never less than the garden needs.
Layout layoutScreen(int cols, int rows, bool extraRow);

// The one line a terminal smaller than 80 × 24 shows.
void drawTooSmall(Grid& grid);

void drawTitle(Grid& grid, const Rect& area, const std::vector<StyledSpan>& chips);
void drawTabs(Grid& grid, const Rect& area, View shown, std::vector<Hit>& hits);

// The garden: the stock rail on the left (scrolled by `railScroll` entries), the plot cells on
// the right. Returns how many rail entries there are.
int drawGarden(Grid& grid, const Rect& area, const GardenView& view, int railScroll,
               std::vector<Hit>& hits);
// The columns of the stock rail for a play pane this wide.
int railWidth(int cols);

// A panel as a list, one line per element (cards and chips may take more), scrolled by
// `scroll` lines. Returns the lines the whole list takes.
int drawPanel(Grid& grid, const Rect& area, const PanelView& view, int scroll,
              std::vector<Hit>& hits);

// One row of the log on screen: a piece of a log line, wrapped at spaces.
struct LogRow {
  std::string text;
  LogStyle style = LogStyle::dim;
  bool link = false;
  bool operator==(const LogRow&) const = default;
};

// The log's lines wrapped to `width` columns at spaces (a word wider than a row is cut); a
// line with a link shows its address after the text.
std::vector<LogRow> wrapLog(const std::deque<LogLine>& lines, int width);
// Draws the rows from `top` (clamped) into `area`, the header rule above it.
void drawLog(Grid& grid, const Rect& header, const Rect& area, const std::vector<LogRow>& rows,
             int top);
std::uint32_t logColor(LogStyle style);

// The prompt row: "pm ~/jobs $" and the text with the caret at `caret` (in glyphs), the hint
// when the text is empty. Returns the caret's column.
int drawPrompt(Grid& grid, const Rect& area, const std::u32string& text, std::size_t caret,
               const std::string& hint);

}  // namespace velmora::tty
