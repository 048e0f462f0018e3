/*
 * Maps a click on a plot to the one text command it stands for, choosing first by plot type and
 * then by pests and readiness. Commands use 1-based plot numbers, so index 4 becomes "water 5".
 */
#include "game/clicks.h"

#include "game/grow.h"
#include "game/inventory.h"
#include "game/soil.h"

namespace velmora {

std::optional<PlotClick> plotClick(const GameState& state, int index,
                                   const std::optional<std::string>& selectedSeed,
                                   std::int64_t now) {
  if (index < 0 || index >= static_cast<int>(state.slots.size())) return std::nullopt;
  const PlotSlot& plot = state.slots[index];
  const std::string n = std::to_string(index + 1);
  if (plot.type == SlotType::obstacle) {
    // Obstacle commands are echoed to the log; the other clicks are not.
    return PlotClick{"dig " + n + (isHiveObstacle(plot) ? " blast" : ""), true};
  }
  if (plot.type == SlotType::empty) {
    if (!selectedSeed || selectedSeed->empty()) return std::nullopt;
    if (*selectedSeed == "beehive") return PlotClick{"hive " + n, false};
    return PlotClick{"plant " + *selectedSeed + " " + n, false};
  }
  if (plot.type != SlotType::plant) return std::nullopt;
  const bool shooRunning = plot.shooUntil && now < *plot.shooUntil;
  const bool pests = plot.pest && (!plot.shooUntil || shooRunning);
  if (!pests) return PlotClick{(isReady(state, index, now) ? "harvest " : "water ") + n, false};
  if (itemCount(state, "pesticide") >= 1) return PlotClick{"spray " + n, false};
  // Without pesticide, a new shoo is offered only once the running one has ended. While a shoo
  // runs, the click does nothing.
  if (!shooRunning) return PlotClick{"shoo " + n, false};
  return std::nullopt;
}

}  // namespace velmora
