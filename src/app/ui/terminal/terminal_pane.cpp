#include "ui/terminal/terminal_pane.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "ui/theme/stealth_theme.h"

namespace velmora::ui {
namespace {

constexpr double kFontSize = 12;
constexpr double kLineHeight = 1.4;
constexpr double kPinUnits = 48;
constexpr int kTextFlags = Qt::TextWrapAnywhere;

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

int TerminalPane::headerHeight() const { return px(9 * 1.2) + px(8); }

void TerminalPane::layoutRows() {
  const int width = viewport()->width() - px(10) * 2;
  const double zoom = Metrics::current().zoom();
  if (width == layoutWidth_ && zoom == layoutZoom_ && log_.revision() == layoutRevision_) return;
  layoutWidth_ = width;
  layoutZoom_ = zoom;
  layoutRevision_ = log_.revision();
  const QFontMetrics metrics(monoFont(kFontSize));
  const int lineHeight = px(kFontSize * kLineHeight);
  rowTops_.assign(1, 0);
  for (const LogLine& line : log_.lines()) {
    const QRect box =
        metrics.boundingRect(QRect(0, 0, std::max(1, width), 100000), kTextFlags, rowText(line));
    const int spacing = std::max(1, metrics.lineSpacing());
    const int lines = std::max(1, (box.height() + spacing / 2) / spacing);
    rowTops_.push_back(rowTops_.back() + lines * lineHeight);
  }
  const int content = rowTops_.back() + px(6);
  const int page = std::max(0, viewport()->height() - headerHeight());
  verticalScrollBar()->setRange(0, std::max(0, content - page));
  verticalScrollBar()->setPageStep(page);
  verticalScrollBar()->setSingleStep(lineHeight);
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
  restoring_ = true;
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  restoring_ = false;
  stickToBottom_ = true;
  saveScroll();
}

void TerminalPane::sync() {
  layoutRows();
  if (log_.revision() != seenRevision_) seenRevision_ = log_.revision();
  if (stickToBottom_) jumpToBottom();
  viewport()->update();
}

void TerminalPane::restore() {
  layoutRows();
  seenRevision_ = log_.revision();
  stickToBottom_ = log_.followBottom;
  if (stickToBottom_) {
    jumpToBottom();
  } else {
    restoring_ = true;
    const int offset = static_cast<int>(std::lround(log_.savedOffset * Metrics::current().zoom()));
    verticalScrollBar()->setValue(std::clamp(offset, 0, verticalScrollBar()->maximum()));
    restoring_ = false;
  }
  viewport()->update();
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

void TerminalPane::paintEvent(QPaintEvent*) {
  layoutRows();
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const int top = verticalScrollBar()->value();
  const int height = viewport()->height();
  const int left = px(10);
  const int width = viewport()->width() - 2 * left;
  const QFont font = monoFont(kFontSize);
  painter.setFont(font);
  const auto& lines = log_.lines();
  auto first = std::upper_bound(rowTops_.begin(), rowTops_.end(), top);
  std::size_t i =
      first == rowTops_.begin() ? 0 : static_cast<std::size_t>(first - rowTops_.begin() - 1);
  for (; i < lines.size() && rowTops_[i] - top < height; ++i) {
    const LogLine& line = lines[i];
    const int y = rowTops_[i] - top + px(2);
    const QRect box(left, y, width, rowTops_[i + 1] - rowTops_[i]);
    const QColor colour = logColor(line.style);
    painter.setPen(colour);
    QRect drawn;
    painter.drawText(box, kTextFlags | Qt::AlignLeft | Qt::AlignTop, rowText(line), &drawn);
    if (line.link) {
      painter.setPen(QPen(withOpacity(colour.rgba(), 0.55), 1));
      const int baseline = drawn.bottom() - px(kFontSize * (kLineHeight - 1)) / 2;
      painter.drawLine(drawn.left(), baseline, drawn.right(), baseline);
    }
  }
}

int TerminalPane::rowAt(int y) const {
  const int content = y + verticalScrollBar()->value();
  auto it = std::upper_bound(rowTops_.begin(), rowTops_.end(), content);
  if (it == rowTops_.begin() || it == rowTops_.end()) return -1;
  const int row = static_cast<int>(it - rowTops_.begin() - 1);
  return row < static_cast<int>(log_.lines().size()) ? row : -1;
}

void TerminalPane::mouseMoveEvent(QMouseEvent* event) {
  const int row = rowAt(event->position().toPoint().y());
  const bool link = row >= 0 && log_.lines()[row].link.has_value();
  viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TerminalPane::mousePressEvent(QMouseEvent* event) {
  const int row = rowAt(event->position().toPoint().y());
  if (row >= 0 && log_.lines()[row].link) Q_EMIT linkClicked();
}

}  // namespace velmora::ui
