// Pests on growing plants: the periodic pest roll and the end of hand-shooing.
#pragma once

#include <cstdint>

#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// Ends every hand shoo that is due at `now`; lines for each plot it cleared.
LogLines tickShoo(GameState& state, std::int64_t now);
// At most one pest roll per 50 s; lines for every plot that caught pests.
LogLines maybeSpawnPests(GameState& state, std::int64_t now, Random& random);

}  // namespace velmora
