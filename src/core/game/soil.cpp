/*
 * Draws soil and obstacle ids by weight from the config tables, and resolves a plot's soil and
 * mood rows with fallbacks for unknown ids. Moods step along the ladder returned by moods(), where
 * index 0 is the top rung. The grow and yield factors multiply the soil value by the mood value.
 */
#include "game/soil.h"

#include <algorithm>

#include "l10n/catalog.h"
#include "l10n/messages.h"

namespace velmora {
namespace {

constexpr std::string_view kRichId = "rich";
constexpr std::string_view kHiveId = "beehive";
constexpr int kRichBonus = 3;

// With favorRich, the "rich" soil counts kRichBonus times its weight.
int soilWeight(const SoilDef& soil, bool favorRich) {
  return favorRich && soil.id == kRichId ? soil.weight * kRichBonus : soil.weight;
}

// Position of `moodId` on the ladder, or -1 when it is not a mood.
int moodRank(std::string_view moodId) {
  const auto& ladder = moods();
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    if (ladder[i].id == moodId) return static_cast<int>(i);
  }
  return -1;
}

std::string_view moodAtRank(int rank) { return moods()[static_cast<std::size_t>(rank)].id; }

}  // namespace

// Scales u by the total weight, then subtracts each soil's weight until r reaches zero: weights 4
// and 6 with u = 0.5 give r = 5, then 1, then −5, selecting the second soil. If r never reaches
// zero, as for u at 1 or above, it returns "loam".
std::string_view soilIdAt(double u, bool favorRich) {
  int total = 0;
  for (const SoilDef& soil : soils()) total += soilWeight(soil, favorRich);
  double r = u * total;
  for (const SoilDef& soil : soils()) {
    r -= soilWeight(soil, favorRich);
    if (r <= 0) return soil.id;
  }
  return "loam";
}

std::string_view rollSoilId(Random& random, bool favorRich) {
  return soilIdAt(random.nextDouble(), favorRich);
}

// Uses the same walk as soilIdAt, but skips entries with a weight of 0 or below, so even u = 0
// cannot select them.
std::string_view obstacleIdAt(double u) {
  int total = 0;
  for (const ObstacleDef& obstacle : obstacles()) total += obstacle.weight;
  double r = u * total;
  for (const ObstacleDef& obstacle : obstacles()) {
    if (obstacle.weight <= 0) continue;
    r -= obstacle.weight;
    if (r <= 0) return obstacle.id;
  }
  return "stone";
}

std::string_view pickObstacleId(Random& random) { return obstacleIdAt(random.nextDouble()); }

const SoilDef& getSoil(const PlotSlot& plot) {
  const SoilDef* soil = findSoil(plot.soilId);
  // An unknown soil id falls back to the first row of soils().
  return soil ? *soil : soils().front();
}

const SoilMoodDef& getMood(const PlotSlot& plot) {
  const SoilMoodDef* mood = findMood(plot.moodId);
  return mood ? *mood : *findMood("fresh");
}

double soilGrowFactor(const PlotSlot& plot) {
  return getSoil(plot).growFactor * getMood(plot).growFactor;
}

double soilYieldMult(const PlotSlot& plot) {
  return getSoil(plot).yieldMult * getMood(plot).yieldMult;
}

double soilDroughtResist(const PlotSlot& plot) { return getSoil(plot).droughtResist; }

std::vector<PlotSlot>& normalizeSlotsSoil(std::vector<PlotSlot>& plots) {
  for (PlotSlot& plot : plots) {
    if (!findSoil(plot.soilId)) plot.soilId = "loam";
    if (!findMood(plot.moodId)) plot.moodId = "fresh";
  }
  return plots;
}

// Moves toward index 0 but never past index 1: a step from index 3 gives 2, a step from 1 stays at
// 1, and only index 0 keeps index 0.
std::string_view improveMoodId(std::string_view moodId) {
  const int rank = moodRank(moodId);
  if (rank < 0) return "fresh";
  if (rank == 0) return moodAtRank(0);  // blessed stays blessed
  return moodAtRank(std::max(rank - 1, 1));
}

std::string_view degradeMoodId(std::string_view moodId) {
  const int rank = moodRank(moodId);
  if (rank < 0) return "tired";
  // Capped at the last rung, index kMoodCount − 1.
  return moodAtRank(std::min(rank + 1, static_cast<int>(kMoodCount) - 1));
}

bool isHiveObstacle(const PlotSlot& plot) {
  return plot.type == SlotType::obstacle && plot.obstacleId == kHiveId;
}

std::string describeSoil(const PlotSlot& plot) {
  const SoilDef& soil = getSoil(plot);
  const SoilMoodDef& mood = getMood(plot);
  return msg("soil_describe", {{"soilEmoji", soil.emoji},
                               {"soilName", soilName(soil.id)},
                               {"moodEmoji", mood.emoji},
                               {"moodName", moodName(mood.id)}});
}

// Both ids are checked against their tables before they are stored.
PlotSlot makeEmptyPlot(std::string_view soilId, std::string_view moodId, std::int64_t moodAt) {
  PlotSlot plot;
  plot.type = SlotType::empty;
  plot.soilId = findSoil(soilId) ? std::string(soilId) : "loam";
  plot.moodId = findMood(moodId) ? std::string(moodId) : "fresh";
  plot.moodAt = moodAt;
  return plot;
}

}  // namespace velmora
