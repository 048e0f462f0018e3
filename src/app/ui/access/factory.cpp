#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <unordered_map>

#include "ui/access/access.h"
#include "ui/access/garden_access.h"
#include "ui/access/log_access.h"
#include "ui/access/panel_access.h"
#include "ui/access/part.h"
#include "ui/access/shell_access.h"
#include "ui/shell/app_shell.h"
#include "ui/terminal/terminal_pane.h"
#include "ui/views/garden_widget.h"
#include "ui/views/panel_widget.h"

namespace velmora::ui::access {
namespace {

// Qt asks once per class up the object's class chain; the painted widgets are told apart by type,
// so only the first ask (the object's own class) answers.
QAccessibleInterface* makeInterface(const QString&, QObject* object) {
  if (auto* shell = dynamic_cast<AppShell*>(object)) return new ShellAccessible(shell);
  if (auto* pane = dynamic_cast<TerminalPane*>(object)) return new LogAccessible(pane);
  if (auto* garden = dynamic_cast<GardenWidget*>(object)) return new GardenAccessible(garden);
  if (auto* panel = dynamic_cast<PanelWidget*>(object)) return new PanelAccessible(panel);
  return nullptr;
}

Follower* followerOf(QWidget* widget) {
  return dynamic_cast<Follower*>(QAccessible::queryAccessibleInterface(widget));
}

// The followers made, by widget: Qt's cache cannot be asked without making one. Never destroyed:
// Qt's cache may delete the last interfaces after the statics are gone, at exit.
std::unordered_map<QWidget*, Follower*>& madeFollowers() {
  static auto* made = new std::unordered_map<QWidget*, Follower*>;
  return *made;
}

}  // namespace

Follower::Follower(QWidget* widget) : widget_(widget) { madeFollowers()[widget] = this; }

Follower::~Follower() {
  const auto it = madeFollowers().find(widget_);
  if (it != madeFollowers().end() && it->second == this) madeFollowers().erase(it);
}

void installFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(makeInterface);
    return true;
  }();
  (void)installed;
}

void widgetChanged(QWidget* widget) {
  if (!clientListening()) {
    const auto it = madeFollowers().find(widget);
    if (it != madeFollowers().end()) it->second->follow(false);
    return;
  }
  if (Follower* follower = followerOf(widget)) follower->follow(true);
}

void focusMoved(QWidget* widget) {
  if (!clientListening()) return;
  // Qt announces the widget itself as focused right after its focus-in event: the part's focus
  // goes after it, from the event loop, so the part is what a reader ends on.
  QTimer::singleShot(0, widget, [guard = QPointer<QWidget>(widget)] {
    if (!guard) return;
    if (Follower* follower = followerOf(guard)) follower->announceFocus();
  });
}

}  // namespace velmora::ui::access
