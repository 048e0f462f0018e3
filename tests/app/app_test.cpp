// Widget tests of the window, run with QT_QPA_PLATFORM=offscreen.
#include "app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>

#include "config/plants.h"
#include "l10n/l10n.h"
#include "platform/qt_services.h"
#include "ui/shell/app_shell.h"
#include "ui/terminal/command_field.h"
#include "ui/terminal/terminal_pane.h"
#include "ui/theme/stealth_theme.h"
#include "ui/views/garden_widget.h"
#include "ui/views/panel_widget.h"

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
      if (item.kind != PanelItemKind::row) continue;
      if (item.row.title == "Carrot") break;
      ++k;
    }
    const QRect row = inv.rowRect(k);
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
    EXPECT_TRUE(inv.rect().contains(inv.rowRect(0))) << zoom;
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
  QTest::mouseClick(&kitchen, Qt::LeftButton, {},
                    kitchen.elementRect(PanelItemKind::stage, 0).center());
  const auto& lines = app->controller->context().log.lines();
  EXPECT_EQ(lines[lines.size() - 2].text, "$ serve 1");
  app->controller->setKitchenMode(KitchenMode::cook);
  QApplication::processEvents();
  QTest::mouseClick(&kitchen, Qt::LeftButton, {},
                    kitchen.elementRect(PanelItemKind::burner, 1).center());  // still cooking
  EXPECT_NE(lastLine().text, "$ claim 2");
  QTest::mouseClick(&kitchen, Qt::LeftButton, {},
                    kitchen.elementRect(PanelItemKind::burner, 3).center());
  EXPECT_EQ(lines[lines.size() - 2].text, "$ claim 4");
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
  QTest::mouseClick(&tools, Qt::LeftButton, {}, tools.rowRect(1).center());
  const auto& lines = app->controller->context().log.lines();
  EXPECT_EQ(lines[lines.size() - 2].text, "$ tools upgrade cookskill");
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
