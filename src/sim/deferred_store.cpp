/*
 * Forwards every operation to the wrapped store except saves of the one live game. Those saves
 * only set changed_. flush hands that game down once, and every other operation calls flush first,
 * so the order of writes below is kept.
 */
#include "sim/deferred_store.h"

namespace velmora {

DeferredSaveStore::DeferredSaveStore(std::unique_ptr<PersistStore> below)
    : below_(std::move(below)) {}

// Flushes before switching, so pending changes of the previous live game still reach the store
// below.
void DeferredSaveStore::deferSavesOf(const GameState* game) {
  flush();
  live_ = game;
}

void DeferredSaveStore::flush() {
  if (!changed_) return;
  changed_ = false;
  below_->saveGameState(*live_);
}

std::optional<GameState> DeferredSaveStore::loadGameState() {
  flush();
  return below_->loadGameState();
}

Completion DeferredSaveStore::saveGameState(const GameState& state) {
  if (&state == live_) {
    changed_ = true;
    return completedNow();
  }
  flush();
  return below_->saveGameState(state);
}

Completion DeferredSaveStore::wipeGameState() {
  flush();
  return below_->wipeGameState();
}

Completion DeferredSaveStore::saveMeta(const Json& meta) {
  flush();
  return below_->saveMeta(meta);
}

void DeferredSaveStore::drain() {
  flush();
  below_->drain();
}

}  // namespace velmora
