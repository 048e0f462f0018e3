// What a click on a plot stands for: the one command a player could have typed instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/models/game_state.h"

namespace velmora {

struct PlotClick {
  std::string line;  // the command, e.g. "water 5"
  bool echo = true;  // whether the command line itself is written to the log
};

// The command for a click on plot `index` (0-based): dig (or blast a hive) on an obstacle;
// plant or place the selected seed on an empty plot; harvest, water, spray or shoo a plant.
// None when the click does nothing (nothing selected, a shoo already running, a bad index).
// Pests whose shoo is over count as gone.
std::optional<PlotClick> plotClick(const GameState& state, int index,
                                   const std::optional<std::string>& selectedSeed,
                                   std::int64_t now);

}  // namespace velmora
