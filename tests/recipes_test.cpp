/*
 * Checks the recipe catalogue the same way as the plants. recipeIds() and recipes() are parallel
 * and ordered by nondecreasing level, findRecipe() returns the address of the table entry, and
 * every need points at a plant the farmer has already unlocked at the dish's level. It also pins
 * exact entries, the starter set, recipePay's rounding and the localized names and blurbs with
 * their fallbacks.
 */
#include "config/recipes.h"

#include <gtest/gtest.h>

#include <set>

#include "config/plants.h"
#include "l10n/catalog.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::LangScope;

// Beyond the order and uniqueness of ids, each entry must be found at its own address, cook, pay
// positive price and xp, and need at least one ingredient.
TEST(RecipeCatalogue, Holds25RecipesInCatalogueOrder) {
  ASSERT_EQ(recipeIds().size(), 25u);
  EXPECT_EQ(recipeIds().front(), "fodder");
  EXPECT_EQ(recipeIds()[1], "clover_tea");
  EXPECT_EQ(recipeIds().back(), "coconut_curry");
  std::set<std::string_view> unique(recipeIds().begin(), recipeIds().end());
  EXPECT_EQ(unique.size(), 25u);
  int previousLevel = 0;
  for (std::size_t i = 0; i < recipes().size(); ++i) {
    const RecipeDef& def = recipes()[i];
    EXPECT_EQ(def.id, recipeIds()[i]);
    EXPECT_EQ(findRecipe(def.id), &def);
    // Level order is checked by carrying the previous entry's level forward. It starts at 0, the
    // level of the starter dishes.
    EXPECT_GE(def.level, previousLevel) << def.id << " breaks the level order";
    previousLevel = def.level;
    EXPECT_GT(def.cookMs, 0) << def.id;
    EXPECT_GT(def.price, 0) << def.id;
    EXPECT_GT(def.xp, 0) << def.id;
    ASSERT_FALSE(def.needs.empty()) << def.id;
    for (const RecipeNeed& need : def.needs) {
      const PlantDef* plant = findPlant(need.plantId);
      ASSERT_NE(plant, nullptr) << def.id << " needs " << need.plantId;
      EXPECT_GE(need.qty, 1) << def.id;
      // A dish never asks for a crop the farmer cannot grow yet at its own level.
      EXPECT_LE(plant->unlockLevel, def.level) << def.id << " needs " << need.plantId;
    }
    // As with plants, a name equal to the id means no translation was found. An empty blurb means
    // a missing flavour text.
    EXPECT_NE(recipeName(def.id), def.id) << "missing name for " << def.id;
    EXPECT_FALSE(recipeFlavorBlurb(def.id).empty()) << "missing blurb for " << def.id;
  }
}

// A level of 0 marks the dishes open from the start, and exactly fodder and clover_tea have it.
TEST(RecipeCatalogue, OnlyFodderAndCloverTeaAreOpenFromTheStart) {
  for (const RecipeDef& def : recipes()) {
    const bool starter = def.id == "fodder" || def.id == "clover_tea";
    EXPECT_EQ(def.level == 0, starter) << def.id;
  }
}

TEST(RecipeCatalogue, JoinsNeedsPriceAndProgression) {
  const RecipeDef* curry = findRecipe("coconut_curry");
  ASSERT_NE(curry, nullptr);
  EXPECT_EQ(curry->emoji, "🍛");
  EXPECT_EQ(curry->cookMs, 280000);
  EXPECT_EQ(curry->level, 35);
  EXPECT_EQ(curry->price, 95);
  EXPECT_EQ(curry->xp, 144);
  std::vector<std::pair<std::string_view, std::int64_t>> needs;
  for (const RecipeNeed& need : curry->needs) needs.emplace_back(need.plantId, need.qty);
  // Needs keep their listed order, one of each of four crops for the curry.
  EXPECT_EQ(needs, (std::vector<std::pair<std::string_view, std::int64_t>>{
                       {"coconut", 1}, {"potato", 1}, {"onion", 1}, {"pepper", 1}}));

  const RecipeDef* popcorn = findRecipe("popcorn");
  ASSERT_NE(popcorn, nullptr);
  EXPECT_EQ(popcorn->level, 9);
  EXPECT_EQ(popcorn->price, 14);
  EXPECT_EQ(popcorn->xp, 22);
  EXPECT_EQ(popcorn->cookMs, 70000);
}

// Two dishes can share an emoji. Lookup is by id alone, so they stay separate entries with
// different ingredients.
TEST(RecipeCatalogue, SharedEmojiDoesNotMergeRecipes) {
  const RecipeDef* fodder = findRecipe("fodder");
  const RecipeDef* soup = findRecipe("mushroom_soup");
  ASSERT_TRUE(fodder && soup);
  EXPECT_EQ(fodder->emoji, soup->emoji);
  EXPECT_NE(fodder, soup);
  EXPECT_EQ(soup->needs.front().plantId, "mushroom");
}

TEST(RecipeCatalogue, PayIsPriceTimes195RoundedUp) {
  struct Case {
    std::string_view id;
    std::int64_t pay;
  };
  // Pay is price × 1.95, rounded up. Coconut curry, priced 95, gives 185.25 and so pays 186.
  const Case cases[] = {{"fodder", 10},     {"clover_tea", 12},    {"pepper_stirfry", 43},
                        {"corn_salad", 43}, {"ratatouille", 59},   {"banana_smoothie", 141},
                        {"guacamole", 153}, {"coconut_curry", 186}};
  for (const Case& c : cases) {
    const RecipeDef* def = findRecipe(c.id);
    ASSERT_NE(def, nullptr) << c.id;
    EXPECT_EQ(recipePay(*def), c.pay) << c.id;
  }
  // Exact at multiples of 20, where a floating-point product could land just above.
  RecipeDef round;
  round.price = 20;
  // 20 × 1.95 is exactly 39, so rounding up must not make it 40. The same holds for 100 giving
  // 195.
  EXPECT_EQ(recipePay(round), 39);
  round.price = 100;
  EXPECT_EQ(recipePay(round), 195);
}

// Recipe lookup is exact and case-sensitive. A plant id is not a recipe.
TEST(RecipeCatalogue, LookupOfANonRecipeGivesNone) {
  EXPECT_EQ(findRecipe("carrot"), nullptr);
  EXPECT_EQ(findRecipe(""), nullptr);
  EXPECT_EQ(findRecipe("Fodder"), nullptr);
}

TEST(RecipeCatalogue, NamesAndBlurbsInBothLanguages) {
  EXPECT_EQ(recipeName("cucumber_salad"), "Cucumber salad");
  EXPECT_EQ(recipeFlavorBlurb("strawberry_jam"), "Summer sealed in a jar.");
  {
    LangScope polish(AppLang::pl);
    EXPECT_EQ(recipeName("cucumber_salad"), "Mizeria");
    EXPECT_EQ(recipeFlavorBlurb("strawberry_jam"), "Lato zamknięte w słoiku.");
  }
  // Unknown ids fall back to the id itself for the name and to an empty string for the blurb.
  EXPECT_EQ(recipeName("nope"), "nope");
  EXPECT_EQ(recipeFlavorBlurb("nope"), "");
}

}  // namespace
}  // namespace velmora
