/*
 * Holds the pantry wrappers over the shared bag rules, the level-based burner count, the burner
 * timing tests, and text helpers for recipes and typed dish names. ensureKitchen brings
 * state.kitchen in line with the current level, and the cooking code calls it before touching
 * burners. The outcome tests read BurnerJob.succeeded, which stays empty until the dish is
 * decided, so a finished but undecided dish counts as neither success nor burned.
 */
#include "game/kitchen.h"

#include <algorithm>

#include "config/plants.h"
#include "config/recipes.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/upgrades.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

constexpr int kThirdBurnerLevel = 13;
constexpr int kFourthBurnerLevel = 24;

std::string_view plantEmojiOr(std::string_view plantId, std::string_view fallback) {
  const PlantDef* plant = findPlant(plantId);
  return plant ? plant->emoji : fallback;
}

std::string withoutUnderscores(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '_') out += c;
  }
  return out;
}

}  // namespace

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
    // Pushes the catalogue's id rather than the pantry's key. Counts below 1 and ids missing from
    // the recipe catalogue are skipped.
    if (count >= 1 && recipe) out.push_back(recipe->id);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool recipeUnlocked(const GameState& state, std::string_view recipeId) {
  const RecipeDef* recipe = findRecipe(recipeId);
  return recipe && farmerLevel(state) >= recipe->level;
}

int burnerCount(const GameState& state) {
  const int level = farmerLevel(state);
  // Level 12 gives 2 burners, level 13 gives 3, and level 24 and above give 4.
  return 2 + (level >= kThirdBurnerLevel ? 1 : 0) + (level >= kFourthBurnerLevel ? 1 : 0);
}

KitchenState& ensureKitchen(GameState& state, std::int64_t now) {
  KitchenState& kitchen = state.kitchen;
  const auto count = static_cast<std::size_t>(burnerCount(state));
  // Grows the list to the level's count. Shrinking only pops empty slots from the end, so a dish
  // still on a burner beyond the count keeps its slot.
  if (kitchen.burners.size() < count) kitchen.burners.resize(count);
  while (kitchen.burners.size() > count && !kitchen.burners.back()) kitchen.burners.pop_back();
  // A nextAt of 0 marks a counter that was never scheduled; the first customer is then due 40 s
  // from now.
  if (kitchen.counter.nextAt == 0) kitchen.counter.nextAt = satAdd(now, kFirstCustomerDelayMs);
  return kitchen;
}

int cookSuccessPercent(const GameState& state) {
  return cookSuccessPercentForTier(upgradeTier(state, "cookskill"));
}

double burnerProgress(const BurnerJob& job, std::int64_t now) {
  // The span is at least 1 ms, so a zero-length job cannot divide by zero. A job started at 1000
  // and ready at 5000 gives 0.5 at 3000.
  const double span =
      static_cast<double>(std::max<std::int64_t>(timeDiff(job.readyAt, job.startedAt), 1));
  return std::clamp(static_cast<double>(timeDiff(now, job.startedAt)) / span, 0.0, 1.0);
}

bool isBurnerSuccess(const BurnerJob& job, std::int64_t now) {
  // An undecided job has no succeeded value, so this and isBurnerBurned are both false for it.
  return now >= job.readyAt && job.succeeded == true;
}

bool isBurnerBurned(const BurnerJob& job, std::int64_t now) {
  return now >= job.readyAt && job.succeeded == false;
}

std::string formatNeeds(std::span<const RecipeNeed> needs) {
  std::string out;
  for (const RecipeNeed& need : needs) {
    if (!out.empty()) out += ' ';
    out += plantEmojiOr(need.plantId, "?");
    out += std::to_string(need.qty);
  }
  return out;
}

std::string formatNeedsHave(const GameState& state, std::span<const RecipeNeed> needs) {
  std::string out;
  for (const RecipeNeed& need : needs) {
    if (!out.empty()) out += ' ';
    out += plantEmojiOr(need.plantId, "?");
    out += std::to_string(stockCount(state, need.plantId)) + "/" + std::to_string(need.qty);
  }
  return out;
}

std::string recipeBlurb(const RecipeDef& recipe) {
  return msg(
      "recipe_blurb",
      {{"needs", formatNeeds(recipe.needs)}, {"emoji", recipe.emoji}, {"pay", recipePay(recipe)}});
}

std::vector<std::string> missingNeeds(const GameState& state, std::string_view recipeId) {
  const RecipeDef* recipe = findRecipe(recipeId);
  // An unknown recipe gives one text, so the list is never empty for it.
  if (!recipe) return {msg("recipe_unknown", {{"recipeId", recipeId}})};
  std::vector<std::string> out;
  for (const RecipeNeed& need : recipe->needs) {
    const std::int64_t have = stockCount(state, need.plantId);
    if (have >= need.qty) continue;
    out.push_back(msg(
        "need_item",
        {{"emoji", plantEmojiOr(need.plantId, need.plantId)}, {"need", need.qty}, {"have", have}}));
  }
  return out;
}

std::string resolveRecipeWord(std::string_view word) {
  std::string id(word);
  // A typed x-y that is not an id still matches a recipe xy, since both strip to xy. The first
  // match in recipeIds order wins.
  std::replace(id.begin(), id.end(), '-', '_');
  if (findRecipe(id)) return id;
  const std::string bare = withoutUnderscores(id);
  for (std::string_view candidate : recipeIds()) {
    if (withoutUnderscores(candidate) == bare) return std::string(candidate);
  }
  return id;
}

}  // namespace velmora
