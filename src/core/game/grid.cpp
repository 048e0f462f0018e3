/*
 * Lists the neighbours of a plot on a row-major field whose last row may be partly filled. Both
 * functions split the index into row and column and pass each candidate through keepIfOnField,
 * which drops cells off the sides, above the top, or at or past count. For 20 plots, index 8 (row
 * 1, column 0) yields 9, 16 and 0, while index 19 (row 2, column 3) keeps only 18 and 11.
 */
#include "game/grid.h"

#include <array>
#include <utility>

namespace velmora {
namespace {

// Appends the plot at (row, column) when it lies on a field of `count` plots.
void keepIfOnField(std::vector<int>& out, int row, int column, std::size_t count) {
  // A column step past either edge is dropped here rather than wrapping into the next row.
  if (row < 0 || column < 0 || column >= kFieldColumns) return;
  const int index = row * kFieldColumns + column;
  if (static_cast<std::size_t>(index) < count) out.push_back(index);
}

}  // namespace

std::vector<int> neighborsOf(int index, std::size_t count) {
  std::vector<int> out;
  if (index < 0) return out;
  const int row = index / kFieldColumns;
  const int column = index % kFieldColumns;
  constexpr std::array<std::pair<int, int>, 4> kSteps = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
  for (const auto& [dr, dc] : kSteps) keepIfOnField(out, row + dr, column + dc, count);
  return out;
}

std::vector<int> kingNeighborsOf(int index, std::size_t count) {
  std::vector<int> out;
  if (index < 0) return out;
  const int row = index / kFieldColumns;
  const int column = index % kFieldColumns;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      if (dr != 0 || dc != 0) keepIfOnField(out, row + dr, column + dc, count);
    }
  }
  return out;
}

}  // namespace velmora
