/*
 * Presents the main window to screen readers as a list in reading order. The list mixes the
 * window's own painted parts (status chips, quit and fold buttons, tab bar) with the interfaces of
 * real child widgets. children() defines that order, and child, indexOfChild, childIndexOfPart and
 * childAt all derive from it. follow compares the current chips, view, play widget and expansion
 * with what it stored last time. It takes the log lines not yet heard as news, then sends
 * ObjectShow, NameChanged, Selection or ObjectReorder events. The constructor's silent follow sets
 * these baselines, so existing log lines and the initial state are never announced.
 */
#include "ui/access/shell_access.h"

#include <algorithm>

#include "commands/terminal_log.h"
#include "l10n/messages.h"
#include "state/game_controller.h"
#include "ui/shell/app_shell.h"
#include "ui/terminal/command_field.h"
#include "ui/terminal/terminal_pane.h"
#include "views/spoken.h"

namespace velmora::ui::access {
namespace {

QString message(const char* key) { return QString::fromStdString(msg(key)); }

QString tabLabel(View view) {
  return QString::fromStdString(msg("tab_" + std::string(viewId(view))));
}

}  // namespace

ShellAccessible::ShellAccessible(AppShell* shell)
    : QAccessibleWidget(shell, QAccessible::Window), Follower(shell) {
  // Records the current state and the log's end, so the first announcing follow reports only later
  // changes.
  follow(false);
}

ShellAccessible::~ShellAccessible() { dropParts(); }

AppShell* ShellAccessible::shell() const { return static_cast<AppShell*>(widget()); }

QString ShellAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return shell()->windowTitle();
  return QAccessibleWidget::text(t);
}

std::vector<ShellAccessible::Child> ShellAccessible::children() const {
  AppShell* s = shell();
  // Parts carry their enum value and a null widget; widgets carry top -1. playWidget can change,
  // and follow watches it to send reorders.
  return {{status, nullptr},        {quit, nullptr}, {fold, nullptr},
          {-1, &s->commandField()}, {tabs, nullptr}, {-1, s->playWidget()},
          {-1, &s->terminalPane()}};
}

int ShellAccessible::childCount() const { return static_cast<int>(children().size()); }

QAccessibleInterface* ShellAccessible::child(int index) const {
  const std::vector<Child> all = children();
  if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
  const Child& c = all[static_cast<std::size_t>(index)];
  // A widget child answers with its own Qt interface, not a part.
  if (c.widget) return QAccessible::queryAccessibleInterface(c.widget);
  return const_cast<ShellAccessible*>(this)->part({c.top, -1});
}

int ShellAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  const auto* part = dynamic_cast<const PartAccessible*>(child);
  // Parts from another host, such as a panel's rows, are never direct children here.
  if (part && &part->host() != this) return -1;
  const std::vector<Child> all = children();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (part ? (all[i].top == part->place().top && part->place().sub < 0)
             : (all[i].widget && all[i].widget == child->object())) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Maps a part to its slot in reading order: tabs gives 4, because the prompt sits before it.
int ShellAccessible::childIndexOfPart(int top) const {
  const std::vector<Child> all = children();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].top == top) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* ShellAccessible::childAt(int x, int y) const {
  for (int i = childCount() - 1; i >= 0; --i) {
    QAccessibleInterface* c = child(i);
    // Skips invisible children, so a hidden pane can't capture a hit.
    if (c && !c->state().invisible && c->rect().contains(x, y)) return c;
  }
  return nullptr;
}

PartData ShellAccessible::partData(PartPlace place) const {
  AppShell* s = shell();
  GameController& controller = s->controller();
  PartData d;
  switch (place.top) {
    case status:
      // The status bar's single child, at sub 0, is the news notification.
      d.children = 1;
      if (place.sub >= 0) {
        // The news: what the log said last, bar the echoed commands.
        d.role = QAccessible::Notification;
        d.name = news_;
        break;
      }
      // Named by its chips (readers differ in whether they speak a status bar's name or value);
      // "status" only while there are none.
      d.role = QAccessible::StatusBar;
      d.value = QString::fromStdString(spokenText(s->chips()));
      d.name = d.value.isEmpty() ? message("a11y_status") : d.value;
      d.box = s->chipsRect();
      break;
    case quit:
      d.role = QAccessible::Button;
      d.name = message("a11y_quit");
      d.box = s->dotRect(0);
      d.press = true;
      break;
    case fold:
      d.role = QAccessible::Button;
      d.name = message("ui_title_expand");
      d.box = s->expandButtonRect();
      d.press = true;
      break;
    case tabs: {
      d.children = static_cast<int>(kViews.size());
      if (place.sub < 0) {
        d.role = QAccessible::PageTabList;
        d.name = message("a11y_tabs");
        // The tab list has a box only while expanded, spanning from the first tab's rect to the
        // fifth's; collapsed, it is empty and so reads as offscreen.
        if (controller.expanded()) d.box = s->tabRect(0).united(s->tabRect(4));
        break;
      }
      const View view = kViews[static_cast<std::size_t>(place.sub)];
      d.role = QAccessible::PageTab;
      d.name = tabLabel(view);
      d.checkable = true;
      d.selected = controller.ui().view == view;
      d.press = true;
      if (controller.expanded()) d.box = s->tabRect(place.sub);
      break;
    }
    default:
      break;
  }
  return d;
}

// The Shift flag is ignored, and pressing the status bar or its news does nothing.
void ShellAccessible::pressPart(PartPlace place, bool) {
  GameController& controller = shell()->controller();
  switch (place.top) {
    case quit:
      controller.shell().quit();
      return;
    case fold:
      controller.toggleExpanded();
      return;
    case tabs:
      if (place.sub >= 0) controller.setView(kViews[static_cast<std::size_t>(place.sub)]);
      return;
    default:
      return;
  }
}

QString ShellAccessible::takeNews() {
  const TerminalLog& log = shell()->terminalPane().log();
  const std::int64_t first = log.firstSerial();
  const std::int64_t end = first + static_cast<std::int64_t>(log.lines().size());
  // If first is 100 with 5 lines, end is 105. A heard_ of 102 yields the lines at indices 2 to 4.
  // A heard_ beyond end resets to end, giving no news.
  if (heard_ < 0 || heard_ > end) heard_ = end;  // the first look, or another game's log
  QString news;
  // Starting at first skips lines already dropped from the front before they were heard.
  for (std::int64_t serial = std::max(heard_, first); serial < end; ++serial) {
    const LogLine& line = log.lines()[static_cast<std::size_t>(serial - first)];
    if (line.style == LogStyle::cmd) continue;  // an echo of what the player just did
    if (!news.isEmpty()) news += u'\n';
    news += QString::fromStdString(line.text);
  }
  heard_ = end;
  return news;
}

void ShellAccessible::follow(bool announce) {
  AppShell* s = shell();
  const QString chips = QString::fromStdString(spokenText(s->chips()));
  const View view = s->controller().ui().view;
  QWidget* play = s->playWidget();
  const bool expanded = s->controller().expanded();
  const bool chipsChanged = chips != chips_;
  const View before = view_;
  const bool reordered = play != play_ || expanded != expanded_;
  chips_ = chips;
  view_ = view;
  play_ = play;
  expanded_ = expanded;
  // The news is consumed even on a silent follow, so those lines are never announced later.
  const QString news = takeNews();
  if (!announce) return;
  if (!news.isEmpty()) {
    news_ = news;
    // part creates the notification object if needed, so news is shown even if no client has seen
    // it yet.
    sendEvent(part({status, 0}), QAccessible::ObjectShow);
  }
  // madePart is nullptr until a client has seen the status bar, and sendEvent then sends nothing.
  if (chipsChanged) sendEvent(madePart({status, -1}), QAccessible::NameChanged);
  if (view != before) {
    for (View v : {before, view}) {
      // The tab losing selection and the tab gaining it each get a Selection event.
      const auto at = std::find(kViews.begin(), kViews.end(), v) - kViews.begin();
      sendEvent(madePart({tabs, static_cast<int>(at)}), QAccessible::Selection);
    }
  }
  if (reordered) sendEvent(this, QAccessible::ObjectReorder);
}

}  // namespace velmora::ui::access
