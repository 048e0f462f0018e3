// World commands: the quest report.
#include <algorithm>

#include "commands/handlers.h"
#include "game/quests.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {

void cmdQuest(CommandContext& ctx, RouterState&, const Args&) {
  const std::int64_t now = ctx.clock();
  GameState& state = ctx.state;
  const std::optional<QuestState> before = state.quest;
  ensureQuest(state, now, ctx.random());
  if (!state.quest) {
    const auto left = std::max<std::int64_t>(0, timeDiff(state.questReadyAt, now));
    ctx.log.log(msg("quest_wait", {{"dur", formatDur(static_cast<double>(left))}}),
                LogStyle::system);
  } else {
    const QuestState& q = *state.quest;
    ctx.log.log(msg("quest_line", {{"label", q.label}}), LogStyle::system);
    ctx.log.log(
        msg("quest_progress_line",
            {{"progress", q.progress}, {"need", q.need}, {"reward", q.reward}, {"xp", q.xpReward}}),
        LogStyle::dim);
  }
  // A quest rolled just now is kept; the report itself never waits for the disk.
  if (state.quest != before) ctx.refresh();
}

}  // namespace velmora
