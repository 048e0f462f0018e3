/*
 * Builds the upgrade catalogue at compile time from per-upgrade lists of unlock levels, prices and
 * optional tier effects. kLists ties each upgrade's lists together, and a static_assert checks
 * their lengths. kTiers flattens every tier of every upgrade into one array, and kUpgrades gives
 * each upgrade a span over its own run of kTiers. findUpgrade and findUpgradeTier read the joined
 * definitions, while the unlock-level and price lookups read the lists directly; tiers count from
 * 1.
 */
#include "config/upgrades.h"

namespace velmora {
namespace {

// Effect values of one tier; an upgrade without stored effects lists none.
struct TierEffect {
  // Every field defaults to 0, which is what each tier of an upgrade without an effect list
  // receives.
  int reliabilityPct = 0;
  int forecastLen = 0;
  int cookPct = 0;
  int growReducePct = 0;
  int pestReducePct = 0;
};

// The unlock-level list and the price list: one entry per tier, tier 1 first.
constexpr int kWeathercalLevels[] = {7, 16, 25};
constexpr int kLoyalcardLevels[] = {10};
constexpr int kCookskillLevels[] = {3, 4, 6, 8, 13, 18, 23, 28, 33};
constexpr int kHarvestskillLevels[] = {1, 5, 11, 15, 21, 30};
constexpr int kYieldskillLevels[] = {19, 32};
constexpr int kFieldrowLevels[] = {14};
constexpr int kHiveLevels[] = {17, 27, 30, 34};

constexpr std::int64_t kWeathercalPrices[] = {1370, 2060, 3190};
constexpr std::int64_t kLoyalcardPrices[] = {3640};
constexpr std::int64_t kCookskillPrices[] = {85, 155, 380, 590, 980, 1570, 2340, 3520, 5180};
constexpr std::int64_t kHarvestskillPrices[] = {310, 670, 1680, 2890, 5240, 8790};
constexpr std::int64_t kYieldskillPrices[] = {11270, 18940};
constexpr std::int64_t kFieldrowPrices[] = {6380};
constexpr std::int64_t kHivePrices[] = {5270, 7840, 11470, 16280};

constexpr TierEffect kWeathercalEffects[] = {
    {.reliabilityPct = 60, .forecastLen = 3},
    {.reliabilityPct = 80, .forecastLen = 4},
    {.reliabilityPct = 92, .forecastLen = 5},
};
constexpr TierEffect kCookskillEffects[] = {
    {.cookPct = 60}, {.cookPct = 70}, {.cookPct = 80}, {.cookPct = 90},  {.cookPct = 92},
    {.cookPct = 94}, {.cookPct = 96}, {.cookPct = 98}, {.cookPct = 100},
};
constexpr TierEffect kHiveEffects[] = {
    {.growReducePct = 10, .pestReducePct = 45},
    {.growReducePct = 15, .pestReducePct = 50},
    {.growReducePct = 20, .pestReducePct = 55},
    {.growReducePct = 20, .pestReducePct = 60},
};

// The spans view the constexpr arrays above; an empty effects span means the upgrade stores no
// effects.
struct UpgradeLists {
  std::string_view id;
  std::string_view emoji;
  std::span<const int> levels;
  std::span<const std::int64_t> prices;
  std::span<const TierEffect> effects;
};

// This order sets the order of upgrades() and of the tier runs in kTiers; it differs from the
// order of kUpgradeIds.
constexpr std::array<UpgradeLists, kUpgradeCount> kLists = {{
    {"weathercal", "📅", kWeathercalLevels, kWeathercalPrices, kWeathercalEffects},
    {"loyalcard", "💳", kLoyalcardLevels, kLoyalcardPrices, {}},
    {"cookskill", "\U0001F469\u200D\U0001F373", kCookskillLevels, kCookskillPrices,
     kCookskillEffects},
    {"harvestskill", "🌾", kHarvestskillLevels, kHarvestskillPrices, {}},
    {"yieldskill", "🧺", kYieldskillLevels, kYieldskillPrices, {}},
    {"fieldrow", "📐", kFieldrowLevels, kFieldrowPrices, {}},
    {"hive", "🐝", kHiveLevels, kHivePrices, kHiveEffects},
}};

// A list that misses a tier, or an effect list of another length, is a fault in the tables.
static_assert([] {
  // The check runs at compile time, so a list of the wrong length stops compilation.
  for (const UpgradeLists& row : kLists) {
    if (row.levels.empty() || row.prices.size() != row.levels.size()) return false;
    if (!row.effects.empty() && row.effects.size() != row.levels.size()) return false;
  }
  return true;
}());

// 3 + 1 + 9 + 6 + 2 + 1 + 4 = 26 tiers.
constexpr std::size_t kTierCount = [] {
  std::size_t count = 0;
  for (const UpgradeLists& row : kLists) count += row.levels.size();
  return count;
}();

// Every tier of every upgrade, upgrade by upgrade, joined from the lists.
constexpr std::array<UpgradeTierDef, kTierCount> kTiers = [] {
  std::array<UpgradeTierDef, kTierCount> out{};
  std::size_t at = 0;
  for (const UpgradeLists& row : kLists) {
    for (std::size_t i = 0; i < row.levels.size(); ++i) {
      // at advances through kTiers one upgrade at a time. Cookskill tier 1 lands at index 4, after
      // three weathercal tiers and one loyalcard tier, with level 3, price 85 and cookPct 60.
      const TierEffect effect = row.effects.empty() ? TierEffect{} : row.effects[i];
      // The arguments are positional, so they must follow UpgradeTierDef's member order: tier
      // number, level, price, then the five effect values.
      out[at++] = UpgradeTierDef{static_cast<int>(i) + 1, row.levels[i],       row.prices[i],
                                 effect.reliabilityPct,   effect.forecastLen,  effect.cookPct,
                                 effect.growReducePct,    effect.pestReducePct};
    }
  }
  return out;
}();

constexpr std::array<UpgradeDef, kUpgradeCount> kUpgrades = [] {
  std::array<UpgradeDef, kUpgradeCount> out{};
  std::size_t at = 0;
  // at must advance in the same kLists order used to fill kTiers, so each span covers exactly its
  // own tiers; hive's span starts at 22 and holds 4.
  for (std::size_t i = 0; i < kUpgradeCount; ++i) {
    const std::size_t count = kLists[i].levels.size();
    out[i] = UpgradeDef{kLists[i].id, kLists[i].emoji,
                        std::span<const UpgradeTierDef>(kTiers.data() + at, count)};
    at += count;
  }
  return out;
}();

// This is what upgradeIds returns. Nothing ties it to kLists, so a new upgrade has to be added
// here by hand.
constexpr std::array<std::string_view, kUpgradeCount> kUpgradeIds = {
    "harvestskill", "cookskill", "weathercal", "loyalcard", "fieldrow", "hive", "yieldskill",
};

const UpgradeLists* findLists(std::string_view id) {
  for (const UpgradeLists& row : kLists) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Entry `tier` of a per-tier list, none outside it.
template <typename T>
std::optional<T> tierEntry(std::span<const T> list, int tier) {
  // Tiers count from 1: tier 0, a negative tier, or tier 2 of loyalcard gives nullopt.
  if (tier < 1 || static_cast<std::size_t>(tier) > list.size()) return std::nullopt;
  return list[static_cast<std::size_t>(tier) - 1];
}

}  // namespace

const std::array<UpgradeDef, kUpgradeCount>& upgrades() { return kUpgrades; }

std::span<const std::string_view> upgradeIds() { return kUpgradeIds; }

const UpgradeDef* findUpgrade(std::string_view id) {
  for (const UpgradeDef& def : kUpgrades) {
    if (def.id == id) return &def;
  }
  return nullptr;
}

const UpgradeTierDef* findUpgradeTier(std::string_view id, int tier) {
  const UpgradeDef* def = findUpgrade(id);
  // Uses the same 1-based range check as tierEntry: ("hive", 4) is the last hive tier and ("hive",
  // 5) gives nullptr.
  if (def == nullptr || tier < 1 || static_cast<std::size_t>(tier) > def->tiers.size()) {
    return nullptr;
  }
  return &def->tiers[static_cast<std::size_t>(tier) - 1];
}

std::optional<int> upgradeUnlockLevel(std::string_view upgradeId, int tier) {
  const UpgradeLists* lists = findLists(upgradeId);
  // Reads the lists rather than kTiers; both hold the same values because kTiers is copied from
  // them. An unknown id gives nullopt.
  return lists ? tierEntry(lists->levels, tier) : std::nullopt;
}

std::optional<std::int64_t> upgradeTierPrice(std::string_view upgradeId, int tier) {
  // For example, ("cookskill", 3) gives 380.
  const UpgradeLists* lists = findLists(upgradeId);
  return lists ? tierEntry(lists->prices, tier) : std::nullopt;
}

}  // namespace velmora
