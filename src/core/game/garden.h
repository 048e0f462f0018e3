// Garden rules: reading plot numbers and writing durations, planting, watering and
// fertilising, harvest, digging obstacles and placing hives. They change the state they are
// given and return lines or results; they never log and never save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/plants.h"
#include "config/soils.h"
#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// Most waterings that count for one planting.
inline constexpr int kMaxWaters = 4;

// True when `index` names a plot of the field and that plot is planted.
bool isPlantedSlot(const GameState& state, int index);
// The catalogue plant of a planted plot; nullptr for other plots or an unknown plant id.
const PlantDef* slotPlant(const PlotSlot& plot);
// The emoji of the plot's plant; empty when `slotPlant` finds none.
std::string_view slotPlantEmoji(const PlotSlot& plot);
// The refusal for a plot that cannot take a plant or a hive (blocked or occupied); none when
// the plot is empty.
std::optional<std::string> slotTakenError(const PlotSlot& plot, int index);

// ---- Planting (garden.cpp) ----

// The first empty plot in index order, or −1.
int findEmptySlot(const GameState& state);
// Plants one unit of `plantId` from the stock on plot `index`, tiring its soil one step.
ActionResult plantSeed(GameState& state, std::string_view plantId, int index, std::int64_t now);

// ---- Watering and fertilising (garden.cpp) ----

// Waters each target once in order; `applied` counts the waterings done. Running out of water
// charges ends the run with one line; the waterings before it stand.
BatchLogs waterSlots(GameState& state, const std::vector<int>& targets, std::int64_t now);
// Fertilises a planted plot once per planting and lifts its mood one step (never to blessed).
ActionResult fertilizeSlot(GameState& state, int index, std::int64_t now);

// ---- Harvest (garden_harvest.cpp) ----

// The yield of a ready plot before the critical roll and the shoo penalty: the plant's yield
// after fertiliser, full watering, the yield skill and the soil, at least 1.
std::int64_t baseHarvestYield(const GameState& state, const PlotSlot& plot);
// Doubles a critical harvest, then takes one unit for a shoo penalty, never below 1.
std::int64_t finalHarvestYield(std::int64_t base, bool critical, bool shooPenalty);
// Harvests every ready, pest-free target into the stock and grants experience; `crops` is the
// total of units and `plantIds` holds one id per harvested plot. One critical draw per plot.
BatchLogs harvestSlots(GameState& state, const std::vector<int>& targets, std::int64_t now,
                       Random& random);

// ---- Obstacles and hives (garden_obstacles.cpp) ----

// The obstacle row of an obstacle plot ("stone" for an id the table lacks); nullptr otherwise.
const ObstacleDef* getObstacle(const PlotSlot& plot);
// Digs (pays credits, keeps the soil, leaves it fresh) or blasts (one dynamite, a new soil with
// rich earth favoured, left tired) the obstacle on plot `index`. A blasted hive keeps its soil
// and is lost. `dug` tells whether the `dug` counter was raised.
struct ObstacleCleared {
  bool dug = false;
  bool operator==(const ObstacleCleared&) const = default;
};
RuleResult<ObstacleCleared> clearObstacle(GameState& state, int index, std::int64_t now, bool blast,
                                          Random& random);
// Places one hive from the tools on an empty plot, keeping its soil and mood.
ActionResult placeHive(GameState& state, int index);

}  // namespace velmora
