// Reading velmora-sim's command line.
#pragma once

#include <iosfwd>
#include <optional>

#include "sim/sim.h"

namespace velmora {

// What the command line asks for: a run with `options`, or, when they are none, an exit with
// `exitStatus` once the help, the version or the reason the line is wrong has been printed.
struct SimCommandLine {
  std::optional<SimOptions> options;
  int exitStatus = 0;
};

// Help and version go to `out` with status 0; a wrong option is named on `err` with status 2.
SimCommandLine parseSimCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

}  // namespace velmora
