// Help and language commands.
#include "commands/handlers.h"
#include "commands/help.h"
#include "game/quests.h"

namespace velmora {

void cmdHelp(CommandContext& ctx, RouterState&, const Args& args) { runHelp(ctx, args); }

// A kept answer (a switch or the status) relabels the quest and stores the language once; the
// game itself is saved with the next change.
void cmdLang(CommandContext& ctx, RouterState&, const Args& args) {
  const std::optional<std::string_view> argument =
      args.empty() ? std::nullopt : std::optional<std::string_view>(args.front());
  const ActionResult result = applyCommand(argument);
  if (result.ok) {
    relocalizeQuest(ctx.state);
    if (ctx.onLangPersist) {
      const Completion stored = ctx.onLangPersist();
      if (stored.valid()) stored.wait();
    }
  }
  ctx.log.log(result.ok ? *result.message : *result.error,
              result.ok ? LogStyle::success : LogStyle::error);
}

}  // namespace velmora
