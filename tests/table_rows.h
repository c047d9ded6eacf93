// Helpers for the tests' case tables.
#pragma once

#include <ostream>
#include <vector>

#include "engine/cell_map.h"

namespace grille::testing {

using Rows = std::vector<std::vector<int>>;

// A cell map as the documentation's tables show it: one row per y, x across.
inline Rows RowsOf(const CellMap& cells) {
  Rows rows(cells.size(), std::vector<int>(cells.size()));
  for (int y = 0; y < cells.size(); ++y)
    for (int x = 0; x < cells.size(); ++x) rows[y][x] = cells[x][y];
  return rows;
}

}  // namespace grille::testing

namespace grille {
namespace {
// Rows of the case tables print as their names in test output. The tests
// keep their tables in the unnamed namespace of grille, where
// argument-dependent lookup finds this.
template <typename Row>
requires requires(const Row& row) {
  row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}
}  // namespace
}  // namespace grille
