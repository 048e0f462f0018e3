// The kitchen tab as plain data: on "cook" the burners and the recipes, on "counter" the
// customer cards, the counter status and the pantry. Every click runs the command a player
// could type, with echo, so the kitchen rules decide.
#pragma once

#include <cstdint>

#include "commands/ui_state.h"
#include "game/models/game_state.h"
#include "views/panel.h"

namespace velmora {

// Built from a const game: the controller settles the kitchen (its size, and finished burners
// while the cook list is shown) before each notification.
PanelView buildKitchenPanel(const GameState& state, KitchenMode mode, std::int64_t now);

}  // namespace velmora
