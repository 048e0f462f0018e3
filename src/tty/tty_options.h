// velmora-tty's command line: --data-dir DIR, --ascii, --help and --version.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace velmora::tty {

struct TtyOptions {
  std::optional<std::string> dataDir;
  bool ascii = false;
};

struct TtyCommandLine {
  std::optional<TtyOptions> options;  // none: exit with exitStatus
  int exitStatus = 0;
};

TtyCommandLine parseTtyCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

}  // namespace velmora::tty
