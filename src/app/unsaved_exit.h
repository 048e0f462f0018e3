// The window's last word on saving: it never goes with changes unsaved without saying so.
#pragma once

#include <optional>
#include <string>

#include "state/game_controller.h"

class QWidget;

namespace velmora::ui {

// Waits for every queued write. While the last one fails, a box in the game's language asks
// whether to try again or quit without saving, as a desktop editor does; without `ask` (the
// process was told to end, or nobody watches) it tries once more instead. Returns why the
// changes stay unsaved, or none when they are on disk.
std::optional<std::string> settleSavesBeforeExit(GameController& controller, bool ask,
                                                 QWidget* parent);

}  // namespace velmora::ui
