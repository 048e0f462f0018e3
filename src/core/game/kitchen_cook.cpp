// Cooking on burners: starting a recipe, deciding the dish, claiming it.
#include <algorithm>

#include "config/recipes.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

std::string joinTexts(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& text : texts) {
    if (!out.empty()) out += ", ";
    out += text;
  }
  return out;
}

std::int64_t secondsLeft(std::int64_t readyAt, std::int64_t now) {
  // Rounds the remaining milliseconds up to whole seconds: 1001 ms left shows 2, 1000 shows 1, and
  // a readyAt already past shows 0.
  return std::max<std::int64_t>((timeDiff(readyAt, now) + 999) / 1000, 0);
}

}  // namespace

RuleResult<CookStarted> startCook(GameState& state, std::string_view recipeId, std::int64_t now) {
  const RecipeDef* recipe = findRecipe(recipeId);
  if (!recipe) return ActionResult::failure(msg("recipe_unknown", {{"recipeId", recipeId}}));
  if (!recipeUnlocked(state, recipeId)) {
    return ActionResult::failure(msg("recipe_locked", {{"emoji", recipe->emoji}}));
  }
  // Every refusal (unknown, locked, missing ingredients, no free burner) is checked before any
  // stock is taken.
  const std::vector<std::string> missing = missingNeeds(state, recipeId);
  if (!missing.empty()) {
    return ActionResult::failure(msg("missing_needs", {{"list", joinTexts(missing)}}));
  }
  // ensureKitchen sizes the burner list to the level first, so a burner just unlocked can take the
  // dish. The first empty slot is used.
  auto& burners = ensureKitchen(state, now).burners;
  const auto free = std::find(burners.begin(), burners.end(), std::nullopt);
  if (free == burners.end()) return ActionResult::failure(msg("all_burners_busy"));
  for (const RecipeNeed& need : recipe->needs) {
    if (!takeStock(state, need.plantId, need.qty)) {
      return ActionResult::failure(msg("could_not_take", {{"id", need.plantId}}));
    }
  }
  *free = BurnerJob{.recipeId = std::string(recipe->id),
                    .startedAt = now,
                    .readyAt = satAdd(now, recipe->cookMs),
                    .notified = false,
                    .succeeded = std::nullopt};
  // The burner index counts from 0 in the result and from 1 in the message.
  const auto slot = static_cast<std::int64_t>(free - burners.begin());
  return RuleResult<CookStarted>::success(
      msg("cooking", {{"n", slot + 1}, {"emoji", recipe->emoji}, {"name", recipeName(recipe->id)}}),
      {.burner = slot});
}

std::optional<bool> resolveBurnerOutcome(GameState& state, BurnerJob& job, std::int64_t now,
                                         Random& random) {
  // Before readyAt nothing is drawn. After it, a stored outcome is returned as is, so one draw
  // decides a dish however often this runs.
  if (now < job.readyAt) return std::nullopt;
  if (job.succeeded) return job.succeeded;
  // A draw below the current success percentage makes a good dish. A burned dish is counted in
  // stats once, when it is decided.
  const bool good = random.nextInt(100) < cookSuccessPercent(state);
  job.succeeded = good;
  if (!good) state.stats.burned = satAdd(state.stats.burned, 1);
  return good;
}

void resolveReadyBurners(GameState& state, std::int64_t now, Random& random) {
  for (auto& slot : state.kitchen.burners) {
    if (slot) resolveBurnerOutcome(state, *slot, now, random);
  }
}

RuleResult<BurnerClaimed> claimBurner(GameState& state, std::int64_t slot, std::int64_t now,
                                      Random& random) {
  auto& burners = ensureKitchen(state, now).burners;
  if (slot < 0 || slot >= static_cast<std::int64_t>(burners.size())) {
    return ActionResult::failure(msg("bad_burner"));
  }
  std::optional<BurnerJob>& burner = burners[static_cast<std::size_t>(slot)];
  if (!burner) return ActionResult::failure(msg("burner_empty", {{"n", slot + 1}}));
  if (now < burner->readyAt) {
    return ActionResult::failure(
        msg("burner_cooking", {{"n", slot + 1}, {"s", secondsLeft(burner->readyAt, now)}}));
  }
  const RecipeDef* recipe = findRecipe(burner->recipeId);
  if (!recipe) {
    // A job whose recipe has left the catalogue is cleared from the burner and reported as a
    // failure.
    burner.reset();
    return ActionResult::failure(msg("recipe_broken"));
  }
  // now is at or past readyAt here, so the outcome always has a value. The draw, if one is made,
  // stays stored on the job.
  const bool good = resolveBurnerOutcome(state, *burner, now, random).value_or(false);
  // A good dish with no pantry room stays on its burner, already decided, so a later claim does
  // not draw again.
  if (good && !bagHasRoom(state.inventory.pantry, recipe->id, 1)) {
    return ActionResult::failure(
        msg("bag_full", {{"emoji", recipe->emoji}, {"have", pantryCount(state, recipe->id)}}));
  }
  burner.reset();
  const std::string name = recipeName(recipe->id);
  if (good) {
    addPantry(state, recipe->id);
    state.stats.cooked = satAdd(state.stats.cooked, 1);
    return RuleResult<BurnerClaimed>::success(
        msg("claimed", {{"emoji", recipe->emoji}, {"name", name}, {"qty", 1}}), {.qty = 1});
  }
  // The percentage in the burned message is read now, so it is the current chance, not necessarily
  // the one the dish was drawn against.
  const int pct = cookSuccessPercent(state);
  return RuleResult<BurnerClaimed>::success(
      msg("cleared_burned", {{"emoji", recipe->emoji}, {"name", name}, {"pct", pct}}),
      {.burned = true, .pct = pct});
}

ClaimReadyResult claimReady(GameState& state, std::int64_t now, Random& random) {
  ensureKitchen(state, now);
  ClaimReadyResult out;
  // Indexed: a claim may shrink the list by trailing empty slots.
  for (std::size_t i = 0; i < state.kitchen.burners.size(); ++i) {
    const auto& burner = state.kitchen.burners[i];
    // Burners still cooking are skipped quietly; only finished ones are claimed.
    if (!burner || now < burner->readyAt) continue;
    const RuleResult<BurnerClaimed> result =
        claimBurner(state, static_cast<std::int64_t>(i), now, random);
    // A refused claim, such as a full pantry or a broken recipe, adds no line here. The broken
    // recipe's burner is still cleared.
    if (!result.ok) continue;
    const bool burned = result.extras.burned;
    out.lines.push_back({*result.message, burned ? LogStyle::warning : LogStyle::success});
    // Only good dishes raise the count; burned ones still get a warning line.
    if (!burned) ++out.count;
  }
  if (out.lines.empty()) out.lines.push_back({msg("nothing_to_claim"), LogStyle::dim});
  return out;
}

}  // namespace velmora
