// The two searches over grilles, both building the plain text from its two
// ends toward the middle (layout.h; the order is explained in search.cpp):
//
// - BeamSearch keeps the best `width` partial grilles by the language
//   model's score of their letters so far; every step opens the next orbit
//   four ways and extends each child through the cells that this forces, up
//   to the next opening, each letter one table look-up on top of its
//   parent's score.
// - ExhaustiveSearch walks the same tree depth first, every branch, and cuts
//   a branch only when its score plus an upper bound for the letters still
//   to come cannot beat the best grille found so far. With dictionary
//   scoring it walks in plain reading order.
// Both split their work over threads and stop early when `stop` is raised,
// returning the best they have.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "solver/layout.h"

namespace grille::solver {

class NgramModel;
class Dictionary;

struct Candidate {
  Grille grille;
  double score = 0;
};

struct SearchControl {
  int threads = 1;
  const std::atomic<bool>* stop = nullptr;
  std::optional<std::chrono::steady_clock::time_point> deadline;
  // Called now and then by the exhaustive search: share done, seconds left.
  std::function<void(double, double)> progress;

  bool Stopped() const {
    return (stop && stop->load(std::memory_order_relaxed)) ||
           (deadline && std::chrono::steady_clock::now() >= *deadline);
  }
};

// The final beam, best first. backFirst opens the first orbit at the back:
// the mirror image of the search, which loses the true grille in other
// places. A beam stopped on its way is finished narrow, so that it still
// yields grilles; *cut (when given) tells whether that happened. Under the
// write convention the beam scores the four parts of the plain text apart.
std::vector<Candidate> BeamSearch(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model,
                                  int width, bool backFirst, const SearchControl& control, bool* cut = nullptr);

// The best grille by the model; `seed` (a grille found by other means) lets
// the bound cut from the start. Without a stop, every grille is accounted for.
// This tool's own (read) convention only.
Candidate ExhaustiveSearch(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model,
                           const Candidate& seed, const SearchControl& control);

// The same by dictionary coverage (dictionary.h).
Candidate ExhaustiveSearch(const GrilleLayout& layout, std::string_view cipher, const Dictionary& dictionary,
                           const Candidate& seed, const SearchControl& control);

}  // namespace grille::solver
