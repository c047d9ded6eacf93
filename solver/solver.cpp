#include "solver/solver.h"

#include <limits>

#include "engine/transposition.h"
#include "solver/dictionary.h"
#include "solver/ngram_model.h"
#include "solver/search.h"

namespace grille::solver {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstWidth = 1024;
constexpr int kWidestBeam = 1 << 18;
constexpr int kSettledWidth = 4096;

class Scorer {
 public:
  Scorer(const SolveRequest& r, const GrilleLayout& layout, const std::string& cipher)
      : request_(r), layout_(layout), cipher_(cipher) {}

  // Orders a beam's grilles by the request's scoring and returns the best.
  Candidate Best(const std::vector<Candidate>& beam) const {
    if (request_.scoring == Scoring::kTrigrams) return beam.front();
    Candidate best{{}, -std::numeric_limits<double>::infinity()};
    for (const auto& c : beam) {
      const double coverage = Coverage(c.grille);
      if (coverage > best.score) best = {c.grille, coverage};
    }
    return best;
  }

  double Score(const Grille& g) const {
    const std::string plain = layout_.PlainText(cipher_, g).substr(0, layout_.cellCount());
    return request_.scoring == Scoring::kTrigrams ? request_.model->Score(plain) : request_.dictionary->Coverage(plain);
  }

 private:
  double Coverage(const Grille& g) const { return Score(g); }

  const SolveRequest& request_;
  const GrilleLayout& layout_;
  const std::string& cipher_;
};

// Beams of doubling width until two in a row pick the same grille, the
// time is up or the widest beam has run. The first beam always runs whole.
Candidate WidenBeams(const SolveRequest& r, const GrilleLayout& layout, const std::string& cipher,
                     const Scorer& scorer, std::optional<Clock::time_point> deadline) {
  Candidate best;
  best.score = -std::numeric_limits<double>::infinity();
  std::optional<Grille> previous;
  for (int width = kFirstWidth; width <= kWidestBeam; width *= 2) {
    SearchControl control;
    control.threads = r.threads;
    if (width > kFirstWidth) {
      control.stop = r.stop;
      control.deadline = deadline;
    }
    const auto beam = BeamSearch(layout, cipher, *r.model, width, control);
    if (beam.empty()) break;
    const Candidate top = scorer.Best(beam);
    if (top.score > best.score) best = top;
    if (previous && *previous == top.grille && width >= kSettledWidth) break;
    previous = top.grille;
    if (control.Stopped()) break;
  }
  return best;
}

// Changes one orbit (or the centre) at a time while that improves the score.
Candidate Polish(const GrilleLayout& layout, const Scorer& scorer, Candidate best, const std::atomic<bool>* stop,
                 std::optional<Clock::time_point> deadline) {
  for (bool improved = true; improved;) {
    improved = false;
    for (int o = 0; o <= layout.orbitCount(); ++o) {
      if (o == layout.orbitCount() && !layout.freeCentre()) break;
      for (int d = 0; d < 4; ++d) {
        if ((stop && stop->load()) || (deadline && Clock::now() >= *deadline)) return best;
        Grille g = best.grille;
        if (o < layout.orbitCount()) g.orbitValues[o] = static_cast<std::uint8_t>(d);
        else g.centre = d;
        if (g == best.grille) continue;
        const double score = scorer.Score(g);
        if (score > best.score + 1e-9) {
          best = {g, score};
          improved = true;
        }
      }
    }
  }
  return best;
}

}  // namespace

std::optional<int> SizeForLength(std::size_t length) {
  for (int n = kMinSize; n <= kMaxSize; ++n)
    if (length <= static_cast<std::size_t>(n) * n) return n;
  return std::nullopt;
}

SolveResult Solve(const SolveRequest& r) {
  const auto started = Clock::now();
  const GrilleLayout layout(r.size, r.fixedCentre);
  const std::string cipher = PadToGrid(r.cipher, r.size);
  const Scorer scorer(r, layout, cipher);
  std::optional<Clock::time_point> deadline;
  if (r.search == SearchMode::kHeuristic) deadline = started + r.timeLimit;

  Candidate best = WidenBeams(r, layout, cipher, scorer, deadline);
  // The beams add in single precision; every later comparison uses the
  // scorer's own sum, so the winner is scored again the same way.
  best.score = scorer.Score(best.grille);
  if (r.search == SearchMode::kHeuristic) {
    best = Polish(layout, scorer, best, r.stop, deadline);
  } else {
    SearchControl control;
    control.threads = r.threads;
    control.stop = r.stop;
    control.progress = r.progress;
    best = r.scoring == Scoring::kTrigrams ? ExhaustiveSearch(layout, cipher, *r.model, best, control)
                                           : ExhaustiveSearch(layout, cipher, *r.dictionary, best, control);
  }
  SolveResult result;
  result.grille = best.grille;
  result.code = layout.Code(best.grille);
  result.plainText = layout.PlainText(r.cipher, best.grille);
  result.score = best.score;
  return result;
}

}  // namespace grille::solver
