/*
 * Runs the pest cycle over state.slots: maybeSpawnPests rolls infestations at most once per
 * kPestCheckMs, tracked in lastPestCheck. A player clears pests by spraying or by a timed shoo.
 * finishShooIfDue is the shared step that settles an expired shoo; tickShoo applies it to every
 * planted plot and counts and logs each one, while spraySlot and shooSlot call it first so they
 * judge the plot's current pest state.
 */
#include "game/pests.h"

#include "game/garden.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "game/weather_forecast.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

// The share of the pest chance left on plot `index`: a neighbouring hive takes its tier's cut.
double hivePestFactor(const GameState& state, int index) {
  if (!hasHiveNeighbor(state, index)) return 1.0;
  // A hive cut of 25 % leaves a factor of 0.75.
  return 1.0 - hivePestReducePercentForTier(upgradeTier(state, "hive")) / 100.0;
}

}  // namespace

bool finishShooIfDue(PlotSlot& plot, std::int64_t now) {
  // Pests, a running shoo and a due time are all needed; a shoo set on a plot without pests is
  // left as it is.
  if (!plot.pest || !plot.shooUntil || now < *plot.shooUntil) return false;
  plot.pest = false;
  plot.shooUntil.reset();
  plot.shooYieldPenalty = true;
  return true;
}

LogLines tickShoo(GameState& state, std::int64_t now) {
  LogLines lines;
  for (std::size_t i = 0; i < state.slots.size(); ++i) {
    PlotSlot& plot = state.slots[i];
    if (plot.type != SlotType::plant || !finishShooIfDue(plot, now)) continue;
    state.stats.pestsCleared = satAdd(state.stats.pestsCleared, 1);
    // Plot numbers in messages are 1-based.
    lines.push_back({msg("shoo_done", {{"n", i + 1}}), LogStyle::success});
  }
  return lines;
}

LogLines maybeSpawnPests(GameState& state, std::int64_t now, Random& random) {
  ensureMeta(state, now);
  if (timeDiff(now, state.lastPestCheck) < kPestCheckMs) return {};
  // The check time is updated only when a roll runs, so the interval counts from the last roll.
  state.lastPestCheck = now;
  const double weatherChance = weatherInfo(state, now).pestChance;
  LogLines lines;
  for (int i = 0; i < static_cast<int>(state.slots.size()); ++i) {
    PlotSlot& plot = state.slots[i];
    if (plot.type != SlotType::plant || plot.pest || isReady(state, i, now)) continue;
    // Soil 1.5 × weather 0.1 × hive 0.75 gives a chance of 0.1125.
    const double chance = getSoil(plot).pestMult * weatherChance * hivePestFactor(state, i);
    if (random.nextDouble() >= chance) continue;
    plot.pest = true;
    lines.push_back(
        {msg("pests_spawned", {{"emoji", slotPlantEmoji(plot)}, {"n", i + 1}}), LogStyle::warning});
  }
  return lines;
}

ActionResult spraySlot(GameState& state, int index, std::int64_t now) {
  const TrArgs n = {{"n", index + 1}};
  if (!isPlantedSlot(state, index)) return ActionResult::failure(msg("slot_empty", n));
  PlotSlot& plot = state.slots[index];
  // A shoo that came due is settled here with its yield penalty. The spray then finds no pests and
  // is refused without using pesticide, and that clear is not counted in stats.
  finishShooIfDue(plot, now);
  if (!plot.pest) return ActionResult::failure(msg("slot_no_pests", n));
  // The pesticide is taken only after both checks pass.
  if (!takeItem(state, "pesticide", 1)) return ActionResult::failure(msg("no_pesticide"));
  plot.pest = false;
  plot.shooUntil.reset();
  // Spraying also removes a penalty left by an earlier finished shoo.
  plot.shooYieldPenalty = false;
  return ActionResult::success(msg("sprayed", {{"emoji", slotPlantEmoji(plot)}, {"n", index + 1}}));
}

ActionResult shooSlot(GameState& state, int index, std::int64_t now) {
  const TrArgs n = {{"n", index + 1}};
  if (!isPlantedSlot(state, index)) return ActionResult::failure(msg("slot_empty", n));
  PlotSlot& plot = state.slots[index];
  finishShooIfDue(plot, now);
  if (!plot.pest) return ActionResult::failure(msg("slot_no_pests", n));
  // A shoo that has come due was already ended above, so this refusal covers only a shoo still in
  // progress.
  if (plot.shooUntil && *plot.shooUntil > now) {
    const auto left = static_cast<double>(timeDiff(*plot.shooUntil, now));
    return ActionResult::failure(
        msg("shoo_already", {{"n", index + 1}, {"left", formatDur(left)}}));
  }
  plot.shooUntil = satAdd(now, kShooMs);
  return ActionResult::success(
      msg("shooed", {{"n", index + 1}, {"dur", formatDur(static_cast<double>(kShooMs))}}));
}

}  // namespace velmora
