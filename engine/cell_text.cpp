#include "engine/cell_text.h"

namespace grille {

namespace {
bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}
constexpr std::string_view kContinuationDot = "\u00B7";
constexpr std::string_view kReplacement = "\uFFFD";
constexpr std::string_view kControlMark = "\u25A1";

// A control character has no glyph of its own; drawn as text, a tab would
// spread over the cells to its right.
bool IsControl(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return lead < 0x20 || lead == 0x7F;
  return lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;  // U+0080..U+009F
}
}  // namespace

std::size_t Utf8SequenceAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) return 0;
  return length;
}

std::string CellGlyph(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return " ";
  if (std::size_t length = Utf8SequenceAt(text, pos)) {
    const std::string_view sequence = text.substr(pos, length);
    return std::string(IsControl(sequence) ? kControlMark : sequence);
  }
  // A continuation byte inside a valid sequence that started up to 3 bytes back.
  for (std::size_t back = 1; back <= 3 && back <= pos; ++back) {
    if (Utf8SequenceAt(text, pos - back) > back) return std::string(kContinuationDot);
  }
  return std::string(kReplacement);
}

}  // namespace grille
