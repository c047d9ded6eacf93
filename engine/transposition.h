// The transposition of a byte string through a grille.
//
// The hole sequence walks the positions 0, 1, 2, 3, and within each the grid
// row by row, taking every cell whose map value is that position; it yields
// the text positions under the holes. Encrypting reads the grid through the
// holes in that order; decrypting writes through them in the same order.
// Texts are bytes: a two-byte letter fills two cells, and its bytes travel
// independently. The window, the command line and the solver all use these.
//
// Other tools and puzzle books use other conventions, which Encrypt and
// Decrypt offer: the plain text may be written into the holes position after
// position and the grid read row by row (kWrite, the inverse of this tool's
// own kRead), and the card may turn anticlockwise, so that the holes of
// position 1 are those that the clockwise map marks 3.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_map.h"

namespace grille {

enum class Convention { kRead, kWrite };
enum class Turn { kClockwise, kAnticlockwise };

std::vector<int> HoleSequence(const CellMap& cells);
// The same for a card turning either way; the map is read as the clockwise
// map of the card's holes, so position 0 is the same either way.
std::vector<int> HoleSequence(const CellMap& cells, Turn turn);
// The position in which the map value v (0..3) lies under a hole.
constexpr int PositionOfValue(int v, Turn turn) {
  return turn == Turn::kClockwise ? v : (4 - v) & 3;
}

// Fills text up with spaces to n*n bytes; a longer text is kept whole.
std::string PadToGrid(std::string text, int n);

// Bytes under the holes in hole order, filled up with spaces to n*n bytes.
// Positions of the sequence that lie beyond the plain text are skipped.
std::string Encipher(std::string_view plain, const std::vector<int>& holes, int n);

// The cipher text copied whole, its first bytes written through the holes in
// hole order, filled up with spaces to n*n bytes.
std::string Decipher(std::string_view cipher, const std::vector<int>& holes, int n);

// Plain text to cipher text and back under a convention, filled up with
// spaces to n*n bytes. kRead is Encipher and Decipher; kWrite writes the
// plain text's first bytes into the holes in hole order (cells under no hole
// stay blank) and reads them back from there.
std::string Encrypt(std::string_view plain, const CellMap& cells, Convention convention, Turn turn);
std::string Decrypt(std::string_view cipher, const CellMap& cells, Convention convention, Turn turn);

// Removes every byte of value 0x20 or less from both ends.
std::string Trim(std::string_view text);

}  // namespace grille
