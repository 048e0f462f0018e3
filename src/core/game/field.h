// The field's size: 8 columns, 3 rows, or 4 once the extra row ("fieldrow") is owned.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

inline constexpr std::size_t kBasePlotCount = 24;
inline constexpr std::size_t kFullPlotCount = 32;

// Brings the field to 32 plots when the extra row is owned, or records the row when the
// field already has 32 and cuts off anything beyond. A null `random` means a new generator.
void ensureFieldSize(GameState& state, std::int64_t now, Random* random);

// Appends obstacle plots up to 32 and records the extra row as owned.
void expandExtraRow(GameState& state, std::int64_t nowMs, Random& random);
// The same at the wall clock's time with a new generator.
void expandExtraRow(GameState& state);

bool extraRowOwned(const GameState& state);
// 4 when the extra row is owned, else 3.
int gridRowsFor(const GameState& state);

}  // namespace velmora
