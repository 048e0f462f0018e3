// The in-memory store: the harness's and the tests' store, and the stand-in for a save folder
// that cannot be made; forgets all at exit.
#pragma once

#include "platform/clock.h"
#include "state/persist_store.h"

namespace velmora {

class MemoryPersistStore final : public PersistStore {
 public:
  // A store meant to live in memory: nothing is lost by keeping the game here.
  explicit MemoryPersistStore(Clock clock = wallClockMs) : clock_(std::move(clock)) {}
  // A store standing in for a save that cannot be kept: `why` says so from the load on.
  MemoryPersistStore(Clock clock, MemoryOnly why)
      : clock_(std::move(clock)), standIn_(std::move(why)) {}

  std::optional<GameState> loadGameState() override;
  Completion saveGameState(const GameState& state) override;
  Completion wipeGameState() override;
  Json loadMeta() override { return meta_; }
  Completion saveMeta(const Json& meta) override;
  void drain() override {}
  WriteFailures writeFailures() const override { return {}; }
  std::string location() const override { return standIn_ ? standIn_->path : std::string(); }
  LoadReport loadReport() const override { return {.memoryOnly = standIn_}; }

 private:
  Clock clock_;
  std::optional<MemoryOnly> standIn_;
  std::optional<std::string> gameText_;  // the game as the save writes it, on one line
  Json meta_ = Json::object();
};

}  // namespace velmora
