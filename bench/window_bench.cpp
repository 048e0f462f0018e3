// The window's costs on the UI thread, through its own classes on the offscreen platform: a
// command with the repaint it causes at several log lengths, and one repaint after a tick.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "game/default_state.h"
#include "platform/file_system.h"
#include "state/game_controller.h"
#include "state/persist_store_io.h"
#include "ui/shell/app_shell.h"

namespace velmora {
namespace {

constexpr std::int64_t kStart = 1'700'000'000'000;

// A booted controller over a save folder in /tmp, a clock the benchmark moves, and the window.
struct Window {
  std::filesystem::path dir;
  std::shared_ptr<std::int64_t> now = std::make_shared<std::int64_t>(kStart);
  std::unique_ptr<GameController> controller;
  std::unique_ptr<ui::AppShell> shell;

  explicit Window(const char* name) {
    dir = std::filesystem::temp_directory_path() /
          ("velmora-window-bench-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    ControllerDeps deps;
    Clock clock = [now = now] { return *now; };
    deps.store = openPersistStoreIn(dir.string(), realFileSystem(), clock);
    deps.clock = clock;
    deps.random = std::make_unique<SeededRandom>(7);
    controller = GameController::boot(std::move(deps));
    shell = std::make_unique<ui::AppShell>(*controller);
    shell->show();
    settle();
  }
  ~Window() {
    shell.reset();
    controller.reset();
    std::filesystem::remove_all(dir);
  }
  // Runs what the event loop has pending: layout, then the repaint of the dirty region.
  static void settle() { QApplication::processEvents(); }

  // Plants every free plot so that the garden's bars and the chips count down.
  void plantEverything() {
    GameState& state = controller->state();
    const char* plants[] = {"carrot", "onion", "grass", "lettuce", "corn", "tomato"};
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
      state.slots[i] = PlotSlot::plant({.moodAt = *now,
                                        .moodId = "fresh",
                                        .plantId = plants[i % 6],
                                        .plantedAt = *now - static_cast<std::int64_t>(i) * 997,
                                        .soilId = state.slots[i].soilId});
    }
    controller->notifyListeners();
    settle();
  }
};

// A command that answers with one line, with `range(0)` emoji lines already in the log.
void BM_CommandWithRepaint(benchmark::State& bench) {
  Window window("command");
  auto& log = window.controller->context().log;
  for (int i = 0; i < bench.range(0); ++i) {
    log.log("🌱 carrot planted in slot " + std::to_string(i % 24 + 1) + " · 🥕 ready in 40s",
            LogStyle::success);
  }
  window.controller->notifyListeners();
  Window::settle();
  for (auto _ : bench) {
    window.controller->runCommand("garden");
    Window::settle();
  }
  window.controller->store().drain();
}
BENCHMARK(BM_CommandWithRepaint)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// `stats`: a report of many lines.
void BM_StatsWithRepaint(benchmark::State& bench) {
  Window window("stats");
  for (auto _ : bench) {
    window.controller->runCommand("stats");
    Window::settle();
  }
}
BENCHMARK(BM_StatsWithRepaint)->Unit(benchmark::kMicrosecond);

// One second of game time passes over a planted garden: the tick, then what it repaints.
// The garden is planted again every 30 seconds, so its timers and bars always count down.
void BM_TickRepaint(benchmark::State& bench) {
  Window window("tick");
  int seconds = 0;
  for (auto _ : bench) {
    if (seconds++ % 30 == 0) {
      bench.PauseTiming();
      window.plantEverything();
      bench.ResumeTiming();
    }
    *window.now += 1000;
    window.controller->tick();
    Window::settle();
  }
}
BENCHMARK(BM_TickRepaint)->Unit(benchmark::kMicrosecond);

// A tick that changes nothing shown (no time passed).
void BM_QuietTick(benchmark::State& bench) {
  Window window("quiet");
  for (auto _ : bench) {
    window.controller->tick();
    Window::settle();
  }
}
BENCHMARK(BM_QuietTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
