#include "solver/letters.h"

#include <utility>

namespace grille::solver {

std::uint32_t LowerLatin(std::uint32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
  // Latin Extended-A pairs an upper-case letter with the next code point;
  // the pairs start on even code points except in U+0139..U+0148 and
  // U+0179..U+017E, where they start on odd ones.
  const bool oddPairs = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
  if (cp >= 0x100 && cp <= 0x17F && cp != 0x130 && cp != 0x138 && cp != 0x149 && cp != 0x178) {
    const bool upper = oddPairs ? (cp % 2 == 1) : (cp % 2 == 0);
    return upper ? cp + 1 : cp;
  }
  if (cp == 0x178) return 0xFF;
  return cp;
}

bool IsLatinLetter(std::uint32_t cp) {
  if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) return true;
  if (cp >= 0xC0 && cp <= 0x17F) return cp != 0xD7 && cp != 0xF7;
  return false;
}

std::uint8_t FoldByte(std::uint8_t before, std::uint8_t b) {
  if (b <= 0x20) return ' ';
  if (b >= '0' && b <= '9') return '0';
  if (b < 0x80) return (b >= 'A' && b <= 'Z') ? static_cast<std::uint8_t>(b + 32) : b;
  const bool continuation = b < 0xC0;
  if (!continuation || before < 0xC2 || before > 0xC5) return b;
  const std::uint32_t cp = ((before & 0x1Fu) << 6) | (b & 0x3Fu);
  const std::uint32_t lower = LowerLatin(cp);
  // Folding must keep the lead byte, or the bytes of one letter would fold
  // apart; the few pairs that straddle two lead bytes stay as they are.
  if ((lower >> 6) != (cp >> 6)) return b;
  return static_cast<std::uint8_t>(0x80 | (lower & 0x3F));
}

namespace {
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}
}  // namespace

std::string NormalizeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendNormalized(text, out);
  return out;
}

namespace {
constexpr std::uint32_t kNoCodePoint = 0xFFFFFFFF;

// The code point at text[i] and its length in bytes; a longer sequence or a
// stray byte reads as kNoCodePoint and is skipped whole.
std::pair<std::uint32_t, std::size_t> CodePointAt(std::string_view text, std::size_t i) {
  const auto b = static_cast<std::uint8_t>(text[i]);
  if (b < 0x80) return {b, 1};
  if (b >= 0xC0 && b < 0xE0 && i + 1 < text.size() && (static_cast<std::uint8_t>(text[i + 1]) & 0xC0) == 0x80)
    return {((b & 0x1Fu) << 6) | (static_cast<std::uint8_t>(text[i + 1]) & 0x3Fu), 2};
  std::size_t length = 1;
  while (i + length < text.size() && (static_cast<std::uint8_t>(text[i + length]) & 0xC0) == 0x80) ++length;
  return {kNoCodePoint, length};
}
}  // namespace

void AppendNormalized(std::string_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size();) {
    const auto [cp, length] = CodePointAt(text, i);
    if (IsLatinLetter(cp)) AppendUtf8(out, LowerLatin(cp));
    i += length;
  }
}

std::string NormalizeTyped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto [cp, length] = CodePointAt(text, i);
    i += length;
    if (IsLatinLetter(cp)) {
      AppendUtf8(out, LowerLatin(cp));
    } else if (cp >= '0' && cp <= '9') {
      out.push_back('0');
    } else if (cp > 0x20 && cp < 0x7F) {
      out.push_back(static_cast<char>(cp));
    } else if (cp <= 0x20 && !out.empty() && out.back() != ' ') {
      out.push_back(' ');
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace grille::solver
