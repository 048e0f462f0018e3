/*
 * Holds the quest template table and the level-keyed scaling of quest size, reward and experience.
 * questsForLevel filters the table by inclusive level range. questNeedMultiplier gives a
 * piecewise-linear factor: scaleQuestNeed applies it in full, and scaleQuestReward applies 60
 * percent of its excess over 1. scaleQuestXp combines the already scaled need with the best dish
 * experience unlocked at the level. Every scaled value passes through nearest, so huge inputs
 * saturate instead of overflowing.
 */
#include "config/quests.h"

#include <algorithm>
#include <cmath>

#include "config/progression.h"
#include "util/checked.h"

namespace velmora {
namespace {

// Nearest whole number, halves away from zero; a value beyond the int64 range (a quest from an
// edited save) stops at its end.
std::int64_t nearest(double x) {
  // At or beyond 2^63 the value cannot fit an int64 and llround has no usable result, so the range
  // ends are returned instead.
  if (x >= 9223372036854775808.0) return kInt64Max;
  if (x <= -9223372036854775808.0) return kInt64Min;
  return std::llround(x);
}

// Each row holds the id, the type, a plant id (nullopt for types not tied to one plant), the
// inclusive min and max level, the base need and the base reward; harvest_grass, for example, is
// offered at levels 0 to 6.
constexpr std::array<QuestTemplate, kQuestTemplateCount> kQuestPool = {{
    {"harvest_grass", "harvest", "grass", 0, 6, 8, 10},
    {"harvest_clover", "harvest", "clover", 0, 8, 4, 14},
    {"harvest_carrot", "harvest", "carrot", 1, 10, 4, 18},
    {"harvest_onion", "harvest", "onion", 2, 12, 3, 18},
    {"harvest_lettuce", "harvest", "lettuce", 3, 12, 3, 20},
    {"harvest_potato", "harvest", "potato", 4, 14, 3, 22},
    {"harvest_cucumber", "harvest", "cucumber", 5, 14, 3, 24},
    {"harvest_tomato", "harvest", "tomato", 6, 16, 3, 28},
    {"harvest_mushroom", "harvest", "mushroom", 7, 16, 3, 24},
    {"harvest_pepper", "harvest", "pepper", 8, 18, 3, 30},
    {"harvest_corn", "harvest", "corn", 9, 20, 3, 36},
    {"harvest_eggplant", "harvest", "eggplant", 10, 22, 2, 34},
    {"harvest_strawberry", "harvest", "strawberry", 12, 26, 2, 40},
    {"harvest_blueberry", "harvest", "blueberry", 14, 28, 2, 42},
    {"harvest_sunflower", "harvest", "sunflower", 16, 30, 2, 48},
    {"harvest_grape", "harvest", "grape", 18, 32, 2, 55},
    {"harvest_apple", "harvest", "apple", 20, 32, 2, 58},
    {"harvest_melon", "harvest", "melon", 22, 34, 2, 65},
    {"harvest_pumpkin", "harvest", "pumpkin", 26, 35, 2, 70},
    {"harvest_peach", "harvest", "peach", 29, 35, 2, 80},
    {"harvest_banana", "harvest", "banana", 31, 35, 1, 75},
    {"harvest_avocado", "harvest", "avocado", 33, 35, 1, 70},
    {"harvest_coconut", "harvest", "coconut", 35, 35, 1, 90},
    {"sell_carrot", "sell", "carrot", 1, 12, 8, 14},
    {"sell_tomato", "sell", "tomato", 6, 16, 6, 22},
    {"sell_corn", "sell", "corn", 9, 20, 5, 28},
    {"sell_grape", "sell", "grape", 18, 32, 4, 40},
    {"cook_early", "cook", std::nullopt, 0, 14, 2, 18},
    {"cook_late", "cook", std::nullopt, 8, 35, 3, 30},
    {"serve_early", "serve", std::nullopt, 0, 16, 2, 28},
    {"serve_late", "serve", std::nullopt, 8, 35, 3, 45},
    {"dig_early", "dig", std::nullopt, 0, 12, 2, 16},
    {"dig_late", "dig", std::nullopt, 8, 35, 3, 28},
    {"water_early", "water", std::nullopt, 0, 14, 6, 12},
    {"water_late", "water", std::nullopt, 10, 35, 10, 20},
    {"harvest_any_early", "harvest_any", std::nullopt, 0, 18, 8, 22},
    {"harvest_any_late", "harvest_any", std::nullopt, 12, 35, 12, 35},
}};

}  // namespace

const std::array<QuestTemplate, kQuestTemplateCount>& questPool() { return kQuestPool; }

std::vector<const QuestTemplate*> questsForLevel(int level) {
  std::vector<const QuestTemplate*> out;
  for (const QuestTemplate& t : kQuestPool) {
    if (t.minLevel <= level && level <= t.maxLevel) out.push_back(&t);
  }
  // No row covers a level below 0 or above 35, so such a level gets the whole table instead of an
  // empty list.
  if (out.empty()) {
    for (const QuestTemplate& t : kQuestPool) out.push_back(&t);
  }
  return out;
}

double questNeedMultiplier(int level) {
  const int l = std::clamp(level, 1, 35);
  // The pieces give 1.0 below level 5, then 1.5 to 5.0 over levels 5 to 9, 5.5 to 8.0 over 10 to
  // 19, and 9.0 to 13.5 over 20 to 35; level 12 gives 5.5 + 2 × 0.2778 ≈ 6.056.
  if (l < 5) return 1.0;
  if (l <= 9) return 1.5 + 0.875 * (l - 5);
  if (l <= 19) return 5.5 + (l - 10) * 0.2777777777777778;
  return 9.0 + 0.3 * (l - 20);
}

std::int64_t scaleQuestNeed(std::int64_t need, int level) {
  const double m = questNeedMultiplier(level);
  if (m <= 1) return need;
  // max never lets the result fall below the base need; need 8 at level 12 gives round(48.44) =
  // 48.
  return std::max(need, nearest(static_cast<double>(need) * m));
}

std::int64_t scaleQuestReward(std::int64_t reward, int level) {
  const double m = questNeedMultiplier(level);
  if (m <= 1) return reward;
  // Rewards grow by only 60 percent of the multiplier's excess over 1: a reward of 10 becomes 13
  // at level 5 (m = 1.5) and 85 at level 35.
  return std::max(reward, nearest(static_cast<double>(reward) * ((m - 1) * 0.6 + 1)));
}

std::int64_t scaleQuestXp(std::int64_t need, int level) {
  const double f = level <= 1 ? 0.4 : level == 2 ? 0.7 : 1.0;
  const double b = static_cast<double>(bestUnlockedDishXp(level));
  // For need 8 at level 1 the best unlocked dish gives 12, so 20 + 12 × 0.4 = 24.8 rounds to 25;
  // need 0 at level 0 gives 10 × 0.4 = 4, which is raised to the floor of 6.
  return std::max<std::int64_t>(6, nearest(static_cast<double>(need) * 2.5 + b * f));
}

}  // namespace velmora
