// The one shared handle of every command handler and the controller: the current game,
// the terminal log, the small UI state commands may change, and the hooks to save and redraw.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "commands/terminal_log.h"
#include "commands/ui_state.h"
#include "game/models/game_state.h"
#include "platform/clock.h"
#include "platform/completion.h"
#include "platform/random_source.h"

namespace velmora {

// The zoom percentages the window offers, in order.
inline constexpr int kZoomOptions[] = {100, 125, 150, 175};

class CommandContext {
 public:
  // Without a random source, draws come from a SeededRandom seeded by the system.
  explicit CommandContext(GameState state, Clock clock = wallClockMs,
                          std::unique_ptr<Random> random = nullptr);

  GameState state;
  TerminalLog log;
  UiState ui;
  // The game is played in a real terminal, with no window: window commands (zoom) say so
  // and change nothing.
  bool windowless = false;

  // Hooks; each may be left empty, and every operation then skips it.
  std::function<Completion(const GameState&)> onSave;
  std::function<Completion()> onWipe;
  std::function<void()> onRefresh;
  std::function<Completion(int)> onUiScale;
  std::function<Completion()> onLangPersist;

  // Now, in milliseconds since the Unix epoch. Handlers read it once and pass it down.
  std::int64_t clock() const { return clock_(); }
  // The random source of every draw made through this context.
  Random& random() { return *random_; }

  // Saves the current state and waits for the write.
  void save();
  // Deletes the stored game and waits.
  void wipe();
  // Starts a save without waiting, then asks for a redraw.
  void refresh();

  int getUiScale() const { return ui.uiScale; }
  // Applies one of kZoomOptions (and waits for the window); any other value is refused. The
  // result carries no message: the caller words the answer.
  ActionResult setUiScale(int percent);

 private:
  Clock clock_;
  std::unique_ptr<Random> random_;
};

}  // namespace velmora
