// The inventory and stats reports: what the player owns, and the farm at a glance. Both read a
// const game; whatever they show must be made current (a due quest rolled) before they run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/models/game_state.h"

namespace velmora {

// The inventory report: balance, plants, tools, upgrades, dishes and the selected seed.
LogLines inventoryReport(const GameState& state, const std::optional<std::string>& selected);

// The stats report: weather, level, quest, field, kitchen, then one row per obstacle and plant.
LogLines statsReport(const GameState& state, std::int64_t now);

}  // namespace velmora
