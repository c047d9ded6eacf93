// How a view shows the byte of one cell. A cell holds one byte, but a
// Slovak letter is two bytes of UTF-8: the cell of its first byte shows the
// whole letter and the cell of each continuation byte a faint dot. A byte
// that belongs to no valid sequence shows as the replacement character, a
// control character (a tab among them) as a white square.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grille {

// The UTF-8 text to draw for the byte at pos; a cell beyond the end of the
// text (only a short solver answer brings one) shows like a space.
std::string CellGlyph(std::string_view text, std::size_t pos);

// Length of the valid UTF-8 sequence that starts at pos, or 0 when none does.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t pos);

}  // namespace grille
