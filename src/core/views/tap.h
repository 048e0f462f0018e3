// What a click on a view element does, as data. The window, the harness and any other front
// end hand a Tap to the controller's runTap, so a click means the same everywhere.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "commands/ui_state.h"
#include "util/log_style.h"

namespace velmora {

enum class TapKind {
  none,     // the element does nothing
  plot,     // the plot click on `index` (0-based)
  seed,     // lock the stock id `id` for planting, or clear it when it is already locked
  steps,    // run `steps`, or `shiftSteps` when Shift is held and they are set
  command,  // run the command line `id` with echo, as if typed
};

// One step of a tap: select a seed, switch the view or a sub-tab, write a log line or run a
// command.
struct SelectSeedStep {
  std::optional<std::string> id;
  bool operator==(const SelectSeedStep&) const = default;
};
struct LogStep {
  std::string text;
  LogStyle style = LogStyle::dim;
  bool operator==(const LogStep&) const = default;
};
// Runs a command line with echo, as if typed.
struct CommandStep {
  std::string line;
  bool operator==(const CommandStep&) const = default;
};
using TapStep =
    std::variant<SelectSeedStep, View, ShopMode, ToolsMode, KitchenMode, LogStep, CommandStep>;

struct Tap {
  TapKind kind = TapKind::none;
  int index = 0;
  std::string id;
  std::vector<TapStep> steps;
  std::vector<TapStep> shiftSteps;
  // What the Shift variant does, in a few words of the current language (a screen reader offers
  // it as the element's second action); empty when there is no Shift variant.
  std::string shiftLabel;
  bool operator==(const Tap&) const = default;
};

}  // namespace velmora
