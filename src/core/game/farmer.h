// The farmer: experience, the level worked out from it, and the level gates.
// Experience stays within 0..2^30; the level (1..35) is never stored.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/progression.h"
#include "game/models/game_state.h"

namespace velmora {

// The outcome of one experience grant.
struct HarvestXpResult {
  std::int64_t xp = 0;   // experience actually added
  bool leveled = false;  // the level after the grant is above the level before
  int level = 1;         // the level after the grant
};

// The farmer's position inside the current level; at the top level `into` and `need` are 0.
struct XpProgress {
  int level = 1;
  std::int64_t into = 0;
  std::int64_t need = 0;
  bool max = false;
};

// Fills a missing `farmXp` with 2 × `harvested`, clamped to 0..2^30.
void ensureFarmXp(GameState& state);
// The level 1..35 for the state's experience; a missing `farmXp` reads as the value that
// `ensureFarmXp` would fill in.
int farmerLevel(const GameState& state);
// Adds `amount` clamped to 0..2^30, keeping the total at most 2^30.
HarvestXpResult grantFarmXp(GameState& state, std::int64_t amount);
// Experience for serving `qty` dishes (at least 1) of a recipe; more than one earns half again.
HarvestXpResult grantServeXp(GameState& state, std::string_view recipeId, std::int64_t qty);
XpProgress xpProgress(const GameState& state);

// Level gates; each is false for an id that its catalogue does not know.
bool plantUnlocked(const GameState& state, std::string_view plantId);
bool itemUnlocked(const GameState& state, std::string_view itemId);

// The chance of a critical harvest with the given harvest-skill tier: (1 + tier) %.
double harvestCritChanceForTier(int tier);
// How many customers may wait at the counter at once: 2, 3 from level 10, 4 from level 21.
int maxCustomers(int level);

}  // namespace velmora
