// Where the game and the settings record are kept: a save file, or memory.
#pragma once

#include <optional>

#include "game/models/game_state.h"
#include "platform/completion.h"
#include "state/game_state_json.h"

namespace velmora {

class PersistStore {
 public:
  virtual ~PersistStore() = default;

  // The stored game, read and made ready for play; none when no usable game is stored.
  virtual std::optional<GameState> loadGameState() = 0;
  // Stores this game (serialised now, on the caller's thread), replacing the stored one.
  virtual Completion saveGameState(const GameState& state) = 0;
  // Forgets the stored game; the settings record stays.
  virtual Completion wipeGameState() = 0;
  // A copy of the settings record; an empty object when none is stored.
  virtual Json loadMeta() = 0;
  // Replaces the whole settings record.
  virtual Completion saveMeta(const Json& meta) = 0;
  // Waits until every write queued so far has finished.
  virtual void drain() {}
};

}  // namespace velmora
