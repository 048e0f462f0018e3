// The pieces every side panel is made of, as plain data: section titles, grey notes, rows and
// the sub-tab bar. The inventory, kitchen, shop and tools panels are lists of these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/ui_state.h"
#include "views/tap.h"

namespace velmora {

struct PanelRow {
  std::string icon;
  std::string title;
  std::optional<std::string> meta;
  std::string value;
  std::uint32_t valueColor = 0xFFC9D1D9;
  bool locked = false;  // drawn at opacity 0.62, meta lighter
  bool muted = false;   // drawn at opacity 0.45 unless locked
  Tap tap;
  std::string tip;  // empty: no tooltip
  bool operator==(const PanelRow&) const = default;
};

struct PanelSubtab {
  std::string id;
  std::string label;
  bool on = false;
  Tap tap;
  bool operator==(const PanelSubtab&) const = default;
};

enum class PanelItemKind { section, empty, row, subtabs };

struct PanelItem {
  PanelItemKind kind = PanelItemKind::empty;
  std::string text;  // section (already upper case) or empty note
  PanelRow row;
  std::vector<PanelSubtab> subtabs;
  bool operator==(const PanelItem&) const = default;
};

struct PanelView {
  View view = View::inv;
  std::vector<PanelItem> items;
  bool operator==(const PanelView&) const = default;
};

// Builders of one item each; a section title is stored upper case, as it is drawn.
PanelItem panelSection(std::string_view title);
PanelItem panelEmpty(std::string text);
PanelItem panelRow(PanelRow row);

// A tap that runs `steps`, or `shiftSteps` on a Shift+click when they are given.
Tap stepsTap(std::vector<TapStep> steps, std::vector<TapStep> shiftSteps = {});

}  // namespace velmora
