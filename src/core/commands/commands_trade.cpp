// Trade and report commands.
#include "commands/commands.h"

namespace velmora {

void CommandRouter::_cmdShop(const Args&) { _unbuilt("shop"); }

void CommandRouter::_cmdTools(const Args&) { _unbuilt("tools"); }

void CommandRouter::_cmdBuy(const Args&) { _unbuilt("buy"); }

void CommandRouter::_cmdSell(const Args&) { _unbuilt("sell"); }

void CommandRouter::_cmdInv(const Args&) { _unbuilt("inv"); }

void CommandRouter::_cmdStats(const Args&) { _unbuilt("stats"); }

}  // namespace velmora
