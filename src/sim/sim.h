// The headless harness: boots like the window (store, context, router, controller, start-up
// lines) with no window, no update check and a clock that moves only when told.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sim/deferred_store.h"
#include "state/game_controller.h"

namespace velmora {

struct SimOptions {
  std::optional<std::string> dataDir;
  std::optional<std::int64_t> now;
  std::optional<std::uint64_t> seed;
  std::string platformLang = "en";
  // --restore [N]: list the backups of the save in dataDir, or make backup N the save.
  bool restore = false;
  std::optional<std::int64_t> restoreNumber;
};

class Sim {
 public:
  Sim(const SimOptions& options, std::ostream& out);

  // One input line: a directive when it starts with "@", otherwise a typed command.
  void handleLine(std::string_view line);
  // Ends a batch of input lines (all that could be read without waiting): the game is saved
  // when it changed, and the output is flushed.
  void endBatch();
  // Ends the run once queued saves are written: why the last write failed (after its line in
  // the log), or none.
  std::optional<std::string> finish();

  GameController& controller() { return *controller_; }

 private:
  void directive(std::string_view line);
  void printLine(const LogLine& line);
  void loadSave(std::string_view path);
  void printChips();

  std::ostream& out_;
  std::int64_t now_ = 0;
  bool shiftHeld_ = false;              // held only during "@tap row K shift"
  DeferredSaveStore* store_ = nullptr;  // owned by the controller
  std::unique_ptr<GameController> controller_;
};

}  // namespace velmora
