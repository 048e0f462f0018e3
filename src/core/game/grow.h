// Growth computed from times: a planted plot's progress follows its conditions at every query,
// so a change of water, pests, neighbours, soil or weather takes effect at once.
#pragma once

#include <cstdint>

#include "game/models/game_state.h"

namespace velmora {

// The growing time of the planted plot at `index` under its current conditions, in
// milliseconds (not rounded); 0 when the plot holds no catalogue plant.
double effectiveGrowMs(const GameState& state, int index);
// Progress 0..1 at `now`; 0 for a plot that is not planted or holds no catalogue plant.
double slotProgress(const GameState& state, int index, std::int64_t now);
bool isReady(const GameState& state, int index, std::int64_t now);
// An orthogonal neighbour is planted with one of this plant's companions.
bool hasCompanion(const GameState& state, int index);
// One of the eight surrounding plots holds a placed hive.
bool hasHiveNeighbor(const GameState& state, int index);
// The weather's growth factor for this plot; drought-resistant soil softens a slowdown.
double weatherMultForSlot(const GameState& state, const PlotSlot& plot);

}  // namespace velmora
