/*
 * Checks a parsed game-state JSON against the layout the game writes, member by member, without
 * building any game state. unreadParts walks kGameKeys in save order and asks memberReads, which
 * hands each member to its own checker. The checkers combine `object` (known keys whose values are
 * of the right kind) with `bag` (counts keyed by catalogue ids) and small integer and text
 * predicates. The key lists give the keys written at each level, and catalogue lookups (findPlant,
 * findItem, findRecipe, findUpgrade) decide which ids a bag accepts.
 */
#include "state/unread_parts.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "config/plants.h"
#include "config/recipes.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "util/numbers.h"
#include "util/text.h"

namespace velmora {
namespace {

using Keys = std::span<const std::string_view>;
// Whether the value of one member reads as what the game wrote there.
using ValueReads = std::function<bool(std::string_view key, const Json& value)>;

// The top-level members, in the order unreadParts reports them.
constexpr std::string_view kGameKeys[] = {
    "credits",       "slots",    "inventory",  "harvested",    "farmXp",
    "dug",           "kitchen",  "weather",    "quest",        "stats",
    "lastPestCheck", "upgrades", "kitchenRep", "lastActiveAt", "questReadyAt"};
constexpr std::string_view kPlotKeys[] = {"type",    "soilId",    "moodId",           "moodAt",
                                          "plantId", "plantedAt", "waters",           "fert",
                                          "pest",    "shooUntil", "shooYieldPenalty", "obstacleId"};
constexpr std::string_view kInventoryKeys[] = {"stock", "items", "pantry"};
constexpr std::string_view kOlderInventoryKeys[] = {"seeds", "crops", "items", "pantry"};
constexpr std::string_view kKitchenKeys[] = {"burners", "counter"};
constexpr std::string_view kBurnerKeys[] = {"recipeId", "startedAt", "readyAt", "notified",
                                            "succeeded"};
constexpr std::string_view kCounterKeys[] = {"customers", "nextAt"};
constexpr std::string_view kCustomerKeys[] = {"id",  "face", "name",      "recipeId",
                                              "qty", "pay",  "arrivedAt", "leavesAt"};
constexpr std::string_view kWeatherKeys[] = {"id", "since", "nextAt", "forecast"};
constexpr std::string_view kQuestKeys[] = {"type",     "plantId", "need",     "reward",
                                           "xpReward", "label",   "progress", "id"};
constexpr std::string_view kStatsKeys[] = {"watered", "pestsCleared", "sold",      "cooked",
                                           "burned",  "served",       "leftHungry"};

// A linear search, which is enough for these short lists.
bool known(Keys keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A number, or text that holds a whole number: what the reader takes as an integer.
bool integer(const Json& value) {
  // Any JSON number passes, including one with a fraction. Text passes when parseWholeNumber
  // accepts it after trimSpace.
  if (value.is_number()) return true;
  return value.is_string() && parseWholeNumber(trimSpace(value.get<std::string>())).has_value();
}

bool optionalInteger(const Json& value) { return value.is_null() || integer(value); }

// A number also reads as text.
bool text(const Json& value) { return value.is_string() || value.is_number(); }

bool optionalText(const Json& value) { return value.is_null() || text(value); }

// An object whose keys are all known, none damaged (a known one missing beside an unknown
// one), and whose known members read.
bool object(const Json& value, Keys keys, const ValueReads& reads) {
  if (!value.is_object()) return false;
  bool unknown = false;
  for (const auto& [key, member] : value.items()) {
    if (!known(keys, key)) {
      unknown = true;
    } else if (!reads(key, member)) {
      return false;
    }
  }
  // With no unknown key, missing members are accepted, as an older save may lack them. With an
  // unknown key beside them, every known key must be present. For example, a plot holding
  // "plantld" in place of "plantId" fails here.
  if (!unknown) return true;
  return std::all_of(keys.begin(), keys.end(),
                     [&](std::string_view key) { return value.contains(std::string(key)); });
}

// An object of counts keyed by the ids `isId` accepts.
bool bag(const Json& value, const std::function<bool(std::string_view)>& isId) {
  if (!value.is_object()) return false;
  for (const auto& [key, count] : value.items()) {
    // One rejected id or one count that is not an integer fails the whole bag; an empty object
    // passes.
    if (!isId(key) || !integer(count)) return false;
  }
  return true;
}

bool plot(const Json& value) {
  return object(value, kPlotKeys, [](std::string_view key, const Json& v) {
    if (key == "type" || key == "soilId" || key == "moodId") return text(v);
    if (key == "plantId" || key == "obstacleId") return optionalText(v);
    if (key == "fert" || key == "pest" || key == "shooYieldPenalty") return v.is_boolean();
    // The rest (moodAt, plantedAt, waters, shooUntil) may be null or an integer.
    return optionalInteger(v);
  });
}

bool slots(const Json& value) {
  // An empty slot list passes.
  return value.is_array() && std::all_of(value.begin(), value.end(), plot);
}

// The older layouts: seeds and crops apart, or every count at the top keyed by its plant or
// item, where a count under any other key is dropped.
bool olderInventory(const Json& value) {
  if (value.contains("seeds") || value.contains("crops")) {
    // In the split layout each member only has to be an object; what it holds is not checked.
    return object(value, kOlderInventoryKeys,
                  [](std::string_view, const Json& v) { return v.is_object(); });
  }
  // In the flat layout each key must name a plant or an item, and its count must read as an
  // integer.
  return bag(value, [](std::string_view id) { return findPlant(id) || findItem(id); });
}

bool inventory(const Json& value) {
  // An object without "stock" is taken as an older layout; anything that is not an object goes on
  // to `object` and fails there.
  if (value.is_object() && !value.contains("stock")) return olderInventory(value);
  return object(value, kInventoryKeys, [](std::string_view key, const Json& v) {
    if (key == "stock") return bag(v, [](std::string_view id) { return findPlant(id); });
    if (key == "pantry") return bag(v, [](std::string_view id) { return findRecipe(id); });
    // An upgrade among the items is the older form of a bought upgrade.
    return bag(v, [](std::string_view id) { return findItem(id) || findUpgrade(id); });
  });
}

bool burner(const Json& value) {
  if (value.is_null()) return true;  // an idle burner
  return object(value, kBurnerKeys, [](std::string_view key, const Json& v) {
    if (key == "recipeId") return text(v);
    if (key == "notified") return v.is_boolean();
    // Null is accepted here besides a boolean.
    if (key == "succeeded") return v.is_null() || v.is_boolean();
    return integer(v);
  });
}

bool customer(const Json& value) {
  return object(value, kCustomerKeys, [](std::string_view key, const Json& v) {
    if (key == "recipeId" || key == "id" || key == "face" || key == "name") return text(v);
    return integer(v);
  });
}

bool counter(const Json& value) {
  return object(value, kCounterKeys, [](std::string_view key, const Json& v) {
    // Each customer is checked in turn; the other counter key, nextAt, must be an integer.
    if (key == "customers") return v.is_array() && std::all_of(v.begin(), v.end(), customer);
    return integer(v);
  });
}

bool kitchen(const Json& value) {
  return object(value, kKitchenKeys, [](std::string_view key, const Json& v) {
    if (key == "burners") return v.is_array() && std::all_of(v.begin(), v.end(), burner);
    // The only other kitchen key is "counter".
    return counter(v);
  });
}

bool weather(const Json& value) {
  return object(value, kWeatherKeys, [](std::string_view key, const Json& v) {
    if (key == "id") return text(v);
    // Only the forecast's array shape is checked, not its entries.
    if (key == "forecast") return v.is_array();
    return integer(v);
  });
}

bool quest(const Json& value) {
  // A null quest reads, as the game having no quest.
  if (value.is_null()) return true;
  return object(value, kQuestKeys, [](std::string_view key, const Json& v) {
    if (key == "plantId") return optionalText(v);
    if (key == "type" || key == "label" || key == "id") return text(v);
    return integer(v);
  });
}

bool stats(const Json& value) {
  return object(value, kStatsKeys, [](std::string_view, const Json& v) { return integer(v); });
}

bool upgrades(const Json& value) {
  return bag(value, [](std::string_view id) { return findUpgrade(id); });
}

// Whether the top-level member `key` reads whole.
bool memberReads(std::string_view key, const Json& value) {
  if (key == "slots") return slots(value);
  if (key == "inventory") return inventory(value);
  if (key == "kitchen") return kitchen(value);
  if (key == "weather") return weather(value);
  if (key == "quest") return quest(value);
  if (key == "stats") return stats(value);
  if (key == "upgrades") return upgrades(value);
  // farmXp may also be null. Every remaining key (credits, harvested, dug, lastPestCheck,
  // kitchenRep, lastActiveAt, questReadyAt) must read as an integer.
  if (key == "farmXp") return optionalInteger(value);
  return integer(value);
}

}  // namespace

std::vector<std::string> unreadParts(const Json& game) {
  std::vector<std::string> parts;
  // Anything that is not an object yields an empty list.
  if (!game.is_object()) return parts;
  // Whether the game holds any top-level key outside kGameKeys.
  const bool unknownKey = std::any_of(game.items().begin(), game.items().end(),
                                      [](const auto& m) { return !known(kGameKeys, m.key()); });
  for (std::string_view key : kGameKeys) {
    const auto it = game.find(std::string(key));
    // A member that is present is lost when its checker fails. An absent one is lost only when an
    // unknown key stands beside it. So a game with "kredits" and no "credits" reports every known
    // member it lacks, not only credits.
    const bool lost = it == game.end() ? unknownKey : !memberReads(key, *it);
    if (lost) parts.emplace_back(key);
  }
  return parts;
}

}  // namespace velmora
