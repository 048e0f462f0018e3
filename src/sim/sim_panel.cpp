#include "sim/sim_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "views/garden_view.h"

namespace velmora {
namespace {

std::string percent(std::optional<double> fraction) {
  if (!fraction) return {};
  const double pct = std::clamp(std::floor(*fraction * 100), 0.0, 100.0);
  return std::to_string(static_cast<int>(pct));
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

// The view body shows the garden for the garden tab; the other tabs have no elements yet.
bool gardenShown(const GameController& c) { return c.ui().view == View::garden; }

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
  out << "view\t" << viewId(controller.ui().view) << "\n";
  if (gardenShown(controller)) printGarden(out, gardenNow(controller));
}

std::optional<Tap> findTapTarget(GameController& controller, std::span<const std::string> words) {
  if (words.size() != 2 || !gardenShown(controller) || words[0] != "rail") return std::nullopt;
  for (const RailEntry& e : gardenNow(controller).rail.entries) {
    if (e.id == words[1]) return e.tap;
  }
  return std::nullopt;
}

}  // namespace velmora
