#include "state/file_persist_store.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "state/json_text.h"
#include "state/unread_parts.h"
#include "util/checked.h"
#include "util/json_literals.h"
#include "util/text.h"

namespace velmora {
namespace {

// How many names a damaged save may try beside the file: "<aside>", "<aside>-1", ...
constexpr int kAsideNames = 100;

// Reads JSON text without building it, failing at its first array or object nested deeper than
// kMaxSaveDepth, or at its first syntax error: a save that deep is not one this game wrote, and
// every reader after this one may then recurse freely.
class DepthCheck final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return ++depth_ <= kMaxSaveDepth; }
  bool end_object() override { return --depth_ >= 0; }
  bool start_array(std::size_t) override { return ++depth_ <= kMaxSaveDepth; }
  bool end_array() override { return --depth_ >= 0; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  int depth_ = 0;
};

// The player-facing reason of a failed write: the system's words for an error code.
std::string errorText(const std::exception& error) {
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
    return system->code().message();
  }
  return error.what();
}

// True when an operation failed only because its target name is taken.
bool takenName(const std::exception& error) {
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  return system && system->code() == std::errc::file_exists;
}

// The settings record of a root; an empty object when it has none.
Json metaOf(const Json& root) {
  auto it = root.find("meta");
  return it != root.end() && it->is_object() ? *it : Json::object();
}

// True when a root holds members other than the settings record.
bool holdsMoreThanMeta(const Json& root) {
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() != "meta") return true;
  }
  return false;
}

}  // namespace

std::optional<Json> parseRoot(const std::string& bytes) {
  if (trimSpace(bytes).empty()) return std::nullopt;
  // A number beyond a double's range reads as text, so one bad member never costs the game.
  const std::string text = quoteOverflowingNumbers(bytes);
  DepthCheck depth;
  if (!Json::sax_parse(text, &depth)) return std::nullopt;
  Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return std::nullopt;
  return root;
}

FilePersistStore::FilePersistStore(std::string file, std::shared_ptr<FileSystem> fs, Clock clock)
    : file_(std::move(file)), target_(file_), fs_(std::move(fs)), clock_(std::move(clock)) {
  fs_->removeStaleTemporaries(file_);
}

bool FilePersistStore::findTarget() {
  FileSystem::Kind kind = fs_->kind(file_);
  if (kind == FileSystem::Kind::symlink) {
    try {
      target_ = fs_->resolveLink(file_);
    } catch (const std::exception& error) {
      goToMemory(MemoryOnly::Cause::link, errorText(error), Json::object());
      return false;
    }
    const std::string folder = std::filesystem::path(target_).parent_path().string();
    if (!fs_->canWriteIn(folder.empty() ? "/" : folder)) {
      goToMemory(MemoryOnly::Cause::link,
                 std::make_error_code(std::errc::permission_denied).message(), Json::object());
      return false;
    }
    kind = fs_->kind(target_);
  }
  if (kind == FileSystem::Kind::folder) {
    goToMemory(MemoryOnly::Cause::folder, std::make_error_code(std::errc::is_a_directory).message(),
               Json::object());
    return false;
  }
  return true;
}

void FilePersistStore::readOnce() {
  if (read_) return;
  read_ = true;
  if (!findTarget()) return;
  if (target_ != file_) fs_->removeStaleTemporaries(target_);
  removeStaleBackupTemporaries();
  FileRead read = fs_->read(target_, kMaxSaveBytes);
  if (read.status == FileRead::Status::missing) {
    report_.saveMissing = true;
    return;
  }
  if (read.status != FileRead::Status::ok) {
    unreadable_ = true;
    return;
  }
  if (trimSpace(read.bytes).empty()) return;  // blank: nothing to lose
  if (auto parsed = parseRoot(read.bytes)) {
    root_ = std::move(*parsed);
    meta_ = metaOf(root_);
  } else {
    unreadable_ = true;
  }
}

const Json* FilePersistStore::storedGame(Json& parsed) const {
  auto it = root_.find("game-state");
  if (it == root_.end()) return nullptr;
  if (!gameText_) return &*it;
  parsed = Json::parse(*gameText_, nullptr, /*allow_exceptions=*/false);
  return &parsed;
}

std::string FilePersistStore::writeRoot() const {
  std::string text;
  text.reserve((gameText_ ? gameText_->size() : 0) + 256);
  JsonTextWriter writer(text, 2);
  writer.beginObject();
  for (auto it = root_.begin(); it != root_.end(); ++it) {
    writer.key(it.key());
    if (gameText_ && it.key() == "game-state") {
      writer.raw(*gameText_);
    } else {
      writer.tree(it.value());
    }
  }
  writer.endObject();
  const std::string folder = std::filesystem::path(target_).parent_path().string();
  if (!folder.empty()) fs_->createDirectories(folder);
  fs_->writeAtomic(target_, text);
  return text;
}

void FilePersistStore::removeStaleBackupTemporaries() {
  const std::string folder = backupFolder(file_);
  for (const std::string& name : fs_->list(folder)) {
    if (name.find(".json.tmp-") == std::string::npos) continue;
    try {
      fs_->removeFileIn(folder, name);
    } catch (const std::exception&) {
      // Left for the next start.
    }
  }
}

bool FilePersistStore::backupDue(std::int64_t savedAt) const {
  // A clock set back starts the count again from the save that saw it.
  return !lastBackupAt_ || savedAt < *lastBackupAt_ ||
         timeDiff(savedAt, *lastBackupAt_) >= kBackupPeriodMs;
}

void FilePersistStore::backUp(const std::string& text, std::int64_t savedAt) {
  if (!backupDue(savedAt)) return;
  // The next number after the highest on disk, whatever earlier writes reported.
  const std::string path = backupPath(file_, nextBackupSeq(listBackups(*fs_, file_)), savedAt);
  try {
    prepareBackupFolder(*fs_, file_);
    fs_->writeAtomic(path, text);
  } catch (const std::exception& error) {
    if (fs_->kind(path) != FileSystem::Kind::file) {
      recordBackupFailure(errorText(error));
      return;  // the save itself was written; the next save tries again
    }
    // Renamed into place, but the folder could not be synced after: it is a backup.
    recordBackupNote(&WriteFailures::backupSyncError, errorText(error));
  }
  lastBackupAt_ = savedAt;
  readableBackups_.insert(path);  // the text of a game this store saved
  if (auto error = pruneBackups(*fs_, file_, path, [this, savedAt](const std::string& p) {
        return backupReads(p, savedAt);
      })) {
    recordBackupNote(&WriteFailures::pruneError, std::move(*error));
  }
  // Forgets the backups pruned away, so the set never outgrows the folder.
  std::set<std::string> onDisk;
  for (const Backup& backup : listBackups(*fs_, file_)) {
    if (readableBackups_.count(backup.path)) onDisk.insert(backup.path);
  }
  readableBackups_ = std::move(onDisk);
}

bool FilePersistStore::backupReads(const std::string& path, std::int64_t now) {
  if (readableBackups_.count(path)) return true;
  if (!readBackup(*fs_, path, now)) return false;
  readableBackups_.insert(path);
  return true;
}

std::optional<std::string> FilePersistStore::tryKeepAside(std::string& why) const {
  const std::string base = target_ + ".corrupt-" + std::to_string(clock_());
  why = "no free name";
  bool link = true;
  for (int n = 0; n < kAsideNames; ++n) {
    const std::string aside = n == 0 ? base : base + "-" + std::to_string(n);
    try {
      if (link) {
        fs_->link(target_, aside);
        return aside;
      }
    } catch (const std::exception& error) {
      if (takenName(error)) continue;
      link = false;  // a file system without hard links: copy instead
    }
    try {
      fs_->copy(target_, aside);
      return aside;
    } catch (const std::exception& error) {
      if (takenName(error)) continue;
      why = errorText(error);
      break;
    }
  }
  return std::nullopt;
}

void FilePersistStore::keepAside(const Json& meta) {
  std::string why;
  report_.keptAside = tryKeepAside(why);
  // Writing a new game now would destroy the only copy of the old one.
  if (!report_.keptAside) goToMemory(MemoryOnly::Cause::notKeptAside, why, meta);
}

void FilePersistStore::goToMemory(MemoryOnly::Cause cause, std::string error, const Json& meta) {
  memory_ = std::make_unique<MemoryPersistStore>(clock_);
  memory_->saveMeta(meta);
  report_.memoryOnly = MemoryOnly{cause, file_, std::move(error)};
}

std::optional<GameState> FilePersistStore::loadGameState() {
  readOnce();
  if (memory_) return memory_->loadGameState();
  chain_.drain();
  std::optional<GameState> state = loadSave();
  if (!state) state = loadNewestBackup();
  backupsOn_ = !memory_;
  return state;
}

std::optional<GameState> FilePersistStore::loadSave() {
  if (unreadable_) {
    unreadable_ = false;  // kept aside now, and written over by the next write
    keepAside(Json::object());
    return std::nullopt;
  }
  Json parsed;
  const Json* game = storedGame(parsed);
  if (!game) {
    // A damaged key leaves the game under another name: keep the file before it is replaced.
    if (holdsMoreThanMeta(root_)) keepAside(meta_);
    return std::nullopt;
  }
  std::optional<GameState> state;
  if (game->is_object()) state = parseState(*game, clock_());
  if (state) report_.droppedParts = unreadParts(*game);
  if (!state || !report_.droppedParts.empty()) keepAside(meta_);
  return state;
}

std::optional<GameState> FilePersistStore::loadNewestBackup() {
  for (const Backup& backup : listBackups(*fs_, file_)) {
    std::optional<BackupGame> game = readBackup(*fs_, backup.path, clock_());
    if (!game) continue;
    report_.fromBackup = backup;
    if (!memory_) {
      // The save holds a whole game again at once; its other members stay as they were.
      root_["game-state"] = std::move(game->root["game-state"]);
      gameText_.reset();
      queueWrite([this] { writeRoot(); });
    }
    return std::move(game->state);
  }
  return std::nullopt;
}

Json FilePersistStore::loadMeta() {
  readOnce();
  if (memory_) return memory_->loadMeta();
  return meta_;
}

Completion FilePersistStore::saveGameState(const GameState& state) {
  readOnce();
  if (memory_) return memory_->saveGameState(state);
  return queueWrite(
      [this, text = gameStateText(state, 2, 1), savedAt = clock_(), backup = backupsOn_]() mutable {
        gameText_ = std::move(text);
        root_["game-state"] = nullptr;  // its place in the root; the text stands there
        const std::string written = writeRoot();
        if (backup) backUp(written, savedAt);
      },
      /*gameSave=*/true);
}

Completion FilePersistStore::saveMeta(const Json& meta) {
  readOnce();
  if (memory_) return memory_->saveMeta(meta);
  meta_ = meta.is_object() ? meta : Json::object();
  return queueWrite([this, meta] {
    root_["meta"] = meta;
    writeRoot();
  });
}

Completion FilePersistStore::wipeGameState() {
  readOnce();
  if (memory_) return memory_->wipeGameState();
  return queueWrite([this] {
    root_.erase("game-state");
    gameText_.reset();
    lastBackupAt_.reset();  // the next game saved is a new one: it is backed up at once
    // A link's file stays, so that the link never dangles.
    if (root_.empty() && target_ == file_) {
      fs_->remove(target_);
    } else {
      writeRoot();
    }
  });
}

Completion FilePersistStore::queueWrite(std::function<void()> write, bool gameSave) {
  auto recorded = [this, write = std::move(write)] {
    try {
      write();
    } catch (const std::exception& error) {
      recordWrite(errorText(error));
      throw;
    } catch (...) {
      recordWrite("unknown error");
      throw;
    }
    recordWrite(std::nullopt);
  };
  return gameSave ? chain_.enqueueLatest(std::move(recorded)) : chain_.enqueue(std::move(recorded));
}

void FilePersistStore::recordBackupFailure(std::string error) {
  std::lock_guard lock(failuresMutex_);
  ++failures_.backupCount;
  failures_.backupError = std::move(error);
}

void FilePersistStore::recordBackupNote(std::optional<std::string> WriteFailures::*note,
                                        std::string error) {
  std::lock_guard lock(failuresMutex_);
  if (!(failures_.*note)) failures_.*note = std::move(error);
}

void FilePersistStore::recordWrite(std::optional<std::string> error) {
  std::lock_guard lock(failuresMutex_);
  failures_.failing = error.has_value();
  if (!error) return;
  ++failures_.count;
  failures_.lastError = std::move(*error);
}

WriteFailures FilePersistStore::writeFailures() const {
  std::lock_guard lock(failuresMutex_);
  return failures_;
}

}  // namespace velmora
