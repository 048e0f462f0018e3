#include "sim/sim_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "util/numbers.h"
#include "views/garden_view.h"
#include "views/inventory_view.h"
#include "views/kitchen_view.h"
#include "views/shop_view.h"

namespace velmora {
namespace {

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
    out << "cell\t" << cell.index + 1 << "\t" << cell.sign << "\t" << escapeBreaks(cell.meta)
        << "\t" << percent(cell.bar) << "\t" << cellStateName(cell.state) << "\t"
        << escapeBreaks(cell.tip) << "\n";
  }
}

// The view body shows the garden for the garden tab.
bool gardenShown(const GameController& c) { return c.ui().view == View::garden; }

// The panel of the tab shown; none for the garden and for panels not built yet.
std::optional<PanelView> panelNow(GameController& c) {
  const std::int64_t now = c.context().clock();
  if (c.ui().view == View::inv) return buildInventoryPanel(c.state(), now);
  if (c.ui().view == View::kitchen) return buildKitchenPanel(c.state(), c.ui().kitchenMode, now);
  if (c.ui().view == View::shop) return buildShopPanel(c.state(), c.ui().shopMode);
  if (c.ui().view == View::tools) return buildToolsPanel(c.state(), c.ui().toolsMode);
  return std::nullopt;
}

std::string hex(std::uint32_t argb) {
  char text[10];
  std::snprintf(text, sizeof text, "#%08X", argb);
  return text;
}

void printItems(std::ostream& out, const PanelView& panel) {
  int rowNumber = 0;
  for (const PanelItem& item : panel.items) {
    switch (item.kind) {
      case PanelItemKind::section:
        out << "section\t" << escapeBreaks(item.text) << "\n";
        break;
      case PanelItemKind::empty:
        out << "empty\t" << escapeBreaks(item.text) << "\n";
        break;
      case PanelItemKind::subtabs:
        for (const PanelSubtab& tab : item.subtabs) {
          out << "subtab\t" << tab.id << "\t" << escapeBreaks(tab.label) << "\t"
              << (tab.on ? "on" : "off") << "\n";
        }
        break;
      case PanelItemKind::burner: {
        const BurnerRow& b = item.burner;
        out << "burner\t" << b.number << "\t" << burnerStateName(b.state) << "\t" << b.dish << "\t"
            << b.status << "\t" << percent(b.bar) << "\n";
        break;
      }
      case PanelItemKind::stage:
        if (item.stage.cards.empty())
          out << "stage\t" << escapeBreaks(item.stage.emptyText) << "\n";
        for (const CustomerCard& c : item.stage.cards) {
          out << "card\t" << c.number << "\t" << c.face << "\t" << escapeBreaks(c.name) << "\t"
              << c.dishEmoji << " " << c.order << "\t" << c.pay << "\t" << c.status << "\t"
              << cardLookName(c.look) << "\t" << percent(c.patience) << "\n";
        }
        break;
      case PanelItemKind::chips:
        for (const PantryChip& chip : item.chips) {
          out << "chip\t" << chip.text << "\t" << (chip.wanted ? "wanted" : "other") << "\n";
        }
        break;
      case PanelItemKind::row: {
        const PanelRow& r = item.row;
        out << "row\t" << ++rowNumber << "\t" << r.icon << "\t" << escapeBreaks(r.title) << "\t"
            << escapeBreaks(r.meta.value_or("")) << "\t" << escapeBreaks(r.value) << "\t"
            << hex(r.valueColor) << "\t"
            << (r.locked  ? "locked"
                : r.muted ? "muted"
                          : "normal")
            << "\t" << escapeBreaks(r.tip) << "\n";
        break;
      }
    }
  }
}

std::optional<Tap> panelTarget(const PanelView& panel, std::span<const std::string> words) {
  if (words.size() < 2) return std::nullopt;
  if (words[0] == "row") {
    const std::optional<std::int64_t> k = parseWholeNumber(words[1]);
    std::int64_t n = 0;
    for (const PanelItem& item : panel.items) {
      if (item.kind == PanelItemKind::row && k && ++n == *k) return item.row.tap;
    }
  } else if (words[0] == "burner" || words[0] == "card") {
    const std::optional<std::int64_t> n = parseWholeNumber(words[1]);
    for (const PanelItem& item : panel.items) {
      if (words[0] == "burner" && item.kind == PanelItemKind::burner && n &&
          item.burner.number == *n) {
        return item.burner.tap;
      }
      if (words[0] == "card" && item.kind == PanelItemKind::stage && n && *n >= 1 &&
          *n <= static_cast<std::int64_t>(item.stage.cards.size())) {
        return item.stage.cards[*n - 1].tap;
      }
    }
  } else if (words[0] == "subtab") {
    for (const PanelItem& item : panel.items) {
      for (const PanelSubtab& tab : item.subtabs) {
        if (tab.id == words[1]) return tab.tap;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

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
  if (gardenShown(controller)) printGarden(out, gardenNow(controller));
  if (panel) printItems(out, *panel);
}

std::optional<Tap> findTapTarget(GameController& controller, std::span<const std::string> words) {
  controller.settle();  // the window's views are always built from a settled game
  if (const std::optional<PanelView> panel = panelNow(controller)) {
    return panelTarget(*panel, words);
  }
  if (words.size() != 2 || !gardenShown(controller) || words[0] != "rail") return std::nullopt;
  for (const RailEntry& e : gardenNow(controller).rail.entries) {
    if (e.id == words[1]) return e.tap;
  }
  return std::nullopt;
}

}  // namespace velmora
