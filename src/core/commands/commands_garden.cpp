// Garden commands.
#include "commands/commands.h"

namespace velmora {

void CommandRouter::_cmdPlant(const Args&) { _unbuilt("plant"); }

void CommandRouter::_cmdDig(const Args&) { _unbuilt("dig"); }

void CommandRouter::_cmdHive(const Args&) { _unbuilt("hive"); }

void CommandRouter::_cmdWater(const Args&) { _unbuilt("water"); }

void CommandRouter::_cmdFert(const Args&) { _unbuilt("fert"); }

void CommandRouter::_cmdSpray(const Args&) { _unbuilt("spray"); }

void CommandRouter::_cmdShoo(const Args&) { _unbuilt("shoo"); }

void CommandRouter::_cmdHarvest(const Args&) { _unbuilt("harvest"); }

}  // namespace velmora
