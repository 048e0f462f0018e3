/*
 * Builds the running game: it names the program for the desktop, takes the save folder's lock,
 * boots the controller over its store and platform services, then builds the window and joins the
 * two. The controller boots before any window exists, so its window calls go through a
 * LateWindowChannel that drops them until createApp gives it a target, after which the overlay
 * size and topmost flag are applied again. The window's place is saved to the controller's store
 * and read back from it, and it is restored only where the platform lets a program move its
 * windows.
 */
#include "app.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>

#include "l10n/app_lang.h"
#include "l10n/messages.h"
#include "platform/curl_http_client.h"
#include "platform/file_system.h"
#include "platform/qt_services.h"
#include "state/bind_persistence.h"
#include "state/persist_store_io.h"
#include "ui/access/access.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/window_place.h"

namespace velmora::ui {
namespace {

// The window exists before the controller boots, so the channel forwards to it once built.
class LateWindowChannel final : public WindowChannel {
 public:
  // Null until createApp has built the window, so any call made during boot is discarded rather
  // than queued.
  std::unique_ptr<QtWindowChannel> target;
  void invokeMethod(const std::string& method, const std::optional<Arguments>& args) override {
    if (target) target->invokeMethod(method, args);
  }
};

}  // namespace

void nameApplication() {
  // On X11 the application name is the window's class, which StartupWMClass names.
  QCoreApplication::setApplicationName(QStringLiteral(VELMORA_APP_ID));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
}

std::string saveFolder(const AppOptions& options) {
  return options.dataDir ? *options.dataDir : supportDir(processEnv);
}

// The lock is returned as soon as it is taken. A refusal is always printed on standard error. Only
// the busy case gets a translated box text; any other refusal shows the same line in the box.
std::optional<FolderLock> takeSaveFolder(const AppOptions& options, bool showBox) {
  const std::string folder = saveFolder(options);
  FolderLock lock = FolderLock::take(folder);
  if (!lock.refused()) return lock;
  const std::string line = lock.refusalText();
  if (showBox) {
    // The save is not read yet, so the box speaks the platform's language.
    const std::string text =
        lock.status() == FolderLock::Status::busy
            ? GameMessages::of(langFromPlatformLanguage(resolveLanguage(processEnv)))
                  .call("folder_busy_box", {{"folder", folder}})
            : line;
    QMessageBox::critical(nullptr, QStringLiteral("Velmora"), QString::fromStdString(text));
  }
  std::fprintf(stderr, "velmora: %s\n", line.c_str());
  return std::nullopt;
}

VelmoraApp::~VelmoraApp() {
  // The window goes first because it was built over a reference to the controller.
  shell.reset();
  controller.reset();  // finishes queued saves
}

std::unique_ptr<VelmoraApp> createApp(const AppOptions& options) {
  auto app = std::make_unique<VelmoraApp>();
  auto channel = std::make_shared<LateWindowChannel>();
  ControllerDeps deps;
  // With a data folder the store opens there on the options' clock; otherwise openPersistStore
  // chooses the folder itself.
  deps.store = options.dataDir
                   ? openPersistStoreIn(*options.dataDir, realFileSystem(), options.clock)
                   : openPersistStore();
  deps.clock = options.clock;
  deps.platformLang = resolveLanguage(processEnv);
  deps.window = channel;
  // Without the timer or update-check options these services are left unset, as --smoke asks.
  if (options.timer) deps.timer = std::make_shared<QtTickTimer>();
  if (options.updateCheck) deps.http = std::make_shared<CurlHttpClient>(postToQtLoop);
  deps.openUrl = openWithDesktop;
  deps.shiftHeld = [] {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
  };
  // Start-up window calls (size, topmost flag) are replayed once the window exists.
  app->controller = GameController::boot(std::move(deps));
  access::installFactory();
  app->shell = std::make_unique<AppShell>(*app->controller);
  GameController* controller = app->controller.get();
  AppShell* shell = app->shell.get();
  // The channel gets the window and two callbacks: one that drains the store's queued saves, one
  // that resizes the shell within a given size.
  channel->target = std::make_unique<QtWindowChannel>(
      shell, [controller] { controller->store().drain(); },
      [shell](QSize size) { shell->resizeWithin(size); });
  // These repeat the start-up calls that boot made while the channel still had no target.
  app->controller->shell().setOverlaySize(app->controller->expanded(),
                                          app->controller->context().ui.uiScale);
  app->controller->shell().setAlwaysOnTop();
  // Away from the window for a while: the recap is written when it is active again.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, app->shell.get(),
                   [controller](Qt::ApplicationState state) {
                     // Any state other than active, such as inactive or hidden, counts as not
                     // watched.
                     controller->setWatched(state == Qt::ApplicationActive);
                   });
  restoreWindowPlace(*app);
  return app;
}

namespace {

// The screen holding `point`, the one named `name` first; nullptr when none does.
QScreen* screenHolding(QPoint point, const QString& name) {
  // A screen whose name matches is returned at once; otherwise the first screen containing the
  // point wins. With two overlapping screens A and B and the name "B", B is chosen even though A
  // comes first.
  QScreen* found = nullptr;
  for (QScreen* screen : QGuiApplication::screens()) {
    if (!screen->geometry().contains(point)) continue;
    if (screen->name() == name) return screen;
    if (!found) found = screen;
  }
  return found;
}

}  // namespace

void restoreWindowPlace(VelmoraApp& app) {
  // On Wayland the compositor places windows, so the stored place is ignored.
  if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return;
  const auto place = loadWindowPlace(app.controller->store());
  if (!place) return;
  const QPoint point(place->x, place->y);
  const QScreen* screen = screenHolding(point, QString::fromStdString(place->screen));
  // A point on no screen connected now leaves the window where the window system put it.
  if (!screen) return;
  AppShell& shell = *app.shell;
  shell.move(placedInside(QRect(point, shell.size()), screen->availableGeometry()).topLeft());
}

void rememberWindowPlace(VelmoraApp& app) {
  const AppShell& shell = *app.shell;
  const QScreen* screen = shell.screen();
  // Without a screen the name is stored empty, which screenHolding matches to no named screen.
  saveWindowPlace(app.controller->store(),
                  {shell.x(), shell.y(), screen ? screen->name().toStdString() : std::string()});
}

}  // namespace velmora::ui
