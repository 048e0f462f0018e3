#include "game/upgrades.h"

#include <algorithm>

#include "config/upgrades.h"
#include "l10n/messages.h"

namespace velmora {

int upgradeTier(const GameState& state, std::string_view upgradeId) {
  const std::int64_t stored = state.upgrades.get(upgradeId);
  if (stored <= 0) return 0;
  const UpgradeDef* def = findUpgrade(upgradeId);
  const std::int64_t highest =
      def && !def->tiers.empty() ? static_cast<std::int64_t>(def->tiers.size()) : stored;
  // A damaged save may hold any count; the result always fits an int.
  return static_cast<int>(std::min({stored, highest, std::int64_t{1} << 30}));
}

bool upgradeOwned(const GameState& state, std::string_view upgradeId) {
  return upgradeTier(state, upgradeId) > 0;
}

int cookSuccessPercentForTier(int tier) {
  const UpgradeTierDef* def = findUpgradeTier("cookskill", tier);
  if (def == nullptr || def->cookPct <= 0) return 50;
  return std::min(def->cookPct, 100);
}

int hiveGrowReducePercentForTier(int tier) {
  const UpgradeTierDef* def = findUpgradeTier("hive", tier);
  return def ? def->growReducePct : 0;
}

int hivePestReducePercentForTier(int tier) {
  const UpgradeTierDef* def = findUpgradeTier("hive", tier);
  return def ? def->pestReducePct : 0;
}

double hiveGrowMultForTier(int tier) { return 1.0 - hiveGrowReducePercentForTier(tier) / 100.0; }

std::int64_t yieldBonusForTier(int tier) { return std::clamp(tier, 0, 2); }

std::int64_t toolBuyPrice(const GameState& state, std::int64_t price) {
  if (!upgradeOwned(state, "loyalcard")) return price;
  if (price <= 0) return 0;
  // price × 9 ÷ 10 rounded down, computed without overflowing for any list price.
  std::int64_t discounted = price / 10 * 9 + price % 10 * 9 / 10;
  if (discounted >= price) discounted = price - 1;
  return std::max<std::int64_t>(discounted, 1);
}

std::string_view weathercalReliabilityKey(int tier) {
  switch (tier) {
    case 2:
      return "weathercal_reli_2";
    case 3:
      return "weathercal_reli_3";
    default:
      return "weathercal_reli_1";
  }
}

std::string weathercalReliability(int tier) { return msg(weathercalReliabilityKey(tier)); }

void migrateLegacyWeathercalItem(GameState&) {}

}  // namespace velmora
