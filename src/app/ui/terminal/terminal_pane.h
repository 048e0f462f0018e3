// The scroll-back of coloured log lines. Only the rows in view are painted. While the view is
// within 48 units of the bottom, new lines scroll in; otherwise it stays where the player left
// it. The position lives in the log, so it survives the pane being hidden and shown again.
#pragma once

#include <QAbstractScrollArea>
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

 Q_SIGNALS:
  void linkClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void layoutRows();
  int headerHeight() const;
  int rowAt(int y) const;
  void jumpToBottom();
  void saveScroll();

  TerminalLog& log_;
  std::int64_t seenRevision_;
  bool stickToBottom_;
  std::vector<int> rowTops_;  // top of each row in content pixels, plus the end
  int layoutWidth_ = -1;
  double layoutZoom_ = 0;
  std::int64_t layoutRevision_ = -1;
  bool restoring_ = false;
};

}  // namespace velmora::ui
