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

// Which variant of a tap to run whatever the keyboard holds: a key (Enter, Shift+Enter) or a
// screen reader's action names it, so it must not depend on the modifiers held at that moment.
enum class TapVariant { plain, shift };

// Runs `tap` as runTap does, its Shift steps exactly when `variant` is shift (and it has them).
void runTap(GameController& controller, const Tap& tap, TapVariant variant);

}  // namespace velmora
