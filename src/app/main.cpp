// velmora [--data-dir DIR] [--smoke] [--screenshot FILE] [--zoom PERCENT] [--run LINE]...
//         [--help] [--version]
// velmora [--data-dir DIR] --restore [N]
// Boots the game before anything is drawn, then shows the window. With --smoke it draws one
// frame, prints how long start-up and the frame took, and exits. Each --run LINE is run as if
// typed at the prompt before the window shows (to stage a screenshot).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app.h"
#include "command_line.h"
#include "platform/file_system.h"
#include "quit_signals.h"
#include "state/backups.h"
#include "state/file_persist_store.h"
#include "state/persist_store_io.h"
#include "ui/shell/app_shell.h"
#include "ui/terminal/command_field.h"
#include "ui/theme/stealth_theme.h"
#include "unsaved_exit.h"

namespace {

constexpr int kFolderInUse = 2;

constexpr int kUnsaved = 1;

// The exit status once the window is done: 1, after one line on standard error, when the last
// changes could not be saved.
int exitStatus(velmora::ui::VelmoraApp& app, int status, bool ask) {
  const auto unsaved = velmora::ui::settleSavesBeforeExit(*app.controller, ask, app.shell.get());
  if (!unsaved) return status;
  std::fprintf(stderr, "velmora: %s\n",
               velmora::unsavedChangesText(app.controller->store(), *unsaved).c_str());
  return kUnsaved;
}

}  // namespace

int main(int argc, char** argv) {
  velmora::ui::catchQuitSignals();
  velmora::ignoreFileSizeSignal();
  QElapsedTimer clock;
  clock.start();
  const auto commandLine = velmora::ui::readCommandLine(velmora::ui::argumentList(argc, argv));
  if (!commandLine.launch) {
    std::fputs(commandLine.message.toLocal8Bit().constData(),
               commandLine.exitStatus == 0 ? stdout : stderr);
    return commandLine.exitStatus;
  }
  const velmora::ui::LaunchOptions& launch = *commandLine.launch;
  if (launch.restore) {
    // Lists or restores backups without a window. A listing only reads, so it creates nothing;
    // a restore needs the game closed, so the folder's lock is held meanwhile.
    std::optional<velmora::FolderLock> lock;
    if (launch.restoreNumber) {
      lock = velmora::ui::takeSaveFolder(launch.app, /*showBox=*/false);
      if (!lock) return kFolderInUse;
    }
    const std::string folder =
        launch.app.dataDir.value_or(velmora::supportDir(velmora::processEnv));
    return velmora::restoreBackup(*velmora::realFileSystem(), folder + "/" + velmora::kSaveFileName,
                                  launch.restoreNumber, velmora::wallClockMs(), std::cout,
                                  std::cerr);
  }
  velmora::ui::nameApplication();
  QApplication app(argc, argv);
  velmora::ui::applyStealthTheme(app);
  velmora::ui::watchQuitSignals();
  // Held until the process ends: no other copy of the game writes to this save folder meanwhile.
  const auto lock = velmora::ui::takeSaveFolder(launch.app, /*showBox=*/!launch.smoke);
  if (!lock) return kFolderInUse;
  auto velmora = velmora::ui::createApp(launch.app);
  if (launch.zoom) velmora->controller->runCommand("zoom " + *launch.zoom, false);
  for (const std::string& line : launch.typed) velmora->controller->runCommand(line, true);
  velmora->shell->show();
  velmora->shell->activateWindow();  // the prompt takes the keyboard as the window opens
  velmora->shell->commandField().setFocus();
  if (!launch.smoke) {
    const int status = QApplication::exec();
    velmora::ui::rememberWindowPlace(*velmora);
    return exitStatus(*velmora, status, /*ask=*/!velmora::ui::quitSignalled());
  }

  QApplication::processEvents();
  const QPixmap frame = velmora->shell->grab();
  const bool drawn = !frame.isNull() && (!launch.screenshot ||
                                         frame.save(QFile::decodeName(launch.screenshot->c_str())));
  std::printf("velmora --smoke: first frame %dx%d in %lld ms\n", frame.width(), frame.height(),
              static_cast<long long>(clock.elapsed()));
  return exitStatus(*velmora, drawn ? 0 : 1, /*ask=*/false);
}
