// Kitchen commands.
#include "commands/commands.h"

namespace velmora {

void CommandRouter::_cmdKitchen(const Args&) { _unbuilt("kitchen"); }

void CommandRouter::_cmdCook(const Args&) { _unbuilt("cook"); }

void CommandRouter::_cmdClaim(const Args&) { _unbuilt("claim"); }

void CommandRouter::_cmdServe(const Args&) { _unbuilt("serve"); }

}  // namespace velmora
