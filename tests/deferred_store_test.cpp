#include "sim/deferred_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace velmora {
namespace {

// A store that only records what reaches it, in order.
class RecordingStore final : public PersistStore {
 public:
  explicit RecordingStore(std::vector<std::string>& log) : log_(log) {}
  std::optional<GameState> loadGameState() override {
    log_.push_back("load");
    return std::nullopt;
  }
  Completion saveGameState(const GameState& state) override {
    log_.push_back("save " + std::to_string(state.credits));
    return completedNow();
  }
  Completion wipeGameState() override {
    log_.push_back("wipe");
    return completedNow();
  }
  Json loadMeta() override { return Json::object(); }
  Completion saveMeta(const Json& meta) override {
    log_.push_back("meta " + meta.dump());
    return completedNow();
  }
  void drain() override { log_.push_back("drain"); }
  WriteFailures writeFailures() const override { return {.count = 2, .lastError = "disk full"}; }
  std::string location() const override { return "/saves/velmora-state-v11.json"; }
  LoadReport loadReport() const override {
    return {.keptAside = "/saves/velmora-state-v11.json.corrupt-1",
            .droppedParts = {"kitchen"},
            .memoryOnly = MemoryOnly{MemoryOnly::Cause::folder, "/saves", "Is a directory"}};
  }

 private:
  std::vector<std::string>& log_;
};

TEST(DeferredSaveStore, SavesOfTheLiveGameWaitUntilAnotherOperationOrAFlush) {
  std::vector<std::string> log;
  DeferredSaveStore store(std::make_unique<RecordingStore>(log));
  GameState live = velmora::testing::plainGame();
  GameState other = velmora::testing::plainGame();
  other.credits = 500;

  live.credits = 1;
  store.saveGameState(live);  // before deferring: saved at once
  store.deferSavesOf(&live);
  for (int credits = 2; credits <= 5; ++credits) {
    live.credits = credits;
    store.saveGameState(live);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"save 1"}));

  // Every other operation hands the changed game on first, so the order below is kept.
  store.saveMeta(Json{{"locale", "pl"}});
  live.credits = 6;
  store.saveGameState(live);
  store.wipeGameState();
  store.saveGameState(live);
  store.saveGameState(other);
  store.flush();  // nothing changed since
  live.credits = 7;
  store.saveGameState(live);
  store.drain();
  store.drain();
  EXPECT_EQ(log,
            (std::vector<std::string>{"save 1", "save 5", R"(meta {"locale":"pl"})", "save 6",
                                      "wipe", "save 6", "save 500", "save 7", "drain", "drain"}));

  log.clear();
  live.credits = 8;
  store.saveGameState(live);
  EXPECT_FALSE(store.loadGameState());
  live.credits = 9;
  store.saveGameState(live);
  store.deferSavesOf(nullptr);  // releasing the game hands it on
  EXPECT_EQ(log, (std::vector<std::string>{"save 8", "load", "save 9"}));
}

// What the store below found and failed reaches the controller through the harness's store
// whole: the start-up and exit lines depend on each of these.
TEST(DeferredSaveStore, ReportsWhatTheStoreBelowFound) {
  std::vector<std::string> log;
  DeferredSaveStore store(std::make_unique<RecordingStore>(log));
  const LoadReport report = store.loadReport();
  EXPECT_EQ(report.keptAside, "/saves/velmora-state-v11.json.corrupt-1");
  EXPECT_EQ(report.droppedParts, std::vector<std::string>{"kitchen"});
  ASSERT_TRUE(report.memoryOnly);
  EXPECT_EQ(report.memoryOnly->error, "Is a directory");
  EXPECT_EQ(store.writeFailures().count, 2);
  EXPECT_EQ(store.location(), "/saves/velmora-state-v11.json");
}

}  // namespace
}  // namespace velmora
