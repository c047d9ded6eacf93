// The grille file reader on arbitrary bytes: it must never crash, and a file
// it accepts must hold a map whose orbits follow the turn, which the writer
// writes out and the reader reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/grille_file.h"

namespace {

bool OrbitsFollowTheTurn(const grille::CellMap& cells) {
  const int n = cells.size();
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const grille::Cell c{x, y};
      const std::int32_t v = cells.at(c);
      if (v < grille::kClosed || v > 3) return false;
      if (grille::IsCentre(n, c)) continue;
      const std::int32_t next = cells.at(grille::Rotated(n, c));
      if (v == grille::kClosed ? next != grille::kClosed : next != (v + 1) % 4) return false;
    }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const grille::ParsedGrille grille = grille::ParseGrilleFile(bytes);
  if (!grille.ok()) return 0;
  const int n = grille.cells.size();
  if (n < grille::kMinSize || n > grille::kMaxSize || !OrbitsFollowTheTurn(grille.cells)) __builtin_trap();
  const grille::ParsedGrille again = grille::ParseGrilleFile(grille::FormatGrilleFile(grille.cells));
  if (!again.ok() || !(again.cells == grille.cells)) __builtin_trap();
  return 0;
}
