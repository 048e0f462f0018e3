// The in-memory store: used when the save folder cannot be prepared; forgets all at exit.
#pragma once

#include "platform/clock.h"
#include "state/persist_store.h"

namespace velmora {

class MemoryPersistStore final : public PersistStore {
 public:
  explicit MemoryPersistStore(Clock clock = wallClockMs) : clock_(std::move(clock)) {}

  std::optional<GameState> loadGameState() override;
  Completion saveGameState(const GameState& state) override;
  Completion wipeGameState() override;
  Json loadMeta() override { return meta_; }
  Completion saveMeta(const Json& meta) override;

 private:
  Clock clock_;
  std::optional<std::string> gameText_;  // the game as the save writes it, on one line
  Json meta_ = Json::object();
};

}  // namespace velmora
