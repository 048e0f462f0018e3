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
  // Completes the prompt text: the new text for a single match, none otherwise (several
  // matches are listed in the log as one dim line).
  std::optional<std::string> autocomplete(std::string_view text);

  CommandContext& ctx;
  bool resetArmed = false;
  std::optional<PendingConfirm> pending;

  void _log(std::string text, LogStyle style);
  // Writes each line in order, in its own style.
  void _logLines(const LogLines& lines);
  void _refresh();
  void _askConfirm(std::string question, std::function<void()> action, int slot, bool blast);
  void _doConfirm();
  void _cancelPending(bool silent = false);

 private:
  struct CommandEntry;
  // The command table row for a lower-cased word, or nullptr.
  static const CommandEntry* _findCommand(std::string_view word);
  void _dispatch(const std::string& word, const Args& args);

  // Answers a command word whose handler this build does not have yet, like an unknown word.
  void _unbuilt(std::string_view word);

  // Shell (commands.cpp) and persistence (commands_reset.cpp).
  void _cmdGarden(const Args& args);
  void _cmdClear(const Args& args);
  void _cmdReset(const Args& args);
  // Garden (commands_garden.cpp).
  void _cmdPlant(const Args& args);
  void _cmdDig(const Args& args);
  void _cmdHive(const Args& args);
  void _cmdWater(const Args& args);
  void _cmdFert(const Args& args);
  void _cmdSpray(const Args& args);
  void _cmdShoo(const Args& args);
  void _cmdHarvest(const Args& args);
  // Trade and reports (commands_trade.cpp); "buy" passes at most one lower-cased argument.
  void _cmdShop(const Args& args);
  void _cmdTools(const Args& args);
  void _cmdBuy(const Args& args);
  void _cmdSell(const Args& args);
  void _cmdInv(const Args& args);
  void _cmdStats(const Args& args);
  // Kitchen (commands_kitchen.cpp).
  void _cmdKitchen(const Args& args);
  void _cmdCook(const Args& args);
  void _cmdClaim(const Args& args);
  void _cmdServe(const Args& args);
  // World (commands_world.cpp: quest; commands_weather.cpp: weather, forecast, soil).
  void _cmdQuest(const Args& args);
  void _cmdWeather(const Args& args);
  void _cmdForecast(const Args& args);
  void _cmdSoil(const Args& args);
  // Help and language (commands_help.cpp).
  void _cmdHelp(const Args& args);
  void _cmdLang(const Args& args);
  // Window (commands_app.cpp).
  void _cmdZoom(const Args& args);
  void _cmdAuthor(const Args& args);
};

}  // namespace velmora
