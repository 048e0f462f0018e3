// The plant catalogue: 23 crops in catalogue order, which is every plant listing's order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

struct PlantDef {
  std::string_view id;
  std::string_view emoji;
  std::int64_t growMs = 0;
  std::int64_t buy = 0;
  std::int64_t sell = 0;
  std::int64_t yield = 0;
  int unlockLevel = 0;
  std::int64_t xp = 0;
};

inline constexpr std::size_t kPlantCount = 23;

// Every plant in catalogue order, joined from the plant list, the prices and the progression.
const std::array<PlantDef, kPlantCount>& plants();
// The plant ids in catalogue order.
std::span<const std::string_view> plantIds();
// The plant with `id`, or nullptr when `id` is not a plant.
const PlantDef* findPlant(std::string_view id);
// The plants that help `id` grow as orthogonal neighbours; empty when it has none.
std::span<const std::string_view> companionsOf(std::string_view id);

}  // namespace velmora
