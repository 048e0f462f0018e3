#include "quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace velmora::ui {
namespace {

int quitPipe[2] = {-1, -1};
volatile std::sig_atomic_t signalled = 0;

void onQuitSignal(int) {
  signalled = 1;
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(quitPipe[1], &byte, 1);
}

}  // namespace

void catchQuitSignals() {
  if (quitPipe[0] >= 0 || ::pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action = {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

void watchQuitSignals() {
  if (quitPipe[0] < 0) return;
  auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    // Every byte is read, so the notifier stays quiet until the next signal.
    char bytes[16];
    while (::read(quitPipe[0], bytes, sizeof bytes) > 0) {
    }
    // exit, not quit: quit may be refused while a modal box is open; exit leaves every
    // running loop, and a loop started afterwards returns at once.
    QCoreApplication::exit(0);
  });
}

bool quitSignalled() { return signalled != 0; }

}  // namespace velmora::ui
