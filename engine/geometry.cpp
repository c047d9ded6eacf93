/*
 * Lists the base block and sets or closes a whole orbit by walking one cell through four quarter
 * turns.
 */
#include "engine/geometry.h"

#include "engine/cell_map.h"

namespace grille {

std::vector<Cell> BaseBlockRowByRow(int n) {
  std::vector<Cell> cells;
  cells.reserve(BaseBlockSize(n));
  for (int y = 0; y < BaseBlockHeight(n); ++y)
    for (int x = 0; x < BaseBlockWidth(n); ++x) cells.push_back({x, y});
  return cells;
}

void SetOrbit(CellMap& cells, Cell c, int r) {
  for (int turn = 0; turn < 4; ++turn) {
    // Each turn labels the next cell one position later: from r = 3 the orbit gets 3, 0, 1, 2.
    cells.at(c) = (r + turn) % 4;
    c = Rotated(cells.size(), c);
  }
}

void CloseOrbit(CellMap& cells, Cell c) {
  for (int turn = 0; turn < 4; ++turn) {
    cells.at(c) = kClosed;
    c = Rotated(cells.size(), c);
  }
}

}  // namespace grille
