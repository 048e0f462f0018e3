/*
 * Keeps the field at 24 or 32 plots and keeps the fieldrow upgrade in step with it.
 * ensureFieldSize pads a short field only when the upgrade is owned. expandExtraRow fills the
 * field up to 32 with obstacle plots and records the upgrade.
 */
#include "game/field.h"

#include <string>

#include "game/soil.h"
#include "platform/clock.h"

namespace velmora {
namespace {

constexpr std::string_view kFieldRowId = "fieldrow";

}  // namespace

void ensureFieldSize(GameState& state, std::int64_t now, Random* random) {
  if (state.slots.size() < kFullPlotCount) {
    if (state.upgrades.get(kFieldRowId) <= 0) return;
    if (random) {
      expandExtraRow(state, now, *random);
    } else {
      SeededRandom fresh;
      expandExtraRow(state, now, fresh);
    }
    return;
  }
  // A field of 32 or more plots counts as owning the row: the upgrade is recorded and any plots
  // beyond 32 are cut off.
  state.upgrades.set(kFieldRowId, 1);
  state.slots.resize(kFullPlotCount);
}

void expandExtraRow(GameState& state, std::int64_t nowMs, Random& random) {
  // Starting from 24 plots this adds 8, and each new plot draws an obstacle and then a soil.
  while (state.slots.size() < kFullPlotCount) {
    // The obstacle is drawn before the soil; the order of draws is part of the result.
    const std::string_view obstacleId = pickObstacleId(random);
    const std::string_view soilId = rollSoilId(random);
    state.slots.push_back(
        PlotSlot::obstacle(std::string(soilId), "fresh", nowMs, std::string(obstacleId)));
  }
  state.upgrades.set(kFieldRowId, 1);
}

void expandExtraRow(GameState& state) {
  SeededRandom random;
  expandExtraRow(state, wallClockMs(), random);
}

bool extraRowOwned(const GameState& state) {
  return state.upgrades.get(kFieldRowId) >= 1 || state.slots.size() >= kFullPlotCount;
}

int gridRowsFor(const GameState& state) { return extraRowOwned(state) ? 4 : 3; }

}  // namespace velmora
