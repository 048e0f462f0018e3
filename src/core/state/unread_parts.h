// Which parts of a stored game the forgiving reader reads without: a member that is there but
// cannot be read (a list where an object belongs, a word where a number does, a count under an
// id no catalogue knows), or one whose key was damaged, so that the member is missing while a
// key the game never writes stands beside it. The reader still reads such a game, with defaults in
// those places; this says what was lost, so the player is told and the file kept.
#pragma once

#include <string>
#include <vector>

#include "state/json_text.h"

namespace velmora {

// The top-level members of a "game-state" object that were present, or damaged, and could not
// be read whole, in the order the save writes them; empty when the game reads as it was saved.
// A member that is simply absent beside only known ones (an older save) is no loss.
std::vector<std::string> unreadParts(const Json& game);

}  // namespace velmora
