#include "solver/solver.h"

#include <limits>

#include "engine/transposition.h"
#include "solver/dictionary.h"
#include "solver/ngram_model.h"
#include "solver/polish.h"
#include "solver/search.h"

namespace grille::solver {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstWidth = 1024;
constexpr int kWidestBeam = 1 << 18;
constexpr int kSettledWidth = 16384;
constexpr int kAgreeingBeams = 3;

class Scorer {
 public:
  Scorer(const SolveRequest& r, const GrilleLayout& layout, const std::string& cipher)
      : request_(r), layout_(layout), cipher_(cipher) {}

  // The best of a beam's grilles by the request's scoring; the beam comes
  // ordered by the statistics already.
  Candidate Best(const std::vector<Candidate>& beam) const {
    if (request_.scoring == Scoring::kTrigrams) return beam.front();
    Candidate best{{}, -std::numeric_limits<double>::infinity()};
    for (const auto& c : beam) {
      const double coverage = Score(c.grille);
      if (coverage > best.score) best = {c.grille, coverage};
    }
    return best;
  }

  double Score(const Grille& g) const {
    const std::string plain = layout_.PlainText(cipher_, g).substr(0, layout_.cellCount());
    return request_.scoring == Scoring::kTrigrams ? request_.model->Score(plain) : request_.dictionary->Coverage(plain);
  }

 private:
  const SolveRequest& request_;
  const GrilleLayout& layout_;
  const std::string& cipher_;
};

// Beams of doubling width until three in a row pick the same grille (and
// the beam is wide enough to trust), the time is up or the widest beam has
// run. The first beam always runs whole, so there is always an answer.
Candidate WidenBeams(const SolveRequest& r, const GrilleLayout& layout, const std::string& cipher, const Scorer& scorer,
                     std::optional<Clock::time_point> deadline) {
  Candidate best;
  best.score = -std::numeric_limits<double>::infinity();
  std::optional<Grille> previous;
  int agreeing = 0;
  for (int width = kFirstWidth; width <= kWidestBeam; width *= 2) {
    SearchControl control;
    control.threads = r.threads;
    if (width > kFirstWidth) {
      control.stop = r.stop;
      control.deadline = deadline;
    }
    // The beams take turns at opening first at the front and at the back,
    // so that agreeing beams have not lost the same grilles.
    const bool backFirst = (width / kFirstWidth) % 2 == 0;
    const auto beam = BeamSearch(layout, cipher, *r.model, width, backFirst, control);
    if (beam.empty()) break;
    const Candidate top = scorer.Best(beam);
    if (top.score > best.score) best = top;
    agreeing = previous && *previous == top.grille ? agreeing + 1 : 1;
    if (agreeing >= kAgreeingBeams && width >= kSettledWidth) break;
    previous = top.grille;
    if (control.Stopped()) break;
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
    // Letter statistics are a sum over the letters, so a move is rescored
    // from its first changed cell on; word coverage is scored whole.
    if (r.scoring == Scoring::kTrigrams) {
      PrefixRescoring moves(layout, cipher, *r.model, best.grille);
      best = Polish(layout, moves, best, r.stop, deadline);
    } else {
      FullRescoring moves([&scorer](const Grille& g) { return scorer.Score(g); });
      best = Polish(layout, moves, best, r.stop, deadline);
    }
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
