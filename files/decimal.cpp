/*
 * Reads an optional sign and digits into an unsigned magnitude capped at 2^63, then turns it into
 * a signed value checked against min and max.
 */
#include "files/decimal.h"

namespace grille {

std::optional<std::int64_t> ParseDecimal(std::string_view text, std::int64_t min, std::int64_t max) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Bounded by 2^63 digit by digit, so neither the magnitude nor its
  // negation can overflow; leading zeros cost nothing.
  constexpr std::uint64_t kBound = std::uint64_t{1} << 63;
  std::uint64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Stops once magnitude*10+digit would exceed 2^63.
    if (magnitude > (kBound - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  // 2^63 fits only as a negative value.
  if (!negative && magnitude == kBound) return std::nullopt;
  // Negating magnitude-1 keeps "-9223372036854775808" (2^63) from overflowing: -(2^63-1)-1 is
  // INT64_MIN.
  const std::int64_t value = negative ? (magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1)
                                      : static_cast<std::int64_t>(magnitude);
  if (value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace grille
