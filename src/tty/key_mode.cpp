#include "tty/key_mode.h"

#include <cerrno>

namespace velmora::tty {
namespace {

void set(int fd, const termios& settings) {
  // Output already written is sent first; keys typed ahead are kept for whoever reads next.
  while (::tcsetattr(fd, TCSADRAIN, &settings) != 0 && errno == EINTR) {
  }
}

}  // namespace

KeyMode::KeyMode(int fd) : fd_(fd) {
  termios settings{};
  if (fd_ < 0 || ::tcgetattr(fd_, &settings) != 0) return;
  found_ = settings;
  apply();
}

KeyMode::~KeyMode() { restore(); }

void KeyMode::apply() {
  if (!found_) return;
  termios keys = *found_;
  keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  set(fd_, keys);
}

void KeyMode::restore() {
  if (found_) set(fd_, *found_);
}

}  // namespace velmora::tty
