// The garden tab as plain data: the stock rail and the plot grid with every text, colour and
// tooltip the window paints. Built from a const game with one clock reading for all cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/models/game_state.h"
#include "views/palette.h"
#include "views/tap.h"

namespace velmora {

inline constexpr int kGridColumns = 8;

struct RailEntry {
  std::string id;
  std::string emoji;
  std::string name;
  std::int64_t qty = 0;
  bool selected = false;
  std::string tip;  // three lines; empty when built without tooltips
  Tap tap;
  bool operator==(const RailEntry&) const = default;
};

struct StockRail {
  std::string header;               // "STOCK"
  std::optional<std::string> hint;  // shown when there is nothing to plant
  std::vector<RailEntry> entries;
  bool operator==(const StockRail&) const = default;
};

enum class CellState { obstacle, empty, growing, ready, pests, shooing };

enum class CellGlow { none, blessed, exhausted };

// The cell's box: a gradient between two colours with a 1-unit border.
struct CellDecor {
  bool diagonal = false;  // the obstacle's split diagonal gradient; else near-vertical
  std::uint32_t top = 0;
  std::uint32_t bottom = 0;
  std::uint32_t border = 0;
  double borderOpacity = 1.0;
  CellGlow glow = CellGlow::none;
  bool operator==(const CellDecor&) const = default;
};

struct GardenCell {
  int index = 0;
  CellState state = CellState::empty;
  std::string sign;            // emoji, "🐛", "?" or "·"
  std::string meta;            // the line under the sign; empty plots carry the mood emoji
  std::optional<double> bar;   // progress clamped to 0..1, plants only
  std::uint32_t barColor = 0;  // ready green or growing purple
  bool shooHand = false;       // the "✋" overlay
  std::string soilEmoji;       // empty plots: the faded soil backdrop
  std::uint32_t moodPip = 0;   // empty plots: the mood pip's colour (moodLook.color)
  palette::MoodPip moodLook;   // empty plots: the mood pip's colour, opacity and ring
  std::uint32_t numberColor = 0;
  std::uint32_t metaColor = 0;
  CellDecor decor;
  std::string tip;  // empty when built without tooltips
  Tap tap;
  bool operator==(const GardenCell&) const = default;
};

struct GardenView {
  StockRail rail;
  std::vector<GardenCell> cells;
  int rows = 3;
  bool extraRow = false;  // the grid aligns below an invisible copy of the rail header
  bool operator==(const GardenView&) const = default;
};

// The selection as the view reads it: none unless it is a plant or "beehive".
std::optional<std::string> shownSelection(const std::optional<std::string>& selectedSeed);

// The stock ids: plants held in stock in catalogue order, then "beehive" when one is owned.
std::vector<std::string> stockIds(const GameState& state);

// The tooltip of plot `index` (empty for an index out of range) and of the rail entry of a
// stock id (empty for an id that is no plant or hive), as the view carries them.
std::string plotTip(const GameState& state, int index, std::int64_t now,
                    const std::optional<std::string>& selectedSeed);
std::string stockTip(const GameState& state, const std::string& id);

// What a screen reader says for plot `index` at `now`: its number and what the cell shows, in
// the current language, e.g. "5 · Carrot · 45 % · 2m10s left · pests". Empty for an index out
// of range. Built on demand, like the tooltips, so the view pays nothing for it.
std::string plotSpokenName(const GameState& state, int index, std::int64_t now);

// Whether the view carries its tooltips. Building them is most of the view's cost, so a front
// end that shows one tooltip at a time builds the view each second without them and asks
// plotTip or stockTip for the one under the pointer.
enum class Tooltips { built, omitted };

GardenView buildGardenView(const GameState& state, const std::optional<std::string>& selectedSeed,
                           std::int64_t now, Tooltips tips = Tooltips::built);

// The mood pip drawn on an empty plot.
palette::MoodPip moodPip(std::string_view moodId);

// The dim line logged by a click on the rail entry `id`, given the selection before the click.
std::string seedTapLine(const GameState& state, std::string_view id,
                        const std::optional<std::string>& selectedBefore);

}  // namespace velmora
