/*
 * Keeps the farmer's experience and works out the level from it on every call, by scanning the
 * threshold table from the top level down. Grants go through grantFarmXp, which fills in a missing
 * total first and keeps the total within the cap. The plant and item gates read the level the same
 * way.
 */
#include "game/farmer.h"

#include <algorithm>
#include <cmath>

#include "config/plants.h"
#include "config/progression.h"
#include "config/recipes.h"
#include "config/weather_items.h"
#include "game/upgrades.h"
#include "util/checked.h"

namespace velmora {
namespace {

// The experience the state stands at: a missing value reads as its seeded value.
std::int64_t _effectiveXp(const GameState& state) {
  if (state.farmXp) return *state.farmXp;
  // Harvests are clamped to half the cap so that doubling them never passes the cap. For example,
  // 7 harvests give 14.
  return 2 * std::clamp<std::int64_t>(state.harvested, 0, kFarmXpCap / 2);
}

int _levelFor(std::int64_t xp) {
  const auto& table = farmerXpTable();
  // Returns the highest level whose threshold is at most xp. Anything below the level-2 threshold
  // is level 1.
  for (int level = kMaxFarmerLevel; level > 1; --level) {
    if (table[level] <= xp) return level;
  }
  return 1;
}

}  // namespace

void ensureFarmXp(GameState& state) {
  if (!state.farmXp) state.farmXp = _effectiveXp(state);
}

int farmerLevel(const GameState& state) { return _levelFor(_effectiveXp(state)); }

HarvestXpResult grantFarmXp(GameState& state, std::int64_t amount) {
  ensureFarmXp(state);
  const std::int64_t gained = std::clamp<std::int64_t>(amount, 0, kFarmXpCap);
  const std::int64_t old = *state.farmXp;
  const int before = _levelFor(old);
  // A total already at or above the cap (from an edited save) is kept, never lowered.
  const std::int64_t next = old >= kFarmXpCap ? old : std::min(old + gained, kFarmXpCap);
  state.farmXp = next;
  const int after = _levelFor(next);
  return {next - old, before < after, after};
}

HarvestXpResult grantServeXp(GameState& state, std::string_view recipeId, std::int64_t qty) {
  const RecipeDef* recipe = findRecipe(recipeId);
  const std::int64_t base = recipe ? recipe->xp : 0;
  const std::int64_t q = std::clamp<std::int64_t>(qty, 1, kFarmXpCap);
  std::int64_t xp = base * q;
  // Two or more dishes earn half again, rounded. For example, 3 dishes of a 10-xp recipe give 30,
  // then 45. A qty of 0 or less counts as 1 and gets no bonus.
  if (q > 1) xp = std::llround(static_cast<double>(xp) * 1.5);
  return grantFarmXp(state, xp);
}

XpProgress xpProgress(const GameState& state) {
  const int level = farmerLevel(state);
  if (level == kMaxFarmerLevel) return {level, 0, 0, true};
  const auto& table = farmerXpTable();
  const std::int64_t into = std::max<std::int64_t>(satSub(_effectiveXp(state), table[level]), 0);
  return {level, into, table[level + 1] - table[level], false};
}

bool plantUnlocked(const GameState& state, std::string_view plantId) {
  const PlantDef* plant = findPlant(plantId);
  return plant && farmerLevel(state) >= plant->unlockLevel;
}

bool itemUnlocked(const GameState& state, std::string_view itemId) {
  const ItemDef* item = findItem(itemId);
  if (!item) return false;
  // The upgrade is checked before the level, so a beehive stays locked at any level until a hive
  // tier is owned.
  if (item->requiresUpgrade && upgradeTier(state, *item->requiresUpgrade) < 1) return false;
  return farmerLevel(state) >= item->level;
}

double harvestCritChanceForTier(int tier) { return (1 + std::max(tier, 0)) / 100.0; }

int maxCustomers(int level) {
  if (level >= kFourthCustomerLevel) return 4;
  if (level >= kThirdCustomerLevel) return 3;
  return 2;
}

}  // namespace velmora
