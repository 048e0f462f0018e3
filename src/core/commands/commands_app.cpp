// Window commands.
#include "commands/commands.h"

namespace velmora {

void CommandRouter::_cmdZoom(const Args&) { _unbuilt("zoom"); }

void CommandRouter::_cmdAuthor(const Args&) { _unbuilt("author"); }

}  // namespace velmora
