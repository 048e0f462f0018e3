// Carries out a tap on a view element through the controller, so the window, the harness and
// any other front end do the same thing for the same click.
#pragma once

#include "views/tap.h"

namespace velmora {

class GameController;

// Runs `tap`: a plot click, a stock-rail entry that locks or clears the selection and logs its
// dim line, or a panel row's steps (its Shift steps when the controller reports Shift held).
// The controller notifies once per setter called.
void runTap(GameController& controller, const Tap& tap);

}  // namespace velmora
