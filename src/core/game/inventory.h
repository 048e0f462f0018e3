// Counting, adding and taking what the player owns: the bag primitives and the stock and item
// forms. Every stored count is at least 1; a missing key counts as 0.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/models/game_state.h"

namespace velmora {

// The count stored under `id`, or 0 when absent.
std::int64_t bagCount(const Bag& bag, std::string_view id);
// True when `n` more units fit under `id` without passing the largest count.
bool bagHasRoom(const Bag& bag, std::string_view id, std::int64_t n);
// Adds `n` units under `id`, creating the key at the end when absent. Ignores n below 1; a
// count never passes the largest int64 (callers that must not lose units ask bagHasRoom first).
void bagAdd(Bag& bag, std::string_view id, std::int64_t n);
// Takes `n` units; false and no change when fewer are stored (or n is negative).
// A count that reaches 0 removes the key.
bool bagTake(Bag& bag, std::string_view id, std::int64_t n);

std::int64_t stockCount(const GameState& state, std::string_view plantId);
void addStock(GameState& state, std::string_view plantId, std::int64_t n);
bool takeStock(GameState& state, std::string_view plantId, std::int64_t n);

std::int64_t itemCount(const GameState& state, std::string_view itemId);
// Adds exactly one unit of a tool item.
void addItem(GameState& state, std::string_view itemId);
bool takeItem(GameState& state, std::string_view itemId, std::int64_t n);

// The plants with stock, in plant catalogue order; ids that are not plants never appear.
std::vector<std::string_view> ownedStockIds(const GameState& state);

}  // namespace velmora
