/*
 * Computes a planted plot's growing time as the catalogue time scaled by a product of factors read
 * from the current state. Progress is the elapsed time over that figure, clamped to 0..1, and
 * isReady needs it to reach 1. Factors below 1 speed growth; factors above 1 slow it.
 */
#include "game/grow.h"

#include <algorithm>

#include "config/plants.h"
#include "config/weather_items.h"
#include "game/grid.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "util/checked.h"

namespace velmora {
namespace {

bool isPlanted(const GameState& state, int index) {
  return index >= 0 && index < static_cast<int>(state.slots.size()) &&
         state.slots[index].type == SlotType::plant;
}

const PlantDef* plantAt(const GameState& state, int index) {
  if (!isPlanted(state, index)) return nullptr;
  const auto& id = state.slots[index].plantId;
  return id ? findPlant(*id) : nullptr;
}

}  // namespace

double weatherMultForSlot(const GameState& state, const PlotSlot& plot) {
  const WeatherDef* weather = findWeather(state.weather.id);
  if (!weather) weather = findWeather("clear");
  const double g = weather->growMult;
  // Only a slowdown is softened, by the soil's drought resistance: g 1.5 with resistance 0.4 gives
  // 0.5 × 0.6 + 1 = 1.3. A speed-up passes unchanged.
  if (g > 1) return (g - 1) * (1 - soilDroughtResist(plot)) + 1;
  return g;
}

double effectiveGrowMs(const GameState& state, int index) {
  const PlantDef* plant = plantAt(state, index);
  if (!plant) return 0;
  const PlotSlot& p = state.slots[index];
  // Waters above 4 count as 4; two waters give 1 − 0.24 = 0.76.
  const int w = std::clamp(p.waters, 0, 4);
  const double waterFactor = std::max(1 - 0.12 * w, 0.4);
  double m = waterFactor * weatherMultForSlot(state, p) * soilGrowFactor(p);
  // The factors multiply: two waters, pests and fertiliser give 0.76 × 1.8 × 0.75 ≈ 1.03 times the
  // weather and soil factors.
  if (p.pest) m *= 1.8;
  if (p.fert) m *= 0.75;
  if (hasCompanion(state, index)) m *= 0.88;
  if (hasHiveNeighbor(state, index)) m *= hiveGrowMultForTier(upgradeTier(state, "hive"));
  return static_cast<double>(plant->growMs) * m;
}

double slotProgress(const GameState& state, int index, std::int64_t now) {
  const double grow = effectiveGrowMs(state, index);
  if (grow <= 0) return 0;
  const PlotSlot& p = state.slots[index];
  // A plot with no planting time counts as planted now, so its progress is 0. The clamp also holds
  // progress at 0 when the clock has gone back.
  const std::int64_t plantedAt = p.plantedAt.value_or(now);
  return std::clamp(static_cast<double>(timeDiff(now, plantedAt)) / grow, 0.0, 1.0);
}

bool isReady(const GameState& state, int index, std::int64_t now) {
  return isPlanted(state, index) && slotProgress(state, index, now) >= 1;
}

bool hasCompanion(const GameState& state, int index) {
  if (!isPlanted(state, index) || !state.slots[index].plantId) return false;
  const auto helpers = companionsOf(*state.slots[index].plantId);
  if (helpers.empty()) return false;
  // Only the four orthogonal neighbours count here, against the eight that hasHiveNeighbor checks.
  for (int n : neighborsOf(index, state.slots.size())) {
    const PlotSlot& other = state.slots[n];
    if (other.type != SlotType::plant || !other.plantId) continue;
    if (std::find(helpers.begin(), helpers.end(), *other.plantId) != helpers.end()) return true;
  }
  return false;
}

bool hasHiveNeighbor(const GameState& state, int index) {
  for (int n : kingNeighborsOf(index, state.slots.size())) {
    const PlotSlot& other = state.slots[n];
    if (other.type == SlotType::obstacle && other.obstacleId == "beehive") return true;
  }
  return false;
}

}  // namespace velmora
