/*
 * Keeps the pane's rows in step with the log and paints those in view. layoutRows wraps each newly
 * arrived log line once into wrapped_, drops lines that have left the log, wraps everything again
 * when the width or the zoom changes, flattens the result into rows_ and sizes the scroll bar to
 * match. scrollContentsBy decides from each user scroll whether the view sticks to the bottom and
 * saves that choice in the log; sync and restore read it back. paintedRows gives the visible rows
 * to both painting and rowAt, which maps mouse positions to linked lines.
 */
#include "ui/terminal/terminal_pane.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "ui/access/access.h"
#include "ui/terminal/text_wrap.h"
#include "ui/theme/stealth_theme.h"
#include "ui/theme/text_stamp.h"

namespace velmora::ui {
namespace {

// A row is px(12 × 1.4) high: 17 px at 100 % zoom, 25 px at 150 %.
constexpr double kFontSize = 12;
constexpr double kLineHeight = 1.4;
// The view counts as at the bottom while it is within px(48) of the scroll maximum, which is 72 px
// at 150 %.
constexpr double kPinUnits = 48;
constexpr double kSidePad = 10;
constexpr double kEndPad = 2;  // above the oldest row and below the newest

// An empty line becomes a single space, so it still yields one row with text to measure and draw.
QString rowText(const LogLine& line) {
  return line.text.empty() ? QStringLiteral(" ") : qs(line.text);
}

}  // namespace

TerminalPane::TerminalPane(TerminalLog& log, QWidget* parent)
    : QAbstractScrollArea(parent),
      log_(log),
      seenRevision_(log.revision()),
      stickToBottom_(log.followBottom) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setStyleSheet(
      "QScrollBar:vertical { background: transparent; width: 6px; }"
      "QScrollBar::handle:vertical { background: rgba(139,148,158,60); border-radius: 3px; }"
      "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }");
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  setAttribute(Qt::WA_TranslucentBackground);
  viewport()->setAttribute(Qt::WA_TranslucentBackground);
}

// At 100 % zoom this is 11 + 8 = 19 px; resizeEvent reserves it as the viewport's top margin.
int TerminalPane::headerHeight() const { return px(9 * 1.2) + px(8); }

int TerminalPane::rowHeight() const { return px(kFontSize * kLineHeight); }

int TerminalPane::textLeft() const { return px(kSidePad); }

// Never below 1 px, so wrapping always gets a positive width however narrow the pane is.
int TerminalPane::textWidth() const { return std::max(1, viewport()->width() - 2 * textLeft()); }

TerminalPane::WrappedLine TerminalPane::wrapLine(std::int64_t serial, const LogLine& line) const {
  WrappedLine wrapped{serial, {}};
  const QFont font = monoFont(kFontSize);
  QString text = rowText(line);
  // Most lines fit in one row: measured run by run, an emoji is measured once for all lines.
  if (!text.contains(u'\n') && textRunsAdvance(font, text) <= textWidth()) {
    wrapped.rows.push_back({0, std::move(text)});
    return wrapped;
  }
  for (QString& row : wrapAtSpaces(text, QFontMetrics(font), textWidth())) {
    wrapped.rows.push_back({0, std::move(row)});
  }
  return wrapped;
}

bool TerminalPane::layoutRows() {
  const int width = textWidth();
  const double zoom = Metrics::current().zoom();
  const bool changed =
      width != layoutWidth_ || zoom != layoutZoom_ || log_.revision() != layoutRevision_;
  if (changed) {
    // A new width or zoom makes every stored wrap stale, so all lines are wrapped again; a new
    // revision alone keeps the wraps already made.
    if (width != layoutWidth_ || zoom != layoutZoom_) wrapped_.clear();
    layoutWidth_ = width;
    layoutZoom_ = zoom;
    layoutRevision_ = log_.revision();
    // Lines that left the log are forgotten; lines that arrived are wrapped, once each.
    const std::int64_t first = log_.firstSerial();
    const auto& lines = log_.lines();
    const std::int64_t end = first + static_cast<std::int64_t>(lines.size());
    while (!wrapped_.empty() && wrapped_.front().serial < first) wrapped_.pop_front();
    // For example, with first = 10 and five lines, end is 15; if wrapped_ held serials 8 to 12,
    // serials 8 and 9 were popped above and only 13 and 14 are wrapped here.
    for (std::int64_t serial = wrapped_.empty() ? first : wrapped_.back().serial + 1; serial < end;
         ++serial) {
      wrapped_.push_back(wrapLine(serial, lines[static_cast<std::size_t>(serial - first)]));
    }
    rows_.clear();
    for (const WrappedLine& line : wrapped_) {
      for (const Row& row : line.rows) {
        rows_.push_back(row);
        // The row stores an index into log_.lines(), not a serial; it is recomputed on every
        // rebuild because first moves as old lines leave.
        rows_.back().line = static_cast<std::size_t>(line.serial - first);
      }
    }
  }
  // The viewport already starts below the header, so its whole height is the page.
  const int content = 2 * px(kEndPad) + static_cast<int>(rows_.size()) * rowHeight();
  const int page = viewport()->height();
  QScrollBar* bar = verticalScrollBar();
  // For example, 100 rows at 17 px plus 2 × 2 px of padding make 1704 px; with a 400 px page the
  // maximum is 1304.
  bar->setRange(0, std::max(0, content - page));
  bar->setPageStep(page);
  bar->setSingleStep(rowHeight());
  return changed;
}

bool TerminalPane::nearBottom() const {
  const QScrollBar* bar = verticalScrollBar();
  return bar->value() >= bar->maximum() - px(kPinUnits);
}

void TerminalPane::saveScroll() {
  log_.followBottom = stickToBottom_;
  log_.savedOffset = verticalScrollBar()->value() / Metrics::current().zoom();
}

void TerminalPane::jumpToBottom() {
  // restoring_ stops scrollContentsBy from recomputing stickToBottom_ for a move the pane made
  // itself.
  restoring_ = true;
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  restoring_ = false;
  stickToBottom_ = true;
  saveScroll();
}

void TerminalPane::sync() {
  const bool changed = layoutRows();
  seenRevision_ = log_.revision();
  // Pinning runs after layoutRows, so it lands on the maximum of the range just enlarged by new
  // rows.
  if (stickToBottom_) jumpToBottom();
  if (changed) viewport()->update();
  access::widgetChanged(this);
}

void TerminalPane::restore() {
  layoutRows();
  seenRevision_ = log_.revision();
  stickToBottom_ = log_.followBottom;
  if (stickToBottom_) {
    jumpToBottom();
  } else {
    restoring_ = true;
    // The offset is saved in logical units, so it survives a zoom change. For example, 300 px at
    // 150 % is saved as 200 and restored as 250 px at 125 %, then clamped to the current range.
    const int offset = static_cast<int>(std::lround(log_.savedOffset * Metrics::current().zoom()));
    verticalScrollBar()->setValue(std::clamp(offset, 0, verticalScrollBar()->maximum()));
    restoring_ = false;
  }
  viewport()->update();
  access::widgetChanged(this);
}

void TerminalPane::openLink() {
  const auto& lines = log_.lines();
  if (std::any_of(lines.begin(), lines.end(), [](const LogLine& line) { return line.link; })) {
    Q_EMIT linkClicked();
  }
}

void TerminalPane::scrollContentsBy(int, int) {
  if (!restoring_) {
    stickToBottom_ = nearBottom();
    saveScroll();
  }
  viewport()->update();
}

void TerminalPane::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  viewport()->setContentsMargins(0, 0, 0, 0);
  setViewportMargins(0, headerHeight(), 0, 0);
  layoutRows();
  if (stickToBottom_) jumpToBottom();
}

std::vector<TerminalPane::PaintedRow> TerminalPane::paintedRows() const {
  std::vector<PaintedRow> painted;
  const int top = verticalScrollBar()->value();
  const int height = viewport()->height();
  const int step = rowHeight();
  // The first row whose top is not above the view: a row half scrolled out is left out whole.
  const int shown = std::max(0, top - px(kEndPad));
  // This is a ceiling division by the row height. With top = 30, 2 px padding and 17 px rows,
  // shown is 28 and k starts at 2, drawn at y = 6; row 1 would start at -11 and is left out.
  for (std::size_t k = static_cast<std::size_t>((shown + step - 1) / step); k < rows_.size(); ++k) {
    const int y = px(kEndPad) + static_cast<int>(k) * step - top;
    if (y >= height) break;
    painted.push_back({rows_[k].line, rows_[k].text, QRect(textLeft(), y, textWidth(), step)});
  }
  return painted;
}

void TerminalPane::paintEvent(QPaintEvent* event) {
  // Rows are laid out again before painting, so a paint that arrives before sync or resizeEvent
  // still uses the current width and log.
  layoutRows();
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(monoFont(kFontSize));
  const QFontMetrics metrics = painter.fontMetrics();
  const auto& lines = log_.lines();
  const QRect dirty = event->rect();
  for (const PaintedRow& row : paintedRows()) {
    if (!row.box.intersects(dirty)) continue;
    const LogLine& line = lines[row.line];
    const QColor colour = logColor(line.style);
    painter.setPen(colour);
    drawTextRuns(painter, row.box, Qt::AlignLeft | Qt::AlignVCenter, row.text);
    if (line.link) {
      // The underline sits just below the baseline of the vertically centred text and is never
      // drawn less than 1 px under it.
      const int textTop = row.box.top() + (row.box.height() - metrics.height()) / 2;
      const int underline = textTop + metrics.ascent() + std::max(1, metrics.underlinePos());
      const int right = row.box.left() + textRunsAdvance(painter.font(), row.text);
      painter.setPen(QPen(withOpacity(colour.rgba(), 0.55), 1));
      painter.drawLine(row.box.left(), underline, right, underline);
    }
  }
}

int TerminalPane::rowAt(int y) const {
  for (const PaintedRow& row : paintedRows()) {
    // Gives a log line index, or -1 when y falls outside every painted row.
    if (y >= row.box.top() && y <= row.box.bottom() && row.line < log_.lines().size()) {
      return static_cast<int>(row.line);
    }
  }
  return -1;
}

void TerminalPane::mouseMoveEvent(QMouseEvent* event) {
  const int row = rowAt(event->position().toPoint().y());
  const bool link = row >= 0 && log_.lines()[row].link.has_value();
  viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TerminalPane::mousePressEvent(QMouseEvent* event) {
  const int row = rowAt(event->position().toPoint().y());
  // Only a press on a row whose line carries a link emits; presses elsewhere do nothing.
  if (row >= 0 && log_.lines()[row].link) Q_EMIT linkClicked();
}

}  // namespace velmora::ui
