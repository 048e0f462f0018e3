// A terminal on standard input set to hand each key over as it is typed, for the line edited
// with --lines: no line discipline (ICANON) and no echo (ECHO), the game draws the line itself;
// signals stay on (ISIG), so Ctrl+C, Ctrl+Z and Ctrl+\ still signal. The settings found are put
// back by restore() and by the destructor, on every way out; apply() takes the key mode again
// once a stopped process is continued (a shell may have put its own settings back meanwhile).
#pragma once

#include <termios.h>

#include <optional>

namespace velmora::tty {

class KeyMode {
 public:
  // Takes the key mode when `fd` is a terminal; does nothing otherwise.
  explicit KeyMode(int fd);
  ~KeyMode();
  KeyMode(const KeyMode&) = delete;
  KeyMode& operator=(const KeyMode&) = delete;

  void apply();
  void restore();

 private:
  int fd_;
  std::optional<termios> found_;
};

}  // namespace velmora::tty
