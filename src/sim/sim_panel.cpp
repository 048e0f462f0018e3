/*
 * Prints the side panel and the garden as tab-separated lines, and finds @tap targets in the same
 * view models. printPanel and findTapTarget each settle the controller before building the panel
 * for the current view. When the view has no panel, the garden is printed or searched instead.
 * Rows are numbered by counting PanelRow items in order, so printItems and panelTarget give each
 * row the same number.
 */
#include "sim/sim_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

#include "util/numbers.h"
#include "views/garden_view.h"
#include "views/side_panel.h"

namespace velmora {
namespace {

// Floors to a whole percent and clamps it to 0..100. For example, 0.999 gives "99" and 1.2 gives
// "100", while no fraction prints an empty field.
std::string percent(std::optional<double> fraction) {
  if (!fraction) return {};
  const double pct = std::clamp(std::floor(*fraction * 100), 0.0, 100.0);
  return std::to_string(static_cast<int>(pct));
}

std::string_view burnerStateName(BurnerState state) {
  switch (state) {
    case BurnerState::idle:
      return "idle";
    case BurnerState::cooking:
      return "cooking";
    case BurnerState::ready:
      return "ready";
    case BurnerState::burned:
      return "burned";
  }
  // Reached only for a value outside the listed enumerators, as in the two name functions below.
  return "idle";
}

std::string_view cardLookName(CardLook look) {
  switch (look) {
    case CardLook::ready:
      return "ready";
    case CardLook::urgent:
      return "urgent";
    case CardLook::plain:
      return "plain";
  }
  return "plain";
}

std::string_view cellStateName(CellState state) {
  switch (state) {
    case CellState::obstacle:
      return "obstacle";
    case CellState::empty:
      return "empty";
    case CellState::growing:
      return "growing";
    case CellState::ready:
      return "ready";
    case CellState::pests:
      return "pests";
    case CellState::shooing:
      return "shooing";
  }
  return "empty";
}

// Built at the controller's clock, which in the sim reads now_, so bars and tips follow @advance
// and @tick.
GardenView gardenNow(GameController& c) {
  return buildGardenView(c.state(), c.ui().selectedSeed, c.context().clock());
}

void printGarden(std::ostream& out, const GardenView& view) {
  out << "section\t" << escapeBreaks(view.rail.header) << "\n";
  if (view.rail.hint) out << "empty\t" << escapeBreaks(*view.rail.hint) << "\n";
  for (const RailEntry& e : view.rail.entries) {
    out << "rail\t" << e.id << "\t" << e.emoji << "\t" << escapeBreaks(e.name) << "\t" << e.qty
        << "\t" << (e.selected ? "on" : "off") << "\t" << escapeBreaks(e.tip) << "\n";
  }
  for (const GardenCell& cell : view.cells) {
    // Cells print 1-based, matching the numbers that @click takes.
    out << "cell\t" << cell.index + 1 << "\t" << cell.sign << "\t" << escapeBreaks(cell.meta)
        << "\t" << percent(cell.bar) << "\t" << cellStateName(cell.state) << "\t"
        << escapeBreaks(cell.tip) << "\n";
  }
}

// The view body shows the garden for the garden tab.
bool gardenShown(const GameController& c) { return c.ui().view == View::garden; }

std::optional<PanelView> panelNow(GameController& c) {
  return buildPanel(c.state(), c.ui(), c.context().clock());
}

// Writes "#" and eight uppercase hex digits. The buffer of 10 holds those 9 characters and the
// terminator.
std::string hex(std::uint32_t argb) {
  char text[10];
  std::snprintf(text, sizeof text, "#%08X", argb);
  return text;
}

void printItems(std::ostream& out, const PanelView& panel) {
  // Shared by the visitor, so each row gets its 1-based position among rows only. Sections, notes
  // and other items are skipped.
  int rowNumber = 0;
  const auto print = Overloaded{
      [&](const PanelSection& s) { out << "section\t" << escapeBreaks(s.text) << "\n"; },
      [&](const PanelNote& n) { out << "empty\t" << escapeBreaks(n.text) << "\n"; },
      [&](const PanelSubtabs& bar) {
        for (const PanelSubtab& tab : bar.tabs) {
          out << "subtab\t" << tab.id << "\t" << escapeBreaks(tab.label) << "\t"
              << (tab.on ? "on" : "off") << "\n";
        }
      },
      [&](const BurnerRow& b) {
        out << "burner\t" << b.number << "\t" << burnerStateName(b.state) << "\t" << b.dish << "\t"
            << b.status << "\t" << percent(b.bar) << "\n";
      },
      [&](const CounterStage& stage) {
        // A stage with no cards prints its emptyText line instead.
        if (stage.cards.empty()) out << "stage\t" << escapeBreaks(stage.emptyText) << "\n";
        for (const CustomerCard& c : stage.cards) {
          out << "card\t" << c.number << "\t" << c.face << "\t" << escapeBreaks(c.name) << "\t"
              << c.dishEmoji << " " << c.order << "\t" << c.pay << "\t" << c.status << "\t"
              << cardLookName(c.look) << "\t" << percent(c.patience) << "\n";
        }
      },
      [&](const PantryChips& chips) {
        for (const PantryChip& chip : chips.chips) {
          out << "chip\t" << chip.text << "\t" << (chip.wanted ? "wanted" : "other") << "\n";
        }
      },
      [&](const PanelRow& r) {
        // Locked takes precedence over muted when both are set.
        out << "row\t" << ++rowNumber << "\t" << r.icon << "\t" << escapeBreaks(r.title) << "\t"
            << escapeBreaks(r.meta.value_or("")) << "\t" << escapeBreaks(r.value) << "\t"
            << hex(r.valueColor) << "\t"
            << (r.locked  ? "locked"
                : r.muted ? "muted"
                          : "normal")
            << "\t" << escapeBreaks(r.tip) << "\n";
      },
  };
  for (const PanelItem& item : panel.items) std::visit(print, item);
}

std::optional<Tap> panelTarget(const PanelView& panel, std::span<const std::string> words) {
  // A target needs a kind and an argument. A non-numeric argument leaves n empty, and only the
  // subtab lookup works without n.
  if (words.size() < 2) return std::nullopt;
  const std::optional<std::int64_t> n = parseWholeNumber(words[1]);
  std::int64_t rows = 0;
  for (const PanelItem& item : panel.items) {
    if (const auto* row = std::get_if<PanelRow>(&item)) {
      // rows is counted only when the kind is row, so "row K" is the K-th PanelRow in order, just
      // as printItems numbers it.
      if (words[0] == "row" && n && ++rows == *n) return row->tap;
    } else if (const auto* burner = std::get_if<BurnerRow>(&item)) {
      // Burners match on their own number, not on their position.
      if (words[0] == "burner" && n && burner->number == *n) return burner->tap;
    } else if (const auto* stage = std::get_if<CounterStage>(&item)) {
      // Cards are 1-based within a stage, and a number out of range falls through to later items.
      if (words[0] == "card" && n && *n >= 1 && *n <= std::ssize(stage->cards))
        return stage->cards[static_cast<std::size_t>(*n - 1)].tap;
    } else if (const auto* bar = std::get_if<PanelSubtabs>(&item)) {
      for (const PanelSubtab& tab : bar->tabs) {
        if (words[0] == "subtab" && tab.id == words[1]) return tab.tap;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// Only newlines are escaped; a tab or a backslash in the text passes through unchanged.
std::string escapeBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

void printPanel(std::ostream& out, GameController& controller) {
  controller.settle();
  const std::optional<PanelView> panel = panelNow(controller);
  out << "view\t" << viewId(controller.ui().view);
  if (panel && !panel->subtab.empty()) out << "\t" << panel->subtab;
  out << "\n";
  // On the garden tab buildPanel gives none, so the garden lines follow the view header alone.
  if (gardenShown(controller)) printGarden(out, gardenNow(controller));
  if (panel) printItems(out, *panel);
}

std::optional<Tap> findTapTarget(GameController& controller, std::span<const std::string> words) {
  controller.settle();  // the window's views are always built from a settled game
  if (const std::optional<PanelView> panel = panelNow(controller)) {
    return panelTarget(*panel, words);
  }
  // With no panel, only "rail ID" on the garden tab can match. The ID is compared with each
  // entry's id exactly as typed.
  if (words.size() != 2 || !gardenShown(controller) || words[0] != "rail") return std::nullopt;
  for (const RailEntry& e : gardenNow(controller).rail.entries) {
    if (e.id == words[1]) return e.tap;
  }
  return std::nullopt;
}

}  // namespace velmora
