/*
 * Builds GNU-style command-line messages by plain string concatenation, keeping no state.
 */
#include "util/usage.h"

namespace velmora {

std::string usageErrorText(std::string_view program, std::string_view reason) {
  const std::string name(program);
  return name + ": " + std::string(reason) + "\nTry '" + name + " --help' for more information.\n";
}

std::string unknownArgumentReason(std::string_view argument) {
  if (argument.starts_with("--")) {
    // find gives npos when there is no '=', and substr then keeps the whole option: "--size=3" →
    // "--size", while "--size" stays as it is.
    return "unrecognized option '" + std::string(argument.substr(0, argument.find('='))) + "'";
  }
  if (argument.size() >= 2 && argument[0] == '-') {
    // Only the letter right after the dash is named: "-xv" → "x"; a lone "-" is too short and is
    // reported as an operand.
    return "invalid option -- '" + std::string(argument.substr(1, 1)) + "'";
  }
  return "extra operand '" + std::string(argument) + "'";
}

std::string versionText(std::string_view program) {
  return std::string(program) + " " VELMORA_VERSION
                                "\nCopyright (c) 2026 the Velmora developers\n"
                                "MIT licence: <https://opensource.org/licenses/MIT>";
}

std::optional<std::string> dataDirProblem(std::string_view dir) {
  if (dir.empty()) return "invalid data folder '' (a folder's path)";
  return std::nullopt;
}

}  // namespace velmora
