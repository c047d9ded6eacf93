// The grille seen from the plain text: what a search needs to build a
// candidate's plain text letter by letter, in reading order.
//
// A grille is one value d (0..3) per base-block cell, in the order of the
// grille code, plus the value of the centre for odd N. The hole sequence
// reads position 0, then 1, 2, 3, each row by row, so the cipher text is four
// quarters, and the plain text at reading-order cell p is letter number
// (earlier cells with the same value) of the quarter of p's value. Walking
// the cells in reading order, the first cell met of an orbit fixes the
// orbit's value, and every later cell of it is forced. All of this is
// derived from the engine's geometry; the final plain text is always the
// engine's own Decrypt.
//
// The searches see a cell's value as the position in which it lies under a
// hole (the quarter of the hole sequence it belongs to). For a card that
// turns anticlockwise that is not the value of the clockwise cell map: the
// layout negates the turns and the values, and Cells and Code turn them
// back, so that the searches need not know the way the card turns. Under the
// write convention the same quarters are the four parts of the plain text,
// each the cipher's cells of one position read row by row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_map.h"
#include "engine/transposition.h"

namespace grille::solver {

// One grille: the base-block values in code order, and the centre value
// (0 for even N and whenever the centre is fixed).
struct Grille {
  std::vector<std::uint8_t> orbitValues;
  int centre = 0;
  friend bool operator==(const Grille&, const Grille&) = default;
};

class GrilleLayout {
 public:
  static constexpr std::int16_t kCentreOrbit = -1;

  GrilleLayout(int n, bool fixedCentre, Convention convention = Convention::kRead, Turn turn = Turn::kClockwise);

  int size() const { return n_; }
  Convention convention() const { return convention_; }
  Turn turn() const { return turn_; }
  int cellCount() const { return n_ * n_; }
  int orbitCount() const { return static_cast<int>(baseCells_.size()); }
  bool freeCentre() const { return HasCentre(n_) && !fixedCentre_; }
  // The centre values a search must try: all four, or only 0.
  int centreChoices() const { return freeCentre() ? 4 : 1; }

  // Per reading-order cell: its orbit (kCentreOrbit for the centre), the
  // quarter turns from the orbit's base cell, and whether it is the first
  // cell of its orbit met in reading order.
  std::int16_t orbitAt(int p) const { return orbitAt_[p]; }
  std::uint8_t turnAt(int p) const { return turnAt_[p]; }
  bool opensOrbit(int p) const { return opens_[p]; }
  // The centre value in force (0 when the centre is fixed or absent), and
  // the value of reading-order cell p under g.
  int centreOf(const Grille& g) const { return freeCentre() ? g.centre : 0; }
  int ValueAt(const Grille& g, int p) const {
    const int o = orbitAt_[p];
    return o == kCentreOrbit ? centreOf(g) : (g.orbitValues[o] + turnAt_[p]) & 3;
  }

  // Where quarter r starts in the cipher text when the centre has value c.
  const std::array<int, 4>& quarterStarts(int c) const { return starts_[c]; }
  int quarterLength(int c, int r) const { return (r < 3 ? starts_[c][r + 1] : cellCount()) - starts_[c][r]; }

  CellMap Cells(const Grille& g) const;
  // The grille code of the exchange: a digit per base-block cell, then the
  // centre digit for odd N when the centre is free.
  std::string Code(const Grille& g) const;
  // The plain text of a grille, by the engine's Decrypt.
  std::string PlainText(std::string_view cipher, const Grille& g) const;
  // The same for a cipher of exactly n*n bytes, straight from the quarters
  // without building the cell map: for scoring many grilles.
  void FastPlainText(std::string_view cipher, const Grille& g, std::string& plain) const;

 private:
  int MapValue(int position) const { return PositionOfValue(position, turn_); }

  int n_;
  bool fixedCentre_;
  Convention convention_;
  Turn turn_;
  std::vector<Cell> baseCells_;
  std::vector<std::int16_t> orbitAt_;
  std::vector<std::uint8_t> turnAt_;
  std::vector<bool> opens_;
  std::array<std::array<int, 4>, 4> starts_{};
};

}  // namespace grille::solver
