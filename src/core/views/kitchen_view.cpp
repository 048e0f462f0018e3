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

constexpr std::uint32_t kGreen = 0xFF7EE787;
constexpr std::uint32_t kYellow = 0xFFF2CC60;
constexpr std::uint32_t kRed = 0xFFFF7B72;
constexpr std::uint32_t kFaint = 0xFF484F58;
constexpr std::uint32_t kDim = 0xFF6E7681;

std::string dishEmoji(std::string_view recipeId) {
  const RecipeDef* recipe = findRecipe(recipeId);
  return recipe ? std::string(recipe->emoji) : "?";
}

std::string dishName(std::string_view recipeId) {
  return findRecipe(recipeId) ? recipeName(recipeId) : std::string(recipeId);
}

BurnerRow burnerRow(int index, const std::optional<BurnerJob>& job, std::int64_t now) {
  BurnerRow row{.number = index + 1};
  if (!job) {
    row.status = msg("ui_burner_idle");
    row.accent = kDim;
    row.fill = 0x660A0C0F;  // 0xFF0A0C0F at 0.4
    row.border = 0x1F8B949E;
    return row;
  }
  const bool done = now >= job->readyAt;
  if (isBurnerBurned(*job, now)) {
    row.state = BurnerState::burned;
    row.accent = kRed;
    row.fill = 0xBF1C0E0E;
    row.status = msg("ui_burner_burned");
  } else if (isBurnerSuccess(*job, now)) {
    row.state = BurnerState::ready;
    row.accent = kGreen;
    row.fill = 0xBF0E1C12;
    row.status = msg("ui_burner_ready");
  } else {
    row.state = BurnerState::cooking;
    row.accent = kYellow;
    row.fill = 0xA6120E08;
    row.status = formatDur(static_cast<double>(timeDiff(job->readyAt, now)));
  }
  row.dish = dishEmoji(job->recipeId) + " " + dishName(job->recipeId);
  row.bar = std::clamp(burnerProgress(*job, now), 0.0, 1.0);
  row.border = row.accent;
  row.borderOpacity = done ? 0.5 : 0.22;
  if (row.state != BurnerState::cooking)
    row.tap = commandTap("claim " + std::to_string(row.number));
  return row;
}

PanelRow recipeRow(const GameState& state, const RecipeDef& recipe) {
  const bool locked = !recipeUnlocked(state, recipe.id);
  const std::string name = recipeName(recipe.id);
  PanelRow row{.icon = std::string(recipe.emoji), .title = name, .locked = locked};
  if (locked) {
    row.meta = msg("ui_locked_lv", {{"level", recipe.level}});
    row.value = "—";
    row.valueColor = kFaint;
    row.tip = msg("ui_recipe_unlock_tip",
                  {{"emoji", recipe.emoji}, {"name", name}, {"level", recipe.level}});
    row.tap = stepsTap(
        {LogStep{msg("ui_recipe_locked_log", {{"emoji", recipe.emoji}, {"level", recipe.level}}),
                 LogStyle::warning}});
    return row;
  }
  row.meta = formatNeedsHave(state, recipe.needs);
  row.value = "+~" + std::to_string(recipePay(recipe)) + "$";
  row.valueColor = kGreen;
  row.muted = !missingNeeds(state, recipe.id).empty();
  row.tip = recipeFlavorBlurb(recipe.id) + "\n" + recipeBlurb(recipe) + "\n" + msg("ui_cook_tip");
  row.tap = commandTap("cook " + std::string(recipe.id));
  return row;
}

void addCook(std::vector<PanelItem>& items, const GameState& state, std::int64_t now) {
  const auto& burners = state.kitchen.burners;
  items.push_back(
      panelSection(msg("ui_kitchen_burners", {{"n", static_cast<std::int64_t>(burners.size())}}) +
                   " · " + msg("cookskill_effect", {{"pct", cookSuccessPercent(state)}})));
  for (int i = 0; i < static_cast<int>(burners.size()); ++i) {
    PanelItem item{PanelItemKind::burner};
    item.burner = burnerRow(i, burners[i], now);
    items.push_back(std::move(item));
  }
  items.push_back(panelEmpty(msg("ui_kitchen_burners_hint")));
  items.push_back(panelSection(msg("ui_kitchen_recipes")));
  for (const RecipeDef& recipe : recipes()) items.push_back(panelRow(recipeRow(state, recipe)));
}

CustomerCard customerCard(const GameState& state, const Customer& c, int index, std::int64_t now) {
  const std::int64_t have = state.inventory.pantry.get(c.recipeId);
  const std::string left = formatDur(static_cast<double>(timeDiff(c.leavesAt, now)));
  const double patience = std::clamp(customerPatienceFrac(c, now), 0.0, 1.0);
  const bool ready = have >= c.qty;
  CustomerCard card{.number = index + 1, .face = c.face, .name = c.name};
  card.dishEmoji = dishEmoji(c.recipeId);
  card.order = dishName(c.recipeId) + (c.qty >= 2 ? " ×" + std::to_string(c.qty) : "");
  card.pay = "+" + std::to_string(c.pay) + "$";
  card.status = ready ? msg("ui_customer_ready", {{"left", left}})
                      : msg("ui_customer_wait", {{"have", have}, {"qty", c.qty}, {"left", left}});
  card.look = ready ? CardLook::ready : patience < 0.28 ? CardLook::urgent : CardLook::plain;
  card.border = ready ? kGreen : card.look == CardLook::urgent ? kRed : 0x408B949E;
  card.borderOpacity = card.look == CardLook::plain ? 1.0 : 0.4;
  card.patience = patience;
  card.tap = commandTap("serve " + std::to_string(index + 1));
  return card;
}

void addCounter(std::vector<PanelItem>& items, const GameState& state, std::int64_t now) {
  const std::vector<Customer>& customers = state.kitchen.counter.customers;
  PanelItem stage{PanelItemKind::stage};
  if (customers.empty()) stage.stage.emptyText = msg("ui_counter_empty");
  std::set<std::string> wanted;
  for (int i = 0; i < static_cast<int>(customers.size()); ++i) {
    stage.stage.cards.push_back(customerCard(state, customers[i], i, now));
    wanted.insert(customers[i].recipeId);
  }
  items.push_back(std::move(stage));
  items.push_back(
      panelEmpty(msg("ui_counter_status", {{"n", static_cast<std::int64_t>(customers.size())},
                                           {"cap", maxCustomers(farmerLevel(state))},
                                           {"rep", state.kitchenRep}})));
  items.push_back(panelSection(msg("ui_ready_dishes")));
  const std::vector<std::string_view> dishes = ownedPantryIds(state);
  if (dishes.empty()) {
    items.push_back(panelEmpty(msg("ui_pantry_empty")));
    return;
  }
  PanelItem chips{PanelItemKind::chips};
  for (std::string_view id : dishes) {
    chips.chips.push_back({dishEmoji(id) + " ×" + std::to_string(state.inventory.pantry.get(id)),
                           wanted.contains(std::string(id))});
  }
  items.push_back(std::move(chips));
}

}  // namespace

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
