// The window as a screen reader sees it: the status chips (a status bar, holding the log's news as
// a notification), the title bar's quit and fold buttons, the prompt, the five tabs (a page tab
// list), the pane shown (the garden or a panel) and the log, in reading order.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <cstdint>
#include <vector>

#include "commands/ui_state.h"
#include "ui/access/access.h"
#include "ui/access/part.h"

namespace velmora::ui {
class AppShell;
}

namespace velmora::ui::access {

class ShellAccessible final : public QAccessibleWidget, public PartHost, public Follower {
 public:
  explicit ShellAccessible(AppShell* shell);
  ~ShellAccessible() override;

  // The top-level parts.
  enum Part { status, quit, fold, tabs, partCountValue };

  int partCount() const override { return partCountValue; }
  PartData partData(PartPlace place) const override;
  void pressPart(PartPlace place, bool shift) override;
  QWidget* hostWidget() const override { return widget(); }
  QAccessibleInterface* hostInterface() override { return this; }
  int childIndexOfPart(int top) const override;

  void follow(bool announce) override;

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  AppShell* shell() const;
  // The children in reading order: a part (top ≥ 0) or a widget.
  struct Child {
    int top = -1;
    QWidget* widget = nullptr;
  };
  std::vector<Child> children() const;

  // The log lines since the last look, joined by line breaks, bar the echoed commands.
  QString takeNews();

  QString chips_;
  // The serial one past the last log line looked at; −1 before the first look.
  std::int64_t heard_ = -1;
  // The status bar's notification: screen readers speak a notification when it shows, wherever
  // the focus is, so each answer and event is heard while the player stays at the prompt.
  QString news_;
  View view_ = View::garden;
  QWidget* play_ = nullptr;
  bool expanded_ = true;
};

}  // namespace velmora::ui::access
