// Decimal integers read from outside (files, the time-limit box, the command
// line): an optional sign and at least one digit, nothing else, within the
// given bounds. Anything else is no number.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace grille {

std::optional<std::int64_t> ParseDecimal(std::string_view text, std::int64_t min, std::int64_t max);

inline std::optional<std::int32_t> ParseInt32(std::string_view text) {
  auto v = ParseDecimal(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  if (!v) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

}  // namespace grille
