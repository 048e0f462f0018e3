/*
 * Keeps the game as its one-line save text and the settings record as an object, so loading
 * re-parses the text just as a file would; every write completes at once.
 */
#include "state/memory_persist_store.h"

namespace velmora {

std::optional<GameState> MemoryPersistStore::loadGameState() {
  if (!gameText_) return std::nullopt;
  return parseState(Json::parse(*gameText_, nullptr, /*allow_exceptions=*/false), clock_());
}

Completion MemoryPersistStore::saveGameState(const GameState& state) {
  gameText_ = gameStateText(state);
  return completedNow();
}

Completion MemoryPersistStore::wipeGameState() {
  gameText_.reset();
  return completedNow();
}

Completion MemoryPersistStore::saveMeta(const Json& meta) {
  // A non-object becomes {}, so loadMeta always returns an object.
  meta_ = meta.is_object() ? meta : Json::object();
  return completedNow();
}

}  // namespace velmora
