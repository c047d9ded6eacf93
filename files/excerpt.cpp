#include "files/excerpt.h"

#include <cstdint>
#include <cstdio>

namespace grille {

namespace {

// The length of the well-formed UTF-8 sequence of a printable character
// beyond ASCII at the start of bytes, or 0. C1 controls (U+0080..U+009F)
// are commands to some terminals and count as not printable.
std::size_t PrintableMultibyte(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || bytes.size() < length) return 0;
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  const std::uint32_t lowest[] = {0, 0, 0xA0, 0x800, 0x10000};
  if (code < lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

void AppendEscaped(std::string& to, unsigned char byte) {
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  to += hex;
}

}  // namespace

std::string QuotedExcerpt(std::string_view bytes) {
  std::string quoted = "'";
  std::size_t i = 0;
  while (i < bytes.size() && quoted.size() <= kExcerptBytes) {
    const char c = bytes[i];
    if (c == '\\' || c == '\'') {
      quoted += {'\\', c};
      ++i;
    } else if (c >= 0x20 && c < 0x7F) {
      quoted += c;
      ++i;
    } else if (const std::size_t length = PrintableMultibyte(bytes.substr(i)); length > 0) {
      quoted.append(bytes.substr(i, length));
      i += length;
    } else {
      AppendEscaped(quoted, static_cast<unsigned char>(c));
      ++i;
    }
  }
  quoted += "'";
  if (i < bytes.size()) quoted += "... (" + std::to_string(bytes.size()) + " bytes)";
  return quoted;
}

}  // namespace grille
