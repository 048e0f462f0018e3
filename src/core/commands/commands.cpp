#include "commands/commands.h"

#include <array>

#include "commands/handlers.h"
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

Args argsFor(ArgMode mode, const Args& args) {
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

// One row of the command table: the words, the handler, how it takes its arguments, and what
// the line does first to the conversation that spans lines.
struct CommandEntry {
  std::array<std::string_view, 4> words;  // the word and its aliases; unused places are ""
  Handler handler;
  ArgMode mode;
  // Only the reset words keep a reset armed, so that a second one wipes; every other line
  // disarms it before its handler runs.
  bool keepsArmedReset = false;
  // A pending dig is dropped silently before most lines; the dig and the confirm words leave
  // it to their handler.
  bool dropsPendingDig = true;
};

// Every command word with its aliases, matched exactly against the lower-cased word.
const CommandEntry* findCommand(std::string_view word) {
  static const std::array<CommandEntry, 32> table = {{
      {{"confirm", "y", "yes"}, cmdConfirm, ArgMode::none, false, false},
      {{"cancel", "n", "no"}, cmdCancel, ArgMode::none, false, false},
      {{"help", "?"}, cmdHelp, ArgMode::all},
      {{"shop", "store", "apt"}, cmdShop, ArgMode::all},
      {{"tools", "tool", "gear"}, cmdTools, ArgMode::all},
      {{"forecast", "weathercal"}, cmdForecast, ArgMode::none},
      {{"kitchen"}, cmdKitchen, ArgMode::all},
      {{"cook", "recipe"}, cmdCook, ArgMode::all},
      {{"claim"}, cmdClaim, ArgMode::all},
      {{"serve", "order"}, cmdServe, ArgMode::all},
      {{"buy"}, cmdBuy, ArgMode::firstLower},
      {{"sell"}, cmdSell, ArgMode::all},
      {{"inv", "inventory", "i"}, cmdInv, ArgMode::none},
      {{"garden", "field"}, cmdGarden, ArgMode::none},
      {{"stats", "status", "ls", "ps"}, cmdStats, ArgMode::none},
      {{"weather"}, cmdWeather, ArgMode::none},
      {{"soil", "dirt", "ground"}, cmdSoil, ArgMode::all},
      {{"quest", "quests", "contract"}, cmdQuest, ArgMode::none},
      {{"clear", "cls"}, cmdClear, ArgMode::none},
      {{"plant", "p"}, cmdPlant, ArgMode::all},
      {{"dig", "rm"}, cmdDig, ArgMode::all, false, false},
      {{"hive", "beehive", "ul"}, cmdHive, ArgMode::all},
      {{"water", "w"}, cmdWater, ArgMode::all},
      {{"fert", "fertilizer", "f"}, cmdFert, ArgMode::all},
      {{"spray", "pest"}, cmdSpray, ArgMode::all},
      {{"shoo", "hand", "swat"}, cmdShoo, ArgMode::all},
      {{"harvest", "h", "crop"}, cmdHarvest, ArgMode::all},
      {{"zoom", "scale", "appsize", "size"}, cmdZoom, ArgMode::all},
      {{"author", "about"}, cmdAuthor, ArgMode::none},
      {{"lang", "language", "język"}, cmdLang, ArgMode::all},
      {{"reset", "wipe"}, cmdReset, ArgMode::all, true, false},
      // Asks again each time: it disarms the reset before asking.
      {{"newgame"}, cmdReset, ArgMode::all},
  }};
  for (const CommandEntry& entry : table) {
    for (std::string_view w : entry.words) {
      if (!w.empty() && w == word) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

void CommandRouter::run(std::string_view line, bool echo) {
  const std::string_view trimmed = trimSpace(line);
  if (trimmed.empty()) return;
  if (echo) ctx_.log.log("$ " + std::string(trimmed), LogStyle::cmd);

  const Args pieces = splitWords(trimmed);
  const std::string word = toLowerUtf8(pieces.front());
  const Args args(pieces.begin() + 1, pieces.end());
  const CommandEntry* entry = findCommand(word);
  if (!entry || entry->dropsPendingDig) cancelPending(ctx_, state_, /*silent=*/true);
  if (!entry || !entry->keepsArmedReset) state_.resetArmed = false;
  if (!entry) {
    ctx_.log.log(msg("not_found", {{"cmd", word}}), LogStyle::error);
    return;
  }
  entry->handler(ctx_, state_, argsFor(entry->mode, args));
}

void logLines(CommandContext& ctx, const LogLines& lines) {
  for (const GameLogLine& line : lines) ctx.log.log(line.text, line.style);
}

void askConfirm(CommandContext& ctx, RouterState& router, std::string question,
                std::function<void()> action, int slot, bool blast) {
  router.pending = PendingConfirm{std::move(action), "dig", slot, blast};
  ctx.log.log(std::move(question), LogStyle::warning);
  ctx.log.log(msg("confirm_hint_dig"), LogStyle::dim);
}

void doConfirm(CommandContext& ctx, RouterState& router) {
  if (!router.pending) {
    ctx.log.log(msg("nothing_to_confirm"), LogStyle::dim);
    return;
  }
  PendingConfirm taken = std::move(*router.pending);
  router.pending.reset();
  taken.action();
}

void cancelPending(CommandContext& ctx, RouterState& router, bool silent) {
  if (router.pending && !silent) ctx.log.log(msg("cancelled"), LogStyle::dim);
  router.pending.reset();
}

void cmdConfirm(CommandContext& ctx, RouterState& router, const Args&) { doConfirm(ctx, router); }

void cmdCancel(CommandContext& ctx, RouterState& router, const Args&) {
  cancelPending(ctx, router);
}

void cmdGarden(CommandContext& ctx, RouterState&, const Args&) {
  ctx.ui.view = View::garden;
  ctx.log.log(msg("view_garden"), LogStyle::dim);
}

void cmdClear(CommandContext& ctx, RouterState&, const Args&) { ctx.log.clear(); }

}  // namespace velmora
