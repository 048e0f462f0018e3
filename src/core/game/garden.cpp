/*
 * Plants, waters and fertilises plots, changing the state and returning result text built from
 * message keys. Each action checks its refusals in a fixed order and takes seed stock or a tool
 * only after the other checks pass. Plot numbers in messages are 1-based. Watering handles a list
 * of targets with one line per target; planting and fertilising act on a single plot.
 */
#include "game/garden.h"

#include <cmath>
#include <limits>

#include "game/farmer.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/pests.h"
#include "game/soil.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {

bool isPlantedSlot(const GameState& state, int index) {
  return index >= 0 && index < static_cast<int>(state.slots.size()) &&
         state.slots[index].type == SlotType::plant;
}

const PlantDef* slotPlant(const PlotSlot& plot) {
  if (plot.type != SlotType::plant || !plot.plantId) return nullptr;
  return findPlant(*plot.plantId);
}

std::string_view slotPlantEmoji(const PlotSlot& plot) {
  const PlantDef* def = slotPlant(plot);
  return def ? def->emoji : std::string_view();
}

namespace {

// The notes of the planted line: companions, bees, the soil and a changed mood.
std::string plantedNote(const GameState& state, int index, bool moodChanged) {
  // The notes are joined in a fixed order: companion, hive, soil, then mood. The mood note appears
  // only when planting changed the mood.
  const PlotSlot& p = state.slots[index];
  std::string note;
  if (hasCompanion(state, index)) note += msg("note_companion");
  if (hasHiveNeighbor(state, index)) note += msg("note_hive");
  note += msg("note_soil", {{"soilEmoji", getSoil(p).emoji}, {"moodEmoji", getMood(p).emoji}});
  if (moodChanged) note += msg("note_mood", {{"moodName", moodName(p.moodId)}});
  return note;
}

}  // namespace

std::optional<std::string> slotTakenError(const PlotSlot& plot, int index) {
  if (plot.type == SlotType::obstacle) return msg("slot_blocked", {{"n", index + 1}});
  if (plot.type == SlotType::plant) return msg("slot_occupied", {{"n", index + 1}});
  return std::nullopt;
}

int findEmptySlot(const GameState& state) {
  for (std::size_t i = 0; i < state.slots.size(); ++i) {
    if (state.slots[i].type == SlotType::empty) return static_cast<int>(i);
  }
  return -1;
}

ActionResult plantSeed(GameState& state, std::string_view plantId, int index, std::int64_t now) {
  const PlantDef* def = findPlant(plantId);
  if (!def) return ActionResult::failure(msg("plant_unknown", {{"plantId", plantId}}));
  // Stock is checked before the plot number, so a player without seeds is told about the stock
  // even for a bad plot. plantUnlocked only picks between the no-stock and locked wording; it does
  // not stop planting from stock.
  if (stockCount(state, plantId) < 1) {
    const char* key = plantUnlocked(state, plantId) ? "plant_no_stock" : "plant_locked";
    return ActionResult::failure(msg(key, {{"plantId", plantId}}));
  }
  if (index < 0 || index >= static_cast<int>(state.slots.size())) {
    return ActionResult::failure(msg("plant_bad_slot"));
  }
  if (auto taken = slotTakenError(state.slots[index], index)) {
    return ActionResult::failure(*taken);
  }
  if (!takeStock(state, plantId, 1)) {
    return ActionResult::failure(msg("plant_no_stock_short", {{"plantId", plantId}}));
  }
  // The old plot is copied because the next assignment overwrites it, and its soil and mood are
  // still needed. Planting tires the mood one step, and the new plot keeps the old soil.
  const PlotSlot old = state.slots[index];
  const std::string newMood(degradeMoodId(old.moodId));
  state.slots[index] = PlotSlot::plant({.moodAt = now,
                                        .moodId = newMood,
                                        .plantId = std::string(plantId),
                                        .plantedAt = now,
                                        .soilId = old.soilId});
  return ActionResult::success(
      msg("planted", {{"emoji", def->emoji},
                      {"name", plantName(plantId)},
                      {"n", index + 1},
                      {"left", stockCount(state, plantId)},
                      {"note", plantedNote(state, index, newMood != old.moodId)}}));
}

BatchLogs waterSlots(GameState& state, const std::vector<int>& targets, std::int64_t now) {
  BatchLogs batch;
  for (int i : targets) {
    const TrArgs n = {{"n", i + 1}};
    if (!isPlantedSlot(state, i)) {
      batch.lines.push_back({msg("slot_empty", n), LogStyle::error});
      continue;
    }
    PlotSlot& p = state.slots[i];
    // A due shoo is settled before the pest check reads p.pest.
    finishShooIfDue(p, now);
    // The checks run in order: pests, then ready, then the kMaxWaters cap. Only a plot that passes
    // all three uses a watering can.
    if (p.pest) {
      batch.lines.push_back({msg("slot_has_pests", n), LogStyle::warning});
    } else if (isReady(state, i, now)) {
      batch.lines.push_back({msg("slot_ready", n), LogStyle::warning});
    } else if (p.waters >= kMaxWaters) {
      batch.lines.push_back({msg("slot_max_water", n), LogStyle::warning});
    } else if (!takeItem(state, "watercan", 1)) {
      batch.lines.push_back({msg("no_watercan"), LogStyle::error});
      // Running out of cans ends the batch. Later targets get no line and are not watered.
      break;
    } else {
      p.waters += 1;
      state.stats.watered = satAdd(state.stats.watered, 1);
      batch.applied += 1;
      batch.lines.push_back({msg("watered", {{"emoji", slotPlantEmoji(p)},
                                             {"n", i + 1},
                                             {"water", p.waters},
                                             {"max", kMaxWaters}}),
                             LogStyle::success});
    }
  }
  return batch;
}

ActionResult fertilizeSlot(GameState& state, int index, std::int64_t now) {
  const TrArgs n = {{"n", index + 1}};
  if (!isPlantedSlot(state, index)) return ActionResult::failure(msg("slot_empty", n));
  PlotSlot& p = state.slots[index];
  // Fertiliser is allowed once per planting and never on a ready plot, and it is taken only after
  // both of these checks pass.
  if (p.fert) return ActionResult::failure(msg("slot_already_fert", n));
  if (isReady(state, index, now)) return ActionResult::failure(msg("already_ready"));
  if (!takeItem(state, "fertilizer", 1)) return ActionResult::failure(msg("no_fertilizer"));
  p.fert = true;
  const std::string old = p.moodId;
  // The mood improves one step and its clock restarts at now. The mood note is filled only when
  // that step changed the mood.
  p.moodId = std::string(improveMoodId(old));
  p.moodAt = now;
  std::string moodNote;
  if (p.moodId != old) {
    moodNote = msg("fert_mood_note", {{"emoji", getMood(p).emoji}, {"name", moodName(p.moodId)}});
  }
  return ActionResult::success(
      msg("fertilized", {{"emoji", slotPlantEmoji(p)}, {"n", index + 1}, {"moodNote", moodNote}}));
}

}  // namespace velmora
