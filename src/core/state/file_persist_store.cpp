#include "state/file_persist_store.h"

#include <filesystem>
#include <system_error>

#include "util/text.h"

namespace velmora {
namespace {

constexpr int kMaxDepth = 128;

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

}  // namespace

std::optional<Json> parseRoot(const std::string& bytes) {
  if (trimSpace(bytes).empty() || !shallowEnough(bytes)) return std::nullopt;
  Json root = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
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
  root.bytes = std::move(read.bytes);
  return root;
}

void FilePersistStore::writeRoot(const Json& root) const {
  const std::string folder = std::filesystem::path(file_).parent_path().string();
  if (!folder.empty()) fs_->createDirectories(folder);
  fs_->writeAtomic(file_, root.dump(2, ' ', false, Json::error_handler_t::replace));
}

void FilePersistStore::keepAside(const Root& root, bool move) const {
  const std::string aside = file_ + ".corrupt-" + std::to_string(clock_());
  try {
    if (move) {
      fs_->rename(file_, aside);
    } else {
      fs_->writeNew(aside, root.bytes);
    }
  } catch (const std::exception&) {
    // Keeping a copy is best effort; the start-up goes on with a new game either way.
  }
}

std::optional<GameState> FilePersistStore::loadGameState() {
  chain_.drain();
  const Root root = readRoot();
  if (root.unreadable) {
    keepAside(root, /*move=*/true);
    return std::nullopt;
  }
  auto it = root.object.find("game-state");
  if (it == root.object.end()) return std::nullopt;
  std::optional<GameState> state;
  if (it->is_object()) state = parseState(*it, clock_());
  if (!state) keepAside(root, /*move=*/false);
  return state;
}

Json FilePersistStore::loadMeta() {
  const Root root = readRoot();
  auto it = root.object.find("meta");
  return it != root.object.end() && it->is_object() ? *it : Json::object();
}

Completion FilePersistStore::saveGameState(const GameState& state) {
  return queueWrite([this, game = serializeGameState(state)]() mutable {
    Root root = readRoot();
    root.object["game-state"] = std::move(game);
    writeRoot(root.object);
  });
}

Completion FilePersistStore::saveMeta(const Json& meta) {
  return queueWrite([this, meta] {
    Root root = readRoot();
    root.object["meta"] = meta;
    writeRoot(root.object);
  });
}

Completion FilePersistStore::wipeGameState() {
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
