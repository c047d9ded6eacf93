// Geometry of the letter grid under the quarter turn.
//
// A cell (x, y) has column x from the left and row y from the top. A text lies
// on the grid row by row, so cell (x, y) holds text position y*N + x. The
// grille has four positions; position r is the grille turned r quarter turns
// clockwise, and the quarter turn moves a cell by R: (x, y) -> (N-1-y, x).
// The orbit of a cell is c, R(c), R^2(c), R^3(c); the centre of an odd grid is
// an orbit by itself. The base block holds one cell of every four-cell orbit.
#pragma once

#include <cstdint>
#include <vector>

namespace grille {

inline constexpr int kMinSize = 4;
inline constexpr int kMaxSize = 15;  // the window's largest grid
// The command line and the solver go further: published challenges use grids
// of 20 x 20 and more.
inline constexpr int kMaxCommandLineSize = 30;
inline constexpr std::int32_t kClosed = -1;

struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Replaces (x, y) by its image under one quarter turn of an n x n grid.
constexpr void RotateCell(int n, int& x, int& y) {
  const int turnedX = n - 1 - y;
  y = x;
  x = turnedX;
}

constexpr Cell Rotated(int n, Cell c) {
  RotateCell(n, c.x, c.y);
  return c;
}

constexpr int TextPosition(int n, Cell c) {
  return c.y * n + c.x;
}

constexpr bool HasCentre(int n) {
  return n % 2 == 1;
}
constexpr bool IsCentre(int n, Cell c) {
  return HasCentre(n) && c.x == n / 2 && c.y == n / 2;
}

// Rows 0..h-1 of the base block, and its columns 0..BaseBlockWidth-1.
constexpr int BaseBlockHeight(int n) {
  return n / 2;
}
constexpr int BaseBlockWidth(int n) {
  return n / 2 + (n % 2);
}
constexpr int BaseBlockSize(int n) {
  return BaseBlockHeight(n) * BaseBlockWidth(n);
}

// The base block in the order in which grille files and solver codes list it:
// row by row, each row from left to right.
std::vector<Cell> BaseBlockRowByRow(int n);

}  // namespace grille
