// The upgrade catalogue: seven tiered upgrades, each tier with its unlock level, price and effects.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velmora {

// One tier of an upgrade. Effect fields that do not apply to the upgrade are 0.
struct UpgradeTierDef {
  int tier = 0;            // from 1
  int level = 0;           // farmer level needed to buy it
  std::int64_t price = 0;  // credits
  int reliabilityPct = 0;  // weather calendar: chance the first forecast entry comes true
  int forecastLen = 0;     // weather calendar: forecast entries kept
  int cookPct = 0;         // cooking skill: cook success percentage
  int growReducePct = 0;   // hive: growing time taken off plants next to a hive
  int pestReducePct = 0;   // hive: pest chance taken off plants next to a hive
};

struct UpgradeDef {
  std::string_view id;
  std::string_view emoji;
  std::span<const UpgradeTierDef> tiers;  // tier 1 first
};

inline constexpr std::size_t kUpgradeCount = 7;

// Every upgrade in catalogue order: weathercal, loyalcard, cookskill, harvestskill, yieldskill,
// fieldrow, hive.
const std::array<UpgradeDef, kUpgradeCount>& upgrades();
// The upgrade ids by the unlock level of their first tier, ties by id; the listing order.
std::span<const std::string_view> upgradeIds();
// The upgrade with `id`, or nullptr when `id` is not an upgrade.
const UpgradeDef* findUpgrade(std::string_view id);
// Tier `tier` (from 1) of upgrade `id`, or nullptr when either is unknown.
const UpgradeTierDef* findUpgradeTier(std::string_view id, int tier);

// The farmer level that opens tier `tier` of an upgrade; none outside the unlock-level list.
std::optional<int> upgradeUnlockLevel(std::string_view upgradeId, int tier);
// The price of tier `tier` of an upgrade; none outside the price list.
std::optional<std::int64_t> upgradeTierPrice(std::string_view upgradeId, int tier);

}  // namespace velmora
