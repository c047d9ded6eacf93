// The grille file reader on arbitrary bytes: it must never crash, and a file
// it accepts must hold a map whose orbits follow the turn, which the writer
// writes out and the reader reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/grille_file.h"
#include "orbits.h"

using grille::fuzzing::OrbitsFollowTheTurn;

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
