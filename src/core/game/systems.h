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

struct SettleResult {
  LogLines lines;        // a new quest's announcement
  bool changed = false;  // the game changed and must be saved
};

// Makes current what the screen shows, before it is drawn: the kitchen sized to the farmer's
// level, a due quest rolled and announced, and (while the cook list is shown) the outcome of
// every finished burner decided.
SettleResult settleShownState(GameState& state, std::int64_t now, Random& random,
                              bool resolveBurners);

}  // namespace velmora
