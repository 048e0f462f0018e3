/*
 * Builds the inventory tab as a PanelView: a balance row and a quest row always come first, then
 * up to four sections for plants in stock, tools held, upgrades owned and dishes in the pantry.
 * Each helper appends to the one shared item list, so the display order is the order of the calls
 * in buildInventoryPanel. A section is added only when it has at least one row. Each row's tap
 * leads to the place where that thing is used, and some rows have a Shift+click to sell or scrap
 * instead.
 */
#include "views/inventory_view.h"

#include <algorithm>

#include "config/plants.h"
#include "config/recipes.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

// Count suffix shared by stock, tool and pantry rows, e.g. 3 becomes "×3".
std::string times(std::int64_t n) { return "×" + std::to_string(n); }

// An active quest shows its label, its progress over its need (e.g. "2/5") and its reward. Without
// one, the row shows the wait until the next quest, clamped at zero so a negative difference never
// reaches formatDur.
PanelRow questRow(const GameState& state, std::int64_t now) {
  PanelRow row{.icon = "📜", .valueColor = palette::secondary};
  if (state.quest) {
    const QuestState& q = *state.quest;
    row.title = q.label;
    row.meta = std::to_string(q.progress) + "/" + std::to_string(q.need);
    row.value = "+" + std::to_string(q.reward) + "$";
  } else {
    row.title = msg("ui_inv_quest_wait");
    row.meta = formatDur(
        static_cast<double>(std::max<std::int64_t>(0, timeDiff(state.questReadyAt, now))));
  }
  return row;
}

void addPlants(std::vector<PanelItem>& items, const GameState& state) {
  // The order of the rows is the order ownedStockIds returns, and the whole section is skipped
  // when nothing is in stock.
  const std::vector<std::string_view> ids = ownedStockIds(state);
  if (ids.empty()) return;
  items.push_back(panelSection(msg("ui_inv_plants")));
  for (std::string_view id : ids) {
    // Dereferenced without a check, so every owned stock id must name a known plant.
    const PlantDef& plant = *findPlant(id);
    const std::string name = plantName(id);
    // A plain click logs a ready-to-plant line, selects the seed and opens the garden. A
    // Shift+click opens the shop on its sell sub-tab instead.
    items.push_back(PanelRow{
        .icon = std::string(plant.emoji),
        .title = name,
        .meta = msg("ui_meta_stock"),
        .value = times(stockCount(state, id)),
        .valueColor = palette::bright,
        .tap =
            stepsTap({LogStep{msg("ui_ready_to_plant", {{"emoji", plant.emoji}, {"name", name}})},
                      SelectSeedStep{std::string(id)}, View::garden},
                     {ShopMode::sell, View::shop}, msg("ui_shift_sell_desk")),
        .tip = msg("plant_blurb", {{"buy", plant.buy}, {"sell", plant.sell}}) + "\n" +
               msg("ui_inv_plant_tip"),
    });
  }
}

// Keeps only the tools with a count above zero and sorts their ids, so the rows come in id order
// whatever order itemIds uses.
void addTools(std::vector<PanelItem>& items, const GameState& state) {
  std::vector<std::string_view> ids;
  for (std::string_view id : itemIds()) {
    if (itemCount(state, id) > 0) ids.push_back(id);
  }
  if (ids.empty()) return;
  std::sort(ids.begin(), ids.end());
  items.push_back(panelSection(msg("ui_inv_tools")));
  // Shared by two taps: it is the plain click of ordinary tools and the Shift+click of the
  // beehive.
  const std::vector<TapStep> sellDesk = {ToolsMode::sell, View::tools};
  for (std::string_view id : ids) {
    const ItemDef& item = *findItem(id);
    // The beehive is the one tool that is placed like a seed: its plain click selects it and opens
    // the garden. Every other tool only opens the tools sell desk.
    const bool hive = id == "beehive";
    const std::string name = itemName(id);
    items.push_back(PanelRow{
        .icon = std::string(item.emoji),
        .title = name,
        .meta = times(itemCount(state, id)),
        .value = msg("ui_inv_scrap_price", {{"price", item.sell}}),
        .valueColor = palette::warning,
        .tap = hive ? stepsTap({LogStep{msg("ui_ready_to_place_hive",
                                            {{"emoji", item.emoji}, {"name", name}})},
                                SelectSeedStep{std::string(id)}, View::garden},
                               sellDesk, msg("ui_shift_scrap"))
                    : stepsTap(sellDesk),
        .tip = itemBlurb(id) + "\n" + msg(hive ? "ui_inv_hive_tip" : "ui_inv_tool_tip"),
    });
  }
}

// The section header is pushed when the first owned upgrade is found, so no header appears when
// every tier is zero or below. Rows follow the order of upgradeIds.
void addUpgrades(std::vector<PanelItem>& items, const GameState& state) {
  bool any = false;
  for (std::string_view id : upgradeIds()) {
    const int tier = upgradeTier(state, id);
    if (tier <= 0) continue;
    if (!any) items.push_back(panelSection(msg("ui_inv_upgrades")));
    any = true;
    const std::string status = upgradeStatusLabel(id, tier);
    items.push_back(PanelRow{
        .icon = std::string(findUpgrade(id)->emoji),
        .title = upgradeName(id),
        .meta = msg("ui_upgrade_tier_meta", {{"tier", tier}}),
        .value = status,
        .valueColor = palette::primary,
        .tap = stepsTap({ToolsMode::upgrades, View::tools}),
        .tip = msg("ui_upgrade_owned_tip",
                   {{"blurb", upgradeBlurb(id)}, {"tier", tier}, {"status", status}}),
    });
  }
}

// The pantry count comes straight from the inventory. The value is marked "~" because it is
// recipePay's estimate, not a fixed price.
void addDishes(std::vector<PanelItem>& items, const GameState& state) {
  const std::vector<std::string_view> ids = ownedPantryIds(state);
  if (ids.empty()) return;
  items.push_back(panelSection(msg("ui_inv_dishes")));
  for (std::string_view id : ids) {
    const RecipeDef& recipe = *findRecipe(id);
    items.push_back(PanelRow{
        .icon = std::string(recipe.emoji),
        .title = recipeName(id),
        .meta = times(state.inventory.pantry.get(id)),
        .value = "+~" + std::to_string(recipePay(recipe)) + "$",
        .valueColor = palette::primary,
        .tap = stepsTap({KitchenMode::counter, View::kitchen}),
        .tip = msg("ui_inv_dish_tip"),
    });
  }
}

}  // namespace

// The balance row also names the farmer's level, and the quest row always follows it.
PanelView buildInventoryPanel(const GameState& state, std::int64_t now) {
  PanelView view{View::inv, {}};
  std::vector<PanelItem>& items = view.items;
  items.push_back(PanelRow{.icon = "💰",
                           .title = msg("ui_inv_balance", {{"level", farmerLevel(state)}}),
                           .value = std::to_string(state.credits) + "$",
                           .valueColor = palette::warning});
  items.push_back(questRow(state, now));
  // Records the item count after the two fixed rows (2). If the four helpers add nothing, the
  // count is still 2, and the empty-inventory note is appended.
  const std::size_t fixedRows = items.size();
  addPlants(items, state);
  addTools(items, state);
  addUpgrades(items, state);
  addDishes(items, state);
  if (items.size() == fixedRows) items.push_back(PanelNote{msg("ui_inv_empty")});
  return view;
}

}  // namespace velmora
