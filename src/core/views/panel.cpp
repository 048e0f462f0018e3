#include "views/panel.h"

#include "l10n/messages.h"
#include "util/text.h"

namespace velmora {

PanelItem panelSubtabs(std::vector<PanelSubtab> tabs) {
  PanelItem item{PanelItemKind::subtabs, {}, {}, std::move(tabs)};
  return item;
}

PanelItem panelSubtabBar(const std::vector<std::pair<std::string, TapStep>>& tabs,
                         std::string_view current) {
  std::vector<PanelSubtab> buttons;
  for (const auto& [id, step] : tabs) {
    buttons.push_back({id, msg("ui_tab_" + id), id == current, stepsTap({step})});
  }
  return panelSubtabs(std::move(buttons));
}

Tap commandTap(std::string line) { return {TapKind::command, 0, std::move(line), {}, {}}; }

PanelItem panelSection(std::string_view title) {
  return {PanelItemKind::section, toUpperUtf8(title)};
}

PanelItem panelEmpty(std::string text) { return {PanelItemKind::empty, std::move(text)}; }

PanelItem panelRow(PanelRow row) { return {PanelItemKind::row, {}, std::move(row)}; }

Tap stepsTap(std::vector<TapStep> steps, std::vector<TapStep> shiftSteps) {
  return {TapKind::steps, 0, {}, std::move(steps), std::move(shiftSteps)};
}

}  // namespace velmora
