// Window commands: zoom and author.
#include <algorithm>

#include "commands/handlers.h"
#include "l10n/messages.h"
#include "util/numbers.h"

#ifndef VELMORA_AUTHOR
#define VELMORA_AUTHOR "Velmora team"
#endif

namespace velmora {
namespace {

// Lists the zoom options with the given separator: " " gives "100 125 150 175" for the status
// line, and "|" gives "100|125|150|175" for the usage line.
std::string joinedOptions(const char* separator) {
  std::string out;
  for (int option : kZoomOptions) {
    if (!out.empty()) out += separator;
    out += std::to_string(option);
  }
  return out;
}

}  // namespace

void cmdZoom(CommandContext& ctx, RouterState&, const Args& args) {
  // Without a window nothing is changed, even for the status request.
  if (ctx.windowless) {
    ctx.log.log(msg("zoom_windowless"), LogStyle::warning);
    return;
  }
  if (args.empty() || args[0] == "status" || args[0] == "?") {
    ctx.log.log(
        msg("zoom_status", {{"current", ctx.getUiScale()}, {"options", joinedOptions(" ")}}),
        LogStyle::system);
    return;
  }
  std::string digits = args[0];
  // A trailing percent sign is accepted, so "125%" reads as 125; every '%' anywhere is removed, so
  // "1%25" also reads as 125.
  std::erase(digits, '%');
  const auto n = parseWholeNumber(digits);
  // The value is checked here too, so an unknown number gets the usage line rather than
  // setUiScale's refusal.
  const bool known = n && std::find(std::begin(kZoomOptions), std::end(kZoomOptions), *n) !=
                              std::end(kZoomOptions);
  if (!known) {
    ctx.log.log(msg("zoom_usage", {{"options", joinedOptions("|")}}), LogStyle::error);
    return;
  }
  const ActionResult result = ctx.setUiScale(static_cast<int>(*n));
  if (result.ok) {
    ctx.log.log(msg("zoom_set", {{"n", *n}}), LogStyle::success);
  } else {
    ctx.log.log(result.error.value_or(msg("zoom_failed")), LogStyle::error);
  }
}

void cmdAuthor(CommandContext& ctx, RouterState&, const Args&) {
  ctx.log.log(msg("author_line", {{"name", VELMORA_AUTHOR}}), LogStyle::system);
}

}  // namespace velmora
