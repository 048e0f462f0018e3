// Save costs: serialising a game, reading it back, the UI thread's share of one save, one
// durable save and a burst of saves.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "game/default_state.h"
#include "game/soil.h"
#include "state/file_persist_store.h"
#include "state/game_state_json.h"

namespace velmora {
namespace {

constexpr std::int64_t kNow = 1'700'000'000'000;

GameState sampleGame() {
  SeededRandom random(9);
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

// A busy 32-plot game: every plot planted or blocked, burners cooking, customers waiting.
GameState busyGame() {
  SeededRandom random(9);
  GameState state = createDefaultState(kNow, random);
  state.slots.resize(32, makeEmptyPlot("loam", "fresh", kNow));
  for (int i = 0; i < 32; ++i) {
    if (state.slots[i].type != SlotType::empty) continue;
    state.slots[i] =
        PlotSlot::plant({.moodAt = kNow,
                         .moodId = "fresh",
                         .plantId = i % 2 ? "carrot" : "coconut",
                         .plantedAt = kNow + i,
                         .soilId = state.slots[i].soilId,
                         .waters = i % 3,
                         .pest = i % 5 == 0,
                         .shooUntil = i % 5 == 0 ? std::optional(kNow) : std::nullopt});
  }
  state.kitchen.burners = {BurnerJob{"salad", kNow, kNow + 9000, false, std::nullopt},
                           BurnerJob{"soup", kNow, kNow + 5, true, true}, std::nullopt};
  for (int i = 0; i < 3; ++i) {
    state.kitchen.counter.customers.push_back(
        Customer{"c-" + std::to_string(i), "👵", "Zofia Łęcka", "salad", 2, 40, kNow, kNow + i});
  }
  for (const char* id : {"carrot", "coconut", "grass", "clover"}) state.inventory.stock.set(id, 7);
  state.inventory.items.set("watercan", 2);
  state.inventory.pantry.set("salad", 3);
  state.upgrades.set("fieldrow", 1);
  state.upgrades.set("cookskill", 2);
  return state;
}

// The save file's text of the game, as the file store makes it on the UI thread.
void BM_SerializeBusyGame(benchmark::State& bench) {
  const GameState state = busyGame();
  for (auto _ : bench) benchmark::DoNotOptimize(gameStateText(state, 2, 1));
}
BENCHMARK(BM_SerializeBusyGame);

// The same text for the smaller sample game.
void BM_SerializeToText(benchmark::State& bench) {
  const GameState state = sampleGame();
  for (auto _ : bench) benchmark::DoNotOptimize(gameStateText(state, 2, 1));
}
BENCHMARK(BM_SerializeToText);

void BM_ParseText(benchmark::State& bench) {
  const std::string text = "{\n  \"game-state\": " + gameStateText(sampleGame(), 2, 1) + "\n}";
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

// A burst of 1,000 saves of a changing busy game through the file store, until the newest is
// on disk: the saves coalesce behind the write in progress.
void BM_SaveBurst1000(benchmark::State& bench) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("velmora-bench-b-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    FilePersistStore store((dir / kSaveFileName).string(), realFileSystem());
    GameState state = busyGame();
    for (auto _ : bench) {
      for (int i = 0; i < 1000; ++i) {
        ++state.credits;
        store.saveGameState(state);
      }
      store.drain();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveBurst1000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
