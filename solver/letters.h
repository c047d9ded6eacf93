// Text as the statistics and the scorers see it: bytes of UTF-8 text, case
// folded, in two forms. The typed form keeps what people type (letters,
// digits, punctuation, one space between words); the letters form keeps the
// letters alone, as the cipher's classic users write. Statistics count both,
// so that one model scores either kind of plain text.
//
// A corpus goes through the normalisers once, when statistics are built. A
// candidate plain text cannot be normalised (its bytes are a permutation of
// the cipher text, and padding must stay where it is), so the scorers fold
// each byte by itself with FoldByte, which looks at the byte before it to
// lower-case the second byte of a two-byte letter (Č is C4 8C, č is C4 8D).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace grille::solver {

// The lower-case form of a code point below U+0180 (ASCII, Latin-1 and
// Latin Extended-A, which hold every Slovak, Czech and German letter);
// other code points come back unchanged.
std::uint32_t LowerLatin(std::uint32_t codePoint);

// Whether a code point below U+0180 is a letter.
bool IsLatinLetter(std::uint32_t codePoint);

// The folded byte b as it stands after the byte before it: letters
// lower-cased, every digit '0' (a digit tells little about the next one),
// every byte up to 0x20 a space.
std::uint8_t FoldByte(std::uint8_t before, std::uint8_t b);

// The typed form: letters lower-cased, digits '0', ASCII punctuation as it
// is, every run of white space and control bytes one space; other
// characters (letters of other scripts, typographic quotes) are dropped.
std::string NormalizeTyped(std::string_view text);

// Keeps the letters of a UTF-8 text, lower-cased, and drops everything else
// (spaces, line breaks, digits, punctuation, letters of other scripts).
std::string NormalizeText(std::string_view text);
// The same, appended to out.
void AppendNormalized(std::string_view text, std::string& out);

}  // namespace grille::solver
