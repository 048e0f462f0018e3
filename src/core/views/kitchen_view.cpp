/*
 * Builds the kitchen tab with two sub-tabs. On cook it shows one row per burner slot and then the
 * full recipe list. On counter it shows the customer cards, a status note and the pantry chips.
 * The state is only read: burner status, progress, patience and time left all come from the `now`
 * passed in, so the same state gives a different panel as time passes. Clicks carry command lines
 * such as "claim 2", "cook <id>" and "serve 1", numbered from 1 to match the numbers shown.
 */
#include "views/kitchen_view.h"

#include <algorithm>
#include <set>

#include "config/recipes.h"
#include "game/farmer.h"
#include "game/kitchen.h"
#include "l10n/catalog.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

// Falls back to "?" for an unknown recipe id, and dishName falls back to the raw id, so a job or
// order naming no known recipe still renders.
std::string dishEmoji(std::string_view recipeId) {
  const RecipeDef* recipe = findRecipe(recipeId);
  return recipe ? std::string(recipe->emoji) : "?";
}

std::string dishName(std::string_view recipeId) {
  return findRecipe(recipeId) ? recipeName(recipeId) : std::string(recipeId);
}

// An empty slot returns early as idle, with dim colours and no dish, bar or tap. Burned is tested
// before success, so burned wins whenever both helpers hold.
BurnerRow burnerRow(int index, const std::optional<BurnerJob>& job, std::int64_t now) {
  BurnerRow row{.number = index + 1};
  if (!job) {
    row.status = msg("ui_burner_idle");
    row.accent = palette::dim;
    row.fill = palette::faded(palette::well, 0.4);
    row.border = palette::rule;
    return row;
  }
  // Counts only whether readyAt has been reached, separately from the state chosen below, and sets
  // the border opacity to 0.5 when reached and 0.22 before.
  const bool done = now >= job->readyAt;
  if (isBurnerBurned(*job, now)) {
    row.state = BurnerState::burned;
    row.accent = palette::error;
    row.fill = palette::burnedFill;
    row.status = msg("ui_burner_burned");
  } else if (isBurnerSuccess(*job, now)) {
    row.state = BurnerState::ready;
    row.accent = palette::primary;
    row.fill = palette::readyFill;
    row.status = msg("ui_burner_ready");
  } else {
    row.state = BurnerState::cooking;
    row.accent = palette::warning;
    row.fill = palette::cookingFill;
    row.status = formatDur(static_cast<double>(timeDiff(job->readyAt, now)));
  }
  row.dish = dishEmoji(job->recipeId) + " " + dishName(job->recipeId);
  // The progress is clamped, so an out-of-range value from burnerProgress never overfills the bar.
  row.bar = std::clamp(burnerProgress(*job, now), 0.0, 1.0);
  // A cooking bar shades from warning to primary along its fill, while a ready or burned bar is a
  // single accent colour.
  if (row.state == BurnerState::cooking) {
    row.barColors = {{0, palette::warning}, {1, palette::primary}};
  } else {
    row.barColors = {{0, row.accent}};
  }
  row.border = row.accent;
  row.borderOpacity = done ? 0.5 : 0.22;
  // Only ready or burned burners get a claim tap, and the number in the command is the 1-based
  // slot number.
  if (row.state != BurnerState::cooking)
    row.tap = commandTap("claim " + std::to_string(row.number));
  return row;
}

// A locked recipe shows its level requirement and logs a warning when clicked. An unlocked one
// shows needs against what is held and its estimated pay. Muting only dims the row: the tap still
// sends the cook command.
PanelRow recipeRow(const GameState& state, const RecipeDef& recipe) {
  const bool locked = !recipeUnlocked(state, recipe.id);
  const std::string name = recipeName(recipe.id);
  PanelRow row{.icon = std::string(recipe.emoji), .title = name, .locked = locked};
  if (locked) {
    row.meta = msg("ui_locked_lv", {{"level", recipe.level}});
    row.value = "—";
    row.valueColor = palette::faint;
    row.tip = msg("ui_recipe_unlock_tip",
                  {{"emoji", recipe.emoji}, {"name", name}, {"level", recipe.level}});
    row.tap = stepsTap(
        {LogStep{msg("ui_recipe_locked_log", {{"emoji", recipe.emoji}, {"level", recipe.level}}),
                 LogStyle::warning}});
    return row;
  }
  row.meta = formatNeedsHave(state, recipe.needs);
  row.value = "+~" + std::to_string(recipePay(recipe)) + "$";
  row.valueColor = palette::primary;
  row.muted = !missingNeeds(state, recipe.id).empty();
  row.tip = recipeFlavorBlurb(recipe.id) + "\n" + recipeBlurb(recipe) + "\n" + msg("ui_cook_tip");
  row.tap = commandTap("cook " + std::string(recipe.id));
  return row;
}

// The header joins the burner count and the cook success percent. Then comes the hint, then every
// recipe in the order recipes() returns, locked ones included.
void addCook(std::vector<PanelItem>& items, const GameState& state, std::int64_t now) {
  const auto& burners = state.kitchen.burners;
  items.push_back(
      panelSection(msg("ui_kitchen_burners", {{"n", static_cast<std::int64_t>(burners.size())}}) +
                   " · " + msg("cookskill_effect", {{"pct", cookSuccessPercent(state)}})));
  for (int i = 0; i < static_cast<int>(burners.size()); ++i) {
    items.push_back(burnerRow(i, burners[i], now));
  }
  items.push_back(PanelNote{msg("ui_kitchen_burners_hint")});
  items.push_back(panelSection(msg("ui_kitchen_recipes")));
  for (const RecipeDef& recipe : recipes()) items.push_back(recipeRow(state, recipe));
}

CustomerCard customerCard(const GameState& state, const Customer& c, int index, std::int64_t now) {
  const std::int64_t have = state.inventory.pantry.get(c.recipeId);
  const std::string left = formatDur(static_cast<double>(timeDiff(c.leavesAt, now)));
  const double patience = std::clamp(customerPatienceFrac(c, now), 0.0, 1.0);
  const bool ready = have >= c.qty;
  CustomerCard card{.number = index + 1, .face = c.face, .name = c.name};
  card.dishEmoji = dishEmoji(c.recipeId);
  // " ×Q" is set only for a quantity of 2 or more and is also appended to the order text. That
  // lets a narrow card cut the name while keeping the count whole.
  card.orderKeep = c.qty >= 2 ? " ×" + std::to_string(c.qty) : "";
  card.order = dishName(c.recipeId) + card.orderKeep;
  card.pay = "+" + std::to_string(c.pay) + "$";
  card.status = ready ? msg("ui_customer_ready", {{"left", left}})
                      : msg("ui_customer_wait", {{"have", have}, {"qty", c.qty}, {"left", left}});
  card.statusKeep = left;
  card.look = ready ? CardLook::ready : patience < 0.28 ? CardLook::urgent : CardLook::plain;
  card.border = ready                           ? palette::primary
                : card.look == CardLook::urgent ? palette::error
                                                : palette::border;
  card.borderOpacity = card.look == CardLook::plain ? 1.0 : 0.4;
  card.patience = patience;
  card.patienceColors = {{0, palette::primary}, {0.5, palette::warning}, {1, palette::error}};
  card.tap = commandTap("serve " + std::to_string(index + 1));
  return card;
}

// The stage is always pushed, and its empty text is set only when no customer waits. `wanted`
// gathers every ordered recipe id so that the matching pantry chips can be flagged.
void addCounter(std::vector<PanelItem>& items, const GameState& state, std::int64_t now) {
  const std::vector<Customer>& customers = state.kitchen.counter.customers;
  CounterStage stage;
  if (customers.empty()) stage.emptyText = msg("ui_counter_empty");
  std::set<std::string> wanted;
  for (int i = 0; i < static_cast<int>(customers.size()); ++i) {
    stage.cards.push_back(customerCard(state, customers[i], i, now));
    wanted.insert(customers[i].recipeId);
  }
  items.push_back(std::move(stage));
  items.push_back(
      PanelNote{msg("ui_counter_status", {{"n", static_cast<std::int64_t>(customers.size())},
                                          {"cap", maxCustomers(farmerLevel(state))},
                                          {"rep", state.kitchenRep}})});
  items.push_back(panelSection(msg("ui_ready_dishes")));
  const std::vector<std::string_view> dishes = ownedPantryIds(state);
  // With an empty pantry, a note replaces the chips and nothing else follows.
  if (dishes.empty()) {
    items.push_back(PanelNote{msg("ui_pantry_empty")});
    return;
  }
  PantryChips chips;
  for (std::string_view id : dishes) {
    chips.chips.push_back({dishEmoji(id) + " ×" + std::to_string(state.inventory.pantry.get(id)),
                           wanted.contains(std::string(id))});
  }
  items.push_back(std::move(chips));
}

}  // namespace

// Any mode other than counter shows the cook sub-tab.
PanelView buildKitchenPanel(const GameState& state, KitchenMode mode, std::int64_t now) {
  const bool counter = mode == KitchenMode::counter;
  PanelView view{View::kitchen, counter ? "counter" : "cook", {}};
  view.items.push_back(panelSubtabBar(
      {{"cook", KitchenMode::cook}, {"counter", KitchenMode::counter}}, view.subtab));
  if (counter) {
    addCounter(view.items, state, now);
  } else {
    addCook(view.items, state, now);
  }
  return view;
}

}  // namespace velmora
