// Owned upgrade tiers and the effect each tier has on the rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// The owned tier of `upgradeId`, 0 when not owned. A stored tier above the highest reads as the
// highest; an id outside the catalogue reads as stored.
int upgradeTier(const GameState& state, std::string_view upgradeId);
// True when at least tier 1 of `upgradeId` is owned.
bool upgradeOwned(const GameState& state, std::string_view upgradeId);

// Older saves kept the weather calendar as an item: drops the item and, when there was one,
// owns the calendar at least at tier 1 (at most 3).
void migrateLegacyWeathercalItem(GameState& state);

// Buys the next tier of `upgradeId` when the level and credits allow; a refusal changes nothing.
// The calendar fills its forecast and the extra row arrives covered by obstacles at once.
ActionResult purchaseUpgrade(GameState& state, std::string_view upgradeId, std::int64_t now,
                             Random& random);
// The effect of tier `tier`, appended to a purchase message (" · …"); "" for an unknown id.
std::string upgradePurchaseNote(std::string_view upgradeId, int tier);
// The short effect label shown beside an owned upgrade; "T" and the tier for an unknown id.
std::string upgradeStatusLabel(std::string_view upgradeId, int tier);

// Cook success percentage at cooking-skill tier `tier`: 50 without a tier, at most 100.
int cookSuccessPercentForTier(int tier);
// Percent of growing time and of pest chance a hive takes off its neighbours; 0 at tier 0.
int hiveGrowReducePercentForTier(int tier);
int hivePestReducePercentForTier(int tier);
// The growing-time factor next to a hive: 1 − the grow reduction ÷ 100.
double hiveGrowMultForTier(int tier);
// Extra units per harvest at yield-skill tier `tier`: 0, 1, then 2 from tier 2 on.
std::int64_t yieldBonusForTier(int tier);

// The price of a tool with list price `price`: 10 % off while the regulars card is owned,
// rounded down, saving at least 1 and costing at least 1.
std::int64_t toolBuyPrice(const GameState& state, std::int64_t price);

// The message key that describes the weather calendar's reliability at tier `tier`.
std::string_view weathercalReliabilityKey(int tier);
// That description in the current language.
std::string weathercalReliability(int tier);

}  // namespace velmora
