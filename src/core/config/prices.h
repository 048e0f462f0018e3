// Shop prices: what one unit costs to buy and what it fetches when sold or scrapped.
#pragma once

#include <array>

#include "config/defs.h"

namespace velmora {

inline constexpr std::array<IdValue<BuySell>, 23> kPlantPrices = {{
    {"grass", {3, 1}},       {"clover", {5, 2}},     {"carrot", {8, 2}},     {"onion", {9, 2}},
    {"lettuce", {12, 3}},    {"potato", {15, 3}},    {"cucumber", {20, 4}},  {"tomato", {22, 4}},
    {"mushroom", {18, 3}},   {"pepper", {28, 5}},    {"corn", {32, 5}},      {"eggplant", {42, 6}},
    {"strawberry", {55, 7}}, {"blueberry", {62, 8}}, {"sunflower", {72, 9}}, {"grape", {95, 11}},
    {"apple", {115, 12}},    {"melon", {135, 14}},   {"pumpkin", {160, 16}}, {"peach", {190, 18}},
    {"banana", {240, 22}},   {"avocado", {300, 26}}, {"coconut", {480, 38}},
}};

// Tool prices: list price in the tool shop and the scrap price of one unit.
inline constexpr std::array<IdValue<BuySell>, 5> kToolPrices = {{
    {"watercan", {3, 1}},
    {"fertilizer", {14, 2}},
    {"pesticide", {9, 1}},
    {"dynamite", {65, 10}},
    {"beehive", {970, 110}},
}};

}  // namespace velmora
