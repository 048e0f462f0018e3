/*
 * Holds constant soil, mood and obstacle tables, returned by reference. They are searched by id
 * through one shared linear lookup that gives a pointer into the table, or nullptr.
 */
#include "config/soils.h"

namespace velmora {
namespace {

// The weights sum to 100, so loam holds half the draw weight; clay's growFactor of 1.18 stretches
// growing time by 18 percent.
constexpr std::array<SoilDef, kSoilCount> kSoils = {{
    {"loam", "🟫", 50, 1.0, 1.0, 1.0, 0.0},
    {"sand", "🟨", 26, 0.85, 0.88, 1.35, 0.0},
    {"clay", "🧱", 20, 1.18, 1.18, 0.85, 0.4},
    {"rich", "💚", 4, 0.9, 1.28, 0.9, 0.12},
}};

constexpr std::array<SoilMoodDef, kMoodCount> kMoods = {{
    {"blessed", "✨", 0.88, 1.1},
    {"fresh", "🟢", 1.0, 1.0},
    {"tired", "🟡", 1.12, 0.92},
    {"exhausted", "🔴", 1.35, 0.78},
}};

// The drawable weights sum to 23; the beehive row, with weight 0 and cost 0, is never drawn.
constexpr std::array<ObstacleDef, kObstacleCount> kObstacles = {{
    {"weed", "🌿", 10, 8},
    {"stone", "🪨", 28, 10},
    {"stump", "🪵", 48, 3},
    {"rubble", "🧱", 70, 2},
    {"beehive", "🐝", 0, 0},
}};

template <typename Def, std::size_t N>
const Def* findIn(const std::array<Def, N>& table, std::string_view id) {
  for (const Def& def : table) {
    if (def.id == id) return &def;
  }
  return nullptr;
}

}  // namespace

const std::array<SoilDef, kSoilCount>& soils() { return kSoils; }
const std::array<SoilMoodDef, kMoodCount>& moods() { return kMoods; }
const std::array<ObstacleDef, kObstacleCount>& obstacles() { return kObstacles; }

const SoilDef* findSoil(std::string_view id) { return findIn(kSoils, id); }
const SoilMoodDef* findMood(std::string_view id) { return findIn(kMoods, id); }
const ObstacleDef* findObstacle(std::string_view id) { return findIn(kObstacles, id); }

}  // namespace velmora
