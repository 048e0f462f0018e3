#include "game/kitchen.h"

#include <algorithm>

#include "config/recipes.h"
#include "game/farmer.h"
#include "game/inventory.h"

namespace velmora {

std::int64_t pantryCount(const GameState& state, std::string_view recipeId) {
  return bagCount(state.inventory.pantry, recipeId);
}

void addPantry(GameState& state, std::string_view recipeId) {
  bagAdd(state.inventory.pantry, recipeId, 1);
}

bool takePantry(GameState& state, std::string_view recipeId, std::int64_t n) {
  return bagTake(state.inventory.pantry, recipeId, n);
}

std::vector<std::string_view> ownedPantryIds(const GameState& state) {
  std::vector<std::string_view> out;
  for (const auto& [id, count] : state.inventory.pantry) {
    const RecipeDef* recipe = findRecipe(id);
    if (count >= 1 && recipe) out.push_back(recipe->id);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool recipeUnlocked(const GameState& state, std::string_view recipeId) {
  const RecipeDef* recipe = findRecipe(recipeId);
  return recipe && farmerLevel(state) >= recipe->level;
}

void ensureKitchen(GameState&, std::int64_t) {}

LogLines tickKitchen(GameState&, std::int64_t, Random&) { return {}; }

}  // namespace velmora
