#include "commands/command_context.h"

#include "l10n/messages.h"

namespace velmora {

CommandContext::CommandContext(GameState initial, Clock clock, Random random)
    : state(std::move(initial)), clock_(std::move(clock)), random_(std::move(random)) {}

void CommandContext::save() {
  if (onSave) onSave(state).wait();
}

void CommandContext::wipe() {
  if (onWipe) onWipe().wait();
}

UiScaleResult CommandContext::setUiScale(int percent) {
  for (int option : kZoomOptions) {
    if (option != percent) continue;
    ui.uiScale = percent;
    if (onUiScale) onUiScale(percent).wait();
    return {std::nullopt, true};
  }
  return {msg("zoom_bad"), false};
}

void CommandContext::refresh() {
  if (onSave) onSave(state);
  if (onRefresh) onRefresh();
}

}  // namespace velmora
