// A booted controller for view tests: a memory store, a clock and a Shift key the test moves,
// a count of notifications, and a tap that returns the lines it wrote.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/game_controller.h"
#include "state/memory_persist_store.h"
#include "state/taps.h"

namespace velmora::testing {

struct BootedGame {
  std::int64_t now = 1'700'000'000'000;
  bool shift = false;
  int notified = 0;
  std::unique_ptr<GameController> controller;

  BootedGame() {
    ControllerDeps deps;
    deps.store = std::make_unique<MemoryPersistStore>([this] { return now; });
    deps.clock = [this] { return now; };
    deps.random = std::make_unique<SeededRandom>(5);
    deps.shiftHeld = [this] { return shift; };
    controller = GameController::boot(std::move(deps));
    controller->addListener([this] { ++notified; });
  }

  // Runs `tap`, with Shift held when asked, and returns the lines it wrote as "style|text".
  std::vector<std::string> tap(const Tap& tap, bool withShift = false) {
    const std::size_t before = controller->context().log.lines().size();
    shift = withShift;
    runTap(*controller, tap);
    shift = false;
    std::vector<std::string> out;
    const auto& lines = controller->context().log.lines();
    for (std::size_t i = before; i < lines.size(); ++i) {
      out.push_back(std::string(styleName(lines[i].style)) + "|" + lines[i].text);
    }
    return out;
  }
};

}  // namespace velmora::testing
