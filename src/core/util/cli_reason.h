// The reason CLI11 rejected a command line, in the words GNU tools use. Header-only, for the
// programs that parse with CLI11 (velmora-sim and velmora-tty); the core itself does not.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "util/usage.h"

namespace velmora {

inline std::string cliErrorReason(const CLI::ParseError& wrong, const CLI::App& app) {
  if (dynamic_cast<const CLI::ExtrasError*>(&wrong) && !app.remaining().empty()) {
    return unknownArgumentReason(app.remaining().front());
  }
  const std::string what = wrong.what();
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&wrong)) {
    return "option '" + what.substr(0, what.find(':')) + "' requires an argument";
  }
  return what;
}

}  // namespace velmora
