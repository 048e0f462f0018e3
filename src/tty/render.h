// The screen of velmora-tty drawn from the controller's view models into a grid of cells, and
// the clickable boxes each drawn element leaves behind. Pure: no terminal is touched here.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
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

// A clickable box, what a click on it does and its tooltip (empty: none).
struct Hit {
  Rect box;
  Tap tap;
  std::string tip;
};

// Where each part of the screen sits: the title line, the tab row, the play pane, the log's
// header rule, the log, the hint row (the tooltip under the pointer), the prompt and the key
// row (the last row).
struct Layout {
  bool tooSmall = false;
  Rect title, tabs, play, logHeader, log, hint, prompt, keys;
};

// The play pane gets 7 shares of 13 with the extra field row and half without (as in the
// window), and never less than the garden needs.
Layout layoutScreen(int cols, int rows, bool extraRow);

// `text` wrapped to `width` columns at spaces (a word wider than a row is cut).
std::vector<std::string> wrapText(const std::string& text, int width);

// What a terminal smaller than 80 × 24 shows: the size it needs, wrapped to the screen.
void drawTooSmall(Grid& grid);

void drawTitle(Grid& grid, const Rect& area, const std::vector<StyledSpan>& chips);
void drawTabs(Grid& grid, const Rect& area, View shown, std::vector<Hit>& hits);

// The garden: the stock rail on the left (scrolled by `railScroll` entries), the plot cells on
// the right. Returns how many rail entries there are.
int drawGarden(Grid& grid, const Rect& area, const GardenView& view, int railScroll,
               std::vector<Hit>& hits);
// The columns of the stock rail for a play pane this wide: a fifth of it, 16 to about 30.
int railWidth(int cols);
// The box of plot `index` in a play pane holding `rows` rows of plots: the cells share the
// width beside the rail and the height under the rail's header (three lines at least), with a
// blank line between rows when there is room.
Rect plotBox(const Rect& play, int index, int rows);

// A panel as a list, one line per element (cards and chips may take more), scrolled by
// `scroll` lines; the sub-tab bar at its top stays in place. Returns the lines the whole list
// takes.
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

// The prompt's words and their colours, as the prompt row and the line typed with --lines show
// them, a space after each.
struct PromptWord {
  std::string_view text;
  std::uint32_t color;
};
inline constexpr PromptWord kPromptWords[] = {
    {"pm", palette::primary}, {"~/jobs", palette::secondary}, {"$", palette::warning}};

// The prompt row: "pm ~/jobs $" and the text with the caret at `caret` (in glyphs), the hint
// when the text is empty. Returns the caret's column.
int drawPrompt(Grid& grid, const Rect& area, const std::u32string& text, std::size_t caret,
               const std::string& hint);

// The hint row: a tooltip's lines on one line, cut with an ellipsis; nothing when `tip` is empty.
void drawHint(Grid& grid, const Rect& area, const std::string& tip);

// The key row, as `key|what it does` items from the message table; the items that do not fit
// are left out from the end.
void drawKeys(Grid& grid, const Rect& area);

}  // namespace velmora::tty
