// Where the game and the settings record are kept: a save file, or memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
  // A backup that reached the disk although its folder could not be synced afterwards: it
  // counts as written, and may not survive a power cut.
  std::optional<std::string> backupSyncError;
  std::optional<std::string> pruneError;  // why an old backup could not be removed
};

// Why a session keeps its game in memory only: nothing it plays reaches the disk.
struct MemoryOnly {
  enum class Cause {
    notKeptAside,  // the save could not be used, and no copy of it could be made
    folder,        // the save's path is a folder
    link,          // the save is a symbolic link that dangles or points where nothing is written
    noSaveFolder,  // the save folder cannot be made
  };
  Cause cause = Cause::notKeptAside;
  std::string path;   // the save, or the folder that cannot be made
  std::string error;  // the system's words for what failed
};

// What the store found when it opened the stored game.
struct LoadReport {
  // The save held no usable game and the game was taken from this backup.
  std::optional<Backup> fromBackup;
  bool saveMissing = false;  // there was no save file at all
  // The stored file could not be used as it was and was kept beside the save under this name.
  std::optional<std::string> keptAside;
  // Members of the stored game that were present but could not be read, so the game was read
  // without them (their defaults stand in); the file is kept aside.
  std::vector<std::string> droppedParts;
  // Set when this session keeps the game in memory only; the file is left untouched.
  std::optional<MemoryOnly> memoryOnly;
};

class PersistStore {
 public:
  virtual ~PersistStore() = default;

  // The stored game, read and made ready for play; none when no usable game is stored.
  virtual std::optional<GameState> loadGameState() = 0;
  // Stores this game (serialised now, on the caller's thread), replacing the stored one.
  virtual Completion saveGameState(const GameState& state) = 0;
  // Forgets the stored game; the settings record stays. The next game saved is new, and is
  // backed up at once.
  virtual Completion wipeGameState() = 0;
  // A copy of the settings record; an empty object when none is stored.
  virtual Json loadMeta() = 0;
  // Replaces the whole settings record.
  virtual Completion saveMeta(const Json& meta) = 0;
  // Waits until every write queued so far has finished.
  virtual void drain() = 0;
  // The failed writes so far: a failure is recorded before its completion finishes, so a
  // caller that waited for a write sees it. Safe to call while writes run.
  virtual WriteFailures writeFailures() const = 0;
  // Where the game is kept, as the player would look for it: the save file's path; empty for
  // a store in memory.
  virtual std::string location() const = 0;
  // What opening the stored game found; complete once loadGameState has returned.
  virtual LoadReport loadReport() const = 0;
};

}  // namespace velmora
