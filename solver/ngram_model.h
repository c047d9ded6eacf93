// The language model behind "Trigramy": log probabilities of a letter after
// the letters before it, on folded bytes, from the counts of a statistics
// file.
//
// Bytes map to a small alphabet of symbols (the padding blank, "any other
// byte", and the letters of the statistics); the model keeps one dense table
// per order, indexed by the symbols before a letter and the letter, so that
// scoring a prefix one letter further is one table look-up. Unseen n-grams
// get Witten-Bell smoothing down to add-one unigrams. A plain text that is
// shorter than the grid ends in blanks; a blank after a letter costs a
// little, a blank after a blank nothing, and a letter after a blank much,
// so that candidates keep the padding at the end.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "solver/statistics.h"

namespace grille::solver {

class NgramModel {
 public:
  static constexpr int kPadding = 0;
  static constexpr int kOther = 1;
  static constexpr int kLongestOrder = 4;

  // The model of order min(counts.maxOrder, kLongestOrder).
  static NgramModel FromCounts(const NgramCounts& counts);

  int order() const { return order_; }
  int alphabetSize() const { return alphabet_; }
  // Number of distinct contexts of the longest order: A^(order-1).
  std::uint32_t contextCount() const { return contexts_; }

  std::uint8_t Symbol(std::uint8_t before, std::uint8_t b) const { return symbols_[before * 256 + b]; }

  // Log probability of symbol s after `known` earlier symbols (capped at
  // order-1), context being those symbols read as a number in base A.
  float LogProb(int known, std::uint32_t context, int s) const {
    const int k = known < order_ - 1 ? known : order_ - 1;
    return tables_[k][context * alphabet_ + s];
  }
  // The table of the longest order, for inner loops past the first letters.
  const float* Longest() const { return tables_[order_ - 1].data(); }
  std::uint32_t NextContext(std::uint32_t context, int s) const { return (context * alphabet_ + s) % contexts_; }

  // The highest log probability that byte b can get anywhere in a text: an
  // upper bound for exhaustive search.
  float BestLogProb(std::uint8_t b) const { return bestByByte_[b]; }

  // The score of a whole text: the sum of its letters' log probabilities.
  double Score(std::string_view text) const;

  // The mean log probability of a letter in the texts the statistics were
  // built from.
  double ExpectedLogProb() const { return expectedLogProb_; }
  // The score of a plain text per letter, the filling spaces at its end left
  // out, to compare with ExpectedLogProb.
  double ScorePerLetter(std::string_view text) const;

 private:
  int order_ = 1;
  int alphabet_ = 2;
  std::uint32_t contexts_ = 1;
  std::vector<std::uint8_t> symbols_;
  std::vector<std::vector<float>> tables_;
  std::array<float, 256> bestByByte_{};
  double expectedLogProb_ = 0;
};

}  // namespace grille::solver
