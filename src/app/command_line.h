// Reading velmora's command line. It is read before the QApplication exists, so --help,
// --version and a wrong option are answered without a display.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app.h"

namespace velmora::ui {

struct LaunchOptions {
  AppOptions app;
  bool smoke = false;                     // draw one frame headless, report it and exit
  std::optional<std::string> screenshot;  // save that frame here (implies smoke)
  std::optional<std::string> zoom;        // typed as "zoom PERCENT" before the first frame
  std::vector<std::string> typed;         // each --run LINE, run as if typed, in order
  bool restore = false;                   // --restore [N]: list the backups, or restore N
  std::optional<std::int64_t> restoreNumber;
};

// What the command line asks for: a launch, or, when that is none, `message` printed and an
// exit with `exitStatus`: 0 for help or version (standard output), 2 for a wrong line (standard
// error).
struct CommandLine {
  std::optional<LaunchOptions> launch;
  QString message;
  int exitStatus = 0;
};

// `arguments` starts with the program's name, as QCoreApplication::arguments() does.
CommandLine readCommandLine(const QStringList& arguments);

// The process's arguments in the local 8-bit encoding, as Qt decodes them.
QStringList argumentList(int argc, const char* const* argv);

}  // namespace velmora::ui
