// The pieces every side panel is made of, as plain data: section titles, grey notes, rows and
// the sub-tab bar. The inventory, kitchen, shop and tools panels are lists of these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "commands/ui_state.h"
#include "views/palette.h"
#include "views/tap.h"

namespace velmora {

struct PanelRow {
  std::string icon;
  std::string title;
  std::optional<std::string> meta;
  std::string value;
  std::uint32_t valueColor = palette::bright;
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

enum class BurnerState { idle, cooking, ready, burned };

// One burner of the kitchen: its dish, status text and progress, and its box colours.
struct BurnerRow {
  int number = 1;
  BurnerState state = BurnerState::idle;
  std::string dish;    // emoji, space, name; empty when idle
  std::string status;  // "idle", the time left, or the ready / burned text
  std::optional<double> bar;
  std::vector<palette::GradientStop> barColors;  // along the filled part of the bar
  std::uint32_t accent = 0;
  std::uint32_t fill = 0;
  std::uint32_t border = 0;
  double borderOpacity = 1.0;
  Tap tap;
  bool operator==(const BurnerRow&) const = default;
};

enum class CardLook { ready, urgent, plain };

struct CustomerCard {
  int number = 1;
  std::string face;
  std::string name;
  std::string dishEmoji;
  std::string order;  // dish name, plus " ×Q" when Q ≥ 2
  std::string pay;    // "+12$"
  std::string status;
  // The endings a narrow card keeps whole, cutting what comes before: the order's " ×Q" (empty
  // when Q < 2) and the status's time left.
  std::string orderKeep;
  std::string statusKeep;
  CardLook look = CardLook::plain;
  std::uint32_t border = 0;
  double borderOpacity = 1.0;
  double patience = 0;                                // 0..1
  std::vector<palette::GradientStop> patienceColors;  // along the filled part of the bar
  Tap tap;
  bool operator==(const CustomerCard&) const = default;
};

// The counter: the quiet-bell text when nobody waits, else the customer cards.
struct CounterStage {
  std::string emptyText;
  std::vector<CustomerCard> cards;
  bool operator==(const CounterStage&) const = default;
};

struct PantryChip {
  std::string text;  // emoji " ×" count
  bool wanted = false;
  bool operator==(const PantryChip&) const = default;
};

// A section title, already upper case as it is drawn.
struct PanelSection {
  std::string text;
  bool operator==(const PanelSection&) const = default;
};

// A grey note line.
struct PanelNote {
  std::string text;
  bool operator==(const PanelNote&) const = default;
};

struct PanelSubtabs {
  std::vector<PanelSubtab> tabs;  // in display order
  bool operator==(const PanelSubtabs&) const = default;
};

struct PantryChips {
  std::vector<PantryChip> chips;
  bool operator==(const PantryChips&) const = default;
};

// One element of a panel, in display order.
using PanelItem = std::variant<PanelSection, PanelNote, PanelRow, PanelSubtabs, BurnerRow,
                               CounterStage, PantryChips>;

// Visits an item with a set of lambdas, one per alternative: std::visit(Overloaded{...}, item).
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

struct PanelView {
  View view = View::inv;
  std::string subtab;  // the sub-tab shown, empty for a panel without sub-tabs
  std::vector<PanelItem> items;
  bool operator==(const PanelView&) const = default;
};

// A section title, stored upper case as it is drawn.
PanelItem panelSection(std::string_view title);

// The usual sub-tab bar: each button labelled "ui_tab_<id>", on when its id is `current`, and
// a click runs its step (the sub-tab setter).
PanelItem panelSubtabBar(const std::vector<std::pair<std::string, TapStep>>& tabs,
                         std::string_view current);

// A tap that runs the command line `line` with echo.
Tap commandTap(std::string line);

// A tap that runs `steps`, or `shiftSteps` on a Shift+click when they are given; `shiftLabel`
// says in words what the Shift+click does.
Tap stepsTap(std::vector<TapStep> steps, std::vector<TapStep> shiftSteps = {},
             std::string shiftLabel = {});

}  // namespace velmora
