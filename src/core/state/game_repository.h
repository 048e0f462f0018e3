// Loading or creating the game over a store.
#pragma once

#include "platform/random_source.h"
#include "state/persist_store.h"

namespace velmora {

struct LoadedGame {
  bool isNew = false;
  GameState state;
};

class GameRepository {
 public:
  explicit GameRepository(PersistStore& store) : store_(store) {}

  // The stored game, or a new one (dealt at `now` with `random`) that is saved at once.
  LoadedGame loadOrCreate(std::int64_t now, Random& random);
  Completion save(const GameState& state) { return store_.saveGameState(state); }

 private:
  PersistStore& store_;
};

}  // namespace velmora
