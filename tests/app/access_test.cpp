// The window as a screen reader and a keyboard reach it (offscreen): the accessible tree the
// shell gives Qt, its actions, the events a reader is sent, and the keys for every click.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "app.h"
#include "l10n/l10n.h"
#include "state/game_controller.h"
#include "ui/access/part.h"
#include "ui/shell/app_shell.h"
#include "ui/terminal/command_field.h"
#include "ui/terminal/terminal_pane.h"
#include "ui/theme/stealth_theme.h"
#include "ui/views/garden_widget.h"
#include "ui/views/panel_widget.h"
#include "views/garden_view.h"

namespace velmora::ui {
namespace {

// One event a client would have been sent, copied out of Qt's event.
struct SeenEvent {
  QAccessible::Event type;
  QAccessibleInterface* iface;
  int position = -1;
  QString text;  // the inserted or removed text
};

std::vector<SeenEvent>* seenEvents = nullptr;

void recordEvent(QAccessibleEvent* event) {
  if (!seenEvents) return;
  SeenEvent seen{event->type(), event->accessibleInterface()};
  if (event->type() == QAccessible::TextInserted) {
    auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
    seen.position = insert->changePosition();
    seen.text = insert->textInserted();
  } else if (event->type() == QAccessible::TextRemoved) {
    auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
    seen.position = remove->changePosition();
    seen.text = remove->textRemoved();
  }
  seenEvents->push_back(seen);
}

class AppAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("velmora-access-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    app = createApp({.dataDir = dir.string(), .updateCheck = false, .timer = false});
    app->shell->show();
    app->shell->activateWindow();
    QApplication::processEvents();
  }
  void TearDown() override {
    listen(false);
    app.reset();
    L10n::setLangSilently(AppLang::en);
    std::filesystem::remove_all(dir);
  }
  // Turns an in-process client on (events are then built and recorded) or off.
  void listen(bool on) {
    seenEvents = on ? &events : nullptr;
    access::setInProcessClient(on ? recordEvent : nullptr);
  }
  QAccessibleInterface* root() { return QAccessible::queryAccessibleInterface(app->shell.get()); }
  // The first object under `from` (depth first, `from` included) that `match` accepts.
  static QAccessibleInterface* find(QAccessibleInterface* from,
                                    const std::function<bool(QAccessibleInterface*)>& match) {
    if (!from) return nullptr;
    if (match(from)) return from;
    for (int i = 0; i < from->childCount(); ++i) {
      if (QAccessibleInterface* found = find(from->child(i), match)) return found;
    }
    return nullptr;
  }
  QAccessibleInterface* findRole(QAccessible::Role role) {
    return find(root(), [role](QAccessibleInterface* i) { return i->role() == role; });
  }
  QAccessibleInterface* findNamed(QAccessible::Role role, const QString& name) {
    return find(root(), [&](QAccessibleInterface* i) {
      return i->role() == role && i->text(QAccessible::Name) == name;
    });
  }
  static void press(QAccessibleInterface* iface, const QString& action) {
    ASSERT_TRUE(iface);
    ASSERT_TRUE(iface->actionInterface());
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(action));
    iface->actionInterface()->doAction(action);
  }
  const std::deque<LogLine>& log() { return app->controller->context().log.lines(); }
  CommandField& field() { return app->shell->commandField(); }
  GardenWidget& garden() { return app->shell->gardenWidget(); }
  void showView(View view) {
    app->controller->setView(view);
    QApplication::processEvents();
  }
  // The plots as a fixture: stone on plot 6 (a click digs it), plot 5 freshly planted.
  void stagePlots() {
    GameState& state = app->controller->state();
    for (PlotSlot& plot : state.slots) plot = PlotSlot{};
    state.slots[5] = PlotSlot::obstacle("loam", "fresh", 0, "stone");
    state.slots[4] = PlotSlot::plant({.moodAt = 0,
                                      .moodId = "fresh",
                                      .plantId = "carrot",
                                      .plantedAt = app->controller->context().clock(),
                                      .soilId = "loam"});
    app->controller->notifyListeners();
    QApplication::processEvents();
  }

  // Moves the panel's focus mark with `key` until it rests on the row titled `title`.
  static void markRow(PanelWidget& panel, const std::string& title, Qt::Key key) {
    const auto marked = [&] {
      const std::optional<PanelWidget::Spot> spot = panel.focusMark();
      if (!spot || spot->part >= 0) return false;
      const auto* row = std::get_if<PanelRow>(&panel.model().items[std::size_t(spot->item)]);
      return row && row->title == title;
    };
    while (!marked()) {
      const std::optional<PanelWidget::Spot> before = panel.focusMark();
      QTest::keyClick(&panel, key);
      ASSERT_NE(panel.focusMark(), before) << "no row titled " << title;
    }
  }

  std::filesystem::path dir;
  std::unique_ptr<VelmoraApp> app;
  std::vector<SeenEvent> events;
};

// The tree of a fresh window: the log, the prompt, the five tabs with the shown one selected,
// the plot table and the status bar, each named from what the window paints.
TEST_F(AppAccessTest, TheTreeNamesEveryPaintedPart) {
  stagePlots();
  QAccessibleInterface* shell = root();
  ASSERT_TRUE(shell);
  EXPECT_EQ(shell->role(), QAccessible::Window);
  EXPECT_EQ(shell->text(QAccessible::Name), "Velmora");

  QAccessibleInterface* logText = findRole(QAccessible::Terminal);
  ASSERT_TRUE(logText);
  ASSERT_TRUE(logText->textInterface());
  QAccessibleTextInterface* text = logText->textInterface();
  EXPECT_TRUE(text->text(0, text->characterCount()).contains("proc-monitor online"));
  EXPECT_TRUE(logText->state().readOnly);

  QAccessibleInterface* prompt = findRole(QAccessible::EditableText);
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->text(QAccessible::Name), "command prompt");
  EXPECT_EQ(prompt->text(QAccessible::Description), "help · plant · zoom 125 · …");
  EXPECT_TRUE(prompt->editableTextInterface());

  QAccessibleInterface* tabs = findRole(QAccessible::PageTabList);
  ASSERT_TRUE(tabs);
  ASSERT_EQ(tabs->childCount(), 5);
  const QString names[] = {"garden", "shop", "tools", "kitchen", "inv"};
  for (int i = 0; i < 5; ++i) {
    QAccessibleInterface* tab = tabs->child(i);
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_EQ(tab->text(QAccessible::Name), names[i]);
    EXPECT_EQ(tab->state().selected, i == 0) << i;
    EXPECT_EQ(tab->parent(), tabs);
    EXPECT_EQ(tabs->indexOfChild(tab), i);
  }

  QAccessibleInterface* status = findRole(QAccessible::StatusBar);
  ASSERT_TRUE(status);
  EXPECT_FALSE(status->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(status->text(QAccessible::Name), status->text(QAccessible::Value));

  QAccessibleInterface* table = findRole(QAccessible::Table);
  ASSERT_TRUE(table);
  ASSERT_TRUE(table->tableInterface());
  EXPECT_EQ(table->tableInterface()->rowCount(), 3);
  EXPECT_EQ(table->tableInterface()->columnCount(), 8);
  ASSERT_EQ(table->childCount(), 24);
  const GameState& state = app->controller->state();
  const std::int64_t now = app->controller->context().clock();
  for (int i = 0; i < 24; ++i) {
    QAccessibleInterface* cell = table->child(i);
    ASSERT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), plotSpokenName(state, i, now));
    EXPECT_EQ(cell->text(QAccessible::Description).toStdString(),
              plotTip(state, i, now, app->controller->ui().selectedSeed));
    EXPECT_EQ(table->indexOfChild(cell), i);
  }
  EXPECT_TRUE(table->child(5)->text(QAccessible::Name).startsWith("6 · Stone · dig "));
  EXPECT_TRUE(table->child(4)->text(QAccessible::Name).startsWith("5 · Carrot · 0 % · "));
  QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 2);
  ASSERT_TRUE(cell && cell->tableCellInterface());
  EXPECT_EQ(cell, table->child(10));
  EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
  EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 2);
  // The cell's box is the painted one, on the screen.
  const QRect painted = garden().cellRect(10);
  EXPECT_EQ(cell->rect(), QRect(garden().mapToGlobal(painted.topLeft()), painted.size()));
}

// Pressing a plot, a tab or a row through its accessible action does what a click does; a row's
// named second action does what its Shift+click does, whatever the keyboard holds.
TEST_F(AppAccessTest, ActionsDoWhatClicksDo) {
  stagePlots();
  QAccessibleInterface* table = findRole(QAccessible::Table);
  ASSERT_TRUE(table);
  press(table->child(5), QAccessibleActionInterface::pressAction());
  ASSERT_GE(log().size(), 3u);
  EXPECT_EQ(log()[log().size() - 3].text, "$ dig 6");

  press(findNamed(QAccessible::PageTab, "inv"), QAccessibleActionInterface::pressAction());
  EXPECT_EQ(app->controller->ui().view, View::inv);
  QApplication::processEvents();

  app->controller->state().inventory.stock.set("carrot", 3);
  app->controller->selectSeed(std::nullopt);
  QAccessibleInterface* carrot = findNamed(QAccessible::ListItem, "Carrot · stock");
  ASSERT_TRUE(carrot);
  EXPECT_EQ(carrot->text(QAccessible::Value), "×3");
  EXPECT_TRUE(carrot->text(QAccessible::Description).contains("shift+click: sell desk"));
  EXPECT_EQ(carrot->actionInterface()->actionNames(),
            (QStringList{QAccessibleActionInterface::pressAction(), "sell desk"}));
  press(carrot, "sell desk");
  EXPECT_EQ(app->controller->ui().view, View::shop);
  EXPECT_EQ(app->controller->ui().shopMode, ShopMode::sell);
  EXPECT_FALSE(app->controller->ui().selectedSeed);
  QApplication::processEvents();

  // On the sell desk a row sells one, or all by its second action.
  QAccessibleInterface* sell = findNamed(QAccessible::ListItem, "Carrot · ×3");
  ASSERT_TRUE(sell);
  press(sell, "sell all");
  EXPECT_EQ(app->controller->state().inventory.stock.get("carrot"), 0);

  // The stock list's entry locks the seed, as a click does.
  app->controller->state().inventory.stock.set("carrot", 2);
  showView(View::garden);
  QAccessibleInterface* entry = findNamed(QAccessible::ListItem, "Carrot ×2");
  ASSERT_TRUE(entry);
  press(entry, QAccessibleActionInterface::pressAction());
  EXPECT_EQ(app->controller->ui().selectedSeed, "carrot");
  EXPECT_TRUE(entry->state().selected);
}

// A client is told of each new log line as text inserted at the end, and of lines leaving the
// front of the scroll-back as text removed at the start; the text it reads agrees with both.
TEST_F(AppAccessTest, LogLinesAreAnnouncedAsTheyArriveAndLeave) {
  QAccessibleInterface* logText = findRole(QAccessible::Terminal);
  ASSERT_TRUE(logText);
  QAccessibleTextInterface* text = logText->textInterface();
  listen(true);
  const int before = text->characterCount();
  app->controller->runCommand("garden", true);
  const auto inserts = [&] {
    std::vector<SeenEvent> out;
    for (const SeenEvent& e : events) {
      if (e.type == QAccessible::TextInserted && e.iface == logText) out.push_back(e);
    }
    return out;
  };
  ASSERT_EQ(inserts().size(), 2u);
  EXPECT_EQ(inserts()[0].position, before);
  EXPECT_EQ(inserts()[0].text, "$ garden\n");
  EXPECT_EQ(inserts()[1].text, "garden view\n");
  EXPECT_EQ(text->text(inserts()[1].position, text->characterCount()), "garden view\n");

  // The scroll-back keeps 200 lines: the oldest leave as removed text at offset 0.
  events.clear();
  TerminalLog& log = app->controller->context().log;
  const QString oldest = QString::fromStdString(log.lines().front().text) + "\n";
  for (int i = 0; i < 200; ++i) log.log("line " + std::to_string(i), LogStyle::dim);
  app->controller->notifyListeners();
  const auto removed = std::find_if(events.begin(), events.end(), [](const SeenEvent& e) {
    return e.type == QAccessible::TextRemoved;
  });
  ASSERT_NE(removed, events.end());
  EXPECT_EQ(removed->position, 0);
  EXPECT_TRUE(removed->text.startsWith(oldest));
  EXPECT_EQ(text->text(0, text->characterCount()).count('\n'), 200);
  EXPECT_TRUE(text->text(0, text->characterCount()).endsWith("line 199\n"));

  // A clear removes everything held.
  events.clear();
  app->controller->runCommand("clear", false);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().type, QAccessible::TextRemoved);
  EXPECT_EQ(events.front().position, 0);
  QString held;
  for (const LogLine& line : log.lines()) held += QString::fromStdString(line.text) + "\n";
  EXPECT_EQ(text->text(0, text->characterCount()), held);
}

// Each answer and event is shown as the status bar's notification, which a screen reader speaks
// wherever the focus is: the lines that arrived since the last look, without the echoed command,
// and never the lines from before a client listened.
TEST_F(AppAccessTest, NewLogLinesShowAsTheStatusBarNews) {
  QAccessibleInterface* status = findRole(QAccessible::StatusBar);
  ASSERT_TRUE(status);
  ASSERT_EQ(status->childCount(), 1);
  QAccessibleInterface* news = status->child(0);
  ASSERT_TRUE(news);
  EXPECT_EQ(news->role(), QAccessible::Notification);
  EXPECT_EQ(news->parent(), status);
  EXPECT_EQ(news->text(QAccessible::Name), "");  // the start-up lines are in the log, not news
  TerminalLog& log = app->controller->context().log;
  const auto shown = [&] {
    return std::count_if(events.begin(), events.end(), [&](const SeenEvent& e) {
      return e.type == QAccessible::ObjectShow && e.iface == news;
    });
  };

  log.log("unheard", LogStyle::success);  // no client listens yet
  app->controller->notifyListeners();
  listen(true);
  app->controller->runCommand("garden", true);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(news->text(QAccessible::Name), "garden view");

  events.clear();
  log.log("first", LogStyle::success);
  log.log("second", LogStyle::warning);
  app->controller->notifyListeners();
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(news->text(QAccessible::Name), "first\nsecond");

  events.clear();
  app->controller->notifyListeners();  // nothing new: nothing shown
  log.log("$ typed", LogStyle::cmd);   // an echo alone: nothing shown
  app->controller->notifyListeners();
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(news->text(QAccessible::Name), "first\nsecond");

  app->controller->runCommand("clear", false);
  events.clear();
  log.log("after the clear", LogStyle::system);
  app->controller->notifyListeners();
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(news->text(QAccessible::Name), "after the clear");
}

// A change a reader should know of is sent: a plot it has seen changing its name, the selected
// tab moving, another pane being shown.
TEST_F(AppAccessTest, ModelChangesAreAnnouncedToAListeningClient) {
  stagePlots();
  QAccessibleInterface* table = findRole(QAccessible::Table);
  ASSERT_TRUE(table);
  QAccessibleInterface* stone = table->child(5);
  const QString before = stone->text(QAccessible::Name);
  app->controller->runCommand("garden", true);  // nothing changes on the plot
  listen(true);
  app->controller->notifyListeners();  // the first look after a client comes takes the names
  events.clear();
  app->controller->state().slots[5] = PlotSlot{};
  app->controller->notifyListeners();
  EXPECT_NE(stone->text(QAccessible::Name), before);
  const auto sent = [&](QAccessible::Event type, QAccessibleInterface* iface) {
    return std::any_of(events.begin(), events.end(),
                       [&](const SeenEvent& e) { return e.type == type && e.iface == iface; });
  };
  EXPECT_TRUE(sent(QAccessible::NameChanged, stone));

  QAccessibleInterface* tabs = findRole(QAccessible::PageTabList);
  events.clear();
  showView(View::kitchen);
  EXPECT_TRUE(sent(QAccessible::Selection, tabs->child(3)));
  EXPECT_TRUE(sent(QAccessible::Selection, tabs->child(0)));
  EXPECT_TRUE(sent(QAccessible::ObjectReorder, root()));
  EXPECT_TRUE(tabs->child(3)->state().selected);
}

// Ctrl+1…5 pick the tabs and Ctrl+PgUp / Ctrl+PgDn the sub-tabs (wrapping), from the prompt.
TEST_F(AppAccessTest, CtrlKeysSwitchTabsAndSubtabs) {
  field().setFocus();
  const View order[] = {View::garden, View::shop, View::tools, View::kitchen, View::inv};
  for (int i = 4; i >= 0; --i) {
    QTest::keyClick(&field(), Qt::Key(Qt::Key_1 + i), Qt::ControlModifier);
    EXPECT_EQ(app->controller->ui().view, order[i]) << i;
  }
  EXPECT_TRUE(field().text().isEmpty());
  QTest::keyClick(&field(), Qt::Key_4, Qt::ControlModifier);
  QApplication::processEvents();
  struct Step {
    Qt::Key key;
    KitchenMode mode;
  };
  for (const Step& step :
       {Step{Qt::Key_PageDown, KitchenMode::counter}, Step{Qt::Key_PageDown, KitchenMode::cook},
        Step{Qt::Key_PageUp, KitchenMode::counter}}) {
    QTest::keyClick(&field(), step.key, Qt::ControlModifier);
    EXPECT_EQ(app->controller->ui().kitchenMode, step.mode);
  }
  QTest::keyClick(&field(), Qt::Key_3, Qt::ControlModifier);
  QTest::keyClick(&field(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(app->controller->ui().toolsMode, ToolsMode::upgrades);
  EXPECT_TRUE(field().hasFocus());
}

// F6 takes the keyboard into the pane and back; there the arrows move the mark, Enter clicks,
// Shift+Enter Shift+clicks and Esc returns to the prompt. The accessible focus follows the mark.
TEST_F(AppAccessTest, F6ArrowsEnterAndEscapeReachTheGarden) {
  stagePlots();
  field().setFocus();
  QTest::keyClick(&field(), Qt::Key_F6);
  ASSERT_TRUE(garden().hasFocus());
  ASSERT_EQ(garden().focusMark(), (GardenWidget::Hit{false, 0}));
  listen(true);
  for (int i = 0; i < 5; ++i) QTest::keyClick(&garden(), Qt::Key_Right);
  QTest::keyClick(&garden(), Qt::Key_Down);
  QTest::keyClick(&garden(), Qt::Key_Up);
  EXPECT_EQ(garden().focusMark(), (GardenWidget::Hit{false, 5}));
  QApplication::processEvents();  // the accessible focus follows from the event loop
  QAccessibleInterface* stone = findRole(QAccessible::Table)->child(5);
  EXPECT_TRUE(stone->state().focused);
  ASSERT_FALSE(events.empty());
  const auto lastFocus = std::find_if(events.rbegin(), events.rend(), [](const SeenEvent& e) {
    return e.type == QAccessible::Focus;
  });
  ASSERT_NE(lastFocus, events.rend());
  EXPECT_EQ(lastFocus->iface, stone);
  QTest::keyClick(&garden(), Qt::Key_Return);
  EXPECT_EQ(log()[log().size() - 3].text, "$ dig 6");
  // Left of the grid lies the stock list.
  app->controller->state().inventory.stock = Bag{};
  app->controller->state().inventory.stock.set("carrot", 2);
  app->controller->selectSeed(std::nullopt);
  for (int i = 0; i < 6; ++i) QTest::keyClick(&garden(), Qt::Key_Left);
  EXPECT_EQ(garden().focusMark(), (GardenWidget::Hit{true, 0}));
  QTest::keyClick(&garden(), Qt::Key_Return);
  EXPECT_EQ(app->controller->ui().selectedSeed, "carrot");
  QTest::keyClick(&garden(), Qt::Key_Escape);
  EXPECT_TRUE(field().hasFocus());
  QTest::keyClick(&field(), Qt::Key_F6);
  EXPECT_TRUE(garden().hasFocus());
  QTest::keyClick(&garden(), Qt::Key_F6);
  EXPECT_TRUE(field().hasFocus());
}

TEST_F(AppAccessTest, KeysReachPanelRowsAndTheirShiftVariant) {
  app->controller->state().inventory.stock.set("carrot", 3);
  showView(View::shop);
  app->controller->setShopMode(ShopMode::sell);
  QApplication::processEvents();
  PanelWidget& shop = *app->shell->panelWidget(View::shop);
  field().setFocus();
  QTest::keyClick(&field(), Qt::Key_F6);
  ASSERT_TRUE(shop.hasFocus());
  // The sub-tabs come first: Enter on the first one opens the buy desk.
  ASSERT_EQ(shop.focusMark(), (PanelWidget::Spot{0, 0}));
  QTest::keyClick(&shop, Qt::Key_Return);
  EXPECT_EQ(app->controller->ui().shopMode, ShopMode::buy);
  QTest::keyClick(&shop, Qt::Key_Right);
  QTest::keyClick(&shop, Qt::Key_Return);
  EXPECT_EQ(app->controller->ui().shopMode, ShopMode::sell);
  // Down to the carrot row: Enter sells one, Shift+Enter the rest.
  markRow(shop, "Carrot", Qt::Key_Down);
  QTest::keyClick(&shop, Qt::Key_Return);
  EXPECT_EQ(app->controller->state().inventory.stock.get("carrot"), 2);
  QTest::keyClick(&shop, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(app->controller->state().inventory.stock.get("carrot"), 0);
  // A row that opens another tab hands the keyboard to that tab's pane.
  app->controller->state().inventory.stock.set("carrot", 1);
  showView(View::inv);
  PanelWidget& inv = *app->shell->panelWidget(View::inv);
  inv.setFocus();
  markRow(inv, "Carrot", Qt::Key_Tab);
  QTest::keyClick(&inv, Qt::Key_Return);
  EXPECT_EQ(app->controller->ui().view, View::garden);
  EXPECT_TRUE(garden().hasFocus());
}

// The focus ring is drawn while the pane has the keyboard, and only around the marked plot.
TEST_F(AppAccessTest, TheFocusRingIsDrawnAroundTheMarkOnly) {
  stagePlots();
  field().setFocus();
  QApplication::processEvents();
  const QImage without = garden().grab().toImage();
  QTest::keyClick(&field(), Qt::Key_F6);
  QTest::keyClick(&garden(), Qt::Key_Right);
  QApplication::processEvents();
  const QImage with = garden().grab().toImage();
  ASSERT_EQ(with.size(), without.size());
  const QRect ring = garden().cellRect(1).adjusted(-px(3), -px(3), px(3), px(3));
  const qreal ratio = with.devicePixelRatio();
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      ++(ring.contains(QPoint(static_cast<int>(x / ratio), static_cast<int>(y / ratio))) ? inside
                                                                                         : outside);
    }
  }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
  // For a look: the ring on a plot, and on a panel row at 150 %.
  const QString out = QDir::currentPath();
  app->shell->grab().save(out + "/velmora-focus-garden.png");
  app->controller->runCommand("zoom 150", true);
  showView(View::shop);
  app->shell->panelWidget(View::shop)->setFocus();
  QTest::keyClick(app->shell->panelWidget(View::shop), Qt::Key_Down);
  QTest::keyClick(app->shell->panelWidget(View::shop), Qt::Key_Down);
  QApplication::processEvents();
  app->shell->grab().save(out + "/velmora-focus-shop-150.png");
  app->controller->runCommand("zoom 100", true);
}

}  // namespace
}  // namespace velmora::ui
