/*
 * Implements the context's hooks: save, wipe and zoom block until their completion resolves, while
 * refresh starts the save without waiting and then redraws. An empty hook is skipped.
 */
#include "commands/command_context.h"

#include "l10n/messages.h"

namespace velmora {

CommandContext::CommandContext(GameState initial, Clock clock, std::unique_ptr<Random> random)
    : state(std::move(initial)),
      clock_(std::move(clock)),
      random_(random ? std::move(random) : std::make_unique<SeededRandom>()) {}

void CommandContext::save() {
  if (onSave) onSave(state).wait();
}

void CommandContext::wipe() {
  if (onWipe) onWipe().wait();
}

ActionResult CommandContext::setUiScale(int percent) {
  // Only an exact member of kZoomOptions is stored; 110 is refused without touching ui or the
  // hook.
  for (int option : kZoomOptions) {
    if (option != percent) continue;
    ui.uiScale = percent;
    if (onUiScale) onUiScale(percent).wait();
    return {true, std::nullopt, std::nullopt};
  }
  return ActionResult::failure(msg("zoom_bad"));
}

void CommandContext::refresh() {
  if (onSave) onSave(state);
  if (onRefresh) onRefresh();
}

}  // namespace velmora
