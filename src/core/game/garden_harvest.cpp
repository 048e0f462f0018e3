// Harvest: the yield of a ready plot, the experience it earns and the line that reports it.
#include <algorithm>
#include <cmath>

#include "config/progression.h"
#include "game/farmer.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/pests.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

// ⌈y × num ÷ den⌉ for y ≥ 0, exact in whole numbers.
std::int64_t ceilScaled(std::int64_t y, std::int64_t num, std::int64_t den) {
  // Adding den − 1 before the division rounds any remainder up: y 7, num 108, den 100 gives (756 +
  // 99) / 100 = 8.
  return (y * num + den - 1) / den;
}

// What one harvest produced. It is gathered here so the report line can be built after the plot
// has already been cleared.
struct HarvestOutcome {
  std::int64_t units = 0;
  bool critical = false;
  bool shooPenalty = false;
  std::int64_t xp = 0;
};

// Builds the report in a fixed order: count, then the crit, fertiliser and shoo notes when they
// apply, then experience, soil and replant price. A critical harvest is styled as a warning, any
// other as success.
GameLogLine harvestLine(const PlantDef& def, const PlotSlot& plot, const HarvestOutcome& out) {
  std::string text = msg("harvest", {{"emoji", def.emoji}, {"count", out.units}});
  if (out.critical) text += msg("harvest_crit");
  if (plot.fert) text += msg("harvest_fert");
  if (out.shooPenalty) text += msg("harvest_shoo");
  text += msg("harvest_xp", {{"xp", out.xp}});
  text += msg("harvest_soil", {{"soil", describeSoil(plot)}});
  text += msg("harvest_replant", {{"price", def.sell}});
  return {std::move(text), out.critical ? LogStyle::warning : LogStyle::success};
}

// Takes the ready, pest-free plot `index` off the field and books its yield and experience.
// A yield the stock cannot hold leaves the plant standing.
void harvestOne(GameState& state, int index, std::int64_t now, Random& random, BatchLogs& batch) {
  // This is a copy, not a reference. The slot is replaced by an empty plot before the report is
  // built, and the report still needs the harvested plot's fertiliser flag and soil.
  const PlotSlot plot = state.slots[index];
  const PlantDef& def = *slotPlant(plot);
  HarvestOutcome out;
  const double critChance = harvestCritChanceForTier(upgradeTier(state, "harvestskill"));
  // The critical draw happens before the room check, so a harvest refused for a full bag still
  // uses one random draw.
  out.critical = random.nextDouble() < critChance;
  out.shooPenalty = plot.shooYieldPenalty;
  out.units = finalHarvestYield(baseHarvestYield(state, plot), out.critical, out.shooPenalty);
  // Checked before any change, so a full bag leaves the plot, stock, counters and batch totals
  // untouched apart from the warning line.
  if (!bagHasRoom(state.inventory.stock, def.id, out.units)) {
    batch.lines.push_back(
        {msg("bag_full", {{"emoji", def.emoji}, {"have", stockCount(state, def.id)}}),
         LogStyle::warning});
    return;
  }

  state.slots[index] = makeEmptyPlot(plot.soilId, plot.moodId, now);
  addStock(state, def.id, out.units);
  state.harvested = satAdd(state.harvested, 1);
  // The plant's experience is clamped to 1..kFarmXpCap, so a catalogue value of 0 still grants 1.
  const HarvestXpResult grant = grantFarmXp(state, std::clamp<std::int64_t>(def.xp, 1, kFarmXpCap));
  out.xp = grant.xp;
  batch.plantIds.emplace_back(def.id);
  batch.crops = satAdd(batch.crops, out.units);
  batch.lines.push_back(harvestLine(def, plot, out));
  if (grant.leveled)
    batch.lines.push_back({msg("level_up", {{"level", grant.level}}), LogStyle::warning});
}

}  // namespace

std::int64_t baseHarvestYield(const GameState& state, const PlotSlot& plot) {
  const PlantDef* def = slotPlant(plot);
  std::int64_t y = def ? std::max<std::int64_t>(def->yield, 0) : 0;
  // Each multiplier rounds up: a yield of 5 with fertiliser becomes 7, and with full watering too
  // it becomes ceil(7 × 1.08) = 8.
  if (plot.fert) y = ceilScaled(y, 14, 10);
  if (plot.waters >= kMaxWaters) y = ceilScaled(y, 108, 100);
  // The skill bonus is added after the rounded multipliers and before the soil factor, so the soil
  // scales the bonus as well.
  y += yieldBonusForTier(upgradeTier(state, "yieldskill"));
  const double scaled = static_cast<double>(y) * soilYieldMult(plot);
  // The soil-scaled value is rounded to nearest and never falls below 1, even for a plant with no
  // catalogue entry or a yield of 0.
  return std::max<std::int64_t>(std::llround(scaled), 1);
}

std::int64_t finalHarvestYield(std::int64_t base, bool critical, bool shooPenalty) {
  // Doubling comes first, then the shoo penalty takes one unit but never the last. Base 3 with
  // both gives 5; base 1 with only the penalty stays 1.
  std::int64_t y = critical ? base * 2 : base;
  if (shooPenalty) y = std::max<std::int64_t>(y - 1, 1);
  return y;
}

BatchLogs harvestSlots(GameState& state, const std::vector<int>& targets, std::int64_t now,
                       Random& random) {
  BatchLogs batch;
  for (int i : targets) {
    // Slot numbers in messages count from 1. A repeated index is tested again against the slot as
    // the earlier pass left it.
    if (!isPlantedSlot(state, i) || slotProgress(state, i, now) < 1) {
      batch.lines.push_back({msg("slot_not_ready", {{"n", i + 1}}), LogStyle::warning});
      continue;
    }
    // Runs before the pest test, so that test sees the slot as this call leaves it.
    finishShooIfDue(state.slots[i], now);
    if (state.slots[i].pest) {
      batch.lines.push_back({msg("slot_infested", {{"n", i + 1}}), LogStyle::warning});
      continue;
    }
    harvestOne(state, i, now, random, batch);
  }
  return batch;
}

}  // namespace velmora
