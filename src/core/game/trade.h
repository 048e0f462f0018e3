// Trading: buying one unit from the shops and selling crops and tools for credits.
// Every refusal changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// The tool item that owning `upgradeId` makes buyable, when the upgrade is owned and exactly one
// item needs it ("hive" → "beehive"); none otherwise.
std::optional<std::string_view> itemUnlockedByUpgrade(const GameState& state,
                                                      std::string_view upgradeId);

// Buys one unit of the shop row `id` (a plant or tool id): the level and upgrade gates, room in
// the bag for one more, the price (tools at the regulars-card price) and the credits. The message
// is "bought …".
ActionResult buyShopItem(GameState& state, std::string_view id);

// How many units a sale asks for: none (one unit), a number, or text — "all" for every unit
// owned, anything else read as a whole number.
using SellQty = std::variant<std::monostate, std::int64_t, std::string>;

// Reads a whole number with an optional sign, in decimal or in hexadecimal after "0x";
// none when the text is not one or does not fit.
std::optional<std::int64_t> parseIntText(std::string_view text);
// True when `text` has the shape parseIntText reads (a sign, then decimal digits or "0x" and
// hexadecimal digits), whether or not an int64 holds its value.
bool isIntText(std::string_view text);
// The number of units `q` asks for out of `owned`; none when the text is not a number that
// fits.
std::optional<std::int64_t> parseQty(const SellQty& q, std::int64_t owned);

// What a sale counted: the units sold and the credits they brought (both 0 when refused).
struct Sale {
  std::int64_t sold = 0;
  std::int64_t earned = 0;
  bool operator==(const Sale&) const = default;
};

// Sells crops at the plant's sell price and counts them in the `sold` statistic; a sale whose
// proceeds the balance cannot hold is refused.
RuleResult<Sale> sellCrops(GameState& state, std::string_view plantId, const SellQty& q);
// Scraps tools at the item's scrap price.
RuleResult<Sale> sellTools(GameState& state, std::string_view itemId, const SellQty& q);

// The quest event of selling `amount` units of a plant.
QuestEvent sellEvent(std::string_view plantId, std::int64_t amount);

// The lines of selling every crop in stock and the units sold in all.
struct SellAllResult {
  LogLines lines;
  std::int64_t sold = 0;
};

// Sells the whole stock of every plant, in plant catalogue order, seed stock included; each
// sale counts for the quest, and a refused kind logs its refusal and stays. A summary follows
// when more than one kind went.
SellAllResult sellAllCrops(GameState& state, std::int64_t now, Random& random);

}  // namespace velmora
