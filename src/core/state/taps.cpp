/*
 * Carries out a view tap through GameController: runTap dispatches on the tap's kind to
 * onSlotClick, to tapSeed, to runCommand, or to runSteps. A seed tap logs its dim line and then
 * toggles the selection. A step list goes through StepRunner, a visitor over the TapStep variant,
 * and all of its log steps run before any setter, so every notification a setter sends already
 * shows the logged lines.
 */
#include "state/taps.h"

#include "state/game_controller.h"
#include "views/garden_view.h"

namespace velmora {
namespace {

// Tapping the seed that is already selected clears the selection, and any other id selects it. The
// line is worked out from the selection as it was before the tap.
void tapSeed(GameController& controller, const std::string& id) {
  const std::optional<std::string> before = controller.ui().selectedSeed;
  const std::string line = seedTapLine(controller.state(), id, before);
  // The line goes first so that the selection's one notification shows it too.
  if (!line.empty()) controller.context().log.log(line, LogStyle::dim);
  controller.selectSeed(before == id ? std::nullopt : std::optional<std::string>(id));
}

// Runs one step; each setter notifies once.
struct StepRunner {
  // Held by reference, so a runner must not outlive the controller it drives.
  GameController& c;
  void operator()(const SelectSeedStep& step) const { c.selectSeed(step.id); }
  void operator()(View view) const { c.setView(view); }
  void operator()(ShopMode mode) const { c.setShopMode(mode); }
  void operator()(ToolsMode mode) const { c.setToolsMode(mode); }
  void operator()(KitchenMode mode) const { c.setKitchenMode(mode); }
  void operator()(const LogStep& step) const { c.context().log.log(step.text, step.style); }
  void operator()(const CommandStep& step) const { c.runCommand(step.line, true); }
};

// Log lines go before the setters, so the last notification already shows them.
void runSteps(GameController& controller, const std::vector<TapStep>& steps) {
  // Two passes keep the order within each group. For example, steps [view, log A, command, log B]
  // run as log A, log B, view, command.
  const StepRunner run{controller};
  for (const TapStep& step : steps) {
    if (std::holds_alternative<LogStep>(step)) std::visit(run, step);
  }
  for (const TapStep& step : steps) {
    if (!std::holds_alternative<LogStep>(step)) std::visit(run, step);
  }
}

}  // namespace

void runTap(GameController& controller, const Tap& tap) {
  // Shift is read from the controller at the moment of the tap.
  runTap(controller, tap, controller.panelShiftHeld() ? TapVariant::shift : TapVariant::plain);
}

void runTap(GameController& controller, const Tap& tap, TapVariant variant) {
  switch (tap.kind) {
    case TapKind::none:
      return;
    case TapKind::plot:
      controller.onSlotClick(tap.index);
      return;
    case TapKind::seed:
      tapSeed(controller, tap.id);
      return;
    case TapKind::command:
      controller.runCommand(tap.id, true);
      return;
    case TapKind::steps:
      // An empty shiftSteps falls back to the plain steps even when Shift is held.
      runSteps(controller, !tap.shiftSteps.empty() && variant == TapVariant::shift ? tap.shiftSteps
                                                                                   : tap.steps);
      return;
  }
}

}  // namespace velmora
