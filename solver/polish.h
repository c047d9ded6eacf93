// The last stage of "HC": hill climbing from the beams' winner, one orbit
// (or the centre) at a time, then two at a time.
//
// Polish asks a MoveScorer for the score of each neighbour of the current
// grille and tells it which neighbour it adopts. FullRescoring deciphers and
// scores every neighbour whole (dictionary coverage is no sum over letters).
// PrefixRescoring keeps, for the current grille, the state before every
// reading-order cell (letters taken from each quarter, the model's context,
// the score so far): the letter at cell p depends only on the values of the
// cells up to p, so a neighbour is rescored only from the first cell of the
// orbits it changes up to where its letters are the current grille's again,
// and given up as soon as its score so far cannot beat the one to beat (no
// letter adds to a score).
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/layout.h"
#include "solver/search.h"

namespace grille::solver {

class NgramModel;

class MoveScorer {
 public:
  virtual ~MoveScorer() = default;
  // The score of g, or nothing once it is sure not to exceed toBeat.
  virtual std::optional<double> Rescore(const Grille& g, double toBeat) = 0;
  // g becomes the grille that the next neighbours differ from.
  virtual void Adopt(const Grille& g) = 0;
};

class FullRescoring : public MoveScorer {
 public:
  explicit FullRescoring(std::function<double(const Grille&)> score) : score_(std::move(score)) {}
  std::optional<double> Rescore(const Grille& g, double) override { return score_(g); }
  void Adopt(const Grille&) override {}

 private:
  std::function<double(const Grille&)> score_;
};

// The model's score of the whole plain text (the cipher text padded to the
// grid), the same sum in the same order as NgramModel::Score.
class PrefixRescoring : public MoveScorer {
 public:
  PrefixRescoring(const GrilleLayout& layout, const std::string& cipher, const NgramModel& model,
                  const Grille& current);
  std::optional<double> Rescore(const Grille& g, double toBeat) override;
  void Adopt(const Grille& g) override;
  double score() const { return before_.back().score; }

 private:
  struct Prefix {
    double score = 0;
    std::uint32_t context = 0;
    std::uint8_t used[4] = {0, 0, 0, 0};
    std::uint8_t lastByte = 0;
  };
  float Extend(Prefix& s, const Grille& g, int p) const;
  std::pair<int, int> ChangedCells(const Grille& g) const;
  bool SameAsCurrent(const Prefix& s, int p) const;

  const GrilleLayout& layout_;
  const std::string& cipher_;
  const NgramModel& model_;
  std::vector<int> firstCellOfOrbit_;
  std::vector<int> lastCellOfOrbit_;
  Grille current_;
  std::vector<Prefix> before_;  // before_[p]: the state before cell p; the last one after the whole text
  std::vector<float> terms_;    // terms_[p]: what cell p's letter adds to the score
};

Candidate Polish(const GrilleLayout& layout, MoveScorer& scorer, Candidate start, const std::atomic<bool>* stop,
                 std::optional<std::chrono::steady_clock::time_point> deadline);

}  // namespace grille::solver
