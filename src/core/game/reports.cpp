/*
 * Renders two read-only reports as styled log lines. inventoryReport opens with the balance and
 * level. Each append helper then adds its section header and rows only when it has something, and
 * returns whether it did, so the report can say the inventory is empty. statsReport gives summary
 * lines for weather, level, quest, field and kitchen, then one row per obstacle or plant plot in
 * field order.
 */
#include "game/reports.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/plants.h"
#include "config/recipes.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/checked.h"
#include "util/text.h"

namespace velmora {
namespace {

// Shown for a catalogue id that the game's tables do not hold (an edited save).
constexpr std::string_view kUnknownEmoji = "❓";

// ---- Inventory report ----

bool appendPlantRows(const GameState& state, LogLines& lines) {
  // Each owned stock id is looked up with findPlant and dereferenced, so it must be in the plant
  // table. Returns false, with no header, when nothing is owned.
  const auto ids = ownedStockIds(state);
  if (ids.empty()) return false;
  lines.push_back({msg("inv_plants"), LogStyle::dim});
  for (const std::string_view id : ids) {
    const PlantDef& plant = *findPlant(id);
    // The padRight widths keep the columns aligned across rows.
    lines.push_back({msg("inv_row_plant", {{"emoji", plant.emoji},
                                           {"id", padRight(std::string(id), 11)},
                                           {"count", stockCount(state, id)},
                                           {"buy", plant.buy},
                                           {"sell", plant.sell}}),
                     LogStyle::dim});
  }
  return true;
}

// Collects the bag's keys and sorts them, so rows come in id order. An id missing from the item
// table still gets a row, shown with kUnknownEmoji.
bool appendToolRows(const GameState& state, LogLines& lines) {
  std::vector<std::string> ids;
  for (const auto& entry : state.inventory.items) ids.push_back(entry.first);
  if (ids.empty()) return false;
  std::sort(ids.begin(), ids.end());
  lines.push_back({msg("inv_tools"), LogStyle::dim});
  for (const std::string& id : ids) {
    const ItemDef* item = findItem(id);
    lines.push_back({msg("inv_row_tool", {{"emoji", item ? item->emoji : kUnknownEmoji},
                                          {"name", padRight(itemName(id), 12)},
                                          {"count", bagCount(state.inventory.items, id)}}),
                     LogStyle::dim});
  }
  return true;
}

// The header is written lazily, just before the first upgrade with a tier above zero, so nothing
// is written when none is owned. Returns nothing because upgrades do not count against the empty
// message.
void appendUpgradeRows(const GameState& state, LogLines& lines) {
  bool header = false;
  for (const std::string_view id : upgradeIds()) {
    const int tier = upgradeTier(state, id);
    if (tier <= 0) continue;
    if (!header) lines.push_back({msg("inv_upgrades"), LogStyle::dim});
    header = true;
    lines.push_back({msg("inv_row_upgrade", {{"emoji", findUpgrade(id)->emoji},
                                             {"name", padRight(upgradeName(id), 12)},
                                             {"tier", tier},
                                             {"reli", upgradeStatusLabel(id, tier)}}),
                     LogStyle::dim});
  }
}

// Works like the plant rows, but for pantry dishes with their pay from recipePay. Each recipe id
// must exist in the table.
bool appendDishRows(const GameState& state, LogLines& lines) {
  const auto ids = ownedPantryIds(state);
  if (ids.empty()) return false;
  lines.push_back({msg("inv_dishes"), LogStyle::dim});
  for (const std::string_view id : ids) {
    const RecipeDef& recipe = *findRecipe(id);
    lines.push_back({msg("inv_row_dish", {{"emoji", recipe.emoji},
                                          {"name", padRight(recipeName(id), 14)},
                                          {"count", pantryCount(state, id)},
                                          {"pay", recipePay(recipe)}}),
                     LogStyle::dim});
  }
  return true;
}

}  // namespace

// Sections come in a fixed order: plants, tools, upgrades, dishes, then the selected seed, or the
// inv_none text when nothing is selected.
LogLines inventoryReport(const GameState& state, const std::optional<std::string>& selected) {
  LogLines lines = {
      {msg("header_inventory"), LogStyle::system},
      {msg("inv_balance", {{"credits", state.credits}, {"level", farmerLevel(state)}}),
       LogStyle::success},
  };
  const bool plants = appendPlantRows(state, lines);
  const bool tools = appendToolRows(state, lines);
  appendUpgradeRows(state, lines);
  const bool dishes = appendDishRows(state, lines);
  // Owned upgrades alone still count as an empty inventory.
  if (!plants && !tools && !dishes) lines.push_back({msg("inv_empty"), LogStyle::dim});
  lines.push_back(
      {msg("inv_selected", {{"id", selected ? *selected : msg("inv_none")}}), LogStyle::dim});
  return lines;
}

namespace {

// ---- Stats report ----

GameLogLine questLine(const GameState& state, const std::optional<QuestState>& quest,
                      std::int64_t now) {
  // Without a quest, shows the pause left, clamped at zero: ready at 400000 with now at 250000
  // shows 150000 ms, formatted. Otherwise shows the progress, the label and both rewards.
  if (!quest) {
    const auto left = std::max<std::int64_t>(timeDiff(state.questReadyAt, now), 0);
    return {msg("stats_quest_wait", {{"dur", formatDur(static_cast<double>(left))}}),
            LogStyle::dim};
  }
  return {msg("stats_quest", {{"progress", quest->progress},
                              {"need", quest->need},
                              {"label", quest->label},
                              {"reward", quest->reward},
                              {"xp", quest->xpReward}}),
          LogStyle::dim};
}

// Counts plant plots and empty plots; obstacles fall in neither. Adds the lifetime harvested total
// and, as kinds, how many stock ids the player owns.
GameLogLine fieldLine(const GameState& state) {
  const auto countType = [&state](SlotType type) {
    return static_cast<std::int64_t>(
        std::count_if(state.slots.begin(), state.slots.end(),
                      [type](const PlotSlot& p) { return p.type == type; }));
  };
  return {msg("stats_field", {{"growing", countType(SlotType::plant)},
                              {"empty", countType(SlotType::empty)},
                              {"harvested", state.harvested},
                              {"kinds", static_cast<std::int64_t>(ownedStockIds(state).size())}}),
          LogStyle::dim};
}

// A missing or unknown obstacleId is shown as the "stone" row. The hive gets its own message
// without a clearing cost, while other obstacles show def->cost. `n` is the 1-based plot number.
GameLogLine obstacleRow(const PlotSlot& plot, std::int64_t n) {
  const ObstacleDef* def = findObstacle(plot.obstacleId.value_or(""));
  if (def == nullptr) def = findObstacle("stone");
  const std::string name = obstacleName(def->id);
  if (def->id == "beehive") {
    return {msg("hive_stats_row", {{"n", n}, {"emoji", def->emoji}, {"name", name}}),
            LogStyle::warning};
  }
  return {msg("stats_obstacle_row",
              {{"n", n}, {"emoji", def->emoji}, {"name", name}, {"cost", def->cost}}),
          LogStyle::warning};
}

GameLogLine plantRow(const GameState& state, int index, std::int64_t now) {
  const PlotSlot& plot = state.slots[index];
  const bool ready = slotProgress(state, index, now) >= 1;
  const bool shooRunning = plot.shooUntil && now < *plot.shooUntil;
  // The pest icon shows while no shoo was set or the shoo is still running. Once shooUntil has
  // passed, the icon is hidden.
  const bool pestShown = plot.pest && (!plot.shooUntil || shooRunning);
  // When not ready, the time left is the effective grow time minus the time since planting: a
  // 60000 ms grow planted 20000 ms ago shows 40000 ms. A missing plantedAt counts as just planted.
  std::string status =
      ready ? msg("stats_ready")
            : formatDur(effectiveGrowMs(state, index) -
                        static_cast<double>(timeDiff(now, plot.plantedAt.value_or(now))));
  // Tags start with a space so they sit apart from the status. The soil and mood emoji always end
  // the list.
  std::string tags = " ";
  if (pestShown) tags += "🐛";
  if (plot.pest && shooRunning) tags += "✋";
  if (plot.fert) tags += "🧴";
  if (hasCompanion(state, index)) tags += "🤝";
  if (hasHiveNeighbor(state, index)) tags += "🐝";
  tags += getSoil(plot).emoji;
  tags += getMood(plot).emoji;
  const std::string plantId = plot.plantId.value_or("");
  const PlantDef* plant = findPlant(plantId);
  // Ready outranks pests, which outrank the plain dim style.
  const LogStyle style = ready ? LogStyle::success : pestShown ? LogStyle::warning : LogStyle::dim;
  return {msg("stats_plant_row", {{"n", index + 1},
                                  {"emoji", plant ? plant->emoji : kUnknownEmoji},
                                  {"name", plantName(plantId)},
                                  {"status", std::move(status)},
                                  {"tags", std::move(tags)}}),
          style};
}

}  // namespace

LogLines statsReport(const GameState& state, std::int64_t now) {
  const WeatherDef& weather = currentWeather(state);
  const std::optional<QuestState>& quest = state.quest;
  const XpProgress p = xpProgress(state);
  // At max level the XP part is a fixed text instead of into/need.
  const std::string xpText =
      p.max ? msg("stats_xp_max") : msg("stats_xp", {{"into", p.into}, {"need", p.need}});
  LogLines lines = {
      {msg("stats_line", {{"emoji", weather.emoji},
                          {"name", weatherName(weather.id)},
                          {"level", p.level},
                          {"xp", xpText},
                          {"credits", state.credits},
                          {"rep", state.kitchenRep}}),
       LogStyle::system},
      questLine(state, quest, now),
      fieldLine(state),
      {msg("stats_kitchen", {{"served", state.stats.served},
                             {"left", state.stats.leftHungry},
                             {"cooked", state.stats.cooked},
                             {"burned", state.stats.burned},
                             {"rep", state.kitchenRep}}),
       LogStyle::dim},
  };
  // Empty plots get no row, but numbers stay 1-based field positions, so gaps show where the empty
  // plots lie.
  for (std::size_t i = 0; i < state.slots.size(); ++i) {
    const PlotSlot& plot = state.slots[i];
    if (plot.type == SlotType::obstacle) {
      lines.push_back(obstacleRow(plot, static_cast<std::int64_t>(i) + 1));
    } else if (plot.type == SlotType::plant) {
      lines.push_back(plantRow(state, static_cast<int>(i), now));
    }
  }
  return lines;
}

}  // namespace velmora
