/*
 * Returns the stored game, or deals a new one and waits until its first save has finished before
 * returning it.
 */
#include "state/game_repository.h"

#include "game/default_state.h"

namespace velmora {

LoadedGame GameRepository::loadOrCreate(std::int64_t now, Random& random) {
  if (auto stored = store_.loadGameState()) return {false, std::move(*stored)};
  LoadedGame created{true, createDefaultState(now, random)};
  store_.saveGameState(created.state).wait();
  return created;
}

}  // namespace velmora
