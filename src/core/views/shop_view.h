// The shop tab (seeds to buy, crops to sell) and the tools tab (tools to buy, upgrades, tools
// to scrap) as plain data. A click that changes the game runs the command a player could type,
// with echo; a click on a locked row only writes its warning.
#pragma once

#include <cstdint>

#include "commands/ui_state.h"
#include "game/models/game_state.h"
#include "views/panel.h"

namespace velmora {

PanelView buildShopPanel(const GameState& state, ShopMode mode);
PanelView buildToolsPanel(const GameState& state, ToolsMode mode);

}  // namespace velmora
