// Trade and report commands: the shop and tools tabs, buying, selling, and the inventory and
// stats reports.
#include <algorithm>
#include <string>

#include "commands/commands.h"
#include "config/plants.h"
#include "config/recipes.h"
#include "config/shops.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "game/quests.h"
#include "game/soil.h"
#include "game/trade.h"
#include "game/upgrades.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"
#include "util/text.h"

namespace velmora {
namespace {

using Args = CommandRouter::Args;

// Shown for a catalogue id that the game's tables do not hold (an edited save).
constexpr std::string_view kUnknownEmoji = "❓";

std::optional<std::string_view> argAt(const Args& args, std::size_t i) {
  if (i < args.size()) return args[i];
  return std::nullopt;
}

// The length of `text` in UTF-16 code units, the unit in which report columns are counted.
std::size_t textUnits(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;  // the first byte of a code point
    if ((byte & 0xF8) == 0xF0) ++units;  // a code point beyond the BMP takes two units
  }
  return units;
}

// `text` extended with spaces on the right to `width` units; a longer text is kept whole.
std::string padRight(std::string text, std::size_t width) {
  const std::size_t units = textUnits(text);
  if (units < width) text.append(width - units, ' ');
  return text;
}

void buyUpgrade(CommandRouter& r, std::optional<std::string_view> word) {
  const std::string id = resolveBuyId(word);
  if (id.empty() || findUpgrade(id) == nullptr) {
    r._log(msg("item_unknown", {{"id", id.empty() ? std::string("?") : id}}), LogStyle::error);
    return;
  }
  const UpgradeBuyResult result = purchaseUpgrade(r.ctx.state, id, r.ctx.clock(), r.ctx.random());
  if (!result.ok) {
    r._log(result.error, LogStyle::error);
    return;
  }
  r.ctx.ui.view = View::tools;
  r.ctx.ui.toolsMode = ToolsMode::upgrades;
  r._refresh();
  r._log(result.message, LogStyle::success);
}

// Buys one unit of what `word` names; `preferView` ("shop", "tools" or "") is the tab to show.
void buyItem(CommandRouter& r, std::optional<std::string_view> word, std::string_view preferView) {
  const std::string id = resolveBuyId(word);
  if (findUpgrade(id) != nullptr) {
    if (const auto item = itemUnlockedByUpgrade(r.ctx.state, id)) {
      buyItem(r, *item, preferView);
    } else {
      buyUpgrade(r, id);
    }
    return;
  }
  const ActionResult result = buyShopItem(r.ctx.state, id);
  if (!result.ok) {
    r._log(*result.error, LogStyle::error);
    return;
  }
  if (findPlant(id) != nullptr) {
    r.ctx.ui.selectedSeed = id;
    if (preferView == "shop") r.ctx.ui.view = View::shop;
  } else if (preferView == "tools") {
    r.ctx.ui.view = View::tools;
    r.ctx.ui.toolsMode = ToolsMode::buy;
  }
  r._refresh();
  r._log(*result.message, LogStyle::success);
}

// ---- Inventory report ----

bool appendPlantRows(const GameState& state, LogLines& lines) {
  const auto ids = ownedStockIds(state);
  if (ids.empty()) return false;
  lines.push_back({msg("inv_plants"), LogStyle::dim});
  for (const std::string_view id : ids) {
    const PlantDef& plant = *findPlant(id);
    lines.push_back({msg("inv_row_plant", {{"emoji", plant.emoji},
                                           {"id", padRight(std::string(id), 11)},
                                           {"count", stockCount(state, id)},
                                           {"buy", plant.buy},
                                           {"sell", plant.sell}}),
                     LogStyle::dim});
  }
  return true;
}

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

LogLines inventoryReport(const GameState& state, const std::optional<std::string>& selected) {
  LogLines lines = {
      {msg("header_inventory"), LogStyle::system},
      {msg("inv_balance", {{"credits", state.credits}, {"level", farmerLevel(state)}}), LogStyle::success},
  };
  const bool plants = appendPlantRows(state, lines);
  const bool tools = appendToolRows(state, lines);
  appendUpgradeRows(state, lines);
  const bool dishes = appendDishRows(state, lines);
  // Owned upgrades alone still count as an empty inventory.
  if (!plants && !tools && !dishes) lines.push_back({msg("inv_empty"), LogStyle::dim});
  lines.push_back({msg("inv_selected", {{"id", selected ? *selected : msg("inv_none")}}), LogStyle::dim});
  return lines;
}

// ---- Stats report ----

GameLogLine questLine(const GameState& state, const std::optional<QuestState>& quest,
                      std::int64_t now) {
  if (!quest) {
    const auto left = std::max<std::int64_t>(state.questReadyAt - now, 0);
    return {msg("stats_quest_wait", {{"dur", formatDur(static_cast<double>(left))}}), LogStyle::dim};
  }
  return {msg("stats_quest", {{"progress", quest->progress},
                              {"need", quest->need},
                              {"label", quest->label},
                              {"reward", quest->reward},
                              {"xp", quest->xpReward}}),
          LogStyle::dim};
}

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

GameLogLine obstacleRow(const PlotSlot& plot, std::int64_t n) {
  const ObstacleDef* def = findObstacle(plot.obstacleId.value_or(""));
  if (def == nullptr) def = findObstacle("stone");
  const std::string name = obstacleName(def->id);
  if (def->id == "beehive") {
    return {msg("hive_stats_row", {{"n", n}, {"emoji", def->emoji}, {"name", name}}), LogStyle::warning};
  }
  return {msg("stats_obstacle_row",
              {{"n", n}, {"emoji", def->emoji}, {"name", name}, {"cost", def->cost}}),
          LogStyle::warning};
}

GameLogLine plantRow(const GameState& state, int index, std::int64_t now) {
  const PlotSlot& plot = state.slots[index];
  const bool ready = slotProgress(state, index, now) >= 1;
  const bool shooRunning = plot.shooUntil && now < *plot.shooUntil;
  const bool pestShown = plot.pest && (!plot.shooUntil || shooRunning);
  std::string status = ready ? msg("stats_ready")
                             : formatDur(effectiveGrowMs(state, index) -
                                         static_cast<double>(now - plot.plantedAt.value_or(now)));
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
  const LogStyle style = ready ? LogStyle::success : pestShown ? LogStyle::warning : LogStyle::dim;
  return {msg("stats_plant_row", {{"n", index + 1},
                                  {"emoji", plant ? plant->emoji : kUnknownEmoji},
                                  {"name", plantName(plantId)},
                                  {"status", std::move(status)},
                                  {"tags", std::move(tags)}}),
          style};
}

LogLines statsReport(GameState& state, std::int64_t now, Random& random) {
  const WeatherDef& weather = weatherInfo(state, now);
  const std::optional<QuestState> quest = ensureQuest(state, now, random);
  const XpProgress p = xpProgress(state);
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

}  // namespace

void CommandRouter::_cmdShop(const Args& args) {
  const std::string_view first = argAt(args, 0).value_or("");
  if (first == "buy" || first == "b") {
    const std::string id = resolveBuyId(argAt(args, 1));
    if (findItem(id) != nullptr || findUpgrade(id) != nullptr) {
      _log(msg("tools_in_tools_tab", {{"id", id}}), LogStyle::warning);
      buyItem(*this, id, "tools");
    } else {
      buyItem(*this, id, "shop");
    }
    return;
  }
  ctx.ui.view = View::shop;
  if (first == "sell" || first == "s") {
    ctx.ui.shopMode = ShopMode::sell;
    _log(msg("header_plant_sell"), LogStyle::system);
    return;
  }
  ctx.ui.shopMode = ShopMode::buy;
  _log(msg("header_plant_shop"), LogStyle::system);
  _log(msg("balance", {{"credits", ctx.state.credits}}), LogStyle::success);
}

void CommandRouter::_cmdTools(const Args& args) {
  const std::string_view first = argAt(args, 0).value_or("");
  if (first == "buy" || first == "b") {
    const std::string id = resolveBuyId(argAt(args, 1));
    if (findPlant(id) != nullptr) {
      _log(msg("plants_in_shop", {{"id", id}}), LogStyle::warning);
      buyItem(*this, id, "shop");
    } else {
      buyItem(*this, id, "tools");
    }
    return;
  }
  const bool upgrades = first == "upgrade" || first == "upgrades" || first == "up" || first == "u";
  if (upgrades && args.size() >= 2) {
    buyUpgrade(*this, args[1]);
    return;
  }
  ctx.ui.view = View::tools;
  if (upgrades) {
    ctx.ui.toolsMode = ToolsMode::upgrades;
    _log(msg("header_upgrades"), LogStyle::system);
    _log(msg("balance", {{"credits", ctx.state.credits}}), LogStyle::success);
  } else if (first == "sell" || first == "s") {
    ctx.ui.toolsMode = ToolsMode::sell;
    _log(msg("header_tool_scrap"), LogStyle::warning);
  } else {
    ctx.ui.toolsMode = ToolsMode::buy;
    _log(msg("header_tools"), LogStyle::system);
    _log(msg("balance", {{"credits", ctx.state.credits}}), LogStyle::success);
  }
}

void CommandRouter::_cmdBuy(const Args& args) { buyItem(*this, argAt(args, 0), ""); }

void CommandRouter::_cmdSell(const Args& args) {
  const std::string word = toLowerUtf8(argAt(args, 0).value_or(""));
  const std::int64_t now = ctx.clock();
  if (word == "all" || word == "*") {
    const SellAllResult result = sellAllCrops(ctx.state, now, ctx.random());
    _logLines(result.lines);
    if (result.sold > 0) _refresh();
    return;
  }
  const std::string id = resolveBuyId(word);
  if (id.empty()) {
    _log(msg("sell_usage"), LogStyle::error);
    return;
  }
  // A second word that is not a number sells one unit.
  SellQty qty;
  if (args.size() >= 2) {
    if (args[1] == "all") {
      qty = std::string("all");
    } else if (const auto n = parseIntText(args[1])) {
      qty = *n;
    }
  }
  if (findRecipe(id) != nullptr) {
    _log(msg("dish_sell_counter"), LogStyle::warning);
    ctx.ui.view = View::kitchen;
    ctx.ui.kitchenMode = KitchenMode::counter;
    return;
  }
  if (findItem(id) != nullptr) {
    const ActionResult result = sellTools(ctx.state, id, qty);
    if (!result.ok) {
      _log(*result.error, LogStyle::error);
      return;
    }
    _log(*result.message, LogStyle::warning);
    _refresh();
    return;
  }
  ActionResult result = sellCrops(ctx.state, id, qty);
  if (!result.ok) {
    _log(*result.error, LogStyle::error);
    return;
  }
  _log(*result.message, LogStyle::success);
  _logLines(advanceQuest(ctx.state, sellEvent(id, result.data["sold"]), now, ctx.random()));
  _refresh();
}

void CommandRouter::_cmdInv(const Args&) {
  ctx.ui.view = View::inv;
  _logLines(inventoryReport(ctx.state, ctx.ui.selectedSeed));
}

void CommandRouter::_cmdStats(const Args&) {
  const std::int64_t now = ctx.clock();
  _logLines(statsReport(ctx.state, now, ctx.random()));
}

}  // namespace velmora
