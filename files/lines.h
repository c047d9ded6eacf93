// Lines of text from outside: the exchange file, statistics files, word
// lists and texts on standard input. Every reader splits them here, so that
// they all agree on where a line ends and on the numbers that messages give:
// a line ends at CR LF, at a lone LF or at a lone CR, and the last line may
// lack its end. No line end, no line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grille {

class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}

  // The next line without its end, or nothing after the last one.
  std::optional<std::string_view> Next();

  // The number of the line that Next gave last, counted from 1.
  int Number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

std::vector<std::string_view> SplitLines(std::string_view bytes);

// The lines one after another without their ends, as the window's text
// boxes join the lines of a text.
std::string JoinLines(std::string_view bytes);

}  // namespace grille
