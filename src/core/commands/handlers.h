// The command handlers and what they share, for the router and the handler files only. Each
// handler works on the context and the router's state between lines, and writes its answer to
// the context's log.
#pragma once

#include "commands/commands.h"

namespace velmora {

using Args = CommandArgs;
using Handler = void (*)(CommandContext& ctx, RouterState& router, const Args& args);

// Writes each line in order, in its own style.
void logLines(CommandContext& ctx, const LogLines& lines);
// Runs the pending confirmation once, or says there is nothing to confirm.
void doConfirm(CommandContext& ctx, RouterState& router);
// Drops the pending confirmation, saying so unless `silent`.
void cancelPending(CommandContext& ctx, RouterState& router, bool silent = false);

// Shell (commands.cpp) and persistence (commands_reset.cpp).
void cmdConfirm(CommandContext& ctx, RouterState& router, const Args& args);
void cmdCancel(CommandContext& ctx, RouterState& router, const Args& args);
void cmdGarden(CommandContext& ctx, RouterState& router, const Args& args);
void cmdClear(CommandContext& ctx, RouterState& router, const Args& args);
void cmdReset(CommandContext& ctx, RouterState& router, const Args& args);
// Garden (commands_garden.cpp).
void cmdPlant(CommandContext& ctx, RouterState& router, const Args& args);
void cmdDig(CommandContext& ctx, RouterState& router, const Args& args);
void cmdHive(CommandContext& ctx, RouterState& router, const Args& args);
void cmdWater(CommandContext& ctx, RouterState& router, const Args& args);
void cmdFert(CommandContext& ctx, RouterState& router, const Args& args);
void cmdSpray(CommandContext& ctx, RouterState& router, const Args& args);
void cmdShoo(CommandContext& ctx, RouterState& router, const Args& args);
void cmdHarvest(CommandContext& ctx, RouterState& router, const Args& args);
// Trade and reports (commands_trade.cpp); "buy" passes at most one lower-cased argument.
void cmdShop(CommandContext& ctx, RouterState& router, const Args& args);
void cmdTools(CommandContext& ctx, RouterState& router, const Args& args);
void cmdBuy(CommandContext& ctx, RouterState& router, const Args& args);
void cmdSell(CommandContext& ctx, RouterState& router, const Args& args);
void cmdInv(CommandContext& ctx, RouterState& router, const Args& args);
void cmdStats(CommandContext& ctx, RouterState& router, const Args& args);
// Kitchen (commands_kitchen.cpp).
void cmdKitchen(CommandContext& ctx, RouterState& router, const Args& args);
void cmdCook(CommandContext& ctx, RouterState& router, const Args& args);
void cmdClaim(CommandContext& ctx, RouterState& router, const Args& args);
void cmdServe(CommandContext& ctx, RouterState& router, const Args& args);
// World (commands_world.cpp: quest; commands_weather.cpp: weather, forecast, soil).
void cmdQuest(CommandContext& ctx, RouterState& router, const Args& args);
void cmdWeather(CommandContext& ctx, RouterState& router, const Args& args);
void cmdForecast(CommandContext& ctx, RouterState& router, const Args& args);
void cmdSoil(CommandContext& ctx, RouterState& router, const Args& args);
// Help and language (commands_help.cpp).
void cmdHelp(CommandContext& ctx, RouterState& router, const Args& args);
void cmdLang(CommandContext& ctx, RouterState& router, const Args& args);
// Window (commands_app.cpp).
void cmdZoom(CommandContext& ctx, RouterState& router, const Args& args);
void cmdAuthor(CommandContext& ctx, RouterState& router, const Args& args);

}  // namespace velmora
