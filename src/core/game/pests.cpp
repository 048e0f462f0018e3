#include "game/pests.h"

namespace velmora {

LogLines tickShoo(GameState&, std::int64_t) { return {}; }

LogLines maybeSpawnPests(GameState&, std::int64_t, Random&) { return {}; }

}  // namespace velmora
