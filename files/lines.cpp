/*
 * LineReader moves one cursor through the bytes; SplitLines collects the views it gives and
 * JoinLines concatenates them, so both follow one rule for line ends.
 */
#include "files/lines.h"

namespace grille {

std::optional<std::string_view> LineReader::Next() {
  // An empty rest ends the reading, so "a\n" gives one line and no empty one after it.
  if (rest_.empty()) return std::nullopt;
  const std::size_t end = rest_.find_first_of("\r\n");
  const std::string_view line = rest_.substr(0, end);
  std::size_t next = end == std::string_view::npos ? rest_.size() : end + 1;
  // Only CR then LF counts as one end: "a\r\nb" gives "a" and "b", while "a\r\rb" gives "a", ""
  // and "b".
  if (end != std::string_view::npos && rest_[end] == '\r' && next < rest_.size() && rest_[next] == '\n') ++next;
  rest_.remove_prefix(next);
  ++number_;
  return line;
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  LineReader reader(bytes);
  while (const auto line = reader.Next()) lines.push_back(*line);
  return lines;
}

std::string JoinLines(std::string_view bytes) {
  std::string joined;
  joined.reserve(bytes.size());
  LineReader reader(bytes);
  while (const auto line = reader.Next()) joined += *line;
  return joined;
}

}  // namespace grille
