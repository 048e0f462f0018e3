/*
 * Implements the bag rules on Bag's get, set and erase, then binds them to the state's stock and
 * item bags. bagHasRoom treats n below 1 as always fitting; otherwise it asks checkedAdd whether
 * the sum still fits.
 */
#include "game/inventory.h"

#include "config/plants.h"
#include "util/checked.h"

namespace velmora {

std::int64_t bagCount(const Bag& bag, std::string_view id) { return bag.get(id); }

bool bagHasRoom(const Bag& bag, std::string_view id, std::int64_t n) {
  return n < 1 || checkedAdd(bag.get(id), n).has_value();
}

void bagAdd(Bag& bag, std::string_view id, std::int64_t n) {
  if (n < 1) return;
  bag.set(id, satAdd(bag.get(id), n));
}

bool bagTake(Bag& bag, std::string_view id, std::int64_t n) {
  const std::int64_t have = bag.get(id);
  // Taking 0 succeeds. Taking all 3 of 3 erases the key, so no count of 0 is ever stored.
  if (n < 0 || have < n) return false;
  if (have - n > 0) {
    bag.set(id, have - n);
  } else {
    bag.erase(id);
  }
  return true;
}

std::int64_t stockCount(const GameState& state, std::string_view plantId) {
  return bagCount(state.inventory.stock, plantId);
}

void addStock(GameState& state, std::string_view plantId, std::int64_t n) {
  bagAdd(state.inventory.stock, plantId, n);
}

bool takeStock(GameState& state, std::string_view plantId, std::int64_t n) {
  return bagTake(state.inventory.stock, plantId, n);
}

std::int64_t itemCount(const GameState& state, std::string_view itemId) {
  return bagCount(state.inventory.items, itemId);
}

void addItem(GameState& state, std::string_view itemId) {
  bagAdd(state.inventory.items, itemId, 1);
}

bool takeItem(GameState& state, std::string_view itemId, std::int64_t n) {
  return bagTake(state.inventory.items, itemId, n);
}

std::vector<std::string_view> ownedStockIds(const GameState& state) {
  std::vector<std::string_view> out;
  // Walks the plant catalogue rather than the bag, which fixes the order and drops non-plant keys.
  for (std::string_view id : plantIds()) {
    if (stockCount(state, id) > 0) out.push_back(id);
  }
  return out;
}

}  // namespace velmora
