// Which side panel a view shows: the one choice every front end makes the same way.
#pragma once

#include <cstdint>
#include <optional>

#include "commands/ui_state.h"
#include "game/models/game_state.h"
#include "views/panel.h"

namespace velmora {

// The panel of `ui.view` with its sub-tab, built at `now`; none for the garden, which has its
// own view model.
std::optional<PanelView> buildPanel(const GameState& state, const UiState& ui, std::int64_t now);

}  // namespace velmora
