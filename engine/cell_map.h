// The cell map of a grille: for each cell of the n x n grid, the position
// 0..3 in which it lies under a hole, or -1 when it is closed. Indexed first
// by column and then by row, cells[x][y], as the tool has always done.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace grille {

class CellMap {
 public:
  CellMap() = default;
  explicit CellMap(int n, std::int32_t value = kClosed) : n_(n), values_(n * n, value) {}

  int size() const { return n_; }

  std::int32_t* operator[](int x) { return values_.data() + x * n_; }
  const std::int32_t* operator[](int x) const { return values_.data() + x * n_; }
  std::int32_t& at(Cell c) { return values_[c.x * n_ + c.y]; }
  std::int32_t at(Cell c) const { return values_[c.x * n_ + c.y]; }

  void Fill(std::int32_t value) { values_.assign(values_.size(), value); }

  friend bool operator==(const CellMap&, const CellMap&) = default;

 private:
  int n_ = 0;
  std::vector<std::int32_t> values_;
};

// Opens the orbit of c so that c lies under a hole in position r (0..3) and
// each further quarter turn takes the next position.
void SetOrbit(CellMap& cells, Cell c, int r);

// Closes the four cells of the orbit of c (the centre alone for the centre).
void CloseOrbit(CellMap& cells, Cell c);

}  // namespace grille
