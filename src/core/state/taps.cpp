#include "state/taps.h"

#include "state/game_controller.h"
#include "views/garden_view.h"

namespace velmora {
namespace {

void tapSeed(GameController& controller, const std::string& id) {
  const std::optional<std::string> before = controller.ui().selectedSeed;
  const std::string line = seedTapLine(controller.state(), id, before);
  // The line goes first so that the selection's one notification shows it too.
  if (!line.empty()) controller.context().log.log(line, LogStyle::dim);
  controller.selectSeed(before == id ? std::nullopt : std::optional<std::string>(id));
}

}  // namespace

void runTap(GameController& controller, const Tap& tap) {
  switch (tap.kind) {
    case TapKind::none:
      return;
    case TapKind::plot:
      controller.onSlotClick(tap.index);
      return;
    case TapKind::seed:
      tapSeed(controller, tap.id);
      return;
  }
}

}  // namespace velmora
