// The save file store: one JSON root holding "game-state" and "meta", replaced atomically on
// every write by one writer thread, in call order. The file is read once, at the first use of
// the store; from then on the store keeps the root in memory, so root members it does not know
// survive every write without the file being read again. Saves of the game coalesce: a save
// still queued behind the write in progress is replaced by the newer one, so a burst costs two
// writes at most, the caller never waits on the disk for it, and the newest game always reaches
// the disk. A save that is a symbolic link is written through it: the new file is made and
// renamed in the folder of the file the link names, so the link stays.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "state/memory_persist_store.h"
#include "state/persist_store.h"
#include "state/write_chain.h"

namespace velmora {

inline constexpr const char* kSaveFileName = "velmora-state-v11.json";
// A save file above this size is treated as unreadable.
inline constexpr std::size_t kMaxSaveBytes = 8 * 1024 * 1024;
// A save whose arrays and objects nest deeper than this (the root counting as 1) is unreadable.
inline constexpr int kMaxSaveDepth = 128;

// Parses a save file's text: the root object, or none when the text is blank, not JSON,
// nested implausibly deep, or not an object.
std::optional<Json> parseRoot(const std::string& bytes);

class FilePersistStore final : public PersistStore {
 public:
  // Removes temporary files an interrupted write left beside `file`.
  FilePersistStore(std::string file, std::shared_ptr<FileSystem> fs, Clock clock = wallClockMs);
  ~FilePersistStore() override = default;

  // A file that cannot be read, a stored game the reader rejects or reads only in part (see
  // unreadParts), and a root that holds other content but no game are first kept beside the
  // save as "<file>.corrupt-<ms>" (with "-N" added when that name is taken): a second name of
  // the same file where the file system has hard links, else a copy. The file itself stays
  // where it is until a write replaces it whole, so no order of failures leaves the folder
  // without the save it had. When no copy can be made, or the save is a folder or a link that
  // cannot be written through, the file is left untouched and the store keeps everything in
  // memory from then on (see LoadReport::memoryOnly).
  // Whenever the save holds no game (missing, blank, no game member, or kept aside), the
  // newest backup that reads is the game (see LoadReport::fromBackup); only when none does is
  // there no game. From the first load on, the first save of the session, the first after a
  // wipe, and each save an hour of the clock or more after the newest backup written here are
  // also written as backups (see backups.h); so only a game that loaded or was created here is
  // ever backed up, and never by a store that keeps the game in memory.
  std::optional<GameState> loadGameState() override;
  Completion saveGameState(const GameState& state) override;
  Completion wipeGameState() override;
  Json loadMeta() override;
  Completion saveMeta(const Json& meta) override;
  void drain() override { chain_.drain(); }
  WriteFailures writeFailures() const override;
  std::string location() const override { return file_; }
  LoadReport loadReport() const override { return report_; }

  const std::string& file() const { return file_; }

 private:
  // Reads the file into root_ once, on the caller's thread before anything is queued.
  void readOnce();
  // Finds the file the save's bytes live in (target_): the save, or the file its link names.
  // False, with the store gone to memory, when it cannot be written there.
  bool findTarget();
  // The stored game's object: the newest saved text parsed, or the file's member.
  const Json* storedGame(Json& parsed) const;
  // The stored game, or none; a save that holds something but no usable game is kept aside.
  std::optional<GameState> loadSave();
  // The game of the newest backup that reads, which becomes the save's game at once.
  std::optional<GameState> loadNewestBackup();
  // Writes root_ with the newest game text in the game's place; returns the text written.
  std::string writeRoot() const;
  // Deletes the temporary files an interrupted backup write left in the backups folder.
  void removeStaleBackupTemporaries();
  // Writes `text` as the next backup when one is due at `savedAt`, then prunes the backups. A
  // failed backup never fails the save it copies: it is recorded (see WriteFailures) and the
  // next save tries again.
  void backUp(const std::string& text, std::int64_t savedAt);
  bool backupDue(std::int64_t savedAt) const;
  // True when the backup at `path` holds a game that reads; each is read once at most.
  bool backupReads(const std::string& path, std::int64_t now);
  // Keeps the save file beside itself under a free name (see loadGameState). On failure the
  // store goes to memory, keeping `meta`.
  void keepAside(const Json& meta);
  // Tries "<aside>", "<aside>-1", ... until one is free: the name it was kept under, or none
  // with `why` the last attempt failed.
  std::optional<std::string> tryKeepAside(std::string& why) const;
  // From now on every operation works on memory, keeping `meta`; the file is never written.
  void goToMemory(MemoryOnly::Cause cause, std::string error, const Json& meta);
  // Queues `write` on the chain; its success or failure is recorded before its completion
  // finishes, and a failure still reaches the completion. A save of the game replaces one still
  // queued behind the write in progress (see WriteChain::enqueueLatest).
  Completion queueWrite(std::function<void()> write, bool gameSave = false);
  // Records a finished write: none when it succeeded, else why it failed.
  void recordWrite(std::optional<std::string> error);
  // Records a backup that could not be written.
  void recordBackupFailure(std::string error);
  // Records a note on the backups that is said once (a folder not synced, a failed prune).
  void recordBackupNote(std::optional<std::string> WriteFailures::*note, std::string error);

  std::string file_;    // the save, as the player names it
  std::string target_;  // the file its bytes live in: file_, or the file its link names
  std::shared_ptr<FileSystem> fs_;
  Clock clock_;
  bool read_ = false;           // the file has been read into root_
  bool unreadable_ = false;     // ... but it exists and could not be read as an object
  Json meta_ = Json::object();  // the settings record as the caller last stored it
  // The root as written next: every member in the file's order. Once a game has been saved,
  // the game's member holds null and gameText_ its text (laid out one level deep). Set by
  // readOnce, then touched by the writer thread only (and by the caller after a drain).
  Json root_ = Json::object();
  std::optional<std::string> gameText_;
  // When this session last wrote a backup, by the game's clock; none before its first (writer
  // side).
  std::optional<std::int64_t> lastBackupAt_;
  std::set<std::string> readableBackups_;  // backups known to read (writer side)
  bool backupsOn_ = false;                 // set by the first load (caller side)
  LoadReport report_;                      // caller side
  mutable std::mutex failuresMutex_;       // guards failures_: written by the writer thread
  WriteFailures failures_;
  // Set when the save file cannot be written: from then on every operation works on memory
  // and the file is never written. Touched on the caller's thread only.
  std::unique_ptr<MemoryPersistStore> memory_;
  WriteChain chain_;  // last member: its thread stops before the others are destroyed
};

}  // namespace velmora
