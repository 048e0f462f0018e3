/*
 * Builds the plant catalogue by joining three id-keyed tables: the rows here (yield, emoji, grow
 * time), the prices and the progression. The join runs once, on the first call to plants(), and
 * throws logic_error if prices or progression lack a plant id. Lookups by id scan linearly.
 * Companion lists are a separate fixed table, and an id without a row there gets an empty span.
 */
#include "config/plants.h"

#include <stdexcept>

#include "config/prices.h"
#include "config/progression.h"

namespace velmora {
namespace {

struct PlantRow {
  std::string_view id;
  std::int64_t yield;
  std::string_view emoji;
  // Grow time in milliseconds: grass's 47000 is 47 seconds, and coconut's 4320000 is 72 minutes.
  std::int64_t growMs;
};

// This order is the order of plants() and plantIds(); each table is indexed by position.
constexpr std::array<PlantRow, kPlantCount> kPlantRows = {{
    {"grass", 2, "🌱", 47000},        {"clover", 2, "☘️", 74000},
    {"carrot", 3, "🥕", 100000},   {"onion", 3, "🧅", 110000},
    {"lettuce", 3, "🥬", 132000},  {"potato", 4, "🥔", 168000},
    {"cucumber", 4, "🥒", 210000}, {"tomato", 4, "🍅", 225000},
    {"mushroom", 4, "🍄", 205000},    {"pepper", 4, "🫑", 310000},
    {"corn", 4, "🌽", 350000},        {"eggplant", 5, "🍆", 430000},
    {"strawberry", 5, "🍓", 600000},  {"blueberry", 5, "🫐", 690000},
    {"sunflower", 5, "🌻", 810000},   {"grape", 5, "🍇", 1080000},
    {"apple", 5, "🍎", 1320000},      {"melon", 6, "🍈", 1620000},
    {"pumpkin", 6, "🎃", 1980000},    {"peach", 6, "🍑", 2340000},
    {"banana", 6, "🍌", 2760000},     {"avocado", 6, "🥑", 3300000},
    {"coconut", 7, "🥥", 4320000},
}};

struct CompanionRow {
  std::string_view id;
  std::span<const std::string_view> companions;
};

// Each list is read on its own and need not be mutual. For example, coconut names sunflower, but
// sunflower's list names only corn and grape.
constexpr std::string_view kCarrot[] = {"onion", "tomato", "clover", "lettuce"};
constexpr std::string_view kOnion[] = {"carrot", "tomato", "lettuce"};
constexpr std::string_view kLettuce[] = {"carrot", "onion", "cucumber"};
constexpr std::string_view kTomato[] = {"carrot", "onion", "eggplant", "pepper", "cucumber"};
constexpr std::string_view kPotato[] = {"corn", "clover"};
constexpr std::string_view kCucumber[] = {"lettuce", "tomato", "pepper"};
constexpr std::string_view kPepper[] = {"tomato", "cucumber", "eggplant"};
constexpr std::string_view kCorn[] = {"potato", "sunflower", "pumpkin"};
constexpr std::string_view kStrawberry[] = {"clover", "melon", "blueberry"};
constexpr std::string_view kBlueberry[] = {"strawberry", "clover"};
constexpr std::string_view kGrape[] = {"sunflower", "peach", "apple"};
constexpr std::string_view kApple[] = {"grape", "peach"};
constexpr std::string_view kClover[] = {"carrot", "potato",   "strawberry",
                                        "grass",  "mushroom", "blueberry"};
constexpr std::string_view kGrass[] = {"clover"};
constexpr std::string_view kMushroom[] = {"clover"};
constexpr std::string_view kSunflower[] = {"corn", "grape"};
constexpr std::string_view kEggplant[] = {"tomato", "pepper"};
constexpr std::string_view kMelon[] = {"strawberry", "pumpkin"};
constexpr std::string_view kPumpkin[] = {"melon", "corn"};
constexpr std::string_view kPeach[] = {"grape", "apple", "banana"};
constexpr std::string_view kBanana[] = {"peach", "avocado"};
constexpr std::string_view kAvocado[] = {"coconut", "banana"};
constexpr std::string_view kCoconut[] = {"avocado", "sunflower"};

// Each of the 23 plant rows has an entry here. An unknown id gets an empty span from companionsOf.
constexpr CompanionRow kCompanions[] = {
    {"carrot", kCarrot},       {"onion", kOnion},       {"lettuce", kLettuce},
    {"tomato", kTomato},       {"potato", kPotato},     {"cucumber", kCucumber},
    {"pepper", kPepper},       {"corn", kCorn},         {"strawberry", kStrawberry},
    {"blueberry", kBlueberry}, {"grape", kGrape},       {"apple", kApple},
    {"clover", kClover},       {"grass", kGrass},       {"mushroom", kMushroom},
    {"sunflower", kSunflower}, {"eggplant", kEggplant}, {"melon", kMelon},
    {"pumpkin", kPumpkin},     {"peach", kPeach},       {"banana", kBanana},
    {"avocado", kAvocado},     {"coconut", kCoconut},
};

// Scans the table for the id and throws instead of returning a default, so a plant missing from
// the price or progression table fails at the first plants() call.
template <typename T, std::size_t N>
const T& byId(const std::array<IdValue<T>, N>& table, std::string_view id) {
  for (const auto& row : table) {
    if (row.id == id) return row.value;
  }
  throw std::logic_error("plant table misses an id");
}

// Each plant is joined by its id, not by position, so the price and progression tables may list
// plants in any order.
std::array<PlantDef, kPlantCount> joinPlants() {
  std::array<PlantDef, kPlantCount> out{};
  for (std::size_t i = 0; i < kPlantCount; ++i) {
    const PlantRow& row = kPlantRows[i];
    const BuySell& price = byId(kPlantPrices, row.id);
    const UnlockXp& progression = byId(kPlantProgression, row.id);
    out[i] = PlantDef{row.id,
                      row.emoji,
                      row.growMs,
                      price.buy,
                      price.sell,
                      row.yield,
                      progression.unlockLevel,
                      progression.xp};
  }
  return out;
}

// Filled at compile time by an immediately invoked lambda, so plantIds() never builds the joined
// table.
constexpr std::array<std::string_view, kPlantCount> kPlantIds = [] {
  std::array<std::string_view, kPlantCount> ids{};
  for (std::size_t i = 0; i < kPlantCount; ++i) ids[i] = kPlantRows[i].id;
  return ids;
}();

}  // namespace

const std::array<PlantDef, kPlantCount>& plants() {
  // A function-local static is initialised once, even with concurrent callers; if joinPlants
  // throws, the next call tries again.
  static const std::array<PlantDef, kPlantCount> table = joinPlants();
  return table;
}

// The span views a static array, so it stays valid for the whole program.
std::span<const std::string_view> plantIds() { return kPlantIds; }

// Returns a pointer into the static table, valid for the program's lifetime, or nullptr for an
// unknown id, including "".
const PlantDef* findPlant(std::string_view id) {
  for (const PlantDef& def : plants()) {
    if (def.id == id) return &def;
  }
  return nullptr;
}

std::span<const std::string_view> companionsOf(std::string_view id) {
  for (const CompanionRow& row : kCompanions) {
    if (row.id == id) return row.companions;
  }
  return {};
}

}  // namespace velmora
