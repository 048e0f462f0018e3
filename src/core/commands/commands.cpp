#include "commands/commands.h"

#include <array>

#include "l10n/messages.h"
#include "util/text.h"

namespace velmora {
namespace {

// How a handler receives the arguments of its line.
enum class ArgMode {
  all,         // every argument, case kept
  none,        // no argument
  firstLower,  // the first argument lower-cased, or none
};

CommandRouter::Args argsFor(ArgMode mode, const CommandRouter::Args& args) {
  switch (mode) {
    case ArgMode::all:
      return args;
    case ArgMode::none:
      return {};
    case ArgMode::firstLower:
      if (args.empty()) return {};
      return {toLowerUtf8(args.front())};
  }
  return args;
}

}  // namespace

struct CommandRouter::CommandEntry {
  std::array<std::string_view, 4> words;  // the word and its aliases; unused places are ""
  Handler handler;
  ArgMode mode;
};

// Every command word with its aliases, matched exactly against the lower-cased word.
const CommandRouter::CommandEntry* CommandRouter::_findCommand(std::string_view word) {
  using R = CommandRouter;
  static const std::array<CommandEntry, 29> table = {{
      {{"help", "?"}, &R::_cmdHelp, ArgMode::all},
      {{"shop", "store", "apt"}, &R::_cmdShop, ArgMode::all},
      {{"tools", "tool", "gear"}, &R::_cmdTools, ArgMode::all},
      {{"forecast", "weathercal"}, &R::_cmdForecast, ArgMode::none},
      {{"kitchen"}, &R::_cmdKitchen, ArgMode::all},
      {{"cook", "recipe"}, &R::_cmdCook, ArgMode::all},
      {{"claim"}, &R::_cmdClaim, ArgMode::all},
      {{"serve", "order"}, &R::_cmdServe, ArgMode::all},
      {{"buy"}, &R::_cmdBuy, ArgMode::firstLower},
      {{"sell"}, &R::_cmdSell, ArgMode::all},
      {{"inv", "inventory", "i"}, &R::_cmdInv, ArgMode::none},
      {{"garden", "field"}, &R::_cmdGarden, ArgMode::none},
      {{"stats", "status", "ls", "ps"}, &R::_cmdStats, ArgMode::none},
      {{"weather"}, &R::_cmdWeather, ArgMode::none},
      {{"soil", "dirt", "ground"}, &R::_cmdSoil, ArgMode::all},
      {{"quest", "quests", "contract"}, &R::_cmdQuest, ArgMode::none},
      {{"clear", "cls"}, &R::_cmdClear, ArgMode::none},
      {{"plant", "p"}, &R::_cmdPlant, ArgMode::all},
      {{"dig", "rm"}, &R::_cmdDig, ArgMode::all},
      {{"hive", "beehive", "ul"}, &R::_cmdHive, ArgMode::all},
      {{"water", "w"}, &R::_cmdWater, ArgMode::all},
      {{"fert", "fertilizer", "f"}, &R::_cmdFert, ArgMode::all},
      {{"spray", "pest"}, &R::_cmdSpray, ArgMode::all},
      {{"shoo", "hand", "swat"}, &R::_cmdShoo, ArgMode::all},
      {{"harvest", "h", "crop"}, &R::_cmdHarvest, ArgMode::all},
      {{"zoom", "scale", "appsize", "size"}, &R::_cmdZoom, ArgMode::all},
      {{"author", "about"}, &R::_cmdAuthor, ArgMode::none},
      {{"lang", "language", "język"}, &R::_cmdLang, ArgMode::all},
      {{"reset", "wipe", "newgame"}, &R::_cmdReset, ArgMode::all},
  }};
  for (const CommandEntry& entry : table) {
    for (std::string_view w : entry.words) {
      if (!w.empty() && w == word) return &entry;
    }
  }
  return nullptr;
}

void CommandRouter::run(std::string_view line, bool echo) {
  const std::string_view trimmed = trimSpace(line);
  if (trimmed.empty()) return;
  if (echo) _log("$ " + std::string(trimmed), LogStyle::cmd);

  Args pieces = splitWords(trimmed);
  const std::string word = toLowerUtf8(pieces.front());
  const Args args(pieces.begin() + 1, pieces.end());

  if (word == "confirm" || word == "y" || word == "yes") {
    resetArmed = false;
    _doConfirm();
    return;
  }
  if (word == "cancel" || word == "n" || word == "no") {
    resetArmed = false;
    _cancelPending();
    return;
  }
  if (word == "dig" || word == "rm") {
    resetArmed = false;  // the dig handler decides about the pending confirmation
  } else if (word != "reset" && word != "wipe") {
    if (pending) _cancelPending(true);
    resetArmed = false;
  }
  _dispatch(word, args);
}

void CommandRouter::_dispatch(const std::string& word, const Args& args) {
  const CommandEntry* entry = _findCommand(word);
  if (!entry) {
    _log(msg("not_found", {{"cmd", word}}), LogStyle::error);
    return;
  }
  (this->*(entry->handler))(argsFor(entry->mode, args));
}

void CommandRouter::_log(std::string text, LogStyle style) { ctx.log.log(std::move(text), style); }

void CommandRouter::_logLines(const LogLines& lines) {
  for (const GameLogLine& line : lines) ctx.log.log(line.text, line.style);
}

void CommandRouter::_refresh() { ctx.refresh(); }

void CommandRouter::_askConfirm(std::string question, std::function<void()> action, int slot,
                                bool blast) {
  pending = PendingConfirm{std::move(action), "dig", slot, blast};
  _log(std::move(question), LogStyle::warning);
  _log(msg("confirm_hint_dig"), LogStyle::dim);
}

void CommandRouter::_doConfirm() {
  if (!pending) {
    _log(msg("nothing_to_confirm"), LogStyle::dim);
    return;
  }
  PendingConfirm taken = std::move(*pending);
  pending.reset();
  taken.action();
}

void CommandRouter::_cancelPending(bool silent) {
  if (pending && !silent) _log(msg("cancelled"), LogStyle::dim);
  pending.reset();
}

void CommandRouter::_unbuilt(std::string_view word) {
  _log(msg("not_found", {{"cmd", word}}), LogStyle::error);
}

void CommandRouter::_cmdGarden(const Args&) {
  ctx.ui.view = View::garden;
  _log(msg("view_garden"), LogStyle::dim);
}

void CommandRouter::_cmdClear(const Args&) { ctx.log.clear(); }

}  // namespace velmora
