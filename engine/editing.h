// Whole-grille edits shared by the window, the command line and the solver:
// a random complete grille, and the quarter turns of the whole grille.
#pragma once

#include <cstdint>
#include <random>

#include "engine/cell_map.h"

namespace grille {

// Uniform draws over 0..k-1 from a Mersenne Twister. Made without a seed it
// starts in the same fixed state every time (tests, the command line's
// repeatable grilles); the window seeds it from the system's entropy, since
// a grille is a key. A draw is the upper half of the 64-bit product of an
// output and k.
class RandomSource {
 public:
  RandomSource() = default;
  explicit RandomSource(std::uint32_t seed) : generator_(seed) {}
  explicit RandomSource(std::seed_seq& seeds) : generator_(seeds) {}

  int Draw(int k) {
    return static_cast<int>((static_cast<std::uint64_t>(generator_()) * static_cast<std::uint64_t>(k)) >> 32);
  }

 private:
  std::mt19937 generator_;
};

// A source seeded with 256 bits from std::random_device.
RandomSource EntropySeededRandomSource();

// Sets every four-cell orbit from one draw per base-block cell, columns
// outer and rows inner. For odd n the centre takes one more draw, unless
// fixedCentre keeps it as it is.
void RandomGrille(CellMap& cells, bool fixedCentre, RandomSource& random);

// Relabel the positions of every open cell: a quarter turn clockwise
// (view r then shows what view r+1 showed) or counter-clockwise.
void TurnRight(CellMap& cells);
void TurnLeft(CellMap& cells);

}  // namespace grille
