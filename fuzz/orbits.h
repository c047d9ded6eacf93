// What every cell map that a reader accepts must hold: along each orbit the
// positions rise by one per quarter turn, or the whole orbit is closed.
#pragma once

#include <cstdint>

#include "engine/cell_map.h"
#include "engine/geometry.h"

namespace grille::fuzzing {

inline bool OrbitsFollowTheTurn(const CellMap& cells) {
  const int n = cells.size();
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const Cell c{x, y};
      const std::int32_t v = cells.at(c);
      if (v < kClosed || v > 3) return false;
      if (IsCentre(n, c)) continue;
      const std::int32_t next = cells.at(Rotated(n, c));
      if (v == kClosed ? next != kClosed : next != (v + 1) % 4) return false;
    }
  return true;
}

inline bool NoCellClosed(const CellMap& cells) {
  const int n = cells.size();
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      if (cells.at(Cell{x, y}) == kClosed) return false;
  return true;
}

}  // namespace grille::fuzzing
