// Soil rules: the weighted soil and obstacle draws, the mood ladder and the plot's soil lookups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/soils.h"
#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// A soil id drawn by weight; `favorRich` triples the weight of "rich" (4 → 12).
std::string_view rollSoilId(Random& random, bool favorRich = false);
// The soil id that the uniform value `u` in [0, 1) selects; "loam" when none does.
std::string_view soilIdAt(double u, bool favorRich = false);

// An obstacle id drawn by weight; never "beehive".
std::string_view pickObstacleId(Random& random);
// The obstacle id that the uniform value `u` in [0, 1) selects; "stone" when none does.
std::string_view obstacleIdAt(double u);

// The plot's soil row; the "loam" row for an unknown id.
const SoilDef& getSoil(const PlotSlot& plot);
// The plot's mood row; the "fresh" row for an unknown id.
const SoilMoodDef& getMood(const PlotSlot& plot);

// Soil × mood factor on the growing time.
double soilGrowFactor(const PlotSlot& plot);
// Soil × mood factor on the harvest.
double soilYieldMult(const PlotSlot& plot);
// Share of a weather slowdown that the plot's soil takes off.
double soilDroughtResist(const PlotSlot& plot);

// Rewrites unknown soil ids to "loam" and unknown mood ids to "fresh"; returns `plots`.
std::vector<PlotSlot>& normalizeSlotsSoil(std::vector<PlotSlot>& plots);

// One step up the ladder but never to "blessed"; an unknown id gives "fresh".
std::string_view improveMoodId(std::string_view moodId);
// One step down the ladder, stopping at "exhausted"; an unknown id gives "tired".
std::string_view degradeMoodId(std::string_view moodId);

// True for an obstacle plot holding a placed hive.
bool isHiveObstacle(const PlotSlot& plot);

// "🟫 Loam · 🟢 Fresh" in the current language.
std::string describeSoil(const PlotSlot& plot);

// An empty plot; an unknown soil id becomes "loam", an unknown mood id "fresh".
PlotSlot makeEmptyPlot(std::string_view soilId, std::string_view moodId, std::int64_t moodAt);

// Fallow recovery and rain blessing (game/soil_regen.cpp).

// True when an orthogonal neighbour of plot `index` grows clover.
bool hasCloverNeighbor(const GameState& state, int index);
// Fallow recovery: a tired or exhausted empty plot climbs one mood step once it has rested
// 150 s since its `moodAt` (75 s beside a clover). One line per plot that recovered.
LogLines tickSoilRegen(GameState& state, std::int64_t now);
// Rain blessing: each empty "fresh" plot turns "blessed" with a 5 % chance (14 % beside a
// clover), one draw per plot. One line per blessed plot.
LogLines maybeBlessSoils(GameState& state, std::int64_t now, Random& random);

}  // namespace velmora
