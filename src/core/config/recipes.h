// The recipe catalogue: 25 dishes in catalogue order, which is every recipe listing's order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

// One ingredient of a recipe: units of a plant taken from the stock when cooking starts.
struct RecipeNeed {
  std::string_view plantId;
  std::int64_t qty = 0;
};

struct RecipeDef {
  std::string_view id;  // also the pantry key
  std::string_view emoji;
  int level = 0;  // farmer level that unlocks the recipe
  std::int64_t cookMs = 0;
  std::span<const RecipeNeed> needs;  // in the order they are taken
  std::int64_t price = 0;             // base value of one dish
  std::int64_t xp = 0;                // experience for serving one dish
};

inline constexpr std::size_t kRecipeCount = 25;

// Every recipe in catalogue order, joined from the recipe list, its prices and the progression.
const std::array<RecipeDef, kRecipeCount>& recipes();
// The recipe ids in catalogue order.
std::span<const std::string_view> recipeIds();
// The recipe with `id`, or nullptr when `id` is not a recipe.
const RecipeDef* findRecipe(std::string_view id);
// What a customer pays for one dish: ceil(price × 1.95), computed exactly.
std::int64_t recipePay(const RecipeDef& recipe);

}  // namespace velmora
