// Where the game and the settings record are kept: a save file, or memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/models/game_state.h"
#include "platform/completion.h"
#include "state/backups.h"
#include "state/game_state_json.h"

namespace velmora {

// What a store knows of its failed writes. A store that cannot fail reports none.
struct WriteFailures {
  std::int64_t count = 0;        // writes that failed since the store was opened
  bool failing = false;          // the latest finished write failed
  std::string lastError;         // why the latest failed write failed
  std::int64_t backupCount = 0;  // backups that could not be written
  std::string backupError;       // why the latest of them failed
};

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
  // The failed writes so far: a failure is recorded before its completion finishes, so a
  // caller that waited for a write sees it. Safe to call while writes run.
  virtual WriteFailures writeFailures() const { return {}; }
  // Where the game is kept, as the player would look for it: the save file's path; empty for
  // a store in memory.
  virtual std::string location() const { return {}; }
  // Set when the stored file could neither be used nor kept aside: the store leaves it
  // untouched and keeps the game in memory for the rest of the session. Says why keeping it
  // aside failed.
  virtual std::optional<std::string> memoryOnlyReason() const { return std::nullopt; }
  // Set when the save held no usable game and loadGameState took it from this backup.
  virtual std::optional<Backup> loadedBackup() const { return std::nullopt; }
  // Set when the stored file could not be used and was kept beside the save under this name.
  virtual std::optional<std::string> keptAside() const { return std::nullopt; }
};

}  // namespace velmora
