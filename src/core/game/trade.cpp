/*
 * Applies the farmer's purchases and sales to the game state. buyShopItem checks a shop row's
 * lock, bag room and price before it takes any credits. Every sale goes through sellFrom, which
 * reads the requested quantity via parseQty and parseIntText, checks stock and the new credit
 * total with checked arithmetic, and only then removes units. sellCrops and sellTools differ only
 * in the bag, price and message key they hand to sellFrom. sellAllCrops repeats sellCrops over
 * every owned stock id and feeds each sale to the quest.
 */
#include "game/trade.h"

#include <algorithm>
#include <limits>

#include "config/plants.h"
#include "config/shops.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/garden.h"
#include "game/inventory.h"
#include "game/quests.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"
#include "util/checked.h"
#include "util/numbers.h"

namespace velmora {
namespace {

// The refusal of a row the farmer cannot buy yet, or none when it is open.
std::optional<std::string> lockRefusal(const GameState& state, const ShopEntry& entry,
                                       const std::string& name) {
  // A locked plant row has no upgrade gate and always gets the level message.
  if (entry.kind == ShopKind::plant) {
    if (plantUnlocked(state, entry.id)) return std::nullopt;
  } else {
    if (itemUnlocked(state, entry.id)) return std::nullopt;
    const ItemDef* item = findItem(entry.id);
    // An item that needs an upgrade not yet owned names that upgrade; a locked item that has its
    // upgrade, or needs none, falls through to the level message.
    if (item && item->requiresUpgrade && upgradeTier(state, *item->requiresUpgrade) < 1) {
      return msg("item_locked_upgrade", {{"emoji", entry.emoji},
                                         {"name", name},
                                         {"upgrade", upgradeName(*item->requiresUpgrade)}});
    }
  }
  return msg("item_locked", {{"emoji", entry.emoji},
                             {"name", name},
                             {"need", entry.level},
                             {"level", farmerLevel(state)}});
}

std::optional<std::int64_t> parseHex(std::string_view digits) {
  // An empty string of digits is not a number.
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : digits) {
    int d = 0;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    // Checks before multiplying: value * 16 + d fits exactly when value ≤ (max − d) / 16 in
    // integer division, so the loop never overflows.
    if (value > (std::numeric_limits<std::int64_t>::max() - d) / 16) return std::nullopt;
    value = value * 16 + d;
  }
  return value;
}

// `text` without its leading sign, when it has one.
std::string_view withoutSign(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  return text;
}

// The hexadecimal digits after "0x", or none when `body` is not written that way.
std::optional<std::string_view> hexDigits(std::string_view body) {
  // Needs at least one digit after the prefix, so a bare "0x" is not read as hex and goes to the
  // decimal reader.
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    return body.substr(2);
  }
  return std::nullopt;
}

// One sale from a bag: the quantity, the units owned and the credits.
struct SaleTerms {
  // Refers to a bag inside the game state, which must outlive these terms; messageKey is "sold" or
  // "scrapped".
  Bag& bag;
  std::string_view id;
  std::string_view emoji;
  std::int64_t price = 0;
  std::string_view messageKey;
};

RuleResult<Sale> sellFrom(GameState& state, const SaleTerms& sale, const SellQty& q) {
  const std::int64_t owned = bagCount(sale.bag, sale.id);
  const std::optional<std::int64_t> n = parseQty(q, owned);
  // A quantity given as a number may be zero or negative; both are refused here, along with
  // unreadable text.
  if (!n || *n <= 0) return ActionResult::failure(msg("invalid_quantity"));
  if (owned < *n) {
    return ActionResult::failure(msg("only_have", {{"have", owned}, {"id", sale.id}}));
  }
  // Proceeds the balance cannot hold refuse the sale: no unit leaves for less than its price.
  const std::optional<std::int64_t> proceeds = checkedMul(*n, sale.price);
  const std::optional<std::int64_t> credits =
      proceeds ? checkedAdd(state.credits, *proceeds) : std::nullopt;
  if (!credits) return ActionResult::failure(msg("credits_full", {{"credits", state.credits}}));
  // Every check comes before bagTake, so a refusal leaves both the bag and the credits as they
  // were.
  if (!bagTake(sale.bag, sale.id, *n)) {
    return ActionResult::failure(msg("only_have", {{"have", owned}, {"id", sale.id}}));
  }
  const std::int64_t earned = *proceeds;
  state.credits = *credits;
  // Example: 5 owned, "all", price 3 gives n 5, earned 15, left 0.
  return RuleResult<Sale>::success(msg(sale.messageKey, {{"emoji", sale.emoji},
                                                         {"n", *n},
                                                         {"price", sale.price},
                                                         {"earned", earned},
                                                         {"left", owned - *n}}),
                                   {.sold = *n, .earned = earned});
}

}  // namespace

std::optional<std::string_view> itemUnlockedByUpgrade(const GameState& state,
                                                      std::string_view upgradeId) {
  if (!upgradeOwned(state, upgradeId)) return std::nullopt;
  std::optional<std::string_view> found;
  int matches = 0;
  for (const ItemDef& item : items()) {
    if (item.requiresUpgrade == upgradeId) {
      found = item.id;
      ++matches;
    }
  }
  // Returns none when no item needs the upgrade and also when two or more items need it.
  return matches == 1 ? found : std::nullopt;
}

ActionResult buyShopItem(GameState& state, std::string_view id) {
  const ShopEntry* entry = findShopEntry(buyShop(), id);
  if (entry == nullptr) return ActionResult::failure(msg("item_unknown", {{"id", id}}));
  const std::string name = shopName(*entry);
  if (auto refusal = lockRefusal(state, *entry, name)) {
    return ActionResult::failure(std::move(*refusal));
  }
  const bool tool = entry->kind == ShopKind::item;
  Bag& bag = tool ? state.inventory.items : state.inventory.stock;
  // Room is checked before price, so a full bag is reported even when credits are also short.
  if (!bagHasRoom(bag, entry->id, 1)) {
    return ActionResult::failure(
        msg("bag_full", {{"emoji", entry->emoji}, {"have", bagCount(bag, entry->id)}}));
  }
  // Only tools get the regulars-card price; plants cost their list price.
  const std::int64_t price = tool ? toolBuyPrice(state, entry->buy) : entry->buy;
  if (state.credits < price) {
    return ActionResult::failure(
        msg("need_credits", {{"cost", price}, {"credits", state.credits}}));
  }
  state.credits -= price;
  if (tool) {
    addItem(state, entry->id);
  } else {
    addStock(state, entry->id, 1);
  }
  return ActionResult::success(
      msg("bought", {{"emoji", entry->emoji}, {"name", name}, {"price", price}}));
}

std::optional<std::int64_t> parseIntText(std::string_view text) {
  // The sign is stripped only to spot the "0x" prefix; a '-' then negates the hex value, which
  // always fits because it is at most the int64 maximum.
  if (const auto hex = hexDigits(withoutSign(text))) {
    const std::optional<std::int64_t> value = parseHex(*hex);
    if (!value) return std::nullopt;
    return text.starts_with('-') ? -*value : *value;
  }
  // Decimal text goes to parseWholeNumber whole, sign included.
  return parseWholeNumber(text);
}

bool isIntText(std::string_view text) {
  const std::string_view body = withoutSign(text);
  const auto hex = hexDigits(body);
  const std::string_view digits = hex.value_or(body);
  // Letters a–f count as digits only after a "0x" prefix: "0x1F" passes, "1F" does not.
  const auto isDigit = [&hex](char c) {
    return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
  };
  // A lone sign leaves no digits and is rejected.
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), isDigit);
}

std::optional<std::int64_t> parseQty(const SellQty& q, std::int64_t owned) {
  // No quantity means one unit.
  if (std::holds_alternative<std::monostate>(q)) return 1;
  if (const auto* n = std::get_if<std::int64_t>(&q)) return *n;
  const std::string& text = std::get<std::string>(q);
  // Only the exact lowercase "all" asks for every unit; any other text is read as a number.
  if (text == "all") return owned;
  return parseIntText(text);
}

RuleResult<Sale> sellCrops(GameState& state, std::string_view plantId, const SellQty& q) {
  const PlantDef* plant = findPlant(plantId);
  if (plant == nullptr) {
    return ActionResult::failure(msg("crop_unknown", {{"plantId", plantId}}));
  }
  RuleResult<Sale> result =
      sellFrom(state, {state.inventory.stock, plant->id, plant->emoji, plant->sell, "sold"}, q);
  // The statistic changes only when the sale went through; satAdd keeps the count from
  // overflowing.
  if (result.ok) state.stats.sold = satAdd(state.stats.sold, result.extras.sold);
  return result;
}

RuleResult<Sale> sellTools(GameState& state, std::string_view itemId, const SellQty& q) {
  const ItemDef* item = findItem(itemId);
  if (item == nullptr) return ActionResult::failure(msg("tool_unknown", {{"itemId", itemId}}));
  // Scrapping tools changes no statistic.
  return sellFrom(state, {state.inventory.items, item->id, item->emoji, item->sell, "scrapped"}, q);
}

QuestEvent sellEvent(std::string_view plantId, std::int64_t amount) {
  return {.type = "sell", .plantIds = {}, .plantId = std::string(plantId), .amount = amount};
}

SellAllResult sellAllCrops(GameState& state, std::int64_t now, Random& random) {
  SellAllResult out;
  std::int64_t kinds = 0;
  std::int64_t earned = 0;
  for (const std::string_view id : ownedStockIds(state)) {
    // Each kind is offered in full; a refusal of one kind does not stop the others.
    const RuleResult<Sale> sale = sellCrops(state, id, std::string("all"));
    if (!sale.ok) {
      out.lines.push_back({*sale.error, LogStyle::error});
      continue;
    }
    out.lines.push_back({*sale.message, LogStyle::success});
    const std::int64_t n = sale.extras.sold;
    // Quest lines come right after the sale line they stem from.
    for (GameLogLine& line : advanceQuest(state, sellEvent(id, n), now, random)) {
      out.lines.push_back(std::move(line));
    }
    ++kinds;
    out.sold = satAdd(out.sold, n);
    earned = satAdd(earned, sale.extras.earned);
  }
  // This note appears only when the loop ran for no id at all, since a refusal logs its own line
  // and a success always sells at least one unit.
  if (out.sold <= 0 && out.lines.empty()) {
    out.lines.push_back({msg("sold_all_empty"), LogStyle::warning});
  } else if (kinds > 1) {
    out.lines.push_back(
        {msg("sold_all_summary", {{"n", out.sold}, {"earned", earned}}), LogStyle::system});
  }
  return out;
}

}  // namespace velmora
