// Whole files in and out, for everything that reads or writes a file of
// ours: grille files, the exchange file, statistics and word lists.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace grille {

// The whole content of a file, or nothing when it cannot be read or holds
// more than maxBytes.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

inline std::optional<std::string> ReadWholeFile(const std::string& path) {
  return ReadFileBytes(path, std::numeric_limits<std::size_t>::max());
}

// Small files only: a grille file or an exchange file is a few hundred
// bytes, so a larger file is refused rather than read without end.
inline constexpr std::size_t kMaxSmallFile = 1 << 20;
inline std::optional<std::string> ReadSmallFile(const std::string& path) {
  return ReadFileBytes(path, kMaxSmallFile);
}

// Writes bytes into a temporary file beside path and renames it over path
// once all of it is written. On failure the temporary file is removed and
// whatever path held before is untouched.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace grille
