// The command router: echoes a typed line, splits it, finds the handler by the command table
// and calls it. It also holds the pending dig confirmation and the armed reset.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_context.h"
#include "game/garden.h"
#include "game/models/game_state.h"

namespace velmora {

class CommandRouter {
 public:
  using Args = std::vector<std::string>;
  using Handler = void (CommandRouter::*)(const Args&);

  // The question a confirm word answers; the action captured its plot and blast choice.
  struct PendingConfirm {
    std::function<void()> action;
    std::string kind = "dig";
    int slot = 0;
    bool blast = false;
  };

  explicit CommandRouter(CommandContext& ctx) : ctx(ctx) {}

  // Runs one typed line. A blank line writes nothing; bad input becomes log lines.
  void run(std::string_view line, bool echo = true);

  CommandContext& ctx;
  bool resetArmed = false;
  std::optional<PendingConfirm> pending;

  void _log(std::string text, std::string style);
  // Writes each line in order, in its own style.
  void _logLines(const LogLines& lines);
  void _refresh();
  SlotArg _parseSlot(std::string_view text);
  void _askConfirm(std::string question, std::function<void()> action, int slot, bool blast);
  void _doConfirm();
  void _cancelPending(bool silent = false);

 private:
  struct CommandEntry;
  // The command table row for a lower-cased word, or nullptr.
  static const CommandEntry* _findCommand(std::string_view word);
  void _dispatch(const std::string& word, const Args& args);

  void _cmdGarden(const Args& args);
  void _cmdClear(const Args& args);
  void _cmdReset(const Args& args);
  void _cmdQuest(const Args& args);
};

}  // namespace velmora
