// The one-second world tick: everything that moves without the player, in a fixed order.
#pragma once

#include <cstdint>

#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// Runs the world's stages at `now` with one generator, in this order: weather, hand-shooing,
// pests, soil recovery, kitchen, quest. Returns their lines in that order; writes and saves
// nothing itself.
LogLines tickWorldSystems(GameState& state, std::int64_t now, Random& random);

}  // namespace velmora
