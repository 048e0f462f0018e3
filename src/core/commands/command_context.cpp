#include "commands/command_context.h"

namespace velmora {

Completion completedNow() {
  std::promise<void> promise;
  promise.set_value();
  return promise.get_future().share();
}

CommandContext::CommandContext(GameState initial, Clock clock, Random random)
    : state(std::move(initial)), clock_(std::move(clock)), random_(std::move(random)) {}

void CommandContext::save() {
  if (onSave) onSave(state).wait();
}

void CommandContext::wipe() {
  if (onWipe) onWipe().wait();
}

void CommandContext::refresh() {
  if (onSave) onSave(state);
  if (onRefresh) onRefresh();
}

}  // namespace velmora
