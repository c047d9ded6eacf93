/*
 * Maps byte strings to QString and back so that any bytes survive a round trip through a text box.
 * TextFromBytes walks the bytes with Utf8SequenceAt and copies runs of characters that need no
 * escape whole. Each byte of a malformed sequence or of a character that needs escaping becomes
 * U+EF00 plus that byte. BytesFromText reverses this per code point, turning escape characters
 * back into single bytes and writing every other character as UTF-8.
 */
#include "ui/text_bytes.h"

#include <QList>

#include "engine/cell_text.h"

namespace grille::ui {

namespace {

// The escape block spans 256 code points, U+EF00 to U+EFFF, one per byte value.
constexpr char32_t kEscapeBase = 0xEF00;

bool IsEscape(char32_t c) {
  return c >= kEscapeBase && c <= kEscapeBase + 0xFF;
}

// Characters that would not come back from a text box as they went in.
bool NeedsEscape(char32_t c) {
  // Tab is the only control character passed through; the others and DEL are escaped, so byte 0x0A
  // becomes U+EF0A.
  const bool control = (c < 0x20 && c != U'\t') || c == 0x7F;
  const bool separator = c == 0x2028 || c == 0x2029;
  const bool documentMarker = c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC;
  return control || separator || documentMarker || IsEscape(c);
}

char32_t DecodeSequence(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 1) return lead;
  // Masks off the lead byte's length marker: 0x7F >> 2 = 0x1F keeps five bits for two bytes. For
  // č, C4 8D gives 0xC4 & 0x1F = 4, then (4 << 6) | 0x0D = U+010D.
  char32_t c = lead & (0x7F >> bytes.size());
  for (std::size_t i = 1; i < bytes.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendEscaped(QString& out, unsigned char byte) {
  out += QChar(static_cast<char16_t>(kEscapeBase + byte));
}

}  // namespace

// Runs of characters that need no escape are converted whole: a character
// at a time, a long text would cost an allocation per letter.
QString TextFromBytes(std::string_view bytes) {
  QString text;
  // Each byte yields at most one UTF-16 unit (a four-byte character becomes a surrogate pair), so
  // this reservation is enough.
  text.reserve(static_cast<qsizetype>(bytes.size()));
  std::size_t runStart = 0;
  const auto flushRun = [&](std::size_t end) {
    if (end > runStart) text += QString::fromUtf8(bytes.data() + runStart, static_cast<qsizetype>(end - runStart));
  };
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t length = Utf8SequenceAt(bytes, pos);
    // A length of zero means no valid sequence starts here; only that one byte is escaped, and
    // scanning resumes at the next byte.
    if (length != 0 && !NeedsEscape(DecodeSequence(bytes.substr(pos, length)))) {
      pos += length;
      continue;
    }
    flushRun(pos);
    const std::size_t escaped = length == 0 ? 1 : length;
    for (std::size_t i = pos; i < pos + escaped; ++i) AppendEscaped(text, static_cast<unsigned char>(bytes[i]));
    pos += escaped;
    runStart = pos;
  }
  flushRun(pos);
  return text;
}

std::string BytesFromText(QStringView text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (char32_t c : text.toUcs4()) {
    if (IsEscape(c)) {
      // c - kEscapeBase lies in 0..255, so the cast gives back the original byte.
      bytes += static_cast<char>(c - kEscapeBase);
    } else {
      // A lone surrogate (only a paste can bring one) becomes U+FFFD.
      AppendUtf8(bytes, QChar::isSurrogate(c) ? char32_t{0xFFFD} : c);
    }
  }
  return bytes;
}

}  // namespace grille::ui
