// Plant progression: unlock level and experience per harvested plot.
#pragma once

#include <array>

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

}  // namespace velmora
