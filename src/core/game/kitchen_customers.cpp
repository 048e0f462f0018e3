// Customers at the counter: arrivals, patience and serving.
#include <algorithm>
#include <array>
#include <cmath>

#include "config/recipes.h"
#include "game/farmer.h"
#include "game/kitchen.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

// Face strings for new customers: _makeCustomer draws one uniformly, and customerFaces hands out
// the whole list.
constexpr std::array<std::string_view, 12> kFaces = {
    "\U0001F9D4",
    "\U0001F469",
    "\U0001F9D3",
    "\U0001F468",
    "\U0001F467",
    "\U0001F9D1",
    "\U0001F477",
    "\U0001F9D9",
    "\U0001F575\uFE0F",
    "\U0001F468\u200D\U0001F33E",
    "\U0001F469\u200D\U0001F373",
    "\U0001F9D4\u200D\u2642\uFE0F",
};

// Names are drawn independently of the face, so two customers at the counter can share a name.
constexpr std::array<std::string_view, 18> kNames = {
    "Rye", "Moss", "Pip",  "Nell", "Ash",  "Bram", "Cora", "Jude", "Wren",
    "Oat", "Sage", "Finn", "Lark", "Dove", "Reed", "Mira", "Cole", "Tess",
};

// Patience bounds run from 30 minutes to 4 hours; rollCustomerPatienceMs clamps to both even after
// stretching a double order.
constexpr std::int64_t kMinPatienceMs = 1'800'000;
constexpr std::int64_t kMaxPatienceMs = 14'400'000;
// The next arrival check lands 40 s plus random.nextInt(25'000) ms after the tick that scheduled
// it.
constexpr std::int64_t kArrivalGapMs = 40'000;
constexpr std::int64_t kArrivalSpreadMs = 25'000;
// Only recipes at or below this level can be ordered twice at once.
constexpr int kDoubleOrderMaxLevel = 3;
// Added before the cap clamp, so the real gain can be smaller than this.
constexpr std::int64_t kRepPerServe = 10;

// ceil(amount × percent ÷ 100) for a percent in 0..100, computed exactly and without overflow:
// the hundreds and the remainder of `amount` are scaled apart.
std::int64_t ceilPercent(std::int64_t amount, std::int64_t percent) {
  // Worked example, 123 at 18 %: rest = 23 × 18 = 414, giving 1 × 18 + 4 + 1 = 23 for the exact
  // 22.14. With 250 the remainder term is 900, giving 36 + 9 + 0 = 45 with nothing to round.
  const std::int64_t rest = amount % 100 * percent;
  return amount / 100 * percent + rest / 100 + (rest % 100 > 0 ? 1 : 0);
}

// The rush bonus percent for a patience window: shorter windows pay more.
std::int64_t rushPercent(std::int64_t window) {
  // The bands are 45 min, 90 min and 2 h. Rolled windows span 30 min to 4 h, so every band can
  // occur; a 1 h window pays 10 %.
  if (window <= 2'700'000) return 15;
  if (window <= 5'400'000) return 10;
  if (window <= 7'200'000) return 5;
  return 0;
}

// Each bonus fragment is appended only when positive, so a zero tip, rush, rep or XP leaves no
// trace in the text.
std::string serveText(const Customer& c, std::string_view emoji, std::int64_t tip,
                      std::int64_t rush, std::int64_t rep, std::int64_t xp) {
  std::string text = msg(
      "served",
      {{"face", c.face}, {"customer", c.name}, {"emoji", emoji}, {"qty", c.qty}, {"pay", c.pay}});
  if (tip > 0) text += msg("served_tip", {{"tip", tip}});
  if (rush > 0) text += msg("served_rush", {{"rush", rush}});
  if (rep > 0) text += msg("served_rep", {{"rep", rep}});
  if (xp > 0) text += msg("harvest_xp", {{"xp", xp}});
  return text;
}

// The first customer in counter order whose order the pantry covers, limited to those
// wanting `recipeId` when one is given.
std::optional<std::size_t> findServable(const GameState& state,
                                        std::optional<std::string_view> recipeId) {
  const auto& customers = state.kitchen.counter.customers;
  for (std::size_t i = 0; i < customers.size(); ++i) {
    const Customer& c = customers[i];
    if (recipeId && c.recipeId != *recipeId) continue;
    // The whole quantity must be on hand, so a double order is passed over with one dish in stock,
    // and a later single order for the same dish may be picked instead.
    if (pantryCount(state, c.recipeId) >= c.qty) return i;
  }
  return std::nullopt;
}

}  // namespace

// The weight is 2√price, rounded and floored at 1, and a negative price counts as 0. Price 25
// gives 10, price 100 gives 20 and price 0 gives 1, so dearer dishes are ordered more often but
// less than in proportion.
std::int64_t customerOrderWeight(const RecipeDef& recipe) {
  const double scaled =
      2.0 * std::sqrt(static_cast<double>(std::max<std::int64_t>(recipe.price, 0)));
  return std::max<std::int64_t>(1, std::llround(scaled));
}

std::int64_t rollCustomerPatienceMs(Random& random, std::int64_t qty) {
  // Example: a draw giving 14,000,000 for a double order stretches to 16,100,000 and is clamped
  // back to 14,400,000.
  std::int64_t p = kMinPatienceMs + random.nextInt(kMaxPatienceMs - kMinPatienceMs + 1);
  if (qty > 1) p = (p * 115 + 50) / 100;  // × 1.15, halves away from zero
  return std::clamp(p, kMinPatienceMs, kMaxPatienceMs);
}

// The window is floored at 1 ms so a customer with leavesAt equal to arrivedAt cannot divide by
// zero. Arrived at 0, leaving at 3,600,000, at now = 900,000 this gives 0.75. At or after leavesAt
// it gives 0.
double customerPatienceFrac(const Customer& customer, std::int64_t now) {
  const auto window = std::max<std::int64_t>(timeDiff(customer.leavesAt, customer.arrivedAt), 1);
  return std::clamp(
      static_cast<double>(timeDiff(customer.leavesAt, now)) / static_cast<double>(window), 0.0,
      1.0);
}

// This is a weighted draw over unlocked recipes in recipes() order: r starts at u × total and each
// weight is subtracted until r ≤ 0. Weights 10 and 20 with u = 0.5 give r = 15, then 5, then −5,
// so the second recipe wins.
std::string_view _pickCustomerRecipe(const GameState& state, Random& random) {
  std::vector<const RecipeDef*> candidates;
  std::int64_t total = 0;
  for (const RecipeDef& recipe : recipes()) {
    if (!recipeUnlocked(state, recipe.id)) continue;
    candidates.push_back(&recipe);
    total += customerOrderWeight(recipe);
  }
  // _makeCustomer dereferences findRecipe on the result, so this id must be a defined recipe.
  if (candidates.empty()) return "fodder";
  double r = random.nextDouble() * static_cast<double>(total);
  for (const RecipeDef* recipe : candidates) {
    r -= static_cast<double>(customerOrderWeight(*recipe));
    if (r <= 0) return recipe->id;
  }
  // This is reached only when rounding leaves r just above zero after the last weight.
  return candidates.back()->id;
}

std::span<const std::string_view> customerFaces() { return kFaces; }

// Draws happen in a fixed order: recipe, double roll, face, name, patience, tag. The double roll
// uses no draw for recipes above kDoubleOrderMaxLevel because && short-circuits, so the draw count
// depends on the recipe.
Customer _makeCustomer(const GameState& state, std::int64_t now, Random& random) {
  const RecipeDef& recipe = *findRecipe(_pickCustomerRecipe(state, random));
  std::int64_t qty = 1;
  if (recipe.level <= kDoubleOrderMaxLevel && random.nextDouble() < 0.22) qty = 2;
  const std::string_view face = kFaces[static_cast<std::size_t>(random.nextInt(kFaces.size()))];
  const std::string_view name = kNames[static_cast<std::size_t>(random.nextInt(kNames.size()))];
  const std::int64_t patience = rollCustomerPatienceMs(random, qty);
  const std::int64_t tag = random.nextInt(9999);
  return Customer{.id = "c-" + std::to_string(now) + "-" + std::to_string(tag),
                  .face = std::string(face),
                  .name = std::string(name),
                  .recipeId = std::string(recipe.id),
                  .qty = qty,
                  .pay = qty * recipePay(recipe),
                  .arrivedAt = now,
                  .leavesAt = satAdd(now, patience)};
}

void _scheduleNextCustomer(GameState& state, std::int64_t now, Random& random) {
  // The next arrival is counted from `now`, not from the previous nextAt, so a late tick pushes
  // later arrivals back.
  state.kitchen.counter.nextAt = satAdd(now, kArrivalGapMs + random.nextInt(kArrivalSpreadMs));
}

std::optional<Customer> spawnCustomer(GameState& state, std::int64_t now, Random& random) {
  auto& customers = ensureKitchen(state, now).counter.customers;
  // A full counter refuses before any random draw, leaving the Random state untouched.
  if (std::ssize(customers) >= maxCustomers(farmerLevel(state))) return std::nullopt;
  customers.push_back(_makeCustomer(state, now, random));
  // This returns a copy of the new customer as it sits at the back of the counter.
  return customers.back();
}

std::int64_t grantKitchenRep(GameState& state) {
  // The nominal kRepPerServe is returned even when the clamp absorbs part of it.
  state.kitchenRep =
      std::clamp<std::int64_t>(satAdd(state.kitchenRep, kRepPerServe), 0, kKitchenRepCap);
  return kRepPerServe;
}

// The order is: check the index, drop a customer whose dish is unknown, check the pantry, price
// the serve, refuse on overflow, then take the dishes and apply credits, reputation, removal,
// stats and XP. Every refusal after the unknown-dish drop leaves the state unchanged.
RuleResult<Served> serveCustomer(GameState& state, std::int64_t index, std::int64_t now) {
  auto& customers = ensureKitchen(state, now).counter.customers;
  if (index < 0 || index >= std::ssize(customers)) {
    return ActionResult::failure(msg("customer_none"));
  }
  const auto at = customers.begin() + index;
  // This is a copy because the customer is erased before serveText and the result use it.
  const Customer customer = *at;
  const RecipeDef* recipe = findRecipe(customer.recipeId);
  if (!recipe) {
    // A customer whose recipe no longer exists is removed while the serve is refused.
    customers.erase(at);
    return ActionResult::failure(msg("customer_unknown_dish"));
  }
  const std::int64_t have = pantryCount(state, recipe->id);
  if (have < customer.qty) {
    return ActionResult::failure(
        msg("need_dish", {{"emoji", recipe->emoji}, {"qty", customer.qty}, {"have", have}}));
  }
  const std::int64_t pay = customer.pay;
  // An 18 % tip requires at least 55 % of the patience left; pay 40 tips ceil(7.2) = 8.
  const std::int64_t tip = customerPatienceFrac(customer, now) >= 0.55 ? ceilPercent(pay, 18) : 0;
  const std::int64_t window =
      std::max<std::int64_t>(timeDiff(customer.leavesAt, customer.arrivedAt), 1);
  // Rush depends on the whole window, not the time left, so a given customer always earns the same
  // rush. Pay 40 with a 40-minute window gets 15 %, which is 6.
  const std::int64_t rush = ceilPercent(pay, rushPercent(window));
  // Earnings the balance cannot hold refuse the serve: the dish stays in the pantry.
  const std::optional<std::int64_t> bonus = checkedAdd(tip, rush);
  const std::optional<std::int64_t> earned = bonus ? checkedAdd(pay, *bonus) : std::nullopt;
  const std::optional<std::int64_t> credits =
      earned ? checkedAdd(state.credits, *earned) : std::nullopt;
  if (!credits) return ActionResult::failure(msg("credits_full", {{"credits", state.credits}}));
  // The pantry is taken only after every overflow check, so a refused serve keeps its dishes.
  if (!takePantry(state, recipe->id, customer.qty)) {
    return ActionResult::failure(msg("pantry_glitch"));
  }
  state.credits = *credits;
  const std::int64_t rep = grantKitchenRep(state);
  // `at` is still valid here because nothing since the lookup has changed the customer list.
  customers.erase(at);
  state.stats.served = satAdd(state.stats.served, 1);
  const HarvestXpResult xp = grantServeXp(state, recipe->id, customer.qty);
  return RuleResult<Served>::success(serveText(customer, recipe->emoji, tip, rush, rep, xp.xp),
                                     {.earned = *earned,
                                      .tip = tip,
                                      .rush = rush,
                                      .rep = rep,
                                      .xp = xp.xp,
                                      .leveled = xp.leveled,
                                      .level = xp.level});
}

// A preferred recipe is tried first; if no customer for it can be served, the first servable
// customer of any dish is served instead. On failure the message tells an empty counter from one
// with no coverable order.
RuleResult<Served> serveNext(GameState& state, std::int64_t now,
                             std::optional<std::string_view> recipeId) {
  ensureKitchen(state, now);
  std::optional<std::size_t> index;
  if (recipeId) index = findServable(state, recipeId);
  if (!index) index = findServable(state, std::nullopt);
  if (index) return serveCustomer(state, static_cast<std::int64_t>(*index), now);
  return ActionResult::failure(
      msg(state.kitchen.counter.customers.empty() ? "counter_empty" : "no_matching_dish"));
}

}  // namespace velmora
