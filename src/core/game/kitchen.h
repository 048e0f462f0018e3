// The kitchen: the pantry of cooked dishes and the recipe level gate.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

std::int64_t pantryCount(const GameState& state, std::string_view recipeId);
// Adds exactly one cooked dish.
void addPantry(GameState& state, std::string_view recipeId);
bool takePantry(GameState& state, std::string_view recipeId, std::int64_t n);
// The dishes in the pantry that are recipes, sorted by id in code-unit order.
std::vector<std::string_view> ownedPantryIds(const GameState& state);

// Sizes the burner positions for the farmer level and gives the counter an arrival time.
void ensureKitchen(GameState& state, std::int64_t now);
// The kitchen's share of the world tick: finished dishes, customers coming and going.
LogLines tickKitchen(GameState& state, std::int64_t now, Random& random);

// True when the farmer's level reaches the recipe's unlock level; false for an unknown recipe.
bool recipeUnlocked(const GameState& state, std::string_view recipeId);

}  // namespace velmora
