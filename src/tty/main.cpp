// velmora-tty [--data-dir DIR] [--ascii | --emoji] [--seed N] [--no-update-check] [--help]
// [--version]
// The game in a real terminal. It ticks once a second and redraws only the rows that changed;
// Ctrl+C, Ctrl+D on an empty prompt, SIGINT, SIGTERM, SIGHUP and a terminal that goes away end
// it after queued saves are written, with the terminal restored; a signal's exit status is 128
// + its number. Ctrl+Z and SIGTSTP stop it with the terminal as it was; SIGCONT redraws it all.
// The update check's answer wakes the loop and is logged on the loop's thread.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>

#include "l10n/app_lang.h"
#include "platform/curl_http_client.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "state/file_persist_store.h"
#include "state/persist_store_io.h"
#include "tty/call_queue.h"
#include "tty/terminal.h"
#include "tty/tty_app.h"
#include "tty/tty_options.h"

namespace {

using velmora::tty::Outcome;
using SteadyClock = std::chrono::steady_clock;

constexpr int kFolderInUse = 2;
constexpr int kUnsaved = 1;

constexpr int kNotATerminal = 2;
constexpr int kHangUpStatus = 128 + SIGHUP;

// Signals reach the loop through this pipe, one byte each: the signal's number.
int signalPipe[2] = {-1, -1};

void onSignal(int signal) {
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void catchSignals() {
  if (::pipe(signalPipe) != 0) return;
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT}) {
    sigaction(signal, &action, nullptr);
  }
  std::signal(SIGPIPE, SIG_IGN);
}

// Stops the process as Ctrl+Z does in a shell, with the terminal as it was; returns once the
// shell continues it.
void stopHere(velmora::tty::Terminal& terminal) {
  terminal.suspend();
  std::signal(SIGTSTP, SIG_DFL);
  ::raise(SIGTSTP);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
  terminal.resume();
}

std::unique_ptr<velmora::GameController> bootGame(const velmora::tty::TtyOptions& options,
                                                  std::shared_ptr<velmora::ManualTimer> timer,
                                                  bool& shiftHeld, velmora::tty::CallQueue& calls) {
  velmora::ControllerDeps deps;
  deps.store = options.dataDir
                   ? velmora::openPersistStoreIn(*options.dataDir, velmora::realFileSystem(),
                                                 velmora::wallClockMs)
                   : velmora::openPersistStore();
  deps.window = std::make_shared<velmora::NullWindowChannel>();
  deps.timer = std::move(timer);
  if (options.updateCheck) {
    deps.http = std::make_shared<velmora::CurlHttpClient>(
        [&calls](std::function<void()> call) { calls.post(std::move(call)); });
  }
  if (options.seed) deps.random = std::make_unique<velmora::SeededRandom>(*options.seed);
  deps.shiftHeld = [&shiftHeld] { return shiftHeld; };
  deps.platformLang = velmora::resolveLanguage(velmora::processEnv);
  return velmora::GameController::boot(std::move(deps));
}

// What woke the loop: input (or the tick), a signal, or a terminal that has gone away.
struct Wakeup {
  bool hungUp = false;
  int signal = 0;
};

// Waits for input, a signal, a posted call or the next tick, whichever comes first. A hang-up
// is reported even when input is pending: a terminal that is gone has nothing more to say.
Wakeup waitForInput(SteadyClock::time_point nextTick, int postedFd) {
  const auto wait =
      std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - SteadyClock::now());
  // poll() skips a negative descriptor: a missing pipe only waits for the rest.
  pollfd fds[3] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}, {postedFd, POLLIN, 0}};
  const int ready = ::poll(fds, 3, static_cast<int>(std::max<long>(0, wait.count())));
  Wakeup wakeup;
  if (ready <= 0) return wakeup;  // time-out, or a signal such as a resize
  if (fds[1].revents & POLLIN) {
    char byte = 0;
    if (::read(signalPipe[0], &byte, 1) == 1) wakeup.signal = byte;
  }
  wakeup.hungUp = (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  return wakeup;
}

// The exit status for a signal that ends the game: 128 + its number, as a shell reports it.
std::optional<int> leavingStatus(int signal) {
  if (signal == SIGINT || signal == SIGTERM || signal == SIGHUP) return 128 + signal;
  return std::nullopt;
}

int run(const velmora::tty::TtyOptions& options) {
  velmora::tty::CallQueue calls;  // outlives the controller, whose HTTP client posts to it
  auto timer = std::make_shared<velmora::ManualTimer>();
  bool shiftHeld = false;
  auto controller = bootGame(options, timer, shiftHeld, calls);
  velmora::tty::Terminal terminal;
  velmora::tty::TtyApp app(*controller, shiftHeld, velmora::tty::glyphsForThisTerminal(options));
  bool dirty = true;
  controller->addListener([&dirty] { dirty = true; });
  auto nextTick = SteadyClock::now() + std::chrono::seconds(1);
  std::optional<int> status;
  while (!status) {
    if (dirty) {
      terminal.draw(app.render(terminal.cols(), terminal.rows()));
      dirty = false;
    }
    const Wakeup wakeup = waitForInput(nextTick, calls.fd());
    calls.runPosted();
    if (wakeup.hungUp || terminal.gone()) {
      status = kHangUpStatus;
      break;
    }
    status = leavingStatus(wakeup.signal);
    if (wakeup.signal == SIGTSTP) stopHere(terminal);
    if (wakeup.signal == SIGTSTP || wakeup.signal == SIGCONT) {
      terminal.invalidate();
      dirty = true;
    }
    for (const auto& event : terminal.read()) {
      const Outcome outcome = app.handle(event);
      if (outcome == Outcome::quit) status = 0;
      if (outcome == Outcome::redraw) terminal.invalidate();
      if (outcome == Outcome::suspend) stopHere(terminal);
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
  return *status;
}

}  // namespace

int main(int argc, char** argv) {
  velmora::ignoreFileSizeSignal();
  const auto commandLine = velmora::tty::parseTtyCommandLine(argc, argv, std::cout, std::cerr);
  if (!commandLine.options) return commandLine.exitStatus;
  // Held until the process ends: no other copy of the game (a window, another terminal)
  // writes to this save folder meanwhile. Taken before the terminal is set up, so the refusal
  // is a plain line on a normal screen.
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::cerr << "velmora-tty: standard input and output must be a terminal (velmora-sim plays "
                 "from scripts)\n";
    return kNotATerminal;
  }
  const velmora::tty::TtyOptions& options = *commandLine.options;
  const std::string folder = options.dataDir.value_or(velmora::supportDir(velmora::processEnv));
  const velmora::FolderLock lock = velmora::FolderLock::take(folder);
  if (lock.refused()) {
    std::cerr << "velmora-tty: " << lock.refusalText() << "\n";
    return kFolderInUse;
  }
  catchSignals();
  try {
    return run(options);
  } catch (const std::exception& error) {
    velmora::tty::Terminal::restore();
    std::fprintf(stderr, "velmora-tty: %s\n", error.what());
    return 1;
  }
}
