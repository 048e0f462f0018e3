// Obstacles and hives: digging out or blasting an obstacle, and placing a hive.
#include "config/weather_items.h"
#include "game/garden.h"
#include "game/inventory.h"
#include "game/soil.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

// This id is both the inventory item placeHive consumes and the obstacle id the placed hive
// carries.
constexpr std::string_view kHiveItem = "beehive";
// Digging out a weed turns up a tool this often; then a water charge or a fertiliser, evenly.
constexpr double kWeedLootChance = 0.35;
constexpr double kWeedWatercanShare = 0.5;

// Successes built here carry dug = true. A blasted hive returns a plain success instead, so
// callers can tell a cleared obstacle from a removed hive.
RuleResult<ObstacleCleared> dugResult(std::string message) {
  return RuleResult<ObstacleCleared>::success(std::move(message), {.dug = true});
}

RuleResult<ObstacleCleared> blastObstacle(GameState& state, int index, std::int64_t now,
                                          const ObstacleDef& def, Random& random) {
  // The charge is taken first; without one, nothing on the plot changes.
  if (!takeItem(state, "dynamite", 1)) return ActionResult::failure(msg("no_blast_charges"));
  PlotSlot& plot = state.slots[index];
  // Read before the plot is overwritten. A hive keeps the plot's soil; any other obstacle gets a
  // freshly rolled soil.
  const bool hive = isHiveObstacle(plot);
  const std::string soilId = hive ? plot.soilId : std::string(rollSoilId(random, true));
  // Both branches leave an empty plot in mood tired.
  plot = makeEmptyPlot(soilId, "tired", now);
  const SoilDef& soil = getSoil(plot);
  const TrArgs args = {{"emoji", def.emoji},
                       {"name", obstacleName(def.id)},
                       {"n", index + 1},
                       {"soilEmoji", soil.emoji},
                       {"soilName", soilName(soil.id)}};
  if (hive) return ActionResult::success(msg("hive_blasted", args));
  // Only cleared obstacles count toward state.dug; a removed hive, returned above, does not.
  state.dug = satAdd(state.dug, 1);
  return dugResult(msg("blasted", args));
}

// The loot text of digging out `def`; a weed may leave a tool in the inventory.
std::string digLoot(GameState& state, const ObstacleDef& def, Random& random) {
  // Non-weeds return before any draw, so they use no randomness. A weed uses one draw, or two when
  // loot drops; for example 0.2 then 0.7 yields a fertiliser.
  if (def.id != "weed" || random.nextDouble() >= kWeedLootChance) return {};
  const bool watercan = random.nextDouble() < kWeedWatercanShare;
  addItem(state, watercan ? "watercan" : "fertilizer");
  return msg(watercan ? "loot_watercan" : "loot_fertilizer");
}

RuleResult<ObstacleCleared> digObstacle(GameState& state, int index, std::int64_t now,
                                        const ObstacleDef& def, Random& random) {
  // Credits equal to the cost are enough; a shortfall fails before anything changes.
  if (state.credits < def.cost) {
    return ActionResult::failure(
        msg("need_credits", {{"cost", def.cost}, {"credits", state.credits}}));
  }
  state.credits -= def.cost;
  PlotSlot& plot = state.slots[index];
  // Digging keeps the plot's soil and sets mood fresh, unlike a blast.
  plot = makeEmptyPlot(std::string(plot.soilId), "fresh", now);
  state.dug = satAdd(state.dug, 1);
  const SoilDef& soil = getSoil(plot);
  // Loot is rolled after the plot is cleared and the counter raised. An empty string means no loot
  // and is passed to the message as is.
  const std::string loot = digLoot(state, def, random);
  return dugResult(msg("cleared", {{"emoji", def.emoji},
                                   {"name", obstacleName(def.id)},
                                   {"n", index + 1},
                                   {"cost", def.cost},
                                   {"soilEmoji", soil.emoji},
                                   {"soilName", soilName(soil.id)},
                                   {"loot", loot}}));
}

}  // namespace

const ObstacleDef* getObstacle(const PlotSlot& plot) {
  // Any non-obstacle slot yields null. An obstacle with no id, or with an id the catalogue lacks,
  // falls back to the stone definition.
  if (plot.type != SlotType::obstacle) return nullptr;
  const ObstacleDef* def = plot.obstacleId ? findObstacle(*plot.obstacleId) : nullptr;
  return def ? def : findObstacle("stone");
}

RuleResult<ObstacleCleared> clearObstacle(GameState& state, int index, std::int64_t now, bool blast,
                                          Random& random) {
  // The bounds test guards the index before any slot access. An out-of-range index is reported as
  // not an obstacle, numbered index + 1.
  const bool inField = index >= 0 && index < static_cast<int>(state.slots.size());
  const ObstacleDef* def = inField ? getObstacle(state.slots[index]) : nullptr;
  if (!def) return ActionResult::failure(msg("not_obstacle", {{"n", index + 1}}));
  // A hive can only be blasted; digging one is refused and no cost is taken.
  if (isHiveObstacle(state.slots[index]) && !blast) {
    return ActionResult::failure(msg("hive_dig_need_blast", {{"n", index + 1}}));
  }
  return blast ? blastObstacle(state, index, now, *def, random)
               : digObstacle(state, index, now, *def, random);
}

ActionResult placeHive(GameState& state, int index) {
  // Owning a hive is tested before the slot, so a player with none hears that first, whatever the
  // index.
  if (itemCount(state, kHiveItem) < 1) return ActionResult::failure(msg("hive_none"));
  if (index < 0 || index >= static_cast<int>(state.slots.size())) {
    return ActionResult::failure(msg("plant_bad_slot"));
  }
  if (auto taken = slotTakenError(state.slots[index], index)) return ActionResult::failure(*taken);
  if (!takeItem(state, kHiveItem, 1)) return ActionResult::failure(msg("hive_none"));
  PlotSlot& plot = state.slots[index];
  // Keeps the plot's soil, mood and mood time, turning it into an obstacle whose id is the hive
  // item, which is the id hasHiveNeighbor looks for.
  plot = PlotSlot::obstacle(plot.soilId, plot.moodId, plot.moodAt, std::string(kHiveItem));
  const ItemDef* item = findItem(kHiveItem);
  // The emoji is empty when the item catalogue lacks the hive. The left count is taken after this
  // hive was removed from the inventory.
  return ActionResult::success(msg("hive_placed", {{"emoji", item ? item->emoji : ""},
                                                   {"name", itemName(kHiveItem)},
                                                   {"n", index + 1},
                                                   {"left", itemCount(state, kHiveItem)}}));
}

}  // namespace velmora
