// A new game, and the repairs that make any game (new or loaded) ready for play.
#pragma once

#include <cstdint>

#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// A new game at `now`: 28 credits, the starting stock and tools, 24 fresh plots of which 9
// hold obstacles. Draws, in order: 24 soils, 23 shuffle swaps, one obstacle per obstacle plot.
GameState createDefaultState(std::int64_t now, Random& random);

// Makes `state` ready for play, repairing in a fixed order: unknown soil and mood ids, an
// unknown weather, a missing experience total, the kitchen, the old calendar item, the field
// size, the quest. `random` may be null: a fresh generator is used then.
GameState& hydrate(GameState& state, std::int64_t now, Random* random);

}  // namespace velmora
