// The command router: echoes a typed line, splits it, finds the handler by the command table
// and calls it. It also holds the conversation that spans lines: the pending dig confirmation
// and the armed reset.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_context.h"

namespace velmora {

// The arguments of a command line, after its command word.
using CommandArgs = std::vector<std::string>;

// The question a confirm word answers; the action captured its plot and blast choice.
struct PendingConfirm {
  std::function<void()> action;
  std::string kind = "dig";
  int slot = 0;
  bool blast = false;
};

// What the router remembers between lines.
struct RouterState {
  bool resetArmed = false;  // a reset asked, and a second one wipes
  std::optional<PendingConfirm> pending;
};

class CommandRouter {
 public:
  explicit CommandRouter(CommandContext& ctx) : ctx_(ctx) {}

  // Runs one typed line. A blank line writes nothing; bad input becomes log lines.
  void run(std::string_view line, bool echo = true);
  // Completes the prompt text: the new text for a single match, none otherwise (several
  // matches are listed in the log as one dim line).
  std::optional<std::string> autocomplete(std::string_view text);

  RouterState& state() { return state_; }
  const RouterState& state() const { return state_; }

 private:
  CommandContext& ctx_;
  RouterState state_;
};

// Asks `question` (style warning, then the confirm hint): the next confirm word runs `action`
// once, and most other lines drop it.
void askConfirm(CommandContext& ctx, RouterState& router, std::string question,
                std::function<void()> action, int slot, bool blast);

}  // namespace velmora
