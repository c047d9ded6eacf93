/*
 * Random grilles and quarter turns of a whole CellMap: RandomGrille gives each four-cell orbit one
 * draw through SetOrbit, and a turn shifts the position label of every open cell modulo 4.
 */
#include "engine/editing.h"

namespace grille {

RandomSource EntropySeededRandomSource() {
  std::random_device device;
  std::seed_seq seeds{device(), device(), device(), device(), device(), device(), device(), device()};
  return RandomSource(seeds);
}

void RandomGrille(CellMap& cells, bool fixedCentre, RandomSource& random) {
  const int n = cells.size();
  for (int x = 0; x < BaseBlockWidth(n); ++x)
    for (int y = 0; y < BaseBlockHeight(n); ++y) SetOrbit(cells, {x, y}, random.Draw(4));
  if (HasCentre(n) && !fixedCentre) cells[n / 2][n / 2] = random.Draw(4);
}

namespace {
void Relabel(CellMap& cells, int step) {
  const int n = cells.size();
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      if (cells[x][y] >= 0) cells[x][y] = static_cast<std::int32_t>((std::int64_t{cells[x][y]} + step) % 4);
}
}  // namespace

void TurnRight(CellMap& cells) {
  Relabel(cells, 3);
}
void TurnLeft(CellMap& cells) {
  Relabel(cells, 1);
}

}  // namespace grille
