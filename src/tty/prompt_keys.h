// The keys that edit the prompt's text, the same for the full screen and the typed row of the
// line mode: Tab completes, Up and Down walk the command history, and the rest move the caret,
// delete and kill as a shell's line editor does.
#pragma once

#include "state/game_controller.h"
#include "tty/input.h"
#include "tty/line_editor.h"

namespace velmora::tty {

// Applies `key` to `editor` when it is an editing key and returns true; any other key (Enter
// included) changes nothing and returns false. End of input deletes forward: the caller decides
// first what it means on an empty line.
bool editPrompt(Key key, LineEditor& editor, GameController& controller);

}  // namespace velmora::tty
