// Help and language commands.
#include "commands/commands.h"

namespace velmora {

void CommandRouter::_cmdHelp(const Args&) { _unbuilt("help"); }

void CommandRouter::_cmdLang(const Args&) { _unbuilt("lang"); }

}  // namespace velmora
