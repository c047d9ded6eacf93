// The solver's answer on arbitrary bytes. The first byte chooses the grid
// size (4 + byte mod 12) and, with its top bit, the fixed centre; the rest is
// the content of the exchange file. Splitting must yield lines without line
// ends, and an accepted answer must give a complete grille.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/solver_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int n = grille::kMinSize + data[0] % 12;
  const bool fixedCentre = (data[0] & 0x80) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  for (std::string_view line : grille::SplitLines(bytes))
    if (grille::BreaksLines(line)) __builtin_trap();

  const grille::ParsedResult result = grille::ParseSolverResult(bytes, n);
  if (!result.ok()) return 0;
  const grille::CellMap cells = grille::DecodeGrilleCode(result.grilleCode, n, fixedCentre);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      if (cells[x][y] < 0 || cells[x][y] > 3) __builtin_trap();
  return 0;
}
