// The transposition of a byte string through a grille.
//
// The hole sequence walks the positions 0, 1, 2, 3, and within each the grid
// row by row, taking every cell whose map value is that position; it yields
// the text positions under the holes. Encrypting reads the grid through the
// holes in that order; decrypting writes through them in the same order.
// Texts are bytes: a two-byte letter fills two cells, and its bytes travel
// independently. The window, the command line and the solver all use these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_map.h"

namespace grille {

std::vector<int> HoleSequence(const CellMap& cells);

// Fills text up with spaces to n*n bytes; a longer text is kept whole.
std::string PadToGrid(std::string text, int n);

// Bytes under the holes in hole order, filled up with spaces to n*n bytes.
// Positions of the sequence that lie beyond the plain text are skipped.
std::string Encipher(std::string_view plain, const std::vector<int>& holes, int n);

// The cipher text copied whole, its first bytes written through the holes in
// hole order, filled up with spaces to n*n bytes.
std::string Decipher(std::string_view cipher, const std::vector<int>& holes, int n);

// Removes every byte of value 0x20 or less from both ends.
std::string Trim(std::string_view text);

}  // namespace grille
