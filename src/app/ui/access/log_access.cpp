/*
 * Presents the terminal pane's log to a screen reader as read-only multiline text. It holds the
 * log as one string together with the lengths of its lines and the serial range they cover. Each
 * sync compares this range with the log, cuts the lines that left the front and appends the new
 * ones, and it sends remove and insert events only while announcing. Every reader query first
 * syncs quietly, so a reader always sees the current log.
 */
#include "ui/access/log_access.h"

#include <algorithm>

#include "commands/terminal_log.h"
#include "l10n/messages.h"
#include "ui/access/part.h"
#include "ui/terminal/terminal_pane.h"

namespace velmora::ui::access {
namespace {

QString lineText(const LogLine& line) { return QString::fromStdString(line.text) + u'\n'; }

bool anyLink(const TerminalLog& log) {
  return std::any_of(log.lines().begin(), log.lines().end(),
                     [](const LogLine& line) { return line.link.has_value(); });
}

}  // namespace

LogAccessible::LogAccessible(TerminalPane* pane)
    : QAccessibleWidget(pane, QAccessible::Terminal), Follower(pane) {
  // Fills the text silently, so the first announced change reports only what came after the
  // interface was made.
  follow(false);
}

TerminalPane* LogAccessible::pane() const { return static_cast<TerminalPane*>(widget()); }

void LogAccessible::follow(bool announce) {
  const TerminalLog& log = pane()->log();
  // An unchanged revision means nothing to do.
  if (log.revision() == revision_) return;
  revision_ = log.revision();
  const std::int64_t first = log.firstSerial();
  const std::int64_t end = first + static_cast<std::int64_t>(log.lines().size());
  // Lines that left the front: the oldest ones, or all of them after a clear.
  int removed = 0;
  while (!lengths_.empty() && first_ < std::min(first, end_)) {
    removed += lengths_.front();
    lengths_.pop_front();
    ++first_;
  }
  if (end < end_ || first >= end_) {  // a clear: nothing held is still in the log
    removed = static_cast<int>(text_.size());
    lengths_.clear();
  }
  if (removed > 0) {
    const QString gone = text_.left(removed);
    text_.remove(0, removed);
    if (announce) {
      QAccessibleTextRemoveEvent event(this, 0, gone);
      notify(event);
    }
  }
  first_ = first;
  // Only serials not held yet are appended, each with its length, so a later trim can cut whole
  // lines from the front.
  for (std::int64_t serial = std::max(end_, first); serial < end; ++serial) {
    const QString line = lineText(log.lines()[static_cast<std::size_t>(serial - first)]);
    const int at = static_cast<int>(text_.size());
    text_ += line;
    lengths_.push_back(static_cast<int>(line.size()));
    if (announce) {
      QAccessibleTextInsertEvent event(this, at, line);
      notify(event);
    }
  }
  end_ = end;
}

const QString& LogAccessible::current() const {
  // A reader asking between a change and the pane's next sync still reads the log as it is.
  const_cast<LogAccessible*>(this)->follow(false);
  return text_;
}

QAccessible::State LogAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.multiLine = true;
  s.selectableText = true;
  return s;
}

QString LogAccessible::text(QAccessible::Text t) const {
  // The header painted above the log names it.
  if (t == QAccessible::Name) return QStringLiteral("STDOUT");
  if (t == QAccessible::Value) return current();
  return QAccessibleWidget::text(t);
}

void* LogAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// Reports an empty selection at the start.
void LogAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

// The cursor is placed at the end of the text.
int LogAccessible::cursorPosition() const { return characterCount(); }

QString LogAccessible::text(int startOffset, int endOffset) const {
  const QString& all = current();
  const int size = static_cast<int>(all.size());
  // An end past the text or below zero means up to the end, and the start is then clamped into the
  // range: for 10 characters, text(4, -1) returns the last 6.
  if (endOffset < 0 || endOffset > size) endOffset = size;
  startOffset = std::clamp(startOffset, 0, endOffset);
  return all.mid(startOffset, endOffset - startOffset);
}

int LogAccessible::characterCount() const { return static_cast<int>(current().size()); }

// No attributes: each offset is an empty run with none.
QString LogAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return {};
}

QStringList LogAccessible::actionNames() const {
  // The open-link action is offered only while at least one line carries a link.
  if (!anyLink(pane()->log())) return {};
  return {QString::fromStdString(msg("a11y_open_link"))};
}

void LogAccessible::doAction(const QString& actionName) {
  if (actionNames().contains(actionName)) pane()->openLink();
}

}  // namespace velmora::ui::access
