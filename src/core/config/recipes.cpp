/*
 * Joins three id-keyed tables into the recipe catalogue: the rows here (cook time, emoji,
 * ingredients), the base prices here, and the unlock level and serve experience from
 * kRecipeProgression. recipes() builds the joined array on its first call and returns that same
 * static array afterwards. findRecipe scans it, recipeIds reads a compile-time list of row ids,
 * and recipePay turns a base price into what a customer pays. A row id missing from either lookup
 * table makes that first build throw.
 */
#include "config/recipes.h"

#include <stdexcept>

#include "config/progression.h"

namespace velmora {
namespace {

// needs views one of the static ingredient arrays below, so the span copied into each RecipeDef
// stays valid for the whole program.
struct RecipeRow {
  std::string_view id;
  std::int64_t cookMs;
  std::string_view emoji;
  std::span<const RecipeNeed> needs;
};

// Each array lists plant ids with unit counts in the order they are taken; nothing here checks
// that the ids name plants.
constexpr RecipeNeed kFodder[] = {{"grass", 3}};
constexpr RecipeNeed kCloverTea[] = {{"clover", 2}};
constexpr RecipeNeed kCarrotJuice[] = {{"carrot", 3}};
constexpr RecipeNeed kOnionSoup[] = {{"onion", 3}};
constexpr RecipeNeed kGreenSalad[] = {{"lettuce", 2}, {"onion", 1}};
constexpr RecipeNeed kPotatoMash[] = {{"potato", 2}, {"onion", 1}};
constexpr RecipeNeed kCucumberSalad[] = {{"cucumber", 2}, {"onion", 1}, {"lettuce", 1}};
constexpr RecipeNeed kGardenStew[] = {{"potato", 2}, {"carrot", 2}, {"onion", 1}};
constexpr RecipeNeed kTomatoSalsa[] = {{"tomato", 3}, {"onion", 1}};
constexpr RecipeNeed kMushroomSoup[] = {{"mushroom", 3}, {"onion", 1}, {"potato", 1}};
constexpr RecipeNeed kPepperStirfry[] = {{"pepper", 2}, {"onion", 1}, {"tomato", 1}};
constexpr RecipeNeed kPopcorn[] = {{"corn", 2}};
constexpr RecipeNeed kCornSalad[] = {{"corn", 2}, {"pepper", 1}, {"onion", 1}};
constexpr RecipeNeed kRatatouille[] = {{"eggplant", 1}, {"tomato", 2}, {"onion", 1}, {"pepper", 1}};
constexpr RecipeNeed kStrawberryJam[] = {{"strawberry", 4}};
constexpr RecipeNeed kBlueberryJam[] = {{"blueberry", 4}};
constexpr RecipeNeed kSunflowerOil[] = {{"sunflower", 3}};
constexpr RecipeNeed kGrapeJuice[] = {{"grape", 4}};
constexpr RecipeNeed kApplesauce[] = {{"apple", 3}};
constexpr RecipeNeed kFruitSalad[] = {{"melon", 1}, {"blueberry", 1}, {"grape", 1}};
constexpr RecipeNeed kPumpkinSoup[] = {{"pumpkin", 1}, {"onion", 2}, {"potato", 1}};
constexpr RecipeNeed kPeachCompote[] = {{"peach", 2}, {"apple", 1}};
constexpr RecipeNeed kBananaSmoothie[] = {{"banana", 2}, {"blueberry", 1}, {"strawberry", 1}};
constexpr RecipeNeed kGuacamole[] = {{"avocado", 2}, {"tomato", 1}, {"onion", 1}};
constexpr RecipeNeed kCoconutCurry[] = {{"coconut", 1}, {"potato", 1}, {"onion", 1}, {"pepper", 1}};

// Row order is catalogue order, and cookMs is in milliseconds, so fodder cooks for 45 s. The join
// matches rows by id, so this table need not share the order of the price or progression tables.
constexpr std::array<RecipeRow, kRecipeCount> kRecipeRows = {{
    {"fodder", 45000, "🥣", kFodder},
    {"clover_tea", 55000, "🍵", kCloverTea},
    {"carrot_juice", 75000, "🧃", kCarrotJuice},
    {"onion_soup", 100000, "🍜", kOnionSoup},
    {"green_salad", 60000, "🥗", kGreenSalad},
    {"potato_mash", 110000, "🥔", kPotatoMash},
    {"cucumber_salad", 70000, "🥒", kCucumberSalad},
    {"garden_stew", 150000, "🍲", kGardenStew},
    {"tomato_salsa", 90000, "🫙", kTomatoSalsa},
    {"mushroom_soup", 130000, "🥣", kMushroomSoup},
    {"pepper_stirfry", 100000, "🫑", kPepperStirfry},
    {"popcorn", 70000, "🍿", kPopcorn},
    {"corn_salad", 85000, "🌽", kCornSalad},
    {"ratatouille", 180000, "🍆", kRatatouille},
    {"strawberry_jam", 160000, "🍓", kStrawberryJam},
    {"blueberry_jam", 160000, "🫐", kBlueberryJam},
    {"sunflower_oil", 200000, "🫗", kSunflowerOil},
    {"grape_juice", 140000, "🍇", kGrapeJuice},
    {"applesauce", 150000, "🍎", kApplesauce},
    {"fruit_salad", 90000, "🍨", kFruitSalad},
    {"pumpkin_soup", 200000, "🎃", kPumpkinSoup},
    {"peach_compote", 170000, "🍑", kPeachCompote},
    {"banana_smoothie", 80000, "🥤", kBananaSmoothie},
    {"guacamole", 90000, "🥑", kGuacamole},
    {"coconut_curry", 280000, "🍛", kCoconutCurry},
}};

// Base value of one dish of each recipe.
constexpr std::array<IdValue<std::int64_t>, kRecipeCount> kRecipePrices = {{
    {"fodder", 5},         {"clover_tea", 6},     {"carrot_juice", 9},     {"onion_soup", 10},
    {"green_salad", 11},   {"potato_mash", 13},   {"cucumber_salad", 16},  {"garden_stew", 18},
    {"tomato_salsa", 17},  {"mushroom_soup", 19}, {"pepper_stirfry", 22},  {"popcorn", 14},
    {"corn_salad", 22},    {"ratatouille", 30},   {"strawberry_jam", 32},  {"blueberry_jam", 36},
    {"sunflower_oil", 34}, {"grape_juice", 48},   {"applesauce", 42},      {"fruit_salad", 48},
    {"pumpkin_soup", 52},  {"peach_compote", 58}, {"banana_smoothie", 72}, {"guacamole", 78},
    {"coconut_curry", 95},
}};

template <typename T, std::size_t N>
const T& byId(const std::array<IdValue<T>, N>& table, std::string_view id) {
  for (const auto& row : table) {
    if (row.id == id) return row.value;
  }
  // A throw here happens inside the first recipes() call. It leaves that static unbuilt, so a
  // later call retries the join and throws again.
  throw std::logic_error("recipe table misses an id");
}

RecipeDef _recipe(const RecipeRow& row) {
  // For fodder this yields level 0, cookMs 45000, price 5 and xp 8.
  const UnlockXp& progression = byId(kRecipeProgression, row.id);
  return RecipeDef{row.id,        row.emoji, progression.unlockLevel,
                   row.cookMs,    row.needs, byId(kRecipePrices, row.id),
                   progression.xp};
}

std::array<RecipeDef, kRecipeCount> joinRecipes() {
  std::array<RecipeDef, kRecipeCount> out{};
  // Filled index by index from kRecipeRows, so recipes() keeps catalogue order.
  for (std::size_t i = 0; i < kRecipeCount; ++i) out[i] = _recipe(kRecipeRows[i]);
  return out;
}

// Computed at compile time from the same rows, so recipeIds lists ids in the same order as
// recipes() without running the join.
constexpr std::array<std::string_view, kRecipeCount> kRecipeIds = [] {
  std::array<std::string_view, kRecipeCount> ids{};
  for (std::size_t i = 0; i < kRecipeCount; ++i) ids[i] = kRecipeRows[i].id;
  return ids;
}();

}  // namespace

const std::array<RecipeDef, kRecipeCount>& recipes() {
  // A local static is initialised once, on first call, with the language's thread-safe
  // initialisation; findRecipe returns pointers into it.
  static const std::array<RecipeDef, kRecipeCount> table = joinRecipes();
  return table;
}

std::span<const std::string_view> recipeIds() { return kRecipeIds; }

const RecipeDef* findRecipe(std::string_view id) {
  for (const RecipeDef& def : recipes()) {
    if (def.id == id) return &def;
  }
  return nullptr;
}

// Adding 99 before dividing by 100 rounds up for a non-negative price: price 5 gives (975 + 99) /
// 100 = 10, the ceiling of 9.75.
std::int64_t recipePay(const RecipeDef& recipe) { return (recipe.price * 195 + 99) / 100; }

}  // namespace velmora
