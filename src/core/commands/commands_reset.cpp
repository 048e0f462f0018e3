// The reset command: a second "reset" (or "reset yes") wipes the game and deals a new one.
#include "commands/commands.h"
#include "game/default_state.h"
#include "l10n/messages.h"

namespace velmora {

void CommandRouter::_cmdReset(const Args& args) {
  const bool confirmed =
      !args.empty() && (args[0] == "--yes" || args[0] == "-y" || args[0] == "yes");
  if (!confirmed && !resetArmed) {
    resetArmed = true;
    _log(msg("reset_confirm"), LogStyle::warning);
    return;
  }
  ctx.wipe();
  ctx.state = createDefaultState(ctx.clock(), ctx.random());
  ctx.ui.selectedSeed.reset();
  resetArmed = false;
  pending.reset();
  ctx.save();
  ctx.ui.view = View::garden;
  ctx.log.clear();
  _log(msg("save_wiped"), LogStyle::success);
  if (ctx.onRefresh) ctx.onRefresh();
}

}  // namespace velmora
