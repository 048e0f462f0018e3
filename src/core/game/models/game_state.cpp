/*
 * Maps slot types to and from their save-file names, builds planted and obstacle plots from their
 * arguments, and implements Bag as a vector of id–count pairs searched linearly. Bag keeps each id
 * where it was first set, so iteration follows insertion order.
 */
#include "game/models/game_state.h"

#include <algorithm>

namespace velmora {

std::string_view slotTypeName(SlotType type) {
  // An unlisted enum value also falls through to "empty".
  switch (type) {
    case SlotType::plant:
      return "plant";
    case SlotType::obstacle:
      return "obstacle";
    case SlotType::empty:
      break;
  }
  return "empty";
}

// Any name other than the three written by slotTypeName yields none, leaving the fallback to the
// caller.
std::optional<SlotType> slotTypeFromName(std::string_view name) {
  if (name == "empty") return SlotType::empty;
  if (name == "plant") return SlotType::plant;
  if (name == "obstacle") return SlotType::obstacle;
  return std::nullopt;
}

PlotSlot PlotSlot::plant(PlantArgs args) {
  // Fields outside PlantArgs keep their defaults, so obstacleId is none.
  PlotSlot slot;
  slot.type = SlotType::plant;
  slot.soilId = std::move(args.soilId);
  slot.moodId = std::move(args.moodId);
  slot.moodAt = args.moodAt;
  slot.plantId = std::move(args.plantId);
  slot.plantedAt = args.plantedAt;
  slot.waters = args.waters;
  slot.fert = args.fert;
  slot.pest = args.pest;
  slot.shooUntil = args.shooUntil;
  slot.shooYieldPenalty = args.shooYieldPenalty;
  return slot;
}

PlotSlot PlotSlot::obstacle(std::string soilId, std::string moodId, std::int64_t moodAt,
                            std::string obstacleId) {
  PlotSlot slot;
  slot.type = SlotType::obstacle;
  slot.soilId = std::move(soilId);
  slot.moodId = std::move(moodId);
  slot.moodAt = moodAt;
  slot.obstacleId = std::move(obstacleId);
  return slot;
}

// Each lookup scans the vector from the front, so its cost grows with the number of ids.
std::int64_t Bag::get(std::string_view id) const {
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == id; });
  return it == entries_.end() ? 0 : it->second;
}

bool Bag::contains(std::string_view id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.first == id; });
}

void Bag::set(std::string_view id, std::int64_t count) {
  // An existing id keeps its position. Setting a count of 0 keeps the entry, so contains stays
  // true until erase.
  for (auto& e : entries_) {
    if (e.first == id) {
      e.second = count;
      return;
    }
  }
  entries_.emplace_back(std::string(id), count);
}

void Bag::erase(std::string_view id) {
  // Removes every entry with this id.
  std::erase_if(entries_, [&](const Entry& e) { return e.first == id; });
}

}  // namespace velmora
