// Pests on growing plants: the periodic pest roll, spraying, hand-shooing and its end.
#pragma once

#include <cstdint>

#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// The pest roll runs at most once in this many milliseconds.
inline constexpr std::int64_t kPestCheckMs = 50000;
// How long a hand shoo takes.
inline constexpr std::int64_t kShooMs = 1200000;

// Ends a due shoo on an infested plot: the pests go and the next harvest gives one unit less.
// True when it ended one. Writes no line and counts nothing.
bool finishShooIfDue(PlotSlot& plot, std::int64_t now);
// Ends every hand shoo that is due at `now` on a planted plot; one line for each.
LogLines tickShoo(GameState& state, std::int64_t now);
// At most one pest roll per 50 s: one draw for every planted, pest-free plot that is not ready,
// against weather chance × soil factor × the hive's reduction. Lines for each plot infested.
LogLines maybeSpawnPests(GameState& state, std::int64_t now, Random& random);
// Clears the pests of plot `index` with one pesticide, cancelling a running shoo and its penalty.
ActionResult spraySlot(GameState& state, int index, std::int64_t now);
// Starts a free 20-minute hand shoo on an infested plot.
ActionResult shooSlot(GameState& state, int index, std::int64_t now);

}  // namespace velmora
