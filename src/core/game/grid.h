// The field's neighbourhoods: plot index i sits at row i / 8, column i % 8.
#pragma once

#include <cstddef>
#include <vector>

namespace velmora {

inline constexpr int kFieldColumns = 8;

// Orthogonal neighbours of `index` among `count` plots, in the order right, left, below, above.
std::vector<int> neighborsOf(int index, std::size_t count);
// The up to eight plots around `index` among `count` plots, row-major from the top left.
std::vector<int> kingNeighborsOf(int index, std::size_t count);

}  // namespace velmora
