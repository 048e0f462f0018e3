// The title bar's status chips: weather, money, level, the selected seed, stock, pantry, the
// field's plants, ready and pest marks, the kitchen and the quest. Built from a const game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/models/game_state.h"
#include "views/palette.h"

namespace velmora {

// One run of styled text in the status chips.
struct StyledSpan {
  std::string text;
  std::uint32_t color = palette::faint;
  int weight = 400;
  bool operator==(const StyledSpan&) const = default;
};

std::vector<StyledSpan> statusChips(const GameState& state,
                                    const std::optional<std::string>& selectedSeed,
                                    std::int64_t now);

}  // namespace velmora
