// Letter statistics: counts of the byte n-grams of normalised text, and the
// statistics file that carries them.
//
// `grille stats` normalises its corpora (letters.h), counts every n-gram of
// one to kMaxOrder bytes and writes the file; the solver reads it back and
// builds its language model (ngram_model.h) from the counts. The file is
// text: a comment line starting with "#", then one "NGRAM COUNT" a line,
// the n-gram being its bytes as they are (folded UTF-8 fragments, which may
// hold spaces), one blank, and the count, a decimal number, last on the line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace grille::solver {

inline constexpr int kMaxOrder = 5;

struct NgramCounts {
  std::unordered_map<std::string, std::uint64_t> counts;
  int maxOrder = 0;  // the longest n-gram present
};

// Adds the n-grams of order 1..order of one piece of normalised text. The
// pieces are counted apart, so no n-gram straddles two of them.
void CountNgrams(std::string_view normalized, int order, NgramCounts& into);

// The file for counts, leaving out n-grams longer than two bytes that were
// seen fewer than minCount times (they carry little and fill the file).
std::string FormatStatistics(const NgramCounts& counts, std::uint64_t minCount);

// Adds the n-grams of a corpus in both normalised forms (letters.h).
void CountCorpus(std::string_view text, int order, NgramCounts& into);

struct ParsedStatistics {
  std::optional<NgramCounts> counts;
  std::string error;  // a one-line reason when counts is empty
};

ParsedStatistics ParseStatistics(std::string_view file);

}  // namespace grille::solver
