// The kitchen: the pantry of cooked dishes, burners and cooking, customers at the counter and
// serving them, and the kitchen's share of the world tick.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/progression.h"
#include "config/recipes.h"
#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// The first customer arrives this long after the kitchen opens.
inline constexpr std::int64_t kFirstCustomerDelayMs = 40000;

// The kitchen reputation never leaves 0..2^30.
inline constexpr std::int64_t kKitchenRepCap = kValueCap;
// Customers leaving at a tick that follows the previous one by more than this cost no
// reputation.
inline constexpr std::int64_t kKitchenGraceMs = 14'400'000;

// ---- Pantry ----

std::int64_t pantryCount(const GameState& state, std::string_view recipeId);
// Adds exactly one cooked dish.
void addPantry(GameState& state, std::string_view recipeId);
bool takePantry(GameState& state, std::string_view recipeId, std::int64_t n);
// The dishes in the pantry that are recipes, sorted by id in code-unit order.
std::vector<std::string_view> ownedPantryIds(const GameState& state);

// True when the farmer's level reaches the recipe's unlock level; false for an unknown recipe.
bool recipeUnlocked(const GameState& state, std::string_view recipeId);

// ---- Burners and cooking ----

// What a claim of every finished burner put into the pantry, and its lines.
struct ClaimReadyResult {
  std::int64_t count = 0;  // good dishes claimed
  LogLines lines;
};

// Burner positions for the farmer level: 2, 3 from level 13, 4 from level 24.
int burnerCount(const GameState& state);
// Sizes the burner list (never dropping an occupied slot) and gives the counter its first
// arrival time.
KitchenState& ensureKitchen(GameState& state, std::int64_t now);
// Chance in percent that a dish comes out well, from the cooking-skill tier: 50..100.
int cookSuccessPercent(const GameState& state);

// One "need_item" text per missing ingredient, in recipe order; empty when all are in stock.
std::vector<std::string> missingNeeds(const GameState& state, std::string_view recipeId);
// The burner (from 0) a dish went on.
struct CookStarted {
  std::int64_t burner = 0;
  bool operator==(const CookStarted&) const = default;
};
// Takes the ingredients and starts the recipe on the first free burner.
RuleResult<CookStarted> startCook(GameState& state, std::string_view recipeId, std::int64_t now);
// Decides a finished dish once (one draw) and keeps the outcome; none while it still cooks.
std::optional<bool> resolveBurnerOutcome(GameState& state, BurnerJob& job, std::int64_t now,
                                         Random& random);
// Decides every finished, undecided dish in slot order.
void resolveReadyBurners(GameState& state, std::int64_t now, Random& random);
// What a claim took off a burner: one good dish (`qty` 1), or a burned one and the success
// chance (`pct`) it missed.
struct BurnerClaimed {
  std::int64_t qty = 0;
  bool burned = false;
  std::int64_t pct = 0;
  bool operator==(const BurnerClaimed&) const = default;
};
// Moves a finished good dish to the pantry or tosses a burned one.
RuleResult<BurnerClaimed> claimBurner(GameState& state, std::int64_t slot, std::int64_t now,
                                      Random& random);
// Claims every finished burner in order; a lone "nothing_to_claim" line when none was.
ClaimReadyResult claimReady(GameState& state, std::int64_t now, Random& random);

// Share of the cooking time passed, 0..1.
double burnerProgress(const BurnerJob& job, std::int64_t now);
bool isBurnerSuccess(const BurnerJob& job, std::int64_t now);
bool isBurnerBurned(const BurnerJob& job, std::int64_t now);

// "🌾3 🌸1": each ingredient's emoji ("?" for an unknown plant) and amount.
std::string formatNeeds(std::span<const RecipeNeed> needs);
// "🌾1/3": each ingredient's emoji, stock count and amount.
std::string formatNeedsHave(const GameState& state, std::span<const RecipeNeed> needs);
// The panel's line for a recipe: needs, dish and what customers pay.
std::string recipeBlurb(const RecipeDef& recipe);

// ---- Customers and serving ----

// Order weight of a recipe: max(1, round(2 × √price)).
std::int64_t customerOrderWeight(const RecipeDef& recipe);
// Patience in ms: 30 min to 4 h, × 1.15 for a double order, never above 4 h.
std::int64_t rollCustomerPatienceMs(Random& random, std::int64_t qty);
// Share of the customer's patience left, 1 on arrival and 0 when due to leave.
double customerPatienceFrac(const Customer& customer, std::int64_t now);

// The faces a customer may wear, in the order a draw picks from.
std::span<const std::string_view> customerFaces();
// Seats a new customer at the end of the counter; none when the counter is full.
std::optional<Customer> spawnCustomer(GameState& state, std::int64_t now, Random& random);
// Module-internal steps of an arrival, declared for tests.
Customer _makeCustomer(const GameState& state, std::int64_t now, Random& random);
std::string_view _pickCustomerRecipe(const GameState& state, Random& random);
void _scheduleNextCustomer(GameState& state, std::int64_t now, Random& random);

// Adds 10 reputation (kept within 0..2^30) and returns 10.
std::int64_t grantKitchenRep(GameState& state);
// What a serve brought: the credits in all, of which the tip and the rush bonus, the reputation
// and experience gained, and the farmer's level after it (`leveled` when it rose).
struct Served {
  std::int64_t earned = 0;
  std::int64_t tip = 0;
  std::int64_t rush = 0;
  std::int64_t rep = 0;
  std::int64_t xp = 0;
  bool leveled = false;
  std::int64_t level = 0;
  bool operator==(const Served&) const = default;
};
// Serves the customer at `index` (from 0).
RuleResult<Served> serveCustomer(GameState& state, std::int64_t index, std::int64_t now);
// Serves the first customer wanting `recipeId` whom the pantry can cover, else the first one
// the pantry can cover at all.
RuleResult<Served> serveNext(GameState& state, std::int64_t now,
                             std::optional<std::string_view> recipeId = std::nullopt);

// ---- World tick ----

// Whether the kitchen tick at `now` forgives departures: the previous tick was more than
// kKitchenGraceMs before it. A clock that went back is never a grace.
bool kitchenGraceApplies(const GameState& state, std::int64_t now);
// The kitchen's share of the world tick: finished dishes, customers leaving and arriving.
LogLines tickKitchen(GameState& state, std::int64_t now, Random& random);

// ---- Command words ----

// Resolves a typed dish name: "-" read as "_", then the first recipe id equal to it once every
// "_" is dropped from both; the normalised word itself when none is.
std::string resolveRecipeWord(std::string_view word);

}  // namespace velmora
