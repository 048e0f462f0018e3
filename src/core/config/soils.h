// The soil, mood and obstacle catalogues, in catalogue order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

struct SoilDef {
  std::string_view id;
  std::string_view emoji;
  int weight = 0;              // relative chance in a soil draw
  double growFactor = 1.0;     // scales the growing time; below 1 is faster
  double yieldMult = 1.0;      // scales the harvest
  double pestMult = 1.0;       // scales the pest chance of a planted plot
  double droughtResist = 0.0;  // share of a weather slowdown the soil takes off
};

struct SoilMoodDef {
  std::string_view id;
  std::string_view emoji;
  double growFactor = 1.0;
  double yieldMult = 1.0;
};

struct ObstacleDef {
  std::string_view id;
  std::string_view emoji;
  std::int64_t cost = 0;  // credits that digging it out costs
  int weight = 0;         // relative chance in an obstacle draw; 0 is never drawn
};

inline constexpr std::size_t kSoilCount = 4;
inline constexpr std::size_t kMoodCount = 4;
inline constexpr std::size_t kObstacleCount = 5;

// The soils; a plot with an unknown soil id reads as the first, "loam".
const std::array<SoilDef, kSoilCount>& soils();
// The moods, which is also the mood ladder from best to worst.
const std::array<SoilMoodDef, kMoodCount>& moods();
// The obstacles; the last, "beehive", is the placed hive and has weight 0.
const std::array<ObstacleDef, kObstacleCount>& obstacles();

// The row with `id`, or nullptr when `id` is not in the table.
const SoilDef* findSoil(std::string_view id);
const SoilMoodDef* findMood(std::string_view id);
const ObstacleDef* findObstacle(std::string_view id);

}  // namespace velmora
