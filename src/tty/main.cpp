// velmora-tty [--data-dir DIR] [--ascii | --emoji | --lines [--color]] [--seed N]
// [--no-update-check] [--help] [--version]
// The game in a real terminal. It ticks once a second and redraws only the rows that changed;
// Ctrl+C, Ctrl+D on an empty prompt, SIGINT, SIGTERM, SIGHUP and a terminal that goes away end
// it after queued saves are written, with the terminal restored; a signal's exit status is 128
// + its number. Ctrl+Z and SIGTSTP stop it with the terminal as it was; SIGCONT redraws it all.
// The update check's answer wakes the loop and is logged on the loop's thread.
// With --lines the same loop plays without a screen: the log as plain lines on standard output,
// commands read line by line from standard input (a pipe or a file, byte for byte as written);
// at a terminal each key is read as typed and the line is edited on one row, with the prompt's
// history and Tab completion, the terminal's settings put back on every way out. "exit", Ctrl+D
// on an empty line or the end of input ends it after saving, with status 0.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "l10n/app_lang.h"
#include "l10n/messages.h"
#include "platform/curl_http_client.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "state/file_persist_store.h"
#include "state/persist_store_io.h"
#include "tty/call_queue.h"
#include "tty/key_mode.h"
#include "tty/key_reader.h"
#include "tty/plain_lines.h"
#include "tty/prompt_line.h"
#include "tty/term_caps.h"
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
constexpr int kReaderGoneStatus = 128 + SIGPIPE;

// Signals reach the loop through this pipe, one byte each: the signal's number.
int signalPipe[2] = {-1, -1};

void onSignal(int signal) {
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// `signal` reaches the loop through the signal pipe.
void catchSignal(int signal) {
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void catchSignals() {
  if (::pipe(signalPipe) != 0) return;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT}) catchSignal(signal);
  std::signal(SIGPIPE, SIG_IGN);
}

// Stops the process as Ctrl+Z does in a shell; returns once the shell continues it.
void stopProcess() {
  std::signal(SIGTSTP, SIG_DFL);
  ::raise(SIGTSTP);
  catchSignal(SIGTSTP);
}

// Stops the process with the terminal as it was, and takes the terminal again after.
void stopHere(velmora::tty::Terminal& terminal) {
  terminal.suspend();
  stopProcess();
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
  bool input = false;   // standard input has bytes, its end, or an error to read
  bool hungUp = false;  // POLLHUP and kin: on a pipe, the writer is done; on a terminal, gone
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
  wakeup.input = wakeup.hungUp || (fds[0].revents & POLLIN) != 0;
  return wakeup;
}

// Fires the one-second tick when it is due and sets the next one. After a stall (a suspended
// process, a slow disk) the tick resumes from now, once.
void tickWhenDue(velmora::ManualTimer& timer, SteadyClock::time_point& nextTick) {
  if (SteadyClock::now() < nextTick) return;
  timer.fire();
  nextTick += std::chrono::seconds(1);
  if (nextTick <= SteadyClock::now()) nextTick = SteadyClock::now() + std::chrono::seconds(1);
}

// The exit status for a signal that ends the game: 128 + its number, as a shell reports it.
std::optional<int> leavingStatus(int signal) {
  if (signal == SIGINT || signal == SIGTERM || signal == SIGHUP) return 128 + signal;
  return std::nullopt;
}

// Leaves after queued saves are written: `status`, or 1 (said on stderr) when the last
// changes could not be saved.
int finish(velmora::GameController& controller, int status) {
  if (const auto failed = controller.finishSaving()) {
    std::cerr << "velmora-tty: " << velmora::unsavedChangesText(controller.store(), *failed)
              << "\n";
    return kUnsaved;
  }
  return status;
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
    tickWhenDue(*timer, nextTick);
  }
  velmora::tty::Terminal::restore();
  return finish(*controller, *status);
}

// Standard output for --lines, written whole, unbuffered, so each line is out as it is logged.
// Once a write fails for good the rest is dropped, and the failure is kept for the loop.
class LinesOutput {
 public:
  void write(std::string_view bytes) {
    while (!bytes.empty() && error_ == 0) {
      const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
      if (written > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(written));
      } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd out = {STDOUT_FILENO, POLLOUT, 0};
        ::poll(&out, 1, -1);
      } else if (errno != EINTR) {
        error_ = errno;
      }
    }
  }
  // The exit status output that went away asks for: a reader that left (a closed pipe) as
  // SIGPIPE would end a program, a terminal that hung up as SIGHUP does; none while it works.
  std::optional<int> goneStatus() const {
    if (error_ == 0) return std::nullopt;
    return error_ == EPIPE ? kReaderGoneStatus : kHangUpStatus;
  }

 private:
  int error_ = 0;
};

// What reading standard input gives the --lines loop: the lines read now, and a status when
// input has ended (0 at its end, the hang-up status when a terminal went away).
struct LinesRead {
  std::vector<std::string> lines;
  std::optional<int> ended;
};

LinesRead readLines(velmora::tty::LineSplitter& splitter, bool hungUp, bool terminal) {
  // A terminal that hangs up is gone; a pipe that does still holds what was written into it.
  if (hungUp && terminal) return {.ended = kHangUpStatus};
  char buffer[4096];
  const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (got > 0) return {.lines = splitter.feed({buffer, static_cast<std::size_t>(got)})};
  if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return {};
  LinesRead read{.ended = got < 0 && errno == EIO ? kHangUpStatus : 0};
  if (auto last = splitter.finish()) read.lines.push_back(std::move(*last));
  return read;
}

// Runs the lines read in order; a status when the game ends (input ended, or "exit").
std::optional<int> runLinesRead(const LinesRead& read, velmora::tty::LineSession& session) {
  for (const std::string& line : read.lines) {
    if (!session.submit(line)) return 0;
  }
  return read.ended;
}

// Hands the keys to the typed row in order; 0 when the player leaves.
std::optional<int> typeKeys(const std::vector<velmora::tty::InputEvent>& events,
                            velmora::tty::PromptLine& prompt) {
  for (const velmora::tty::InputEvent& event : events) {
    if (!prompt.handle(event)) return 0;
  }
  return std::nullopt;
}

// Reads the keys typed at the terminal; a status when the game ends (the player leaves, or
// the terminal went away).
std::optional<int> readKeys(velmora::tty::KeyReader& keys, velmora::tty::PromptLine& prompt,
                            bool hungUp) {
  if (hungUp) return kHangUpStatus;
  char buffer[4096];
  const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (got > 0) return typeKeys(keys.feed({buffer, static_cast<std::size_t>(got)}), prompt);
  if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return {};
  return got < 0 && errno == EIO ? kHangUpStatus : 0;
}

// The columns of the terminal on standard output, read at each use (it may be resized).
int outputColumns() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

// Stops the process with the terminal as it was found, the typed row cleared; takes the key
// mode again and draws the row once the shell continues it.
void stopTyping(velmora::tty::KeyMode& keyMode, velmora::tty::PromptLine* prompt) {
  if (prompt) prompt->hide();
  keyMode.restore();
  stopProcess();
  keyMode.apply();
  if (prompt) prompt->show();
}

// How long the rest of a key's sequence may take after its first byte: past it, an ESC alone
// is the Escape key. Terminals send a key's bytes in one write.
constexpr auto kSequenceWait = std::chrono::milliseconds(50);

int runLines(const velmora::tty::TtyOptions& options) {
  using namespace velmora::tty;
  CallQueue calls;  // outlives the controller, whose HTTP client posts to it
  auto timer = std::make_shared<velmora::ManualTimer>();
  bool shiftHeld = false;
  auto controller = bootGame(options, timer, shiftHeld, calls);
  LinesOutput output;
  const bool typed = ::isatty(STDIN_FILENO) != 0;
  const bool toTerminal = ::isatty(STDOUT_FILENO) != 0;
  const char* colorterm = std::getenv("COLORTERM");
  const TermCaps caps =
      toTerminal ? TermCaps::load(nullptr, colorterm ? colorterm : "") : TermCaps{};
  // The game reads each key and draws the typed row itself only when both ends are a terminal
  // that can redraw a row in place; otherwise input is read line by line, as it comes.
  const bool editing = typed && toTerminal && caps.editsLine();
  KeyMode keyMode(editing ? STDIN_FILENO : -1);
  // The typed row is drawn to the terminal's width, so a resize redraws it. (The full screen
  // leaves SIGWINCH to ncurses, which catches it only where no handler is set.)
  if (editing) catchSignal(SIGWINCH);
  std::optional<int> status;
  {
    std::optional<PromptLine> prompt;
    LineSession session(*controller, options.color && toTerminal ? &caps : nullptr,
                        [&](std::string_view bytes) {
                          if (prompt) {
                            prompt->print(bytes);
                          } else {
                            output.write(bytes);
                          }
                        });
    // Someone at a keyboard learns how to leave; a script's output stays the game's lines.
    if (typed) output.write(velmora::msg("tty_lines_hint") + "\n");
    if (editing) {
      prompt.emplace(
          *controller, caps, options.color, outputColumns,
          [&output](std::string_view bytes) { output.write(bytes); },
          [&session](std::string_view line) { return session.submit(line); });
      prompt->show();
    }
    KeyReader keys(caps.keys);
    LineSplitter splitter;
    auto nextTick = SteadyClock::now() + std::chrono::seconds(1);
    while (!status) {
      const auto wakeAt =
          keys.pending() ? std::min(nextTick, SteadyClock::now() + kSequenceWait) : nextTick;
      const Wakeup wakeup = waitForInput(wakeAt, calls.fd());
      calls.runPosted();
      status = leavingStatus(wakeup.signal);
      if (wakeup.signal == SIGTSTP) stopTyping(keyMode, prompt ? &*prompt : nullptr);
      if (wakeup.signal == SIGCONT) keyMode.apply();
      if ((wakeup.signal == SIGCONT || wakeup.signal == SIGWINCH) && prompt) prompt->redraw();
      if (!status && wakeup.input) {
        status = prompt ? readKeys(keys, *prompt, wakeup.hungUp)
                        : runLinesRead(readLines(splitter, wakeup.hungUp, typed), session);
      } else if (!status && prompt && keys.pending()) {
        status = typeKeys(keys.flush(), *prompt);
      }
      if (!status) tickWhenDue(*timer, nextTick);
      if (const auto gone = output.goneStatus()) status = gone;
    }
    if (prompt) prompt->hide();  // the shell's prompt comes back on an empty row
  }
  keyMode.restore();
  return finish(*controller, *status);
}

}  // namespace

int main(int argc, char** argv) {
  velmora::ignoreFileSizeSignal();
  const auto commandLine = velmora::tty::parseTtyCommandLine(argc, argv, std::cout, std::cerr);
  if (!commandLine.options) return commandLine.exitStatus;
  const velmora::tty::TtyOptions& options = *commandLine.options;
  if (!options.lines && (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))) {
    std::cerr << "velmora-tty: standard input and output must be a terminal (--lines plays "
                 "over pipes)\n";
    return kNotATerminal;
  }
  // Held until the process ends: no other copy of the game (a window, another terminal)
  // writes to this save folder meanwhile. Taken before the terminal is set up, so the refusal
  // is a plain line on a normal screen.
  const std::string folder = options.dataDir.value_or(velmora::supportDir(velmora::processEnv));
  const velmora::FolderLock lock = velmora::FolderLock::take(folder);
  if (lock.refused()) {
    std::cerr << "velmora-tty: " << lock.refusalText() << "\n";
    return kFolderInUse;
  }
  catchSignals();
  try {
    return options.lines ? runLines(options) : run(options);
  } catch (const std::exception& error) {
    velmora::tty::Terminal::restore();
    std::fprintf(stderr, "velmora-tty: %s\n", error.what());
    return 1;
  }
}
