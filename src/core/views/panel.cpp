/*
 * Builds the shared panel pieces. Each sub-tab label is looked up as "ui_tab_<id>", section titles
 * are upper-cased with toUpperUtf8, command taps carry one line, and step taps carry a plain step
 * list and a Shift+click step list.
 */
#include "views/panel.h"

#include "l10n/messages.h"
#include "util/text.h"

namespace velmora {

PanelItem panelSubtabBar(const std::vector<std::pair<std::string, TapStep>>& tabs,
                         std::string_view current) {
  std::vector<PanelSubtab> buttons;
  for (const auto& [id, step] : tabs) {
    buttons.push_back({id, msg("ui_tab_" + id), id == current, stepsTap({step})});
  }
  return PanelSubtabs{std::move(buttons)};
}

Tap commandTap(std::string line) { return {TapKind::command, 0, std::move(line), {}, {}}; }

PanelItem panelSection(std::string_view title) { return PanelSection{toUpperUtf8(title)}; }

Tap stepsTap(std::vector<TapStep> steps, std::vector<TapStep> shiftSteps, std::string shiftLabel) {
  return {TapKind::steps, 0, {}, std::move(steps), std::move(shiftSteps), std::move(shiftLabel)};
}

}  // namespace velmora
