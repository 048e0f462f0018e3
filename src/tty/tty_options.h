// velmora-tty's command line: --data-dir DIR, --ascii, --seed N, --no-update-check, --help and
// --version.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace velmora::tty {

struct TtyOptions {
  std::optional<std::string> dataDir;
  bool ascii = false;
  std::optional<std::uint64_t> seed;  // every random draw from this seed (a repeatable game)
  bool updateCheck = true;            // ask the web site once whether a newer version is out
};

struct TtyCommandLine {
  std::optional<TtyOptions> options;  // none: exit with exitStatus
  int exitStatus = 0;
};

TtyCommandLine parseTtyCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

}  // namespace velmora::tty
