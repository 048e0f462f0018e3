// The scroll-back of coloured log lines. Each log line is wrapped at spaces into rows of one
// line height; only the rows wholly below the header are painted, so the header never cuts one.
// While the view is within 48 units of the bottom, new lines scroll in and the newest row sits at
// the bottom edge; otherwise the view stays where the player left it. The position lives in the
// log, so it survives the pane being hidden and shown again.
// A line is wrapped once, when it arrives or when the width or the zoom changes; the pane
// repaints only when the log or the scroll position changed.
#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QString>
#include <deque>
#include <vector>

#include "commands/terminal_log.h"

namespace velmora::ui {

class TerminalPane final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  TerminalPane(TerminalLog& log, QWidget* parent = nullptr);

  // Re-reads the log after a change; pins to the bottom when the rules say so.
  void sync();
  // Restores the saved position (after the pane is shown again).
  void restore();
  bool nearBottom() const;
  const TerminalLog& log() const { return log_; }
  // Does what a click on a linked line does (the log's links all lead to the same place).
  void openLink();

  // A row as painted now: the log line it belongs to, its text and its box in viewport pixels.
  struct PaintedRow {
    std::size_t line;
    QString text;
    QRect box;
  };
  // The rows painted in the current view, top to bottom.
  std::vector<PaintedRow> paintedRows() const;

 Q_SIGNALS:
  void linkClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // One wrapped row of a log line.
  struct Row {
    std::size_t line;
    QString text;
  };
  // The rows of one log line, by the line's serial number in the log.
  struct WrappedLine {
    std::int64_t serial;
    std::vector<Row> rows;
  };

  // Brings the rows up to date with the log, the width and the zoom; true when they changed.
  bool layoutRows();
  WrappedLine wrapLine(std::int64_t serial, const LogLine& line) const;
  int headerHeight() const;
  int rowHeight() const;
  int textLeft() const;
  int textWidth() const;
  int rowAt(int y) const;
  void jumpToBottom();
  void saveScroll();

  TerminalLog& log_;
  std::int64_t seenRevision_;
  bool stickToBottom_;
  std::deque<WrappedLine> wrapped_;  // the log's lines, oldest first, each wrapped once
  std::vector<Row> rows_;  // every wrapped row, oldest first; row k starts at k × rowHeight()
  int layoutWidth_ = -1;
  double layoutZoom_ = 0;
  std::int64_t layoutRevision_ = -1;
  bool restoring_ = false;
};

}  // namespace velmora::ui
