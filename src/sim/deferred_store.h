// A store that holds back the saves of one live game until they must reach the store below:
// the harness runs thousands of commands a second, and each would otherwise serialise the
// whole game. Every other operation hands the held-back game on first, so the store below sees
// the same writes in the same order, only fewer of them.
#pragma once

#include <memory>

#include "state/persist_store.h"

namespace velmora {

class DeferredSaveStore final : public PersistStore {
 public:
  explicit DeferredSaveStore(std::unique_ptr<PersistStore> below);

  // From now on a save of `game` (this very object, which must outlive the store or be
  // released by deferSavesOf(nullptr)) only marks it changed; other games are saved at once.
  void deferSavesOf(const GameState* game);
  // Saves the live game when it changed since it was last handed on.
  void flush();

  std::optional<GameState> loadGameState() override;
  Completion saveGameState(const GameState& state) override;
  Completion wipeGameState() override;
  Json loadMeta() override { return below_->loadMeta(); }
  Completion saveMeta(const Json& meta) override;
  void drain() override;
  WriteFailures writeFailures() const override { return below_->writeFailures(); }
  std::string location() const override { return below_->location(); }
  LoadReport loadReport() const override { return below_->loadReport(); }

 private:
  std::unique_ptr<PersistStore> below_;
  const GameState* live_ = nullptr;
  bool changed_ = false;
};

}  // namespace velmora
