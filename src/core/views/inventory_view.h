// The inventory tab as plain data: balance, quest, plants, tools, upgrades and dishes, each
// row a shortcut to the place where the thing is used.
#pragma once

#include <cstdint>

#include "game/models/game_state.h"
#include "views/panel.h"

namespace velmora {

// Built from a const game: the quest shown is the one the game holds (the controller settles a
// due quest before each notification).
PanelView buildInventoryPanel(const GameState& state, std::int64_t now);

}  // namespace velmora
