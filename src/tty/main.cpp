// velmora-tty [--data-dir DIR] [--ascii | --emoji] [--seed N] [--help] [--version]
// The game in a real terminal. It ticks once a second and redraws only the rows that changed;
// Ctrl+C, SIGINT, SIGTERM and SIGHUP end it after queued saves are written, with the terminal
// restored.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>

#include "l10n/app_lang.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "state/file_persist_store.h"
#include "state/persist_store_io.h"
#include "tty/terminal.h"
#include "tty/tty_app.h"
#include "tty/tty_options.h"

namespace {

using velmora::tty::Outcome;
using SteadyClock = std::chrono::steady_clock;

constexpr int kFolderInUse = 2;
constexpr int kUnsaved = 1;

int quitPipe[2] = {-1, -1};

void onQuitSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(quitPipe[1], &byte, 1);
}

void catchQuitSignals() {
  if (::pipe(quitPipe) != 0) return;
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

std::unique_ptr<velmora::GameController> bootGame(const velmora::tty::TtyOptions& options,
                                                  std::shared_ptr<velmora::ManualTimer> timer,
                                                  bool& shiftHeld) {
  velmora::ControllerDeps deps;
  deps.store = options.dataDir
                   ? velmora::openPersistStoreIn(*options.dataDir, velmora::realFileSystem(),
                                                 velmora::wallClockMs)
                   : velmora::openPersistStore();
  deps.window = std::make_shared<velmora::NullWindowChannel>();
  deps.timer = std::move(timer);
  if (options.seed) deps.random = std::make_unique<velmora::SeededRandom>(*options.seed);
  deps.shiftHeld = [&shiftHeld] { return shiftHeld; };
  deps.platformLang = velmora::resolveLanguage(velmora::processEnv);
  return velmora::GameController::boot(std::move(deps));
}

// Waits for input, a quit signal or the next tick, whichever comes first. False once the
// player should leave: a quit signal, or a terminal that has gone away.
bool waitForInput(SteadyClock::time_point nextTick) {
  const auto wait =
      std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - SteadyClock::now());
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {quitPipe[0], POLLIN, 0}};
  const int ready =
      ::poll(fds, quitPipe[0] >= 0 ? 2 : 1, static_cast<int>(std::max<long>(0, wait.count())));
  if (ready <= 0) return true;  // time-out, or a signal such as a resize
  if (fds[1].revents & POLLIN) return false;
  return !(fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) || (fds[0].revents & POLLIN);
}

int run(const velmora::tty::TtyOptions& options) {
  auto timer = std::make_shared<velmora::ManualTimer>();
  bool shiftHeld = false;
  auto controller = bootGame(options, timer, shiftHeld);
  velmora::tty::Terminal terminal;
  velmora::tty::TtyApp app(*controller, shiftHeld, velmora::tty::glyphsForThisTerminal(options));
  bool dirty = true;
  controller->addListener([&dirty] { dirty = true; });
  auto nextTick = SteadyClock::now() + std::chrono::seconds(1);
  bool running = true;
  while (running) {
    if (dirty) {
      terminal.draw(app.render(terminal.cols(), terminal.rows()));
      dirty = false;
    }
    running = waitForInput(nextTick);
    for (const auto& event : terminal.read()) {
      const Outcome outcome = app.handle(event);
      if (outcome == Outcome::quit) running = false;
      if (outcome == Outcome::redraw) terminal.invalidate();
      dirty = true;
    }
    if (SteadyClock::now() >= nextTick) {
      timer->fire();
      nextTick += std::chrono::seconds(1);
      // After a stall (a suspended process, a slow disk) the tick resumes from now, once.
      if (nextTick <= SteadyClock::now()) nextTick = SteadyClock::now() + std::chrono::seconds(1);
    }
  }
  velmora::tty::Terminal::restore();
  if (const auto failed = controller->finishSaving()) {
    std::cerr << "velmora-tty: " << velmora::unsavedChangesText(controller->store(), *failed)
              << "\n";
    return kUnsaved;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  velmora::ignoreFileSizeSignal();
  const auto commandLine = velmora::tty::parseTtyCommandLine(argc, argv, std::cout, std::cerr);
  if (!commandLine.options) return commandLine.exitStatus;
  // Held until the process ends: no other copy of the game (a window, another terminal)
  // writes to this save folder meanwhile. Taken before the terminal is set up, so the refusal
  // is a plain line on a normal screen.
  const velmora::tty::TtyOptions& options = *commandLine.options;
  const std::string folder = options.dataDir.value_or(velmora::supportDir(velmora::processEnv));
  const velmora::FolderLock lock = velmora::FolderLock::take(folder);
  if (lock.refused()) {
    std::cerr << "velmora-tty: " << lock.refusalText() << "\n";
    return kFolderInUse;
  }
  catchQuitSignals();
  try {
    return run(options);
  } catch (const std::exception& error) {
    velmora::tty::Terminal::restore();
    std::fprintf(stderr, "velmora-tty: %s\n", error.what());
    return 1;
  }
}
