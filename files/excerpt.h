// Outside bytes quoted in a one-line message: a word from the command line,
// a line of the exchange file, a path named in a query. The quote shows at
// most a short start of them, with every byte that a terminal could take
// as a command (control bytes, escapes, malformed UTF-8) written as \xNN,
// so that no message runs over many lines or drives the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grille {

inline constexpr std::size_t kExcerptBytes = 100;

// 'bytes' in single quotes, escaped; once the quote holds kExcerptBytes
// characters the rest is left out, and "..." and the full length in bytes
// follow it.
std::string QuotedExcerpt(std::string_view bytes);

}  // namespace grille
