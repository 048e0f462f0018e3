#include "state/file_persist_store.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "state/json_text.h"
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
    : file_(std::move(file)), fs_(std::move(fs)), clock_(std::move(clock)) {
  fs_->removeStaleTemporaries(file_);
}

void FilePersistStore::readOnce() {
  if (read_) return;
  read_ = true;
  const std::vector<Backup> backups = listBackups(*fs_, file_);
  nextBackupSeq_ = nextBackupSeq(backups);
  if (!backups.empty()) newestBackupHour_ = backupHour(backups.front().savedAt);
  removeStaleBackupTemporaries();
  FileRead read = fs_->read(file_, kMaxSaveBytes);
  if (read.status == FileRead::Status::missing) return;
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
  const std::string folder = std::filesystem::path(file_).parent_path().string();
  if (!folder.empty()) fs_->createDirectories(folder);
  fs_->writeAtomic(file_, text);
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

void FilePersistStore::backUp(const std::string& text, std::int64_t savedAt) {
  const std::int64_t hour = backupHour(savedAt);
  if (newestBackupHour_ == hour) return;
  const std::string path = backupPath(file_, nextBackupSeq_, savedAt);
  try {
    prepareBackupFolder(*fs_, file_);
    fs_->writeAtomic(path, text);
  } catch (const std::exception& error) {
    recordBackupFailure(errorText(error));
    return;  // the save itself was written; the next save tries again
  }
  nextBackupSeq_ = satAdd(nextBackupSeq_, 1);
  newestBackupHour_ = hour;
  readableBackups_.insert(path);  // the text of a game this store saved
  pruneBackups(*fs_, file_, path,
               [this, savedAt](const std::string& p) { return backupReads(p, savedAt); });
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
  const std::string base = file_ + ".corrupt-" + std::to_string(clock_());
  why = "no free name";
  bool link = true;
  for (int n = 0; n < kAsideNames; ++n) {
    const std::string aside = n == 0 ? base : base + "-" + std::to_string(n);
    try {
      if (link) {
        fs_->link(file_, aside);
        return aside;
      }
    } catch (const std::exception& error) {
      if (takenName(error)) continue;
      link = false;  // a file system without hard links: copy instead
    }
    try {
      fs_->copy(file_, aside);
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
  keptAside_ = tryKeepAside(why);
  if (keptAside_) return;
  // Writing a new game now would destroy the only copy of the old one.
  memory_ = std::make_unique<MemoryPersistStore>(clock_);
  memory_->saveMeta(meta);
  memoryOnlyReason_ = why;
}

std::optional<std::string> FilePersistStore::memoryOnlyReason() const {
  if (!memory_) return std::nullopt;
  return memoryOnlyReason_;
}

std::optional<GameState> FilePersistStore::loadGameState() {
  if (memory_) return memory_->loadGameState();
  readOnce();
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
  if (!state) keepAside(meta_);
  return state;
}

std::optional<GameState> FilePersistStore::loadNewestBackup() {
  for (const Backup& backup : listBackups(*fs_, file_)) {
    std::optional<BackupGame> game = readBackup(*fs_, backup.path, clock_());
    if (!game) continue;
    loadedBackup_ = backup;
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
  if (memory_) return memory_->loadMeta();
  readOnce();
  return meta_;
}

Completion FilePersistStore::saveGameState(const GameState& state) {
  if (memory_) return memory_->saveGameState(state);
  readOnce();
  const std::int64_t savedAt = clock_();
  // Saves coalesce within an hour of the clock only, so each hour keeps a save to back up.
  return queueWrite(
      [this, text = gameStateText(state, 2, 1), savedAt, backup = backupsOn_]() mutable {
        gameText_ = std::move(text);
        root_["game-state"] = nullptr;  // its place in the root; the text stands there
        const std::string written = writeRoot();
        if (backup) backUp(written, savedAt);
      },
      backupHour(savedAt));
}

Completion FilePersistStore::saveMeta(const Json& meta) {
  if (memory_) return memory_->saveMeta(meta);
  readOnce();
  meta_ = meta.is_object() ? meta : Json::object();
  return queueWrite([this, meta] {
    root_["meta"] = meta;
    writeRoot();
  });
}

Completion FilePersistStore::wipeGameState() {
  if (memory_) return memory_->wipeGameState();
  readOnce();
  return queueWrite([this] {
    root_.erase("game-state");
    gameText_.reset();
    if (root_.empty()) {
      fs_->remove(file_);
    } else {
      writeRoot();
    }
  });
}

Completion FilePersistStore::queueWrite(std::function<void()> write,
                                        std::optional<std::int64_t> latestGroup) {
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
  return latestGroup ? chain_.enqueueLatest(std::move(recorded), *latestGroup)
                     : chain_.enqueue(std::move(recorded));
}

void FilePersistStore::recordBackupFailure(std::string error) {
  std::lock_guard lock(failuresMutex_);
  ++failures_.backupCount;
  failures_.backupError = std::move(error);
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
