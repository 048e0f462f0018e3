// The data model of one saved game and the result records of the rules.
// Field names are the save file's keys; records are plain and mutable.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/log_style.h"

namespace velmora {

// The kind of a plot. The save file writes the value's name.
enum class SlotType { empty, plant, obstacle };

std::string_view slotTypeName(SlotType type);
std::optional<SlotType> slotTypeFromName(std::string_view name);

struct PlotSlot {
  // Arguments of the planted-plot constructor, meant for designated initialisers.
  struct PlantArgs {
    std::int64_t moodAt = 0;
    std::string moodId;
    std::string plantId;
    std::int64_t plantedAt = 0;
    std::string soilId;
    int waters = 0;
    bool fert = false;
    bool pest = false;
    std::optional<std::int64_t> shooUntil;
    bool shooYieldPenalty = false;
  };

  SlotType type = SlotType::empty;
  std::string soilId = "loam";
  std::string moodId = "fresh";
  std::int64_t moodAt = 0;
  std::optional<std::string> obstacleId;
  std::optional<std::string> plantId;
  std::optional<std::int64_t> plantedAt;
  int waters = 0;
  bool fert = false;
  bool pest = false;
  std::optional<std::int64_t> shooUntil;
  bool shooYieldPenalty = false;

  // A planted plot; `obstacleId` stays none.
  static PlotSlot plant(PlantArgs args);
  // An obstacle plot (a placed hive is the obstacle "beehive").
  static PlotSlot obstacle(std::string soilId, std::string moodId, std::int64_t moodAt,
                           std::string obstacleId);

  bool operator==(const PlotSlot&) const = default;
};

// An id → count map that keeps insertion order, as the save file writes bags in that order.
class Bag {
 public:
  using Entry = std::pair<std::string, std::int64_t>;

  // Count for `id`, 0 when absent. Never creates an entry.
  std::int64_t get(std::string_view id) const;
  bool contains(std::string_view id) const;
  // Sets `id` to `count`, appending it when new.
  void set(std::string_view id, std::int64_t count);
  void erase(std::string_view id);
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const Bag&) const = default;

 private:
  std::vector<Entry> entries_;
};

struct Inventory {
  Bag stock;   // plant id → units (seeds and crops are the same units)
  Bag items;   // tool item id → units
  Bag pantry;  // recipe id → cooked dishes
  bool operator==(const Inventory&) const = default;
};

struct BurnerJob {
  std::string recipeId;
  std::int64_t startedAt = 0;
  std::int64_t readyAt = 0;
  bool notified = false;
  std::optional<bool> succeeded;
  bool operator==(const BurnerJob&) const = default;
};

struct Customer {
  std::string id;
  std::string face;
  std::string name;
  std::string recipeId;
  std::int64_t qty = 0;
  std::int64_t pay = 0;
  std::int64_t arrivedAt = 0;
  std::int64_t leavesAt = 0;
  bool operator==(const Customer&) const = default;
};

struct KitchenCounter {
  std::vector<Customer> customers;
  std::int64_t nextAt = 0;
  bool operator==(const KitchenCounter&) const = default;
};

struct KitchenState {
  std::vector<std::optional<BurnerJob>> burners = std::vector<std::optional<BurnerJob>>(2);
  KitchenCounter counter;
  bool operator==(const KitchenState&) const = default;
};

struct WeatherState {
  std::string id;
  std::int64_t since = 0;
  std::int64_t nextAt = 0;
  std::vector<std::string> forecast;
  bool operator==(const WeatherState&) const = default;
};

struct QuestState {
  std::string type;
  std::optional<std::string> plantId;
  std::int64_t need = 0;
  std::int64_t reward = 0;
  std::int64_t xpReward = 0;
  std::string label;
  std::int64_t progress = 0;
  std::string id;
  bool operator==(const QuestState&) const = default;
};

struct GameStats {
  std::int64_t watered = 0;
  std::int64_t pestsCleared = 0;
  std::int64_t sold = 0;
  std::int64_t cooked = 0;
  std::int64_t burned = 0;
  std::int64_t served = 0;
  std::int64_t leftHungry = 0;
  bool operator==(const GameStats&) const = default;
};

struct GameState {
  std::int64_t credits = 0;
  std::vector<PlotSlot> slots;
  Inventory inventory;
  std::int64_t harvested = 0;
  std::optional<std::int64_t> farmXp = 0;
  std::int64_t dug = 0;
  KitchenState kitchen;
  WeatherState weather;
  std::optional<QuestState> quest;
  GameStats stats;
  std::int64_t lastPestCheck = 0;
  // Owned tier of each upgrade; only tiers of at least 1 are stored. Kept in insertion order.
  Bag upgrades;
  std::int64_t kitchenRep = 0;
  std::int64_t lastActiveAt = 0;
  std::int64_t questReadyAt = 0;
  bool operator==(const GameState&) const = default;
};

// ---- Result records of the rules (never saved) ----

struct GameLogLine {
  std::string text;
  LogStyle style = LogStyle::dim;
  bool operator==(const GameLogLine&) const = default;
};

using LogLines = std::vector<GameLogLine>;

// What a rule reports beside its text when it has nothing more to say.
struct NoExtras {
  bool operator==(const NoExtras&) const = default;
};

// The outcome of every rule or command step that may be refused: `message` when `ok`, else
// `error`, and what the rule counted on the way in `extras`, a plain record of its own (for
// instance `Sale`). A plain outcome (a refusal, most often) turns into any RuleResult with
// default extras, so a rule with extras returns its early refusals as plain ones.
template <class Extras = NoExtras>
struct RuleResult {
  bool ok = false;
  std::optional<std::string> message;
  std::optional<std::string> error;
  Extras extras{};

  RuleResult() = default;
  RuleResult(bool ok, std::optional<std::string> message, std::optional<std::string> error,
             Extras extras = {})
      : ok(ok), message(std::move(message)), error(std::move(error)), extras(std::move(extras)) {}
  template <class Plain>
  requires(std::is_same_v<Plain, NoExtras> && !std::is_same_v<Extras, NoExtras>)
      RuleResult(RuleResult<Plain> plain)  // NOLINT: implicit on purpose, see above
      : RuleResult(plain.ok, std::move(plain.message), std::move(plain.error)) {}

  static RuleResult success(std::string message, Extras extras = {}) {
    return {true, std::move(message), std::nullopt, std::move(extras)};
  }
  static RuleResult failure(std::string error) { return {false, std::nullopt, std::move(error)}; }
};

using ActionResult = RuleResult<>;

struct BatchLogs {
  LogLines lines;
  std::int64_t applied = 0;
  std::int64_t crops = 0;
  std::vector<std::string> plantIds;
};

struct QuestEvent {
  std::string type;  // "harvest", "water", "dig", "sell", "cook", "serve"
  std::optional<std::vector<std::string>> plantIds;
  std::optional<std::string> plantId;
  std::optional<std::int64_t> amount;  // none counts as 1
};

}  // namespace velmora
