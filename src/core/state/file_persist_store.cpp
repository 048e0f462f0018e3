#include "state/file_persist_store.h"

#include <filesystem>
#include <system_error>

#include "util/json_literals.h"
#include "util/text.h"

namespace velmora {
namespace {

constexpr int kMaxDepth = 128;
// How many names a damaged save may try beside the file: "<aside>", "<aside>-1", ...
constexpr int kAsideNames = 100;

// True when arrays and objects nest no deeper than kMaxDepth (strings are skipped).
bool shallowEnough(const std::string& text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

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
  if (trimSpace(bytes).empty() || !shallowEnough(bytes)) return std::nullopt;
  // A number beyond a double's range reads as text, so one bad member never costs the game.
  Json root = Json::parse(quoteOverflowingNumbers(bytes), nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return std::nullopt;
  return root;
}

FilePersistStore::FilePersistStore(std::string file, std::shared_ptr<FileSystem> fs, Clock clock)
    : file_(std::move(file)), fs_(std::move(fs)), clock_(std::move(clock)) {
  fs_->removeStaleTemporaries(file_);
}

FilePersistStore::Root FilePersistStore::readRoot() const {
  Root root;
  FileRead read = fs_->read(file_, kMaxSaveBytes);
  if (read.status == FileRead::Status::missing) return root;
  if (read.status != FileRead::Status::ok) {
    root.unreadable = true;
    return root;
  }
  if (trimSpace(read.bytes).empty()) return root;  // blank: nothing to lose
  if (auto parsed = parseRoot(read.bytes)) {
    root.object = std::move(*parsed);
  } else {
    root.unreadable = true;
  }
  return root;
}

void FilePersistStore::writeRoot(const Json& root) const {
  const std::string folder = std::filesystem::path(file_).parent_path().string();
  if (!folder.empty()) fs_->createDirectories(folder);
  fs_->writeAtomic(file_, root.dump(2, ' ', false, Json::error_handler_t::replace));
}

std::optional<std::string> FilePersistStore::tryKeepAside(bool move) const {
  const std::string base = file_ + ".corrupt-" + std::to_string(clock_());
  std::string why = "no free name";
  for (int n = 0; n < kAsideNames; ++n) {
    const std::string aside = n == 0 ? base : base + "-" + std::to_string(n);
    try {
      if (move) {
        fs_->rename(file_, aside);
        return std::nullopt;
      }
    } catch (const std::exception& error) {
      if (takenName(error)) continue;
      move = false;  // a file system without links or renames here: copy instead
    }
    try {
      fs_->copy(file_, aside);
      return std::nullopt;
    } catch (const std::exception& error) {
      if (takenName(error)) continue;
      why = errorText(error);
      break;
    }
  }
  return why;
}

void FilePersistStore::keepAside(bool move, const Json& meta) {
  const std::optional<std::string> why = tryKeepAside(move);
  if (!why) return;
  // Writing a new game now would destroy the only copy of the old one.
  memory_ = std::make_unique<MemoryPersistStore>(clock_);
  memory_->saveMeta(meta);
  memoryOnlyReason_ = *why;
}

std::optional<std::string> FilePersistStore::memoryOnlyReason() const {
  if (!memory_) return std::nullopt;
  return memoryOnlyReason_;
}

std::optional<GameState> FilePersistStore::loadGameState() {
  if (memory_) return memory_->loadGameState();
  chain_.drain();
  const Root root = readRoot();
  if (root.unreadable) {
    keepAside(/*move=*/true, Json::object());
    return std::nullopt;
  }
  const Json meta = metaOf(root.object);
  auto it = root.object.find("game-state");
  if (it == root.object.end()) {
    // A damaged key leaves the game under another name: keep the file before it is replaced.
    if (holdsMoreThanMeta(root.object)) keepAside(/*move=*/false, meta);
    return std::nullopt;
  }
  std::optional<GameState> state;
  if (it->is_object()) state = parseState(*it, clock_());
  if (!state) keepAside(/*move=*/false, meta);
  return state;
}

Json FilePersistStore::loadMeta() {
  if (memory_) return memory_->loadMeta();
  return metaOf(readRoot().object);
}

Completion FilePersistStore::saveGameState(const GameState& state) {
  if (memory_) return memory_->saveGameState(state);
  return queueWrite([this, game = serializeGameState(state)]() mutable {
    Root root = readRoot();
    root.object["game-state"] = std::move(game);
    writeRoot(root.object);
  });
}

Completion FilePersistStore::saveMeta(const Json& meta) {
  if (memory_) return memory_->saveMeta(meta);
  return queueWrite([this, meta] {
    Root root = readRoot();
    root.object["meta"] = meta;
    writeRoot(root.object);
  });
}

Completion FilePersistStore::wipeGameState() {
  if (memory_) return memory_->wipeGameState();
  return queueWrite([this] {
    Root root = readRoot();
    root.object.erase("game-state");
    if (root.object.empty()) {
      fs_->remove(file_);
    } else {
      writeRoot(root.object);
    }
  });
}

Completion FilePersistStore::queueWrite(std::function<void()> write) {
  return chain_.enqueue([this, write = std::move(write)] {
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
  });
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
