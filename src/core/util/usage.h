// What the three programs' command lines share: the GNU form of a usage error, the version
// lines and the check of a --data-dir value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The exit status of a wrong command line.
inline constexpr int kUsageError = 2;

// "PROGRAM: REASON\nTry 'PROGRAM --help' for more information.\n".
std::string usageErrorText(std::string_view program, std::string_view reason);

// The reason an argument that is no known option is wrong, as GNU tools say it:
// "unrecognized option '--name'" (any "=value" left out), "invalid option -- 'x'" for one
// letter after a single dash, "extra operand 'word'" for anything else.
std::string unknownArgumentReason(std::string_view argument);

// "PROGRAM VERSION", then the copyright line and the licence line; no newline after the last.
std::string versionText(std::string_view program);

// Why `dir` cannot be a --data-dir value (it is empty, which would put the save in the root
// folder); none when it can.
std::optional<std::string> dataDirProblem(std::string_view dir);

}  // namespace velmora
