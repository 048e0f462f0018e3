// Widget tests of the window, run with QT_QPA_PLATFORM=offscreen. The X11 key test runs only on
// an X display (ctest starts it under Xvfb when xvfb-run is installed).
#include "app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

#ifdef VELMORA_TEST_X11
#include <xcb/xcb.h>

#include <QGuiApplication>
#endif

#include "../memory_file_system.h"
#include "config/plants.h"
#include "game/soil.h"
#include "l10n/l10n.h"
#include "l10n/messages.h"
#include "platform/curl_http_client.h"
#include "platform/folder_lock.h"
#include "platform/qt_services.h"
#include "state/file_persist_store.h"
#include "state/update_check.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/window_place.h"
#include "ui/terminal/command_field.h"
#include "ui/terminal/terminal_pane.h"
#include "ui/terminal/text_wrap.h"
#include "ui/theme/stealth_theme.h"
#include "ui/theme/text_stamp.h"
#include "ui/views/garden_widget.h"
#include "ui/views/panel_widget.h"
#include "ui/views/tip_popup.h"
#include "unsaved_exit.h"

namespace velmora::ui {
namespace {

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("velmora-app-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    app = createApp({.dataDir = dir.string(), .updateCheck = false, .timer = false});
    app->shell->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    app.reset();
    L10n::setLangSilently(AppLang::en);
    std::filesystem::remove_all(dir);
  }
  CommandField& field() { return app->shell->commandField(); }
  const LogLine& lastLine() { return app->controller->context().log.lines().back(); }
  void type(const QString& text) {
    field().setFocus();
    QTest::keyClicks(&field(), text);
  }

  std::filesystem::path dir;
  std::unique_ptr<VelmoraApp> app;
};

TEST_F(AppTest, EnterRunsTheLineAndClearsThePrompt) {
  type("garden");
  QTest::keyClick(&field(), Qt::Key_Return);
  const auto& lines = app->controller->context().log.lines();
  EXPECT_EQ(lines[lines.size() - 2].text, "$ garden");
  EXPECT_EQ(lines.back().text, "garden view");
  EXPECT_TRUE(field().text().isEmpty());
}

TEST_F(AppTest, BlankPromptStaysAndRunsNothing) {
  const auto before = app->controller->context().log.revision();
  type("   ");
  QTest::keyClick(&field(), Qt::Key_Return);
  EXPECT_EQ(field().text(), "   ");
  EXPECT_EQ(app->controller->context().log.revision(), before);
}

TEST_F(AppTest, TabCompletesAndKeepsTheFocus) {
  type("pl");
  QTest::keyClick(&field(), Qt::Key_Tab);
  EXPECT_EQ(field().text(), "plant ");
  EXPECT_EQ(field().cursorPosition(), 6);
  EXPECT_TRUE(field().hasFocus());
  field().setText("xyz");
  QTest::keyClick(&field(), Qt::Key_Tab);
  EXPECT_EQ(field().text(), "xyz");
  EXPECT_TRUE(field().hasFocus());
}

TEST_F(AppTest, UpAndDownWalkTheHistoryIgnoringAutoRepeat) {
  for (const char* line : {"garden", "author"}) {
    type(line);
    QTest::keyClick(&field(), Qt::Key_Return);
  }
  QTest::keyClick(&field(), Qt::Key_Up);
  EXPECT_EQ(field().text(), "author");
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&field(), &repeat);
  EXPECT_EQ(field().text(), "author");
  QTest::keyClick(&field(), Qt::Key_Up);
  EXPECT_EQ(field().text(), "garden");
  QTest::keyClick(&field(), Qt::Key_Down);
  QTest::keyClick(&field(), Qt::Key_Down);
  EXPECT_EQ(field().text(), "");
}

// Pinned to the newest line, the log's last row sits on the pane's bottom edge (the 2-unit end
// pad aside) and the top row starts below the header, so no row is cut and none is wasted.
TEST_F(AppTest, PinnedLogEndsAtTheBottomEdgeAndCutsNoRow) {
  TerminalLog& log = app->controller->context().log;
  for (int i = 0; i < 200; ++i) log.log("line " + std::to_string(i), LogStyle::dim);
  for (int zoom : {100, 175}) {
    SCOPED_TRACE(zoom);
    app->controller->runCommand("zoom " + std::to_string(zoom), false);
    QApplication::processEvents();
    TerminalPane& pane = app->shell->terminalPane();
    const auto rows = pane.paintedRows();
    ASSERT_FALSE(rows.empty());
    const int rowHeight = px(12 * 1.4);
    const int bottom = pane.viewport()->height();
    EXPECT_EQ(rows.back().line, log.lines().size() - 1);
    EXPECT_EQ(rows.back().box.bottom() + 1, bottom - px(2));
    EXPECT_GE(rows.front().box.top(), 0);          // wholly below the header's rule
    EXPECT_LT(rows.front().box.top(), rowHeight);  // and no room left for one more row
    EXPECT_EQ(static_cast<int>(rows.size()), (bottom - px(2)) / rowHeight);
  }
  app->controller->runCommand("zoom 100", false);
}

// Lines are wrapped once as they arrive; the rows must still follow the log as its oldest
// lines leave, when it is cleared, and when the zoom changes the width.
TEST_F(AppTest, LogRowsFollowTheLogAsLinesLeaveAndClear) {
  TerminalLog& log = app->controller->context().log;
  TerminalPane& pane = app->shell->terminalPane();
  const auto expectRowsMatchTheLog = [&](const std::string& newest) {
    const auto rows = pane.paintedRows();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
      ASSERT_LT(row.line, log.lines().size());
      EXPECT_EQ(row.text.toStdString(), log.lines()[row.line].text);
    }
    EXPECT_EQ(rows.back().text.toStdString(), newest);
  };
  for (int i = 0; i < 230; ++i) log.log("line " + std::to_string(i), LogStyle::dim);
  app->controller->notifyListeners();
  QApplication::processEvents();
  expectRowsMatchTheLog("line 229");
  log.clear();
  log.log("after the clear", LogStyle::success);
  app->controller->notifyListeners();
  QApplication::processEvents();
  expectRowsMatchTheLog("after the clear");
  EXPECT_EQ(pane.paintedRows().size(), 1u);
  for (int i = 0; i < 3; ++i) log.log("row " + std::to_string(i), LogStyle::dim);
  app->controller->runCommand("zoom 175", false);
  QApplication::processEvents();
  EXPECT_EQ(pane.paintedRows().size(), 5u);  // the three rows and the zoom's two answer lines
  expectRowsMatchTheLog(log.lines().back().text);
  app->controller->runCommand("zoom 100", false);
}

// Records the regions painted on a widget.
class PaintSpy : public QObject {
 public:
  explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

// A notification that changes nothing shown repaints nothing; a command repaints its log
// lines, never the title bar whose chips did not change.
TEST_F(AppTest, RepaintsOnlyWhatChanged) {
  app->controller->runCommand("garden", false);  // the chips settle after the start-up lines
  QApplication::processEvents();
  PaintSpy shell(app->shell.get());
  PaintSpy log(app->shell->terminalPane().viewport());
  PaintSpy garden(&app->shell->gardenWidget());
  app->controller->notifyListeners();
  QApplication::processEvents();
  EXPECT_TRUE(shell.painted.isEmpty());
  EXPECT_TRUE(log.painted.isEmpty());
  EXPECT_TRUE(garden.painted.isEmpty());
  app->controller->runCommand("garden", true);
  QApplication::processEvents();
  EXPECT_FALSE(log.painted.isEmpty());
  const QRect titleBar(0, 0, app->shell->width(), app->shell->expandButtonRect().bottom());
  EXPECT_FALSE(shell.painted.intersects(titleBar));
  EXPECT_TRUE(garden.painted.isEmpty());
}

// A blink repaints only the caret's box, from the field's kept picture, and leaves the window
// holding exactly what a full repaint of the field draws: with the hint of an empty prompt and
// with a typed line and the caret inside it, on the blink that takes the picture and on those
// that reuse it.
TEST_F(AppTest, CaretBlinkDrawsWhatAFullRepaintDraws) {
  const auto onScreen = [&] {
    const auto* window = static_cast<const QImage*>(app->shell->backingStore()->paintDevice());
    return window->copy(QRect(field().mapTo(app->shell.get(), QPoint()), field().size()));
  };
  for (const QString& text : {QString(), QString("plant carrot 3")}) {
    SCOPED_TRACE(text.toStdString());
    field().setFocus();
    field().setText(text);
    field().setCursorPosition(static_cast<int>(text.size() / 2));
    QApplication::processEvents();
    std::vector<QImage> blinks;
    std::optional<PaintSpy> spy;
    for (int blink = 0; blink < 3; ++blink) {
      const bool shown = !field().caretRect().isEmpty();
      ASSERT_TRUE(QTest::qWaitFor([&] { return field().caretRect().isEmpty() == shown; }, 3000));
      QApplication::processEvents();
      blinks.push_back(onScreen());
      if (!spy) spy.emplace(&field());  // the blinks after the one that took the picture
    }
    EXPECT_FALSE(spy->painted.isEmpty());
    EXPECT_LE(spy->painted.boundingRect().width(), px(4));
    EXPECT_EQ(blinks[0], blinks[2]);  // the same caret state, drawn afresh and from the picture
    field().repaint();
    EXPECT_EQ(onScreen(), blinks[2]);
  }
}

// The caret rests, shown, after ten blinks without input; any key wakes it, even one that
// changes nothing (Up with no history).
TEST_F(AppTest, CaretRestsShownAfterTenBlinksAndAKeyWakesIt) {
  field().setFocus();
  type("x");  // input: the count of blinks starts from here
  field().clear();
  ASSERT_TRUE(field().caretBlinking());
  int changes = 0;
  bool shown = true;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        if (field().caretRect().isEmpty() == shown) {
          shown = !shown;
          ++changes;
        }
        return !field().caretBlinking();
      },
      10 * 400 + 3000));
  EXPECT_EQ(changes, 20);
  EXPECT_FALSE(field().caretRect().isEmpty());
  QTest::qWait(2 * 400);
  EXPECT_FALSE(field().caretRect().isEmpty());
  QTest::keyClick(&field(), Qt::Key_Up);
  EXPECT_TRUE(field().caretBlinking());
  EXPECT_TRUE(field().text().isEmpty());
}

// A view chosen before the window is first shown (velmora --run inv) is drawn when it shows.
TEST_F(AppTest, ViewChosenBeforeTheWindowShowsIsDrawn) {
  app->shell->hide();
  app->controller->runCommand("inv", true);
  app->shell->show();
  QApplication::processEvents();
  EXPECT_FALSE(app->shell->panelWidget(View::inv)->model().items.empty());
}

// When one row of a panel changes and nothing moves, only that row is repainted.
TEST_F(AppTest, PanelRepaintsOnlyTheRowThatChanged) {
  GameState& state = app->controller->state();
  state.inventory.stock.set("grass", 2);
  state.inventory.stock.set("carrot", 3);
  app->controller->setView(View::inv);
  QApplication::processEvents();
  PanelWidget* panel = app->shell->panelWidget(View::inv);
  PaintSpy spy(panel);
  state.inventory.stock.set("carrot", 4);
  app->controller->notifyListeners();
  QApplication::processEvents();
  ASSERT_FALSE(spy.painted.isEmpty());
  EXPECT_LE(spy.painted.boundingRect().height(), px(32));
  EXPECT_LT(spy.painted.boundingRect().height(), panel->height() / 2);
}

// A text drawn from its cached picture has exactly the pixels of the text drawn directly, the
// first time and from the cache, and keeps what spills out of its box when told not to clip.
TEST(TextStamp, DrawsTheSamePixelsAsDrawText) {
  struct Case {
    QRect box;
    int flags;
    QString text;
  };
  const Case cases[] = {
      {QRect(10, 5, 220, 20), Qt::AlignLeft | Qt::AlignVCenter, "🌱 carrot ×12 · 4m10s"},
      {QRect(40, 10, 12, 12), Qt::AlignCenter | Qt::TextDontClip, "🥕"},
      {QRect(0, 0, 30, 20), Qt::AlignRight | Qt::AlignVCenter, "a long text cut by its box"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const auto render = [&](bool stamped) {
      QImage image(260, 40, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter p(&image);
      p.setRenderHint(QPainter::TextAntialiasing);
      p.setFont(monoFont(12));
      p.setPen(QColor::fromRgba(palette::primary));
      if (stamped) {
        drawTextStamp(p, c.box, c.flags, c.text);
      } else {
        p.drawText(c.box, c.flags, c.text);
      }
      return image;
    };
    const QImage direct = render(false);
    EXPECT_EQ(render(true), direct);
    EXPECT_EQ(render(true), direct);  // from the cache
  }
}

// A countdown with marks drawn run by run covers the pixels the whole text would, give or take
// one pixel of rounding at each end.
TEST(TextStamp, RunsCoverWhatTheWholeTextCovers) {
  const auto inkBounds = [](bool runs, const QString& text, int flags) {
    QImage image(120, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(monoFont(10));
    p.setPen(Qt::white);
    const QRect box(10, 5, 100, 20);
    if (runs) {
      drawTextRuns(p, box, flags, text);
    } else {
      p.drawText(box, flags, text);
    }
    p.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
      }
    }
    return ink;
  };
  for (const int flags :
       {int(Qt::AlignHCenter | Qt::AlignTop), int(Qt::AlignLeft | Qt::AlignVCenter),
        int(Qt::AlignRight | Qt::AlignVCenter)}) {
    for (const QString& text : {QString("37s🤝"), QString("14s✦🤝"), QString("4m10s")}) {
      SCOPED_TRACE(text.toStdString() + " " + std::to_string(flags));
      const QRect whole = inkBounds(false, text, flags);
      const QRect runs = inkBounds(true, text, flags);
      ASSERT_FALSE(whole.isEmpty());
      EXPECT_NEAR(runs.left(), whole.left(), 1);
      EXPECT_NEAR(runs.right(), whole.right(), 1);
      EXPECT_NEAR(runs.top(), whole.top(), 1);
      EXPECT_NEAR(runs.bottom(), whole.bottom(), 1);
    }
  }
}

// The caret is a green bar at least 2 px wide, and the hint is drawn in the faint grey: the
// brightest hint pixel is that grey, not Qt's lighter placeholder colour.
TEST_F(AppTest, CaretAndHintTakeThePromptColours) {
  field().setFocus();
  field().clear();
  const QRect caret = field().caretRect();
  ASSERT_FALSE(caret.isEmpty());
  const QRect area = field().geometry();
  const QImage frame = app->shell->grab(area).toImage();
  const QPoint caretAt = caret.topLeft();
  int greenColumns = 0;
  for (int x = caretAt.x(); x < caretAt.x() + 6 && x < frame.width(); ++x) {
    if (frame.pixel(x, caret.center().y()) == 0xFF7EE787) ++greenColumns;
  }
  EXPECT_GE(greenColumns, 2);
  QRgb brightest = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = caret.right() + 2; x < frame.width(); ++x) {
      const QRgb c = frame.pixel(x, y);
      if (qRed(c) + qGreen(c) + qBlue(c) > qRed(brightest) + qGreen(brightest) + qBlue(brightest)) {
        brightest = c;
      }
    }
  }
  EXPECT_NEAR(qRed(brightest), 0x48, 3);
  EXPECT_NEAR(qGreen(brightest), 0x4F, 3);
  EXPECT_NEAR(qBlue(brightest), 0x58, 3);
}

// Rows break at spaces; a word is cut only when it alone is wider than a row, and never inside
// an emoji. Widths are in characters of the monospace log font.
TEST(TextWrapTest, BreaksAtSpacesAndCutsOnlyWordsWiderThanARow) {
  const QFontMetrics metrics(monoFont(12));
  struct Case {
    const char* text;
    int columns;
    QStringList rows;
  };
  const Case cases[] = {
      {"plant the command now", 12, {"plant the", "command now"}},
      {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"go supercalifragilistic now", 10, {"go", "supercalif", "ragilistic", "now"}},
      {"  [4] stone dig 28", 12, {"  [4] stone", "dig 28"}},
      {"short", 40, {"short"}},
      {"", 10, {""}},
      {"ab   ", 2, {"ab"}},
      {"one two\nthree", 20, {"one two", "three"}},
  };
  for (const Case& c : cases) {
    const int width = metrics.horizontalAdvance(QString(c.columns, u'x'));
    EXPECT_EQ(wrapAtSpaces(QString::fromUtf8(c.text), metrics, width), c.rows) << c.text;
  }
  const QString carrot = QStringLiteral("🥕");
  const QString carrots = carrot.repeated(5);
  const QStringList rows =
      wrapAtSpaces(carrots, metrics, metrics.horizontalAdvance(carrot) * 2 + 1);
  EXPECT_GE(rows.size(), 3);
  EXPECT_EQ(rows.join(QString()), carrots);
  for (const QString& row : rows) EXPECT_EQ(row.size() % carrot.size(), 0) << row.toStdString();
}

// A log line wider than the pane shows as rows that end between words.
TEST_F(AppTest, LogRowsWrapBetweenWords) {
  const std::string text =
      "quest: harvest the carrots, cook the onion soup and serve the counter before the weather "
      "turns to rain";
  app->controller->context().log.log(text, LogStyle::system);
  app->shell->refresh();
  QStringList shown;
  for (const auto& row : app->shell->terminalPane().paintedRows()) {
    if (row.line == app->controller->context().log.lines().size() - 1) shown << row.text;
  }
  ASSERT_GE(shown.size(), 2);
  EXPECT_EQ(shown.join(" ").toStdString(), text);
}

// A window resized from outside stretches the canvas on each axis: the body, the log and the
// title bar's button follow the new edges, and the pinned log still ends at the bottom.
TEST_F(AppTest, CanvasStretchesWhenTheWindowIsResized) {
  TerminalLog& log = app->controller->context().log;
  for (int i = 0; i < 60; ++i) log.log("line " + std::to_string(i), LogStyle::dim);
  app->shell->refresh();
  app->shell->resize(760, 700);
  QApplication::processEvents();
  const QImage frame = app->shell->grab().toImage();
  EXPECT_EQ(frame.size(), QSize(760, 700));
  EXPECT_EQ(app->shell->expandButtonRect().right(), 760 - px(6) - 1);
  const QRect terminal = app->shell->terminalRect();
  EXPECT_EQ(terminal.right(), 760 - px(8) - 1);
  EXPECT_EQ(app->shell->terminalPane().geometry(), terminal.adjusted(1, 1, -1, -1));
  EXPECT_GT(field().geometry().right(), 700);
  EXPECT_GT(terminal.bottom(), 600);
  // Right of the old 520-unit edge, the log box is painted, not a dead strip of background.
  EXPECT_NE(frame.pixel(700, terminal.center().y()), palette::background);
  TerminalPane& pane = app->shell->terminalPane();
  const auto rows = pane.paintedRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().box.bottom() + 1, pane.viewport()->height() - px(2));
}

#ifdef VELMORA_TEST_X11
// Counts the Up key events that reach a widget, and the repeats Qt did not flag as such.
class UpKeyCounter final : public QObject {
 public:
  int presses = 0;
  int releases = 0;
  int unflaggedRepeats = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Up) return false;
    if (event->type() == QEvent::KeyRelease) {
      ++releases;
    } else if (++presses > 1 && !key->isAutoRepeat()) {
      ++unflaggedRepeats;
    }
    return false;
  }
};

xcb_keycode_t keycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
  if (!mapping) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
  xcb_keycode_t found = 0;
  for (int i = 0; i < count * mapping->keysyms_per_keycode && !found; ++i) {
    if (syms[i] == keysym) found = setup->min_keycode + i / mapping->keysyms_per_keycode;
  }
  free(mapping);
  return found;
}

void sendKey(xcb_connection_t* connection, xcb_window_t window, bool press, xcb_keycode_t code,
             xcb_timestamp_t time) {
  xcb_key_press_event_t event{};
  event.response_type = press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
  event.detail = code;
  event.time = time;
  event.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  event.event = window;
  event.child = XCB_NONE;
  event.same_screen = 1;
  xcb_send_event(connection, 0, window,
                 press ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection);
}
#endif

// Holding Up on X11: the server repeats the key as release/press pairs that share a timestamp,
// and Qt flags a pair as auto-repeat only when both halves are read together. Each half is sent
// here on its own, as a busy connection reads them, so Qt flags none; the prompt still moves
// one entry back, not one per repeat.
TEST_F(AppTest, HeldUpOnX11MovesOneEntryBack) {
#ifndef VELMORA_TEST_X11
  GTEST_SKIP() << "built without xcb";
#else
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != "xcb" || !x11) {
    GTEST_SKIP() << "needs an X11 display: ctest runs this under Xvfb";
  }
  for (const char* line : {"garden", "author"}) {
    type(line);
    QTest::keyClick(&field(), Qt::Key_Return);
  }
  app->shell->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(app->shell.get()));
  field().setFocus();
  UpKeyCounter counter;
  field().installEventFilter(&counter);
  xcb_connection_t* connection = x11->connection();
  const xcb_keycode_t up = keycodeOf(connection, 0xff52);  // XK_Up
  ASSERT_NE(up, 0);
  const auto window = static_cast<xcb_window_t>(app->shell->winId());
  // Sends one key event and waits until the field has it, before the next one is sent.
  const auto deliver = [&](bool press, xcb_timestamp_t time) {
    const int before = counter.presses + counter.releases;
    sendKey(connection, window, press, up, time);
    return QTest::qWaitFor([&] { return counter.presses + counter.releases > before; });
  };
  xcb_timestamp_t time = 500'000;
  ASSERT_TRUE(deliver(true, time));
  time += 660;
  for (int repeat = 0; repeat < 6; ++repeat, time += 40) {
    ASSERT_TRUE(deliver(false, time));
    ASSERT_TRUE(deliver(true, time));
  }
  ASSERT_TRUE(deliver(false, time + 15));
  EXPECT_EQ(counter.presses, 7);
  EXPECT_GT(counter.unflaggedRepeats, 0);  // the case that used to walk back several entries
  EXPECT_EQ(field().text().toStdString(), "author");
  field().removeEventFilter(&counter);
#endif
}

TEST_F(AppTest, ClickingATabSwitchesTheViewAndLogsNothing) {
  const auto before = app->controller->context().log.revision();
  QTest::mouseClick(app->shell.get(), Qt::LeftButton, {}, app->shell->tabRect(3).center());
  EXPECT_EQ(app->controller->ui().view, View::kitchen);
  EXPECT_EQ(app->controller->context().log.revision(), before);
}

TEST_F(AppTest, GreenDotCollapsesToTheTitleBarAndBack) {
  QTest::mouseClick(app->shell.get(), Qt::LeftButton, {}, app->shell->dotRect(2).center());
  QApplication::processEvents();
  EXPECT_FALSE(app->controller->expanded());
  EXPECT_EQ(app->shell->size(), QSize(520, 46));
  EXPECT_FALSE(field().isVisible());
  QTest::mouseClick(app->shell.get(), Qt::LeftButton, {}, app->shell->dotRect(2).center());
  QApplication::processEvents();
  EXPECT_EQ(app->shell->size(), QSize(520, 540));
  EXPECT_TRUE(field().isVisible());
}

TEST_F(AppTest, LogStaysPinnedNearTheBottomOnly) {
  TerminalLog& log = app->controller->context().log;
  for (int i = 0; i < 200; ++i) log.log("line " + std::to_string(i), LogStyle::dim);
  app->shell->refresh();
  QScrollBar* bar = app->shell->terminalPane().verticalScrollBar();
  EXPECT_EQ(bar->value(), bar->maximum());
  log.log("new", LogStyle::dim);
  app->shell->refresh();
  EXPECT_EQ(bar->value(), bar->maximum());
  bar->setValue(bar->maximum() - 100);
  const int kept = bar->value();
  log.log("another", LogStyle::dim);
  app->shell->refresh();
  EXPECT_EQ(bar->value(), kept);
  EXPECT_FALSE(log.followBottom);
  // Collapse and expand: the view comes back where it was.
  app->controller->toggleExpanded();
  app->controller->toggleExpanded();
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), kept);
  bar->setValue(bar->maximum() - 20);  // within 48 units: pinned again
  log.log("pinned", LogStyle::dim);
  app->shell->refresh();
  EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(AppTest, FramesScaleWithTheZoom) {
  const QString out = QDir::currentPath();
  for (int zoom : {100, 175}) {
    app->controller->runCommand("zoom " + std::to_string(zoom), true);
    QApplication::processEvents();
    const QPixmap frame = app->shell->grab();
    EXPECT_EQ(frame.size(), QSize(520 * zoom / 100, 540 * zoom / 100)) << zoom;
    frame.save(out + QString("/velmora-frame-%1.png").arg(zoom));
  }
  app->controller->runCommand("zoom 100", true);
}

TEST_F(AppTest, ClickOnAPaintedCellClicksThatPlot) {
  GameState& state = app->controller->state();
  for (PlotSlot& plot : state.slots) plot = PlotSlot{};
  state.slots[5] = PlotSlot::obstacle("loam", "fresh", 0, "stone");
  app->controller->setView(View::garden);
  QApplication::processEvents();
  GardenWidget& garden = app->shell->gardenWidget();
  ASSERT_TRUE(garden.isVisible());
  QTest::mouseClick(&garden, Qt::LeftButton, {}, garden.cellRect(5).center());
  const auto& lines = app->controller->context().log.lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 3].text, "$ dig 6");
}

TEST_F(AppTest, ClickOnARailEntrySelectsItAndLogsDim) {
  app->controller->state().inventory.stock.set("carrot", 3);
  app->controller->selectSeed(std::nullopt);
  app->controller->setView(View::garden);
  QApplication::processEvents();
  GardenWidget& garden = app->shell->gardenWidget();
  const auto& entries = garden.model().rail.entries;
  const auto carrot = std::find_if(entries.begin(), entries.end(),
                                   [](const RailEntry& e) { return e.id == "carrot"; });
  ASSERT_NE(carrot, entries.end());
  const int index = static_cast<int>(carrot - entries.begin());
  QTest::mouseClick(&garden, Qt::LeftButton, {}, garden.railEntryRect(index).center());
  EXPECT_EQ(app->controller->ui().selectedSeed, "carrot");
  EXPECT_EQ(lastLine().text, "ready to plant: 🥕 Carrot");
  EXPECT_EQ(lastLine().style, LogStyle::dim);
  EXPECT_TRUE(garden.model().rail.entries[index].selected);  // redrawn from the notification
}

// A long stock list scrolls with the wheel over the rail, and the last entry can be clicked.
TEST_F(AppTest, StockRailScrollsToItsLastEntry) {
  for (std::string_view id : plantIds()) app->controller->state().inventory.stock.set(id, 2);
  app->controller->setView(View::garden);
  QApplication::processEvents();
  GardenWidget& garden = app->shell->gardenWidget();
  const int last = static_cast<int>(garden.model().rail.entries.size()) - 1;
  ASSERT_GT(garden.railEntryRect(last).bottom(), garden.height());
  const QPointF over(px(50), garden.height() / 2.0);
  for (int i = 0; i < 20; ++i) {
    QWheelEvent wheel(over, garden.mapToGlobal(over), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&garden, &wheel);
  }
  const QRect lastBox = garden.railEntryRect(last);
  ASSERT_LE(lastBox.bottom(), garden.height());
  QTest::mouseClick(&garden, Qt::LeftButton, {}, lastBox.center());
  EXPECT_EQ(app->controller->ui().selectedSeed, std::string(plantIds().back()));
}

TEST_F(AppTest, GridBoxScalesWithTheZoom) {
  app->controller->setView(View::garden);
  for (int zoom : {100, 175}) {
    app->controller->runCommand("zoom " + std::to_string(zoom), true);
    QApplication::processEvents();
    const QRect grid = app->shell->gardenWidget().gridRect();
    EXPECT_EQ(grid.size(), QSize(px(293), px(108))) << zoom;
    EXPECT_EQ(grid.width(), zoom == 100 ? 293 : 513) << zoom;
    EXPECT_TRUE(app->shell->gardenWidget().rect().contains(grid)) << zoom;
  }
  app->controller->runCommand("zoom 100", true);
}

// A plant row: a plain click locks the seed and opens the garden; with Shift held it opens the
// shop's sell desk and selects nothing.
TEST_F(AppTest, ClickOnAnInventoryRowRunsItsActionWithAndWithoutShift) {
  for (bool shift : {false, true}) {
    SCOPED_TRACE(shift);
    app->controller->state().inventory.stock.set("carrot", 3);
    app->controller->selectSeed(std::nullopt);
    app->controller->setView(View::inv);
    QApplication::processEvents();
    PanelWidget& inv = *app->shell->panelWidget(View::inv);
    ASSERT_TRUE(inv.isVisible());
    const auto& items = inv.model().items;
    int k = 0;
    for (const PanelItem& item : items) {
      const auto* row = std::get_if<PanelRow>(&item);
      if (!row) continue;
      if (row->title == "Carrot") break;
      ++k;
    }
    const QRect row = inv.elementRect<PanelRow>(k);
    ASSERT_FALSE(row.isEmpty());
    QTest::mouseClick(&inv, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier,
                      row.center());
    if (shift) {
      EXPECT_EQ(app->controller->ui().view, View::shop);
      EXPECT_EQ(app->controller->ui().shopMode, ShopMode::sell);
      EXPECT_FALSE(app->controller->ui().selectedSeed);
    } else {
      EXPECT_EQ(app->controller->ui().view, View::garden);
      EXPECT_EQ(app->controller->ui().selectedSeed, "carrot");
      EXPECT_EQ(lastLine().text, "ready to plant: 🥕 Carrot");
    }
  }
}

// Renders a rich inventory (plants, every tool, upgrades, dishes) for a look at 100 % and 150 %;
// the rows stay inside the panel's width at both zooms.
TEST_F(AppTest, RichInventoryRendersAtTwoZooms) {
  GameState& state = app->controller->state();
  for (const char* id : {"carrot", "onion", "tomato"}) state.inventory.stock.set(id, 5);
  for (const char* id : {"watercan", "pesticide", "dynamite", "fertilizer", "beehive"}) {
    state.inventory.items.set(id, 3);
  }
  state.upgrades.set("hive", 1);
  state.upgrades.set("fieldrow", 1);
  state.inventory.pantry.set("fodder", 2);
  state.inventory.pantry.set("carrot_juice", 1);
  app->controller->setView(View::inv);
  const QString out = QDir::currentPath();
  for (int zoom : {100, 150}) {
    app->controller->runCommand("zoom " + std::to_string(zoom), true);
    QApplication::processEvents();
    PanelWidget& inv = *app->shell->panelWidget(View::inv);
    EXPECT_TRUE(inv.rect().contains(inv.elementRect<PanelRow>(0))) << zoom;
    app->shell->grab().save(out + QString("/velmora-inventory-%1.png").arg(zoom));
  }
  app->controller->runCommand("zoom 100", true);
}

// Renders a busy kitchen (burners in every state, three customers, a pantry) on both sub-tabs
// at 100 % and 150 %, and clicks a finished burner and a card.
TEST_F(AppTest, BusyKitchenRendersAndClicksRunCommands) {
  const std::int64_t now = app->controller->context().clock();
  GameState& state = app->controller->state();
  const auto job = [&](std::int64_t readyIn, std::optional<bool> ok) {
    return BurnerJob{.recipeId = "clover_tea",
                     .startedAt = now - 40'000,
                     .readyAt = now + readyIn,
                     .succeeded = ok};
  };
  state.kitchen.burners = {std::nullopt, job(30'000, std::nullopt), job(-1'000, true),
                           job(-1'000, false)};
  const auto customer = [&](const char* face, const char* name, const char* dish, int qty,
                            std::int64_t leavesIn) {
    return Customer{.face = face,
                    .name = name,
                    .recipeId = dish,
                    .qty = qty,
                    .pay = 12 * qty,
                    .arrivedAt = now - 60'000,
                    .leavesAt = now + leavesIn};
  };
  state.kitchen.counter.customers = {customer("👩‍🍳", "Dove", "clover_tea", 1, 600'000),
                                     customer("🧑‍🌾", "Bram", "fodder", 2, 5'000),
                                     customer("🧔", "Wren", "carrot_juice", 1, 300'000)};
  state.inventory.pantry.set("clover_tea", 1);
  state.inventory.pantry.set("fodder", 1);
  state.inventory.pantry.set("onion_soup", 3);
  app->controller->setView(View::kitchen);
  const QString out = QDir::currentPath();
  for (KitchenMode mode : {KitchenMode::cook, KitchenMode::counter}) {
    app->controller->setKitchenMode(mode);
    for (int zoom : {100, 150}) {
      app->controller->runCommand("zoom " + std::to_string(zoom), true);
      QApplication::processEvents();
      app->shell->grab().save(out + QString("/velmora-kitchen-%1-%2.png")
                                        .arg(mode == KitchenMode::cook ? "cook" : "counter")
                                        .arg(zoom));
    }
  }
  app->controller->runCommand("zoom 100", true);
  QApplication::processEvents();
  PanelWidget& kitchen = *app->shell->panelWidget(View::kitchen);
  // The first line a click writes is its command's echo, whatever the command answers.
  const auto clickEcho = [&](const QRect& element) -> std::string {
    const auto& lines = app->controller->context().log.lines();
    const std::size_t before = lines.size();
    QTest::mouseClick(&kitchen, Qt::LeftButton, {}, element.center());
    return lines.size() > before ? lines[before].text : std::string("(nothing)");
  };
  EXPECT_EQ(clickEcho(kitchen.elementRect<CustomerCard>(0)), "$ serve 1");
  app->controller->setKitchenMode(KitchenMode::cook);
  QApplication::processEvents();
  EXPECT_EQ(clickEcho(kitchen.elementRect<BurnerRow>(1)), "(nothing)");  // still cooking
  EXPECT_EQ(clickEcho(kitchen.elementRect<BurnerRow>(3)), "$ claim 4");
}

// Renders every shop and tools sub-tab for a mid-game farmer at 100 % and 150 %.
TEST_F(AppTest, ShopAndToolsSubtabsRenderForAMidGameFarmer) {
  GameState& state = app->controller->state();
  state.farmXp = 2'500;
  state.credits = 1'840;
  for (const char* id : {"carrot", "onion", "lettuce", "potato"}) state.inventory.stock.set(id, 7);
  state.inventory.items.set("fertilizer", 4);
  state.inventory.items.set("dynamite", 1);
  state.upgrades.set("harvestskill", 2);
  state.upgrades.set("cookskill", 1);
  const QString out = QDir::currentPath();
  const auto shoot = [&](const QString& name) {
    for (int zoom : {100, 150}) {
      app->controller->runCommand("zoom " + std::to_string(zoom), true);
      QApplication::processEvents();
      app->shell->grab().save(out + QString("/velmora-%1-%2.png").arg(name).arg(zoom));
    }
  };
  app->controller->setView(View::shop);
  for (ShopMode mode : {ShopMode::buy, ShopMode::sell}) {
    app->controller->setShopMode(mode);
    shoot(mode == ShopMode::buy ? "shop-buy" : "shop-sell");
    EXPECT_TRUE(app->shell->panelWidget(View::shop)->isVisible());
  }
  app->controller->setView(View::tools);
  for (ToolsMode mode : {ToolsMode::buy, ToolsMode::sell, ToolsMode::upgrades}) {
    app->controller->setToolsMode(mode);
    shoot(mode == ToolsMode::buy    ? "tools-buy"
          : mode == ToolsMode::sell ? "tools-sell"
                                    : "tools-upgrades");
  }
  app->controller->runCommand("zoom 100", true);
  QApplication::processEvents();
  PanelWidget& tools = *app->shell->panelWidget(View::tools);
  QTest::mouseClick(&tools, Qt::LeftButton, {}, tools.elementRect<PanelRow>(1).center());
  const auto& lines = app->controller->context().log.lines();
  EXPECT_EQ(lines[lines.size() - 2].text, "$ tools upgrade cookskill");
}

TEST_F(AppTest, ShortcutTogglesTheWindow) {
  QTest::keyClick(&field(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(app->controller->expanded());
}

// Collapsed, nothing typed reaches a command, whether it is sent to the hidden prompt or to the
// window; the shortcut still unfolds the window, with an empty prompt.
TEST_F(AppTest, TypingWhileCollapsedRunsNothing) {
  QTest::keyClick(app->shell.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_FALSE(app->controller->expanded());
  const GameState& state = app->controller->state();
  const std::int64_t credits = state.credits;
  const std::int64_t grass = state.inventory.stock.get("grass");
  const auto revision = app->controller->context().log.revision();
  for (QWidget* target :
       {static_cast<QWidget*>(&field()), static_cast<QWidget*>(app->shell.get())}) {
    QTest::keyClicks(target, "buy grass");
    QTest::keyClick(target, Qt::Key_Return);
  }
  EXPECT_EQ(state.credits, credits);
  EXPECT_EQ(state.inventory.stock.get("grass"), grass);
  EXPECT_EQ(app->controller->context().log.revision(), revision);
  QTest::keyClick(app->shell.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(app->controller->expanded());
  EXPECT_TRUE(field().text().isEmpty());
}

// The pantry chip's 🍽️ is one colour glyph beside its count: at 100 % and 150 % no white pixel
// of the plate reaches the columns where the count is drawn.
TEST_F(AppTest, PantryChipEmojiLeavesItsNumberClear) {
  app->controller->state().inventory.pantry.set("fodder", 2);
  for (int zoom : {100, 150}) {
    SCOPED_TRACE(zoom);
    app->controller->runCommand("zoom " + std::to_string(zoom), false);
    QApplication::processEvents();
    const auto spans = app->controller->statusChipSpans();
    int x = -1;
    int left = 0;
    for (const StyledSpan& span : spans) {
      const QFont font = monoFont(10, span.weight);
      const QString text = qs(span.text);
      const auto plate = text.indexOf(QString::fromUtf8("🍽"));
      if (plate >= 0) {
        x = left + textAdvance(font, text.left(plate + 2));
        break;
      }
      left += textAdvance(font, text);
    }
    ASSERT_GE(x, 0) << "no pantry chip";
    // Every emoji with a selector is shaped from the colour font alone: no glyph of another
    // fallback font (the selector's) is drawn or measured beside it.
    for (const char* emoji : {"🍽️2", "☘️2"}) {
      QTextLayout layout(qs(emoji), monoFont(10));
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        EXPECT_TRUE(family == "Noto Color Emoji" || family == monoFont(10).families().front())
            << emoji << " drawn partly in " << family.toStdString();
      }
    }
    const QImage frame = app->shell->grab().toImage();
    const qreal ratio = frame.devicePixelRatio();
    const QRect chips = app->shell->chipsRect();
    int whiteOverNumber = 0;
    const int start = chips.left() + x;
    for (int column = start + 1; column < start + textAdvance(monoFont(10), "2"); ++column) {
      for (int y = chips.top(); y < chips.bottom(); ++y) {
        const QColor c = frame.pixelColor(QPoint(column, y) * ratio);
        if (c.red() > 220 && c.green() > 220 && c.blue() > 220) ++whiteOverNumber;
      }
    }
    EXPECT_EQ(whiteOverNumber, 0);
  }
  app->controller->runCommand("zoom 100", false);
}

// Each mood's pip on an empty plot: its colour at its opacity over the plot, and the blessed
// pip opaque (its ring lies outside the centre).
TEST_F(AppTest, MoodPipsTakeTheirColourAndOpacity) {
  struct Case {
    const char* mood;
    QRgb color;
    double opacity;
  };
  const Case cases[] = {{"fresh", 0xFF7EE787, 0.55},
                        {"tired", 0xFFE3B341, 0.8},
                        {"exhausted", 0xFFFF7B72, 0.88},
                        {"blessed", 0xFFF2CC60, 1.0}};
  GameState& state = app->controller->state();
  for (int i = 0; i < 4; ++i) state.slots[i] = makeEmptyPlot("loam", cases[i].mood, 0);
  GardenWidget& garden = app->shell->gardenWidget();
  garden.refresh();
  QApplication::processEvents();
  const QImage image = garden.grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].mood);
    const QRect box = garden.cellRect(i);
    const int size = px(5);
    const QPointF centre(box.right() + 1 - px(2) - size / 2.0,
                         box.bottom() + 1 - px(2) - size / 2.0);
    const QColor under = image.pixelColor((centre - QPointF(px(10), 0)).toPoint() * ratio);
    const QColor shown = image.pixelColor(centre.toPoint() * ratio);
    const QColor want =
        QColor::fromRgba(palette::blend(cases[i].color, under.rgba(), cases[i].opacity));
    // The plot beneath is sampled beside the pip: within 8 of the exact blend, while a wrong
    // colour or opacity of any mood is 13 or more off.
    EXPECT_NEAR(shown.red(), want.red(), 8);
    EXPECT_NEAR(shown.green(), want.green(), 8);
    EXPECT_NEAR(shown.blue(), want.blue(), 8);
  }
}

// A tooltip takes no input, and the next press hides it while reaching its own target; panel rows
// show the same tooltip as plots, with the theme's margins (8 across, 6 down).
TEST_F(AppTest, TooltipsLetClicksThroughAndHideOnThePress) {
  app->controller->state().inventory.stock.set("carrot", 3);
  app->controller->setView(View::inv);
  QApplication::processEvents();
  PanelWidget& inv = *app->shell->panelWidget(View::inv);
  int k = 0;  // the first row with a tooltip
  for (const PanelItem& item : inv.model().items) {
    const auto* found = std::get_if<PanelRow>(&item);
    if (!found) continue;
    if (!found->tip.empty()) break;
    ++k;
  }
  const QRect row = inv.elementRect<PanelRow>(k);
  ASSERT_FALSE(row.isEmpty());
  QMouseEvent move(QEvent::MouseMove, QPointF(row.center()), inv.mapToGlobal(QPointF(row.center())),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&inv, &move);
  TipPopup* tip = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (auto* shown = dynamic_cast<TipPopup*>(w); shown && shown->isVisible()) tip = shown;
        }
        return tip != nullptr;
      },
      5000));
  EXPECT_TRUE(tip->windowFlags().testFlag(Qt::WindowTransparentForInput));
  const QFontMetrics m(monoFont(10));
  int widest = 0;
  const QStringList lines = tip->text().split('\n');
  for (const QString& line : lines) widest = std::max(widest, m.horizontalAdvance(line));
  EXPECT_EQ(tip->width(), widest + 2 * px(8));
  EXPECT_EQ(tip->height(), static_cast<int>(lines.size()) * px(10 * 1.45) + 2 * px(6));
  QTest::mouseClick(app->shell.get(), Qt::LeftButton, {}, app->shell->tabRect(0).center());
  EXPECT_FALSE(tip->isVisible());
  EXPECT_EQ(app->controller->ui().view, View::garden);
}

// Panel notes wrap at word boundaries within the panel in both languages, and a narrow card
// keeps the numbers that matter: the time left in its status and the ×N of its order.
TEST_F(AppTest, NotesWrapAndCardsKeepTheirNumbers) {
  const std::int64_t now = app->controller->context().clock();
  GameState& state = app->controller->state();
  state.kitchen.counter.customers = {Customer{.face = "🧑‍🌾",
                                              .name = "Bram",
                                              .recipeId = "fodder",
                                              .qty = 2,
                                              .pay = 24,
                                              .arrivedAt = now - 60'000,
                                              .leavesAt = now + 1'790'000}};
  state.inventory.pantry.set("fodder", 2);
  app->controller->setView(View::kitchen);
  for (AppLang lang : {AppLang::en, AppLang::pl}) {
    SCOPED_TRACE(langCode(lang));
    L10n::setLangSilently(lang);
    for (KitchenMode mode : {KitchenMode::cook, KitchenMode::counter}) {
      app->controller->setKitchenMode(mode);
      QApplication::processEvents();
      PanelWidget& kitchen = *app->shell->panelWidget(View::kitchen);
      int k = 0;
      for (const PanelItem& item : kitchen.model().items) {
        const auto* note = std::get_if<PanelNote>(&item);
        if (!note) continue;
        const QRect box = kitchen.elementRect<PanelNote>(k++);
        EXPECT_TRUE(kitchen.rect().contains(box.adjusted(0, 0, 0, -box.height() + 1)));
        const QRect needed =
            QFontMetrics(monoFont(11))
                .boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, qs(note->text));
        EXPECT_LE(needed.width(), box.width()) << note->text;
        EXPECT_LE(needed.height(), box.height()) << note->text;
      }
    }
    const CounterStage* stage = nullptr;
    for (const PanelItem& item : app->shell->panelWidget(View::kitchen)->model().items) {
      if (const auto* found = std::get_if<CounterStage>(&item)) stage = found;
    }
    ASSERT_TRUE(stage && !stage->cards.empty());
    const CustomerCard& card = stage->cards[0];
    const QFont small = monoFont(9);
    for (int width : {textAdvance(small, qs(card.status)) - 1, px(60)}) {
      const QString shown = elideKeepingEnd(small, qs(card.status), qs(card.statusKeep), width);
      EXPECT_TRUE(shown.endsWith(qs(card.statusKeep))) << shown.toStdString();
      EXPECT_LE(textAdvance(small, shown), width);
    }
    const QString order = elideKeepingEnd(monoFont(11), qs(card.order), qs(card.orderKeep), px(70));
    EXPECT_TRUE(order.endsWith(QString::fromUtf8(" ×2"))) << order.toStdString();
    EXPECT_TRUE(order.contains(QString::fromUtf8("…"))) << order.toStdString();
  }
  L10n::setLangSilently(AppLang::en);
}

// A leading sub-tab bar stays put while its list scrolls under it; a press on the bar hits the
// bar, not the row scrolled beneath it.
TEST_F(AppTest, SubtabBarStaysPinnedAboveItsList) {
  app->controller->state().farmXp = 2'500;
  app->controller->setView(View::shop);
  QApplication::processEvents();
  PanelWidget& shop = *app->shell->panelWidget(View::shop);
  const QRect before = shop.elementRect<PanelSubtabs>(0);
  ASSERT_FALSE(before.isEmpty());
  const QRect rowBefore = shop.elementRect<PanelRow>(0);
  QWheelEvent wheel(QPointF(shop.width() / 2.0, shop.height() / 2.0), QPointF(), QPoint(),
                    QPoint(0, -480), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&shop, &wheel);
  const QRect rowAfter = shop.elementRect<PanelRow>(0);
  ASSERT_LT(rowAfter.top(), rowBefore.top()) << "the list did not scroll";
  EXPECT_EQ(shop.elementRect<PanelSubtabs>(0), before);
  const auto& tabs = std::get<PanelSubtabs>(shop.model().items.front()).tabs;
  ASSERT_GE(tabs.size(), 2u);
  QTest::mouseClick(&shop, Qt::LeftButton, {}, shop.elementRect<PanelSubtabs>(1).center());
  EXPECT_EQ(app->controller->ui().shopMode, ShopMode::sell);
}

// The canvas shrinks, keeping its aspect, until it fits the screen's free area, and the window
// is moved inside that area.
TEST(WindowPlace, FitsTheCanvasAndPlacesTheWindowOnTheScreen) {
  EXPECT_DOUBLE_EQ(fitFactor({520, 540}, {1920, 1080}), 1.0);
  EXPECT_DOUBLE_EQ(fitFactor({910, 945}, {960, 540}), 540.0 / 945);
  EXPECT_DOUBLE_EQ(fitFactor({1040, 540}, {520, 1080}), 0.5);
  EXPECT_DOUBLE_EQ(fitFactor({520, 540}, {}), 1.0);
  const QRect area(0, 0, 960, 540);
  EXPECT_EQ(placedInside(QRect(100, 50, 520, 540), area), QRect(100, 0, 520, 540));
  EXPECT_EQ(placedInside(QRect(900, 400, 520, 100), area), QRect(440, 400, 520, 100));
  EXPECT_EQ(placedInside(QRect(-30, -30, 100, 100), area), QRect(0, 0, 100, 100));
  EXPECT_EQ(placedInside(QRect(5, 5, 2000, 2000), area), QRect(0, 0, 2000, 2000));
}

// Where the window was left is kept in the settings and restored at the next start; a place
// off every screen is ignored.
TEST(WindowPlace, TheWindowReopensWhereItWasLeft) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("velmora-app-place-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const AppOptions options{.dataDir = dir.string(), .updateCheck = false, .timer = false};
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint inside = screen.topLeft() + QPoint(40, 30);
  for (const QPoint left : {inside, QPoint(-90'000, -90'000)}) {
    SCOPED_TRACE(left.x());
    {
      auto app = createApp(options);
      app->shell->move(left);
      rememberWindowPlace(*app);
    }
    auto app = createApp(options);
    if (left == inside) {
      EXPECT_EQ(app->shell->pos(), inside);
    } else {
      EXPECT_TRUE(screen.contains(app->shell->pos()));
    }
  }
  std::filesystem::remove_all(dir);
}

// The window loses the application's focus, an hour passes, and it comes back: the log tells
// what happened meanwhile, once.
TEST(AwayRecap, TheWindowWritesItWhenItIsActiveAgain) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("velmora-app-recap-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::int64_t now = 1'700'000'000'000;
  auto app =
      createApp({.dataDir = dir.string(), .updateCheck = false, .timer = false, .clock = [&now] {
                   return now;
                 }});
  GameController& c = *app->controller;
  c.state().kitchen.burners[0] =
      BurnerJob{.recipeId = "fodder", .startedAt = now, .readyAt = now + 60'000};
  const auto said = [&c](const std::string& text) {
    int n = 0;
    for (const LogLine& line : c.context().log.lines()) n += line.text == text ? 1 : 0;
    return n;
  };
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
  now += 3'600'000;
  c.tick();
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(said("while you were away · 1h0m"), 1);
  // The dish finished or burned, as the cook's roll went.
  EXPECT_EQ(said("🍳 dishes finished on the burners: 1") + said("🍳 dishes burned on the burners: 1"),
            1);
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(said("while you were away · 1h0m"), 1);
  app.reset();
  std::filesystem::remove_all(dir);
}

// A second copy refused on its "in use" box, and a running window, both end on a quit signal:
// the refused copy with status 2, the window with status 0 after saving.
TEST(QuitSignals, EndTheRefusedCopyAndTheWindow) {
  struct Case {
    const char* name;
    bool refused;
    int signal;
    int status;
  };
  const Case cases[] = {{"refused, SIGTERM", true, SIGTERM, 2},
                        {"refused, SIGINT", true, SIGINT, 2},
                        {"window, SIGTERM", false, SIGTERM, 0},
                        {"window, SIGHUP", false, SIGHUP, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("velmora-app-signal-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::optional<FolderLock> held;
    if (c.refused) held = FolderLock::take(dir.string());
    QProcess velmora;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    velmora.setProcessEnvironment(env);
    velmora.start(VELMORA_PROGRAM,
                  {"--data-dir", QString::fromStdString(dir.string()), "--no-update-check"});
    ASSERT_TRUE(velmora.waitForStarted(20000));
    // The signal is sent once the program catches it; the window's case waits for its save.
    const auto catches = [&] {
      std::ifstream status("/proc/" + std::to_string(velmora.processId()) + "/status");
      for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
          return (std::stoull(line.substr(7), nullptr, 16) >> (c.signal - 1) & 1) != 0;
        }
      }
      return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(catches, 20000));
    if (!c.refused) {
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return std::filesystem::exists(dir / "velmora-state-v11.json"); }, 20000));
    }
    QTest::qWait(300);  // most often the box or the window is up by now; either way it must end
    ::kill(static_cast<pid_t>(velmora.processId()), c.signal);
    const bool ended = velmora.waitForFinished(20000);  // a hang guard, not a timing check
    if (!ended) velmora.kill();
    EXPECT_TRUE(ended);
    EXPECT_EQ(velmora.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmora.exitCode(), c.status) << velmora.readAllStandardError().toStdString();
    held.reset();
    std::filesystem::remove_all(dir);
  }
}

// A second start on a busy save folder shows why in a message box, then is refused.
TEST(SaveFolder, ABusyFolderIsShownInAMessageBoxAndRefused) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("velmora-app-lock-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const AppOptions options{.dataDir = dir.string()};
  const auto first = takeSaveFolder(options, /*showBox=*/true);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status(), FolderLock::Status::held);

  QString shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  closer.start(10);
  EXPECT_FALSE(takeSaveFolder(options, /*showBox=*/true));
  // The box speaks the platform's language (English here), as a sentence.
  EXPECT_EQ(shown.toStdString(), "The save folder " + dir.string() +
                                     " is in use by another copy of Velmora. Close that copy "
                                     "first, then start Velmora again.");
  std::filesystem::remove_all(dir);
}

// Closing with the last write failing: the box asks in the game's language; "try again" saves
// again (and asks again while that fails too), "quit without saving" goes with the reason, and
// without a player to ask (a signal) one more try decides.
TEST(UnsavedExit, TheBoxOffersTryAgainAndQuitWithoutSaving) {
  using velmora::testing::MemoryFileSystem;
  struct Case {
    const char* name;
    AppLang lang;
    bool ask;
    std::vector<QString> clicks;  // the button pressed in each box, in order
    bool diskWorksAfterFirstBox;
    bool saved;
  };
  const Case cases[] = {
      {"try again while it fails, then quit",
       AppLang::en,
       true,
       {"Try again", "Try again", "Quit without saving"},
       false,
       false},
      {"quit without saving", AppLang::en, true, {"Quit without saving"}, false, false},
      {"in Polish, try again once the disk works",
       AppLang::pl,
       true,
       {"Spróbuj ponownie"},
       true,
       true},
      {"a signal: one more try, no box", AppLang::en, false, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fs = std::make_shared<MemoryFileSystem>();
    fs->refuse(MemoryFileSystem::Op::writeAtomic, std::errc::no_space_on_device);
    ControllerDeps deps;
    deps.store = std::make_unique<FilePersistStore>("/saves/velmora-state-v11.json", fs,
                                                    [] { return std::int64_t{1'700'000'000'000}; });
    deps.clock = [] { return std::int64_t{1'700'000'000'000}; };
    deps.random = std::make_unique<SeededRandom>(1);
    auto controller = GameController::boot(std::move(deps));
    L10n::setLangSilently(c.lang);
    controller->runCommand("buy grass");

    std::vector<QString> texts;
    std::size_t next = 0;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts.push_back(box->text());
      if (c.diskWorksAfterFirstBox) fs->allow(MemoryFileSystem::Op::writeAtomic);
      for (QAbstractButton* button : box->buttons()) {
        if (next < c.clicks.size() && button->text() == c.clicks[next]) {
          ++next;
          button->click();
          return;
        }
      }
      box->reject();  // no such button: the test fails below
    });
    clicker.start(10);
    const auto unsaved = settleSavesBeforeExit(*controller, c.ask, nullptr);
    clicker.stop();
    EXPECT_EQ(next, c.clicks.size());
    EXPECT_EQ(texts.size(), c.clicks.size());
    EXPECT_EQ(unsaved.has_value(), !c.saved);
    if (unsaved) {
      EXPECT_EQ(*unsaved, std::make_error_code(std::errc::no_space_on_device).message());
    }
    if (!texts.empty()) {
      const std::string first = texts.front().toStdString();
      EXPECT_EQ(first, msg("exit_unsaved", {{"path", "/saves/velmora-state-v11.json"},
                                            {"error", "No space left on device"}}));
    }
    if (c.saved) {
      EXPECT_EQ(Json::parse(*fs->get("/saves/velmora-state-v11.json"))["game-state"]["credits"],
                controller->state().credits);
    }
    L10n::setLangSilently(AppLang::en);
  }
}

// The update check's client over the Qt event loop: the answer comes on the UI thread, and a
// client destroyed with a request pending answers nothing. A second client asks the same closed
// local port; once its refusal is in, the first one's would have been too.
TEST(CurlHttpClientOnQt, AnswersOnTheUiThreadAndNeverOnceDestroyed) {
  const std::string url = "https://127.0.0.1:9/version.json";
  int answers = 0;
  {
    CurlHttpClient client(postToQtLoop);
    client.get(url, {}, kUpdateLimits, [&](HttpResponse) { ++answers; });
  }
  CurlHttpClient control(postToQtLoop);
  bool refused = false;
  control.get(url, {}, kUpdateLimits, [&](HttpResponse reply) {
    EXPECT_EQ(QThread::currentThread(), qApp->thread());
    refused = reply.status == 0;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return refused; }, 10000));
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace velmora::ui

int main(int argc, char** argv) {
  // Headless unless told otherwise: the tests need no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The platform blinks carets every 400 ms here, so that the blink tests wait less.
  QGuiApplication::styleHints()->setCursorFlashTime(400);
  velmora::ui::applyStealthTheme(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
