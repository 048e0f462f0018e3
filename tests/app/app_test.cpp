// Widget tests of the window, run with QT_QPA_PLATFORM=offscreen.
#include "app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "l10n/l10n.h"
#include "platform/qt_services.h"
#include "ui/shell/app_shell.h"
#include "ui/terminal/command_field.h"
#include "ui/terminal/terminal_pane.h"
#include "ui/theme/stealth_theme.h"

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

TEST_F(AppTest, ShortcutTogglesTheWindow) {
  QTest::keyClick(&field(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(app->controller->expanded());
}

static_assert(!std::is_copy_constructible_v<QtHttpClient> &&
                  !std::is_copy_assignable_v<QtHttpClient>,
              "a copy would share the network manager and delete it twice");

// Destroying the client takes its pending replies with it: no answer arrives afterwards. A
// second client asks the same closed local port; once its refusal is in, the first one's would
// have been too.
TEST(QtHttpClient, DestroyedWithARequestPendingAnswersNothing) {
  const std::string url = "https://127.0.0.1:9/version.json";
  int answers = 0;
  {
    QtHttpClient client;
    client.get(url, {}, 6000, [&](HttpResponse) { ++answers; });
  }
  QtHttpClient control;
  bool refused = false;
  control.get(url, {}, 6000, [&](HttpResponse reply) { refused = reply.status == 0; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return refused; }, 10000));
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace velmora::ui

int main(int argc, char** argv) {
  // Headless unless told otherwise: the tests need no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  velmora::ui::applyStealthTheme(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
