// The log as a screen reader reads it: read-only text, one log line per text line, newest last.
// Each line that arrives is announced as inserted text at the end; lines that leave the front of
// the scroll-back (or a clear) are announced as removed text at the start, so the offsets a
// reader holds stay true.
#pragma once

#include <QAccessibleWidget>
#include <cstdint>
#include <deque>

#include "ui/access/access.h"

namespace velmora::ui {
class TerminalPane;
}

namespace velmora::ui::access {

class LogAccessible final : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public Follower {
 public:
  explicit LogAccessible(TerminalPane* pane);

  // Brings the text up to the log, sending insert and remove events when `announce`.
  void follow(bool announce) override;

  QAccessible::Role role() const override { return QAccessible::Terminal; }
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface: the whole scroll-back, read-only.
  void selection(int, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override;
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // The widget's actions: "open link" opens what a click on a linked line opens.
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  TerminalPane* pane() const;
  const QString& current() const;

  // The text as last followed: each line followed by a line break.
  QString text_;
  std::deque<int> lengths_;  // of each line's text with its break, oldest first
  std::int64_t first_ = 0;   // the serial of the first line held
  std::int64_t end_ = 0;     // one past the serial of the last line held
  std::int64_t revision_ = -1;
};

}  // namespace velmora::ui::access
