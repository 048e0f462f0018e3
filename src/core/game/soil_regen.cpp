// Fallow recovery and rain blessing: how empty soil gets better on its own.
#include <string>

#include "game/grid.h"
#include "game/soil.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

constexpr std::int64_t kRestMs = 150000;
constexpr std::int64_t kRestBesideCloverMs = 75000;
constexpr double kBlessChance = 0.05;
constexpr double kBlessChanceBesideClover = 0.14;

// Only the slot type decides whether a plot is fallow; each caller checks the mood itself.
bool isFallow(const PlotSlot& plot) { return plot.type == SlotType::empty; }

}  // namespace

// Scans the indices neighborsOf gives for this slot and returns true at the first one growing a
// plant whose id is "clover".
bool hasCloverNeighbor(const GameState& state, int index) {
  for (int n : neighborsOf(index, state.slots.size())) {
    const PlotSlot& plot = state.slots[static_cast<std::size_t>(n)];
    if (plot.type == SlotType::plant && plot.plantId == "clover") return true;
  }
  return false;
}

LogLines tickSoilRegen(GameState& state, std::int64_t now) {
  LogLines lines;
  for (std::size_t i = 0; i < state.slots.size(); ++i) {
    PlotSlot& plot = state.slots[i];
    // Fresh and blessed soil never recovers further, so only the other moods of empty slots wait
    // out a rest here.
    if (!isFallow(plot) || plot.moodId == "fresh" || plot.moodId == "blessed") continue;
    const int index = static_cast<int>(i);
    // Clover beside the plot halves the rest, 75000 instead of 150000.
    const std::int64_t rest = hasCloverNeighbor(state, index) ? kRestBesideCloverMs : kRestMs;
    if (timeDiff(now, plot.moodAt) < rest) continue;

    const std::string before = plot.moodId;
    plot.moodId = std::string(improveMoodId(before));
    // The clock restarts even when improveMoodId returned the same mood, so such a plot waits a
    // whole rest before its next try and logs nothing.
    plot.moodAt = now;
    if (plot.moodId == before) continue;
    const SoilMoodDef& mood = getMood(plot);
    lines.push_back({msg("soil_recovered",
                         {{"n", index + 1}, {"emoji", mood.emoji}, {"name", moodName(mood.id)}}),
                     LogStyle::dim});
  }
  return lines;
}

LogLines maybeBlessSoils(GameState& state, std::int64_t now, Random& random) {
  LogLines lines;
  for (std::size_t i = 0; i < state.slots.size(); ++i) {
    PlotSlot& plot = state.slots[i];
    // Only fresh fallow soil can be blessed, and a blessed plot is then skipped by the recovery
    // loop.
    if (!isFallow(plot) || plot.moodId != "fresh") continue;
    const int index = static_cast<int>(i);
    const double chance = hasCloverNeighbor(state, index) ? kBlessChanceBesideClover : kBlessChance;
    // Each candidate plot takes one draw; clover beside it raises the chance from 5 % to 14 %.
    if (random.nextDouble() >= chance) continue;
    plot.moodId = "blessed";
    plot.moodAt = now;
    lines.push_back({msg("soil_blessed", {{"n", index + 1}}), LogStyle::warning});
  }
  return lines;
}

}  // namespace velmora
