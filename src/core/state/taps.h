// Carries out a tap on a view element through the controller, so the window, the harness and
// any other front end do the same thing for the same click.
#pragma once

#include "views/tap.h"

namespace velmora {

class GameController;

// Runs `tap`: a plot click, or a stock-rail entry that locks or clears the selection and logs
// its dim line. The controller notifies once per setter it calls.
void runTap(GameController& controller, const Tap& tap);

}  // namespace velmora
