// The help command and the language command's rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_context.h"

namespace velmora {

// Writes the help page named by the first argument (the overview without one) in the current
// language. Changes nothing and saves nothing.
void runHelp(CommandContext& ctx, const std::vector<std::string>& args);

// The language command: none, "", "?" or "status" (exactly as typed) report the current
// language; a language word switches to it (through L10n::setLang) and confirms in the new
// language; any other word is refused (the error) with the word as typed.
ActionResult applyCommand(std::optional<std::string_view> argument);

}  // namespace velmora
