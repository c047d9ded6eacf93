/*
 * Builds per-cell tables once (orbit, turn, first cell of each orbit, quarter starts), so that a
 * grille's value at any cell and its plain text need no cell map. Cells, Code and PlainText turn a
 * Grille back into the engine's terms.
 */
#include "solver/layout.h"

#include "engine/transposition.h"

namespace grille::solver {

GrilleLayout::GrilleLayout(int n, bool fixedCentre, Convention convention, Turn turn)
    : n_(n), fixedCentre_(fixedCentre), convention_(convention), turn_(turn), baseCells_(BaseBlockRowByRow(n)) {
  // The centre cell lies in no base cell's rotations, so it keeps kCentreOrbit.
  orbitAt_.assign(n * n, kCentreOrbit);
  turnAt_.assign(n * n, 0);
  opens_.assign(n * n, false);
  // The four quarter turns of a base cell visit its whole orbit; each cell stores the turn count
  // through MapValue, the form that ValueAt adds to the orbit's value.
  for (int o = 0; o < orbitCount(); ++o) {
    Cell c = baseCells_[o];
    for (int turn = 0; turn < 4; ++turn) {
      orbitAt_[TextPosition(n, c)] = static_cast<std::int16_t>(o);
      turnAt_[TextPosition(n, c)] = static_cast<std::uint8_t>(MapValue(turn));
      c = Rotated(n, c);
    }
  }
  std::vector<bool> met(orbitCount(), false);
  // Cells are visited in reading order, so only the first cell met of each orbit opens it.
  for (int p = 0; p < n * n; ++p) {
    const int o = orbitAt_[p];
    if (o == kCentreOrbit) continue;
    opens_[p] = !met[o];
    met[o] = true;
  }
  // The centre lies in quarter c when its value is c, lengthening that quarter by one: for n = 5
  // the quarter is 6, and c = 2 gives starts 0, 6, 12, 19.
  const int quarter = (n * n) / 4;
  for (int c = 0; c < 4; ++c) {
    int start = 0;
    for (int r = 0; r < 4; ++r) {
      starts_[c][r] = start;
      start += quarter + (HasCentre(n) && r == c ? 1 : 0);
    }
  }
}

CellMap GrilleLayout::Cells(const Grille& g) const {
  CellMap cells(n_);
  for (int o = 0; o < orbitCount(); ++o) SetOrbit(cells, baseCells_[o], MapValue(g.orbitValues[o]));
  // A fixed centre is always 0, whatever g.centre holds.
  if (HasCentre(n_)) cells[n_ / 2][n_ / 2] = fixedCentre_ ? 0 : MapValue(g.centre);
  return cells;
}

std::string GrilleLayout::Code(const Grille& g) const {
  std::string code;
  for (auto d : g.orbitValues) code.push_back(static_cast<char>('0' + MapValue(d)));
  if (freeCentre()) code.push_back(static_cast<char>('0' + MapValue(g.centre)));
  return code;
}

std::string GrilleLayout::PlainText(std::string_view cipher, const Grille& g) const {
  return Decrypt(cipher, Cells(g), convention_, turn_);
}

void GrilleLayout::FastPlainText(std::string_view cipher, const Grille& g, std::string& plain) const {
  plain.resize(cellCount());
  // next[v] is the next unused letter of quarter v, starting where the centre's value puts it.
  std::array<int, 4> next = starts_[centreOf(g)];
  const bool written = convention_ == Convention::kWrite;
  for (int p = 0; p < cellCount(); ++p) {
    const int k = next[ValueAt(g, p)]++;
    if (written)
      plain[k] = cipher[p];
    else
      plain[p] = cipher[k];
  }
}

}  // namespace grille::solver
