/*
 * Builds the shop panel, which buys seeds and sells crops, and the tools panel, which buys tools,
 * sells tools and buys upgrades. Each panel starts with a sub-tab bar whose active tab follows the
 * mode. A row takes one of three shapes. An available row shows a price and a command tap. A row
 * locked by level or by upgrade shows "—" and logs a warning when clicked. A sell row sells one on
 * a plain click and all on a Shift+click. Buy lists follow catalog order and include locked
 * entries.
 */
#include "views/shop_view.h"

#include "config/plants.h"
#include "config/shops.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"

namespace velmora {
namespace {

std::string dollars(std::int64_t n) { return std::to_string(n) + "$"; }
// Held count in parentheses, e.g. 3 becomes "(×3)".
std::string held(std::int64_t n) { return "(×" + std::to_string(n) + ")"; }

// Writes a warning-styled log line and runs no command.
Tap warningTap(std::string text) { return stepsTap({LogStep{std::move(text), LogStyle::warning}}); }

// A plain click sells one; a Shift+click sells all.
Tap sellTap(std::string_view id) {
  // For an id x, a plain click runs "sell x 1" and a Shift+click runs "sell x all".
  const std::string base = "sell " + std::string(id);
  return stepsTap({CommandStep{base + " 1"}}, {CommandStep{base + " all"}},
                  msg("ui_shift_sell_all"));
}

// A row locked by the farmer's level: "🔒 lvN", "—", the unlock tip and the warning on click.
void lockByLevel(PanelRow& row, const GameState& state, std::string_view emoji, int level) {
  // Overwrites the meta, value, colour, tip and tap. The tip reads row.title, so the title must
  // already be set.
  row.locked = true;
  row.meta = msg("ui_locked_lv", {{"level", level}});
  row.value = "—";
  row.valueColor = palette::faint;
  row.tip =
      msg("ui_unlock_tip",
          {{"emoji", emoji}, {"name", row.title}, {"level", level}, {"lv", farmerLevel(state)}});
  row.tap = warningTap(msg("ui_locked_log", {{"emoji", emoji}, {"level", level}}));
}

void addSeedsToBuy(std::vector<PanelItem>& items, const GameState& state) {
  for (const ShopEntry& entry : plantShop()) {
    PanelRow row{.icon = std::string(entry.emoji), .title = plantName(entry.id)};
    // The lock check comes before findPlant, so a locked entry shows only what the shop entry
    // provides.
    if (!plantUnlocked(state, entry.id)) {
      lockByLevel(row, state, entry.emoji, entry.level);
    } else {
      const PlantDef& plant = *findPlant(entry.id);
      row.meta = held(stockCount(state, entry.id));
      row.value = dollars(entry.buy);
      row.valueColor = palette::warning;
      row.tip = msg("plant_blurb", {{"buy", plant.buy}, {"sell", plant.sell}});
      row.tap = commandTap("shop buy " + std::string(entry.id));
    }
    items.push_back(std::move(row));
  }
}

void addCropsToSell(std::vector<PanelItem>& items, const GameState& state) {
  // With nothing in stock, a single note replaces the rows.
  const std::vector<std::string_view> ids = ownedStockIds(state);
  if (ids.empty()) {
    items.push_back(PanelNote{msg("ui_shop_sell_empty")});
    return;
  }
  for (std::string_view id : ids) {
    const PlantDef& plant = *findPlant(id);
    items.push_back(PanelRow{.icon = std::string(plant.emoji),
                             .title = plantName(id),
                             .meta = "×" + std::to_string(stockCount(state, id)),
                             .value = dollars(plant.sell),
                             .valueColor = palette::primary,
                             .tap = sellTap(id),
                             .tip = msg("ui_shop_sell_tip")});
  }
}

void addToolsToBuy(std::vector<PanelItem>& items, const GameState& state) {
  for (const ShopEntry& entry : toolShop()) {
    const ItemDef& item = *findItem(entry.id);
    PanelRow row{.icon = std::string(entry.emoji), .title = itemName(entry.id)};
    const bool locked = !itemUnlocked(state, entry.id);
    // An upgrade lock is shown only while the required upgrade is below tier 1 and takes
    // precedence over the level lock. A tool still locked after its upgrade is owned falls through
    // to the level lock.
    const bool needsUpgrade =
        locked && item.requiresUpgrade && upgradeTier(state, *item.requiresUpgrade) < 1;
    if (needsUpgrade) {
      const std::string upgrade = upgradeName(*item.requiresUpgrade);
      row.locked = true;
      row.meta = msg("ui_locked_upgrade", {{"name", upgrade}});
      row.value = "—";
      row.valueColor = palette::faint;
      row.tip = msg("ui_unlock_upgrade_tip",
                    {{"emoji", entry.emoji}, {"name", row.title}, {"upgrade", upgrade}});
      row.tap =
          warningTap(msg("ui_locked_upgrade_log", {{"emoji", entry.emoji}, {"upgrade", upgrade}}));
    } else if (locked) {
      lockByLevel(row, state, entry.emoji, entry.level);
    } else {
      row.meta = held(itemCount(state, entry.id));
      // The price goes through toolBuyPrice using the state. The tip quotes the entry's sell
      // value, or 0 when it has none.
      row.value = dollars(toolBuyPrice(state, entry.buy));
      row.valueColor = palette::warning;
      row.tip =
          itemBlurb(entry.id) + "\n" + msg("ui_tools_buy_tip", {{"price", entry.sell.value_or(0)}});
      row.tap = commandTap("tools buy " + std::string(entry.id));
    }
    items.push_back(std::move(row));
  }
}

// Maxed when the owned tier reaches the number of tiers, e.g. 3 of 3. A maxed weathercal runs
// "forecast"; other maxed upgrades just reopen the upgrades sub-tab.
PanelRow upgradeRow(const GameState& state, const UpgradeDef& upgrade) {
  const int owned = upgradeTier(state, upgrade.id);
  PanelRow row{.icon = std::string(upgrade.emoji), .title = upgradeName(upgrade.id)};
  const std::string blurb = upgradeBlurb(upgrade.id);
  if (owned >= static_cast<int>(upgrade.tiers.size())) {
    const std::string status = upgradeStatusLabel(upgrade.id, owned);
    row.meta = msg("ui_upgrade_max", {{"tier", owned}});
    row.value = status;
    row.valueColor = palette::primary;
    row.tip = msg("ui_upgrade_owned_tip", {{"blurb", blurb}, {"tier", owned}, {"status", status}});
    row.tap = upgrade.id == "weathercal" ? commandTap("forecast") : stepsTap({ToolsMode::upgrades});
    return row;
  }
  // The next tier's index equals the owned count, with a negative count treated as 0. For example,
  // owned 1 picks tiers[1], the second tier.
  const UpgradeTierDef& next = upgrade.tiers[std::max(owned, 0)];
  if (farmerLevel(state) < next.level) {
    lockByLevel(row, state, upgrade.emoji, next.level);
    return row;
  }
  // Offers "unlock" for the first tier and "upgrade to" for later tiers, both naming the next
  // tier.
  row.meta = msg(owned > 0 ? "ui_upgrade_to" : "ui_upgrade_unlock", {{"tier", next.tier}});
  row.value = dollars(next.price);
  row.valueColor = palette::warning;
  row.tip = msg("ui_upgrade_buy_tip", {{"blurb", blurb},
                                       {"tier", next.tier},
                                       {"status", upgradeStatusLabel(upgrade.id, next.tier)},
                                       {"owned", owned}});
  row.tap = commandTap("tools upgrade " + std::string(upgrade.id));
  return row;
}

// A hint note comes first, then one row per upgrade in upgradeIds order, whatever its state.
void addUpgrades(std::vector<PanelItem>& items, const GameState& state) {
  items.push_back(PanelNote{msg("ui_upgrades_hint")});
  for (std::string_view id : upgradeIds()) {
    items.push_back(upgradeRow(state, *findUpgrade(id)));
  }
}

void addToolsToSell(std::vector<PanelItem>& items, const GameState& state) {
  std::vector<const ItemDef*> heldItems;
  // Qualified because the parameter named `items` hides the catalog function of the same name.
  for (const ItemDef& item : velmora::items()) {
    if (itemCount(state, item.id) > 0) heldItems.push_back(&item);
  }
  if (heldItems.empty()) {
    items.push_back(PanelNote{msg("ui_tools_sell_empty")});
    return;
  }
  // The scrap warning appears only when at least one tool is held, just above the sell rows.
  items.push_back(PanelNote{msg("ui_tools_scrap_warn")});
  for (const ItemDef* item : heldItems) {
    items.push_back(
        PanelRow{.icon = std::string(item->emoji),
                 .title = itemName(item->id),
                 .meta = "×" + std::to_string(itemCount(state, item->id)),
                 .value = dollars(item->sell),
                 .valueColor = palette::primary,
                 .tap = sellTap(item->id),
                 .tip = msg("ui_tools_sell_tip", {{"price", item->sell}, {"buy", item->buy}})});
  }
}

}  // namespace

// Any mode other than sell shows the buy sub-tab.
PanelView buildShopPanel(const GameState& state, ShopMode mode) {
  const bool sell = mode == ShopMode::sell;
  PanelView view{View::shop, sell ? "sell" : "buy", {}};
  view.items.push_back(
      panelSubtabBar({{"buy", ShopMode::buy}, {"sell", ShopMode::sell}}, view.subtab));
  if (sell) {
    addCropsToSell(view.items, state);
  } else {
    addSeedsToBuy(view.items, state);
  }
  return view;
}

PanelView buildToolsPanel(const GameState& state, ToolsMode mode) {
  // Any mode other than sell or upgrades maps to the buy sub-tab.
  const std::string subtab = mode == ToolsMode::sell       ? "sell"
                             : mode == ToolsMode::upgrades ? "upgrades"
                                                           : "buy";
  PanelView view{View::tools, subtab, {}};
  view.items.push_back(panelSubtabBar(
      {{"buy", ToolsMode::buy}, {"sell", ToolsMode::sell}, {"upgrades", ToolsMode::upgrades}},
      subtab));
  if (mode == ToolsMode::sell) {
    addToolsToSell(view.items, state);
  } else if (mode == ToolsMode::upgrades) {
    addUpgrades(view.items, state);
  } else {
    addToolsToBuy(view.items, state);
  }
  return view;
}

}  // namespace velmora
