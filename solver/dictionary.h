// The word list behind "Slovnik": a text scores by how much of it the words
// of the list cover.
//
// The words (one a line, normalised like the statistics) go into a trie of
// their reversed bytes, so that the words ending at a position are found by
// walking back from it, a step per byte, stopping as soon as no word ends
// that way; two million words cost a few look-ups per letter. A text's
// coverage is the best total weight of non-overlapping words in it, a word of
// L >= kShortestWord bytes weighing L - 2, found by dynamic programming over
// the positions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/letters.h"

namespace grille::solver {

class Dictionary {
 public:
  static constexpr int kShortestWord = 3;

  // Empty when the list holds no usable word.
  static std::optional<Dictionary> FromWordList(std::string_view file);

  std::size_t wordCount() const { return words_; }
  int longestWord() const { return longest_; }
  static double Weight(int length) { return length - 2; }

  // best[0..p] known and text[0..p] written: the best coverage of the first
  // p+1 bytes.
  double Extend(const std::uint8_t* text, const double* best, int p) const;

  double Coverage(std::string_view text) const;

  // A sample of the words, for letter statistics when no statistics file
  // is at hand.
  std::vector<std::string_view> Sample(std::size_t count) const;

 private:
  struct Node {
    std::uint32_t firstChild = 0;
    std::uint16_t childCount = 0;
    std::uint8_t label = 0;
    bool terminal = false;
  };
  int Child(int node, std::uint8_t label) const;

  std::vector<Node> nodes_;
  std::string buffer_;  // the normalised words, each followed by '\n'
  std::size_t words_ = 0;
  int longest_ = 0;
};

}  // namespace grille::solver
