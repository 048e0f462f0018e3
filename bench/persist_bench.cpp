// Save costs: serialising a game, reading it back, and the UI thread's share of one save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "game/default_state.h"
#include "state/file_persist_store.h"
#include "state/game_state_json.h"

namespace velmora {
namespace {

constexpr std::int64_t kNow = 1'700'000'000'000;

GameState sampleGame() {
  Random random(9);
  GameState state = createDefaultState(kNow, random);
  for (int i = 0; i < 24; ++i) {
    if (state.slots[i].type != SlotType::empty) continue;
    state.slots[i] = PlotSlot::plant({.moodAt = kNow,
                                      .moodId = "fresh",
                                      .plantId = "carrot",
                                      .plantedAt = kNow,
                                      .soilId = state.slots[i].soilId});
  }
  return state;
}

void BM_Serialize(benchmark::State& bench) {
  const GameState state = sampleGame();
  for (auto _ : bench) benchmark::DoNotOptimize(serializeGameState(state));
}
BENCHMARK(BM_Serialize);

void BM_SerializeToText(benchmark::State& bench) {
  const GameState state = sampleGame();
  for (auto _ : bench) benchmark::DoNotOptimize(serializeGameState(state).dump(2));
}
BENCHMARK(BM_SerializeToText);

void BM_ParseText(benchmark::State& bench) {
  const std::string text = Json{{"game-state", serializeGameState(sampleGame())}}.dump(2);
  for (auto _ : bench) {
    auto root = parseRoot(text);
    benchmark::DoNotOptimize(parseState((*root)["game-state"], kNow));
  }
}
BENCHMARK(BM_ParseText);

// The time a command's refresh spends on the UI thread: serialise and queue, no disk wait.
void BM_RefreshUiThreadCost(benchmark::State& bench) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    FilePersistStore store((dir / kSaveFileName).string(), realFileSystem());
    const GameState state = sampleGame();
    for (auto _ : bench) {
      benchmark::DoNotOptimize(store.saveGameState(state));
      bench.PauseTiming();
      store.drain();  // keep the queue short so each call measures the same work
      bench.ResumeTiming();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RefreshUiThreadCost)->Iterations(300);

// One complete durable save: read the root, merge, write a temporary file, fsync, rename.
void BM_DurableSave(benchmark::State& bench) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("velmora-bench-d-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    FilePersistStore store((dir / kSaveFileName).string(), realFileSystem());
    const GameState state = sampleGame();
    for (auto _ : bench) store.saveGameState(state).get();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DurableSave)->Iterations(100);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
