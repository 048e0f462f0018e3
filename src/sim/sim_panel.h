// The harness's view of the play pane: @panel prints the view now shown, one element per line,
// and @tap finds the element a script names.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "state/game_controller.h"
#include "views/tap.h"

namespace velmora {

// A text as one protocol field: a line break is written as the two characters "\n".
std::string escapeBreaks(std::string_view text);

// Writes the @panel lines of the view now shown.
void printPanel(std::ostream& out, GameController& controller);

// The tap of the element `words` names ("rail ID", "row K", ...) in the view now shown; none
// when no such element is shown.
std::optional<Tap> findTapTarget(GameController& controller, std::span<const std::string> words);

}  // namespace velmora
