/*
 * Checks the plant catalogue through its public lookups. plantIds() and plants() are read as two
 * parallel sequences in one fixed order, and findPlant() resolves an exact id to an entry in that
 * table. companionsOf() gives, for a grown plant, the plants that help it. Along with ids and
 * order, the tests pin per-plant invariants, one fully spelled-out entry and the rule that every
 * companion is itself a known plant.
 */
#include "config/plants.h"

#include <gtest/gtest.h>

#include <set>

#include "l10n/catalog.h"

namespace velmora {
namespace {

// Every entry must match the id at the same index and keep basic economics: buying costs more than
// selling, the yield is at least 2, and growth takes positive time. A localized name equal to the
// raw id is treated as a missing translation.
TEST(PlantCatalogue, HoldsThe23PlantsInCatalogueOrder) {
  ASSERT_EQ(plantIds().size(), 23u);
  EXPECT_EQ(plantIds()[0], "grass");
  EXPECT_EQ(plantIds()[1], "clover");
  EXPECT_EQ(plantIds()[2], "carrot");
  EXPECT_EQ(plantIds()[21], "avocado");
  EXPECT_EQ(plantIds()[22], "coconut");
  // The set drops duplicates, so getting 23 back proves every id is distinct.
  std::set<std::string_view> unique(plantIds().begin(), plantIds().end());
  EXPECT_EQ(unique.size(), 23u);
  for (std::size_t i = 0; i < plants().size(); ++i) {
    const PlantDef& def = plants()[i];
    EXPECT_EQ(def.id, plantIds()[i]);
    EXPECT_GT(def.growMs, 0) << def.id;
    EXPECT_GT(def.buy, def.sell) << def.id;
    EXPECT_GE(def.yield, 2) << def.id;
    EXPECT_GE(def.xp, 1) << def.id;
    EXPECT_NE(plantName(def.id), def.id) << "missing name for " << def.id;
  }
}

// Catalogue order is not sorted by grow time: mushroom sits straight after tomato even though it
// grows faster.
TEST(PlantCatalogue, MushroomComesAfterTomatoAlthoughItGrowsFaster) {
  const PlantDef* tomato = findPlant("tomato");
  const PlantDef* mushroom = findPlant("mushroom");
  ASSERT_TRUE(tomato && mushroom);
  // Pointer arithmetic works here only because findPlant returns addresses inside one contiguous
  // table, with mushroom stored in the next element after tomato.
  EXPECT_EQ(mushroom, tomato + 1);
  EXPECT_LT(mushroom->growMs, tomato->growMs);
}

TEST(PlantCatalogue, JoinsPricesAndProgression) {
  const PlantDef* coconut = findPlant("coconut");
  ASSERT_NE(coconut, nullptr);
  EXPECT_EQ(coconut->emoji, "🥥");
  EXPECT_EQ(coconut->growMs, 4320000);
  EXPECT_EQ(coconut->buy, 480);
  EXPECT_EQ(coconut->sell, 38);
  EXPECT_EQ(coconut->yield, 7);
  EXPECT_EQ(coconut->unlockLevel, 35);
  EXPECT_EQ(coconut->xp, 10);
  // The comparison is byte for byte, so clover's emoji must carry the U+FE0F variation selector
  // after the shamrock.
  EXPECT_EQ(findPlant("clover")->emoji, "\u2618\uFE0F");
}

// Lookup is exact and case-sensitive: a tool id, an empty string and a capitalised id all give
// nullptr.
TEST(PlantCatalogue, LookupOfANonPlantGivesNone) {
  EXPECT_EQ(findPlant("watercan"), nullptr);
  EXPECT_EQ(findPlant(""), nullptr);
  EXPECT_EQ(findPlant("Carrot"), nullptr);
}

// Companion lists are not symmetric, and each one keeps its own order, as the carrot list shows.
TEST(PlantCatalogue, CompanionsAreOneSidedAndKnown) {
  const auto carrot = companionsOf("carrot");
  EXPECT_EQ(std::vector<std::string_view>(carrot.begin(), carrot.end()),
            (std::vector<std::string_view>{"onion", "tomato", "clover", "lettuce"}));
  // The grown plant's list decides: grass helps clover, clover is grass's only helper.
  const auto grass = companionsOf("grass");
  EXPECT_EQ(std::vector<std::string_view>(grass.begin(), grass.end()),
            std::vector<std::string_view>{"clover"});
  // An id that is not a plant has no companions, so the result is empty rather than an error.
  EXPECT_TRUE(companionsOf("watercan").empty());
  // Every helper named in any list must resolve through findPlant, so a typo in a companion table
  // fails here.
  for (std::string_view id : plantIds()) {
    for (std::string_view helper : companionsOf(id)) {
      EXPECT_NE(findPlant(helper), nullptr) << id << " -> " << helper;
    }
  }
}

}  // namespace
}  // namespace velmora
