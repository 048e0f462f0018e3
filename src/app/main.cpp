// velmora [--data-dir DIR] [--smoke] [--screenshot FILE] [--zoom PERCENT] [--run LINE]...
// Boots the game before anything is drawn, then shows the window. With --smoke it draws one
// frame, prints how long start-up and the frame took, and exits. Each --run LINE is run as if
// typed at the prompt before the window shows (to stage a screenshot).
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app.h"
#include "platform/file_system.h"
#include "ui/shell/app_shell.h"
#include "ui/terminal/command_field.h"
#include "ui/theme/stealth_theme.h"

namespace {

int quitPipe[2] = {-1, -1};

void onTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(quitPipe[1], &byte, 1);
}

// SIGINT and SIGTERM end the event loop normally, so queued saves are finished before exit.
void quitOnTerminateSignals(QApplication& app) {
  if (::pipe(quitPipe) != 0) return;
  auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, &QApplication::quit);
  std::signal(SIGINT, onTerminate);
  std::signal(SIGTERM, onTerminate);
}

}  // namespace

int main(int argc, char** argv) {
  velmora::ignoreFileSizeSignal();
  QElapsedTimer clock;
  clock.start();
  velmora::ui::AppOptions options;
  bool smoke = false;
  const char* screenshot = nullptr;
  const char* zoom = nullptr;
  std::vector<std::string> typed;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smoke") == 0) {
      smoke = true;
    } else if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) {
      options.dataDir = argv[++i];
    } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      screenshot = argv[++i];
      smoke = true;
    } else if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc) {
      zoom = argv[++i];
    } else if (std::strcmp(argv[i], "--run") == 0 && i + 1 < argc) {
      typed.emplace_back(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: velmora [--data-dir DIR] [--smoke] [--screenshot FILE] "
                   "[--zoom PERCENT] [--run LINE]...\n");
      return 2;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  velmora::ui::applyStealthTheme(app);
  quitOnTerminateSignals(app);
  if (smoke) {
    options.updateCheck = false;
    options.timer = false;
  }
  auto velmora = velmora::ui::createApp(options);
  if (zoom) velmora->controller->runCommand(std::string("zoom ") + zoom, false);
  for (const std::string& line : typed) velmora->controller->runCommand(line, true);
  velmora->shell->show();
  velmora->shell->activateWindow();  // the prompt takes the keyboard as the window opens
  velmora->shell->commandField().setFocus();
  if (!smoke) return QApplication::exec();

  QApplication::processEvents();
  const QPixmap frame = velmora->shell->grab();
  const bool drawn = !frame.isNull() && (!screenshot || frame.save(screenshot));
  std::printf("velmora --smoke: first frame %dx%d in %lld ms\n", frame.width(), frame.height(),
              static_cast<long long>(clock.elapsed()));
  return drawn ? 0 : 1;
}
