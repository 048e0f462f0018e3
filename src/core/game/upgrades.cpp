/*
 * Reads and changes owned upgrade tiers and turns each tier into its effect on the rules.
 * upgradeTier is the one reader of the stored counts and caps them by the catalogue. The
 * per-upgrade helpers look up a tier's row to give percentages, bonuses and prices.
 * purchaseUpgrade checks the next tier's row, the farmer's level and the credits, stores the new
 * tier, and then applies side effects that themselves read the new tier. The note and status-label
 * functions turn an upgrade id and tier into display text using the same helpers.
 */
#include "game/upgrades.h"

#include <algorithm>

#include "config/upgrades.h"
#include "game/farmer.h"
#include "game/field.h"
#include "game/inventory.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"

namespace velmora {
namespace {

constexpr std::string_view kCalendarId = "weathercal";
// The highest calendar tier that the old item migration grants.
constexpr int kLegacyCalendarMaxTier = 3;

// What owning a new tier changes besides the stored tier.
void applyPurchaseEffects(GameState& state, std::string_view upgradeId, std::int64_t now,
                          Random& random) {
  // Both effects run after the new tier is stored, so the forecast is fitted to the tier that
  // upgradeTier now reads.
  if (upgradeId == kCalendarId) ensureWeatherForecast(state, random);
  if (upgradeId == "fieldrow") expandExtraRow(state, now, random);
}

}  // namespace

int upgradeTier(const GameState& state, std::string_view upgradeId) {
  const std::int64_t stored = state.upgrades.get(upgradeId);
  if (stored <= 0) return 0;
  const UpgradeDef* def = findUpgrade(upgradeId);
  // Without a catalogue row or tier list, the stored count is its own limit; with one, stored 7
  // against three tiers reads as 3.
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
  // A missing row or a non-positive percentage falls back to 50; larger values are capped at 100.
  if (def == nullptr || def->cookPct <= 0) return 50;
  return std::min(def->cookPct, 100);
}

int hiveGrowReducePercentForTier(int tier) {
  const UpgradeTierDef* def = findUpgradeTier("hive", tier);
  // A tier without a row, such as 0, takes nothing off.
  return def ? def->growReducePct : 0;
}

int hivePestReducePercentForTier(int tier) {
  const UpgradeTierDef* def = findUpgradeTier("hive", tier);
  return def ? def->pestReducePct : 0;
}

double hiveGrowMultForTier(int tier) { return 1.0 - hiveGrowReducePercentForTier(tier) / 100.0; }

// Tier 1 gives 1, tier 5 still gives 2, and negative tiers give 0.
std::int64_t yieldBonusForTier(int tier) { return std::clamp(tier, 0, 2); }

std::int64_t toolBuyPrice(const GameState& state, std::int64_t price) {
  if (!upgradeOwned(state, "loyalcard")) return price;
  // A free or negative list price costs 0 while the card is owned.
  if (price <= 0) return 0;
  // price × 9 ÷ 10 rounded down, computed without overflowing for any list price.
  std::int64_t discounted = price / 10 * 9 + price % 10 * 9 / 10;
  if (discounted >= price) discounted = price - 1;
  // Example: a price of 25 gives 18 + 4 = 22; a price of 1 gives 0 + 0, which this floor lifts to
  // 1.
  return std::max<std::int64_t>(discounted, 1);
}

std::string_view weathercalReliabilityKey(int tier) {
  switch (tier) {
    case 2:
      return "weathercal_reli_2";
    case 3:
      return "weathercal_reli_3";
    // Every other tier, including 0 and anything above 3, uses the first description.
    default:
      return "weathercal_reli_1";
  }
}

std::string weathercalReliability(int tier) { return msg(weathercalReliabilityKey(tier)); }

void migrateLegacyWeathercalItem(GameState& state) {
  const std::int64_t removed = bagCount(state.inventory.items, kCalendarId);
  // The item is erased even when its count is 0 or negative, but only a positive count grants the
  // calendar.
  state.inventory.items.erase(kCalendarId);
  if (removed <= 0) return;
  const int tier = std::max(upgradeTier(state, kCalendarId), 1);
  // An owned calendar keeps its tier when that tier is 3 or less, otherwise it is set to 3; a
  // calendar not yet owned starts at 1.
  state.upgrades.set(kCalendarId, std::min(tier, kLegacyCalendarMaxTier));
}

ActionResult purchaseUpgrade(GameState& state, std::string_view upgradeId, std::int64_t now,
                             Random& random) {
  const UpgradeDef* def = findUpgrade(upgradeId);
  if (def == nullptr) return ActionResult::failure(msg("item_unknown", {{"id", upgradeId}}));
  const int owned = upgradeTier(state, def->id);
  const std::string name = upgradeName(def->id);
  // No row for the next tier means the upgrade is already at its top.
  const UpgradeTierDef* next = findUpgradeTier(def->id, owned + 1);
  if (next == nullptr) {
    return ActionResult::failure(
        msg("upgrade_maxed", {{"emoji", def->emoji}, {"name", name}, {"tier", owned}}));
  }
  const int level = farmerLevel(state);
  if (level < next->level) {
    return ActionResult::failure(
        msg("item_locked",
            {{"emoji", def->emoji}, {"name", name}, {"need", next->level}, {"level", level}}));
  }
  if (state.credits < next->price) {
    return ActionResult::failure(
        msg("need_credits", {{"cost", next->price}, {"credits", state.credits}}));
  }
  // Credits are taken and the tier is set before the effects, which rely on the new tier.
  state.credits -= next->price;
  state.upgrades.set(def->id, next->tier);
  applyPurchaseEffects(state, def->id, now, random);
  // The first tier and later tiers use different messages; the note describes the tier just
  // bought.
  const std::string_view key = owned == 0 ? "upgrade_bought" : "upgrade_upgraded";
  return ActionResult::success(msg(key, {{"emoji", def->emoji},
                                         {"name", name},
                                         {"tier", next->tier},
                                         {"price", next->price},
                                         {"note", upgradePurchaseNote(def->id, next->tier)}}));
}

std::string upgradePurchaseNote(std::string_view upgradeId, int tier) {
  if (upgradeId == kCalendarId) {
    const UpgradeTierDef* def = findUpgradeTier(kCalendarId, tier);
    // A missing tier row leaves the cycles argument empty.
    const TrValue cycles = def ? TrValue(def->forecastLen) : TrValue(std::nullopt);
    return msg("upgrade_note_weathercal",
               {{"reli", weathercalReliability(tier)}, {"cycles", cycles}});
  }
  if (upgradeId == "loyalcard") return msg("upgrade_note_loyalcard");
  if (upgradeId == "cookskill") {
    return msg("upgrade_note_cookskill", {{"pct", cookSuccessPercentForTier(tier)}});
  }
  // Harvest skill shows tier + 1 percent.
  if (upgradeId == "harvestskill") return msg("upgrade_note_harvestskill", {{"pct", tier + 1}});
  if (upgradeId == "yieldskill") {
    return msg("upgrade_note_yieldskill", {{"n", yieldBonusForTier(tier)}});
  }
  if (upgradeId == "fieldrow") return msg("upgrade_note_fieldrow");
  if (upgradeId == "hive") {
    return msg("upgrade_note_hive", {{"grow", hiveGrowReducePercentForTier(tier)},
                                     {"pest", hivePestReducePercentForTier(tier)}});
  }
  return {};
}

std::string upgradeStatusLabel(std::string_view upgradeId, int tier) {
  if (upgradeId == kCalendarId) return weathercalReliability(tier);
  if (upgradeId == "loyalcard") return msg("loyalcard_effect");
  if (upgradeId == "cookskill") {
    return msg("cookskill_effect", {{"pct", cookSuccessPercentForTier(tier)}});
  }
  if (upgradeId == "harvestskill") return msg("harvestskill_effect", {{"pct", tier + 1}});
  if (upgradeId == "yieldskill") return msg("yieldskill_effect", {{"n", yieldBonusForTier(tier)}});
  if (upgradeId == "fieldrow") return msg("fieldrow_effect");
  if (upgradeId == "hive") {
    return msg("hive_effect", {{"grow", hiveGrowReducePercentForTier(tier)},
                               {"pest", hivePestReducePercentForTier(tier)}});
  }
  return "T" + std::to_string(tier);
}

}  // namespace velmora
