// The reset command: a second "reset" (or "reset yes") wipes the game and deals a new one.
#include "commands/handlers.h"
#include "game/default_state.h"
#include "l10n/messages.h"

namespace velmora {

void cmdReset(CommandContext& ctx, RouterState& router, const Args& args) {
  const bool confirmed =
      !args.empty() && (args[0] == "--yes" || args[0] == "-y" || args[0] == "yes");
  if (!confirmed && !router.resetArmed) {
    router.resetArmed = true;
    ctx.log.log(msg("reset_confirm"), LogStyle::warning);
    return;
  }
  ctx.wipe();
  ctx.state = createDefaultState(ctx.clock(), ctx.random());
  ctx.ui.selectedSeed.reset();
  router.resetArmed = false;
  router.pending.reset();
  ctx.save();
  ctx.ui.view = View::garden;
  ctx.log.clear();
  ctx.log.log(msg("save_wiped"), LogStyle::success);
  if (ctx.onRefresh) ctx.onRefresh();
}

}  // namespace velmora
