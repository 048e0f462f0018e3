// Trade and report commands: the shop and tools tabs, buying, selling, and the inventory and
// stats reports.
#include <algorithm>
#include <string>

#include "commands/handlers.h"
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
#include "game/reports.h"
#include "game/soil.h"
#include "game/trade.h"
#include "game/upgrades.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/text.h"

namespace velmora {
namespace {

// Returns the argument at index i, or nothing when there are i or fewer arguments, so callers can
// hand a missing word on or default it with value_or.
std::optional<std::string_view> argAt(const Args& args, std::size_t i) {
  if (i < args.size()) return args[i];
  return std::nullopt;
}

// Refuses an empty id or one with no upgrade, naming "?" for the empty case. On a successful
// purchase it switches to the tools tab's upgrades sub-tab and refreshes, and only then logs the
// success line.
void buyUpgrade(CommandContext& ctx, std::optional<std::string_view> word) {
  const std::string id = resolveBuyId(word);
  if (id.empty() || findUpgrade(id) == nullptr) {
    ctx.log.log(msg("item_unknown", {{"id", id.empty() ? std::string("?") : id}}), LogStyle::error);
    return;
  }
  // The purchase takes the clock and the random source, so its outcome can depend on time and
  // chance as well as on the state.
  const ActionResult result = purchaseUpgrade(ctx.state, id, ctx.clock(), ctx.random());
  if (!result.ok) {
    ctx.log.log(*result.error, LogStyle::error);
    return;
  }
  ctx.ui.view = View::tools;
  ctx.ui.toolsMode = ToolsMode::upgrades;
  ctx.refresh();
  ctx.log.log(*result.message, LogStyle::success);
}

// Buys one unit of what `word` names; `preferView` ("shop", "tools" or "") is the tab to show.
void buyItem(CommandContext& ctx, std::optional<std::string_view> word,
             std::string_view preferView) {
  const std::string id = resolveBuyId(word);
  // Upgrade ids never reach the shop purchase. When itemUnlockedByUpgrade names an item for the
  // upgrade, that item is bought through a recursive call with the same tab preference; otherwise
  // the upgrade itself is bought.
  if (findUpgrade(id) != nullptr) {
    if (const auto item = itemUnlockedByUpgrade(ctx.state, id)) {
      buyItem(ctx, *item, preferView);
    } else {
      buyUpgrade(ctx, id);
    }
    return;
  }
  // Every other id, including an empty or unknown one, goes to buyShopItem, which decides whether
  // it is refused.
  const ActionResult result = buyShopItem(ctx.state, id);
  if (!result.ok) {
    ctx.log.log(*result.error, LogStyle::error);
    return;
  }
  // A bought seed always becomes the click-planting seed, but the view changes to the shop only
  // for a "shop" preference. A non-plant switches to the tools buy sub-tab only for "tools", so
  // with "" (the buy command) the current view stays.
  if (findPlant(id) != nullptr) {
    ctx.ui.selectedSeed = id;
    if (preferView == "shop") ctx.ui.view = View::shop;
  } else if (preferView == "tools") {
    ctx.ui.view = View::tools;
    ctx.ui.toolsMode = ToolsMode::buy;
  }
  ctx.refresh();
  ctx.log.log(*result.message, LogStyle::success);
}

}  // namespace

// "buy"/"b" buys the second word. Ids that are tool items or upgrades are still bought, after a
// warning, and with the tools preference. Any other first word opens the shop, with "sell"/"s"
// choosing the sell sub-tab and anything else, including none, the buy sub-tab and the balance.
void cmdShop(CommandContext& ctx, RouterState&, const Args& args) {
  const std::string_view first = argAt(args, 0).value_or("");
  if (first == "buy" || first == "b") {
    const std::string id = resolveBuyId(argAt(args, 1));
    if (findItem(id) != nullptr || findUpgrade(id) != nullptr) {
      ctx.log.log(msg("tools_in_tools_tab", {{"id", id}}), LogStyle::warning);
      buyItem(ctx, id, "tools");
    } else {
      buyItem(ctx, id, "shop");
    }
    return;
  }
  ctx.ui.view = View::shop;
  if (first == "sell" || first == "s") {
    ctx.ui.shopMode = ShopMode::sell;
    ctx.log.log(msg("header_plant_sell"), LogStyle::system);
    return;
  }
  ctx.ui.shopMode = ShopMode::buy;
  ctx.log.log(msg("header_plant_shop"), LogStyle::system);
  ctx.log.log(msg("balance", {{"credits", ctx.state.credits}}), LogStyle::success);
}

// This mirrors the shop command: a plant id bought from here is warned about and bought with the
// shop preference. An upgrade word followed by an id buys that upgrade directly, without first
// switching tabs.
void cmdTools(CommandContext& ctx, RouterState&, const Args& args) {
  const std::string_view first = argAt(args, 0).value_or("");
  if (first == "buy" || first == "b") {
    const std::string id = resolveBuyId(argAt(args, 1));
    if (findPlant(id) != nullptr) {
      ctx.log.log(msg("plants_in_shop", {{"id", id}}), LogStyle::warning);
      buyItem(ctx, id, "shop");
    } else {
      buyItem(ctx, id, "tools");
    }
    return;
  }
  const bool upgrades = first == "upgrade" || first == "upgrades" || first == "up" || first == "u";
  if (upgrades && args.size() >= 2) {
    buyUpgrade(ctx, args[1]);
    return;
  }
  ctx.ui.view = View::tools;
  if (upgrades) {
    ctx.ui.toolsMode = ToolsMode::upgrades;
    ctx.log.log(msg("header_upgrades"), LogStyle::system);
    ctx.log.log(msg("balance", {{"credits", ctx.state.credits}}), LogStyle::success);
  } else if (first == "sell" || first == "s") {
    ctx.ui.toolsMode = ToolsMode::sell;
    ctx.log.log(msg("header_tool_scrap"), LogStyle::warning);
  } else {
    ctx.ui.toolsMode = ToolsMode::buy;
    ctx.log.log(msg("header_tools"), LogStyle::system);
    ctx.log.log(msg("balance", {{"credits", ctx.state.credits}}), LogStyle::success);
  }
}

// The empty preference means a plain purchase switches no tab, except through the upgrade path,
// which always opens the upgrades sub-tab.
void cmdBuy(CommandContext& ctx, RouterState&, const Args& args) {
  buyItem(ctx, argAt(args, 0), "");
}

void cmdSell(CommandContext& ctx, RouterState&, const Args& args) {
  // The first word is lower-cased, so "ALL" and "*" both sell every crop. The view is refreshed
  // only when at least one unit was sold.
  const std::string word = toLowerUtf8(argAt(args, 0).value_or(""));
  const std::int64_t now = ctx.clock();
  if (word == "all" || word == "*") {
    const SellAllResult result = sellAllCrops(ctx.state, now, ctx.random());
    logLines(ctx, result.lines);
    if (result.sold > 0) ctx.refresh();
    return;
  }
  const std::string id = resolveBuyId(word);
  if (id.empty()) {
    ctx.log.log(msg("sell_usage"), LogStyle::error);
    return;
  }
  // A second word that is not a number sells one unit; a number no int64 holds, whatever its
  // sign, is handed on as text and refused as an invalid quantity.
  SellQty qty;
  // Only a second word that is exactly "all", as passed in, is the text form; unlike the first
  // word, it is not lower-cased here.
  if (args.size() >= 2) {
    if (args[1] == "all") {
      qty = std::string("all");
    } else if (const auto n = parseIntText(args[1])) {
      qty = *n;
    } else if (isIntText(args[1])) {
      qty = args[1];
    }
  }
  // Recipes are checked before tools and crops, so a dish id is never sold by this command; it
  // opens the kitchen counter instead.
  if (findRecipe(id) != nullptr) {
    ctx.log.log(msg("dish_sell_counter"), LogStyle::warning);
    ctx.ui.view = View::kitchen;
    ctx.ui.kitchenMode = KitchenMode::counter;
    return;
  }
  // A tool sale is logged in warning style and does not advance the quest, unlike a crop sale
  // below.
  if (findItem(id) != nullptr) {
    const RuleResult<Sale> result = sellTools(ctx.state, id, qty);
    if (!result.ok) {
      ctx.log.log(*result.error, LogStyle::error);
      return;
    }
    ctx.log.log(*result.message, LogStyle::warning);
    ctx.refresh();
    return;
  }
  const RuleResult<Sale> result = sellCrops(ctx.state, id, qty);
  if (!result.ok) {
    ctx.log.log(*result.error, LogStyle::error);
    return;
  }
  ctx.log.log(*result.message, LogStyle::success);
  // The quest advances by the count actually sold (result.extras.sold), not the count requested,
  // and the refresh comes after, so a quest change is kept too.
  logLines(ctx, advanceQuest(ctx.state, sellEvent(id, result.extras.sold), now, ctx.random()));
  ctx.refresh();
}

// Only the tab changes; the report reads the state and the selected seed, so no refresh follows.
void cmdInv(CommandContext& ctx, RouterState&, const Args&) {
  ctx.ui.view = View::inv;
  logLines(ctx, inventoryReport(ctx.state, ctx.ui.selectedSeed));
}

void cmdStats(CommandContext& ctx, RouterState&, const Args&) {
  const std::int64_t now = ctx.clock();
  // The report shows the quest as it is now: a due one is rolled (and kept) first.
  const std::optional<QuestState> before = ctx.state.quest;
  ensureQuest(ctx.state, now, ctx.random());
  logLines(ctx, statsReport(ctx.state, now));
  // The copy taken before the roll lets an unchanged quest skip the refresh entirely.
  if (ctx.state.quest != before) ctx.refresh();
}

}  // namespace velmora
