// Progression: the farmer's level thresholds, level-keyed constants, and the unlock level and
// experience of each plant and recipe.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "config/defs.h"

namespace velmora {

inline constexpr std::array<IdValue<UnlockXp>, 23> kPlantProgression = {{
    {"grass", {0, 1}},       {"clover", {0, 1}},     {"carrot", {1, 1}},     {"onion", {2, 1}},
    {"lettuce", {3, 1}},     {"potato", {4, 1}},     {"cucumber", {5, 1}},   {"tomato", {6, 1}},
    {"mushroom", {7, 1}},    {"pepper", {8, 2}},     {"corn", {9, 2}},       {"eggplant", {10, 2}},
    {"strawberry", {12, 2}}, {"blueberry", {14, 2}}, {"sunflower", {16, 3}}, {"grape", {18, 3}},
    {"apple", {20, 4}},      {"melon", {22, 4}},     {"pumpkin", {26, 5}},   {"peach", {29, 5}},
    {"banana", {31, 6}},     {"avocado", {33, 7}},   {"coconut", {35, 10}},
}};

// Recipe progression: unlock level and experience for serving one dish.
inline constexpr std::array<IdValue<UnlockXp>, 25> kRecipeProgression = {{
    {"fodder", {0, 8}},           {"clover_tea", {0, 10}},        {"carrot_juice", {1, 12}},
    {"onion_soup", {2, 12}},      {"green_salad", {3, 14}},       {"potato_mash", {4, 16}},
    {"cucumber_salad", {5, 20}},  {"garden_stew", {5, 22}},       {"tomato_salsa", {6, 24}},
    {"mushroom_soup", {7, 28}},   {"pepper_stirfry", {8, 30}},    {"popcorn", {9, 22}},
    {"corn_salad", {9, 34}},      {"ratatouille", {10, 38}},      {"strawberry_jam", {12, 44}},
    {"blueberry_jam", {14, 48}},  {"sunflower_oil", {16, 44}},    {"grape_juice", {18, 64}},
    {"applesauce", {20, 62}},     {"fruit_salad", {22, 60}},      {"pumpkin_soup", {26, 64}},
    {"peach_compote", {29, 88}},  {"banana_smoothie", {31, 104}}, {"guacamole", {33, 120}},
    {"coconut_curry", {35, 144}},
}};

// The highest farmer level.
inline constexpr int kMaxFarmerLevel = 35;
// Experience, reputation and any single grant of them stay within 0..2^30.
inline constexpr std::int64_t kValueCap = 1073741824;
inline constexpr std::int64_t kFarmXpCap = kValueCap;
// Levels from which a third and a fourth customer may wait at the counter.
inline constexpr int kThirdCustomerLevel = 10;
inline constexpr int kFourthCustomerLevel = 21;

// Entry L (1..35) is the total experience at which level L begins: the sum over j < L of
// round(14 × j^1.65), halves away from zero. Entries 0 and 1 are 0.
inline const std::array<std::int64_t, kMaxFarmerLevel + 1>& farmerXpTable() {
  static const std::array<std::int64_t, kMaxFarmerLevel + 1> table = [] {
    std::array<std::int64_t, kMaxFarmerLevel + 1> out{};
    for (int level = 2; level <= kMaxFarmerLevel; ++level) {
      const double step = 14.0 * std::pow(static_cast<double>(level - 1), 1.65);
      out[level] = out[level - 1] + std::llround(step);
    }
    return out;
  }();
  return table;
}

// The largest serve experience among recipes unlocked at `level`; 0 when there is none.
inline std::int64_t bestUnlockedDishXp(int level) {
  std::int64_t best = 0;
  for (const auto& [id, gate] : kRecipeProgression) {
    if (gate.unlockLevel <= level && gate.xp > best) best = gate.xp;
  }
  return best;
}

}  // namespace velmora
