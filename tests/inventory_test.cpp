/*
 * Tests the Bag count map and the stock, item and pantry helpers built on it. A Bag keeps ids in
 * insertion order, never holds a count below one, and drops a key once its count reaches zero, so
 * a re-added id moves to the end. The owned-id lists then impose their own fixed order and leave
 * out ids the data does not know.
 */
#include "game/inventory.h"

#include <gtest/gtest.h>

#include "game/kitchen.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::plainGame;

// Lists ids in the Bag's iteration order, which is insertion order.
std::vector<std::string> keys(const Bag& bag) {
  std::vector<std::string> out;
  for (const auto& [id, count] : bag) out.push_back(id);
  return out;
}

TEST(Bag, CountsAnAbsentKeyAsZeroWithoutCreatingIt) {
  Bag bag;
  EXPECT_EQ(bagCount(bag, "carrot"), 0);
  EXPECT_TRUE(bag.empty());
}

TEST(Bag, TakeChecksTheStoredCount) {
  struct Case {
    std::int64_t stored;  // 0 = absent
    std::int64_t take;
    bool ok;
    std::int64_t left;  // 0 = key removed
  };
  // Traced: 5 take 6 fails and leaves 5; a negative take is refused; taking exactly what is stored
  // removes the key.
  const Case cases[] = {
      {5, 2, true, 3},  {5, 5, true, 0}, {5, 6, false, 5},
      {0, 1, false, 0}, {1, 1, true, 0}, {5, -1, false, 5},
  };
  for (const Case& c : cases) {
    Bag bag;
    if (c.stored > 0) bagAdd(bag, "x", c.stored);
    EXPECT_EQ(bagTake(bag, "x", c.take), c.ok) << c.stored << " take " << c.take;
    EXPECT_EQ(bagCount(bag, "x"), c.left) << c.stored << " take " << c.take;
    EXPECT_EQ(bag.contains("x"), c.left > 0) << c.stored << " take " << c.take;
  }
}

TEST(Bag, ReAddedKeyGoesToTheEnd) {
  Bag bag;
  bagAdd(bag, "a", 1);
  bagAdd(bag, "b", 2);
  bagAdd(bag, "c", 3);
  bagAdd(bag, "a", 4);  // an existing key keeps its place
  EXPECT_EQ(keys(bag), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(bagCount(bag, "a"), 5);
  // Taking all five removes a, so the next add appends it after c.
  ASSERT_TRUE(bagTake(bag, "a", 5));
  bagAdd(bag, "a", 2);
  EXPECT_EQ(keys(bag), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(bagCount(bag, "a"), 2);
}

TEST(Bag, NeverStoresACountBelowOne) {
  Bag bag;
  bagAdd(bag, "x", 0);
  bagAdd(bag, "y", -3);
  EXPECT_TRUE(bag.empty());
}

TEST(Inventory, TypedFormsWorkOnTheirOwnBag) {
  GameState state = plainGame();
  addStock(state, "carrot", 3);
  // Without a count, each add puts in one.
  addItem(state, "watercan");
  addItem(state, "watercan");
  addPantry(state, "fodder");
  EXPECT_EQ(stockCount(state, "carrot"), 3);
  EXPECT_EQ(itemCount(state, "watercan"), 2);
  EXPECT_EQ(pantryCount(state, "fodder"), 1);
  // The bags are separate: an id counts only where it was added.
  EXPECT_EQ(itemCount(state, "carrot"), 0);
  EXPECT_EQ(stockCount(state, "watercan"), 0);

  EXPECT_TRUE(takeStock(state, "carrot", 3));
  EXPECT_FALSE(state.inventory.stock.contains("carrot"));
  EXPECT_FALSE(takeItem(state, "watercan", 3));
  EXPECT_EQ(itemCount(state, "watercan"), 2);
  EXPECT_TRUE(takePantry(state, "fodder", 1));
  EXPECT_FALSE(takePantry(state, "fodder", 1));
}

TEST(Inventory, OwnedStockFollowsCatalogueOrder) {
  GameState state = plainGame();
  addStock(state, "coconut", 1);
  addStock(state, "old_seed", 4);  // unknown to the catalogue: counted, never listed
  addStock(state, "carrot", 2);
  addStock(state, "grass", 1);
  addStock(state, "onion", 1);
  ASSERT_TRUE(takeStock(state, "onion", 1));
  // Catalogue order, not insertion order; onion is gone once its last unit is taken.
  EXPECT_EQ(ownedStockIds(state), (std::vector<std::string_view>{"grass", "carrot", "coconut"}));
  EXPECT_EQ(stockCount(state, "old_seed"), 4);
  EXPECT_TRUE(takeStock(state, "old_seed", 4));
}

TEST(Inventory, OwnedPantrySortsAndDropsUnknownDishes) {
  GameState state = plainGame();
  addPantry(state, "guacamole");
  addPantry(state, "mystery_stew");
  addPantry(state, "banana_smoothie");
  addPantry(state, "applesauce");
  addPantry(state, "fodder");
  ASSERT_TRUE(takePantry(state, "fodder", 1));
  // Only known dishes are listed; mystery_stew is still counted below.
  EXPECT_EQ(ownedPantryIds(state),
            (std::vector<std::string_view>{"applesauce", "banana_smoothie", "guacamole"}));
  EXPECT_EQ(pantryCount(state, "mystery_stew"), 1);
  EXPECT_TRUE(takePantry(state, "mystery_stew", 1));
}

}  // namespace
}  // namespace velmora
