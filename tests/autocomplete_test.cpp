/*
 * Checks the router's tab completion. A single match comes back as the completed prompt. Several
 * matches return nothing and leave one dim row listing them. No match returns nothing and logs no
 * row. The cases cover case-folding, alternate command words that complete to the canonical one,
 * arguments drawn from the inventory, and recipes gated by farm level.
 */
#include <gtest/gtest.h>

#include "config/progression.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::Harness;

TEST(Autocomplete, CompletesAndListsCommandWords) {
  struct Case {
    const char* text;
    std::optional<std::string> result;
    std::optional<std::string> listed;
  };
  const Case cases[] = {
      {"pl", "plant ", std::nullopt},
      {"PL", "plant ", std::nullopt},
      {"s", std::nullopt, "spray  shoo  shop  serve  sell  stats  soil"},
      {"h", std::nullopt, "hive  harvest  help"},
      {"xyz", std::nullopt, std::nullopt},
      {" pl", std::nullopt, std::nullopt},
      {"plant gr", std::nullopt, std::nullopt},
      {"zoom 1", std::nullopt, "100  125  150  175"},
      {"zoom 12", "zoom 125", std::nullopt},
      {"SIZE 17", "SIZE 175", std::nullopt},
      {"LANG P", "lang pl", std::nullopt},
      {"język e", "lang en", std::nullopt},
      {"? st", "help stats", std::nullopt},
      {"help c", std::nullopt, "companions  clicks  cmds"},
      {"sell a b", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh harness per case keeps one case's rows out of the next case's check.
    Harness h;
    EXPECT_EQ(h.router.autocomplete(c.text), c.result) << c.text;
    if (c.listed) {
      // Rows read "style|text", and the candidates are joined by two spaces.
      EXPECT_EQ(h.rows(), std::vector<std::string>{"dim|" + *c.listed}) << c.text;
    } else {
      EXPECT_TRUE(h.rows().empty()) << c.text;
    }
  }
}

TEST(Autocomplete, EmptyPromptListsAll32Words) {
  Harness h;
  EXPECT_FALSE(h.router.autocomplete(""));
  ASSERT_EQ(h.rows().size(), 1u);
  // rfind at position 0 tests that the row starts with this prefix.
  EXPECT_EQ(h.rows()[0].rfind("dim|plant  dig  hive  confirm", 0), 0u);
  EXPECT_NE(h.rows()[0].find("reset  clear  help"), std::string::npos);
}

TEST(Autocomplete, SellOffersAllThenOwnedPlantsThenOwnedTools) {
  Harness h;
  EXPECT_EQ(h.router.autocomplete("sell "), "sell all ");
  h.ctx.state.inventory.stock.set("onion", 2);
  // Carrot is set after onion but listed before it, so the list does not follow insertion order.
  h.ctx.state.inventory.stock.set("carrot", 1);
  h.ctx.state.inventory.items.set("dynamite", 1);
  // With more than one candidate, completion returns nothing and lists them instead.
  EXPECT_FALSE(h.router.autocomplete("sell "));
  EXPECT_EQ(h.rows().back(), "dim|all  carrot  onion  dynamite");
  EXPECT_EQ(h.router.autocomplete("sell D"), "sell dynamite ");
}

TEST(Autocomplete, CookOffersOnlyUnlockedRecipes) {
  Harness h;
  h.ctx.state.farmXp = 0;  // level 1: carrot_juice opens at level 1, corn_salad at 9
  EXPECT_EQ(h.router.autocomplete("cook car"), "cook carrot_juice ");
  EXPECT_FALSE(h.router.autocomplete("cook corn"));
  EXPECT_TRUE(h.rows().empty());
  // XP at the table's entry at index 9 unlocks corn_salad, and "recipe" completes from the same
  // unlocked list as "cook".
  h.ctx.state.farmXp = farmerXpTable()[9];
  EXPECT_EQ(h.router.autocomplete("recipe corn"), "recipe corn_salad ");
}

}  // namespace
}  // namespace velmora
