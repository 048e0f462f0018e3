#include "state/memory_persist_store.h"

namespace velmora {

std::optional<GameState> MemoryPersistStore::loadGameState() {
  if (!gameJson_) return std::nullopt;
  return parseState(*gameJson_, clock_());
}

Completion MemoryPersistStore::saveGameState(const GameState& state) {
  gameJson_ = serializeGameState(state);
  return completedNow();
}

Completion MemoryPersistStore::wipeGameState() {
  gameJson_.reset();
  return completedNow();
}

Completion MemoryPersistStore::saveMeta(const Json& meta) {
  meta_ = meta.is_object() ? meta : Json::object();
  return completedNow();
}

}  // namespace velmora
