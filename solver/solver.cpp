#include "solver/solver.h"

#include <limits>
#include <random>
#include <tuple>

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
// The beams may use this share of the time; the polish and its restarts
// always get the rest.
constexpr double kBeamShare = 0.7;
// An answer that scores within this much per letter of the language's own
// texts is as good as the language makes likely (held-back texts score
// lower than the texts the statistics were counted from).
constexpr double kLikelyMargin = 0.35;
// The short beam that weighs each convention when the request tries them all.
constexpr int kConventionWidth = 4096;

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
    thread_local std::string plain;
    layout_.FastPlainText(cipher_, g, plain);
    return request_.scoring == Scoring::kTrigrams ? request_.model->Score(plain) : request_.dictionary->Coverage(plain);
  }

  bool AsGoodAsLikely(const Grille& g) const {
    const std::string plain = layout_.PlainText(cipher_, g).substr(0, layout_.cellCount());
    return request_.model->ScorePerLetter(plain) >= request_.model->ExpectedLogProb() - kLikelyMargin;
  }

 private:
  const SolveRequest& request_;
  const GrilleLayout& layout_;
  const std::string& cipher_;
};

struct Widened {
  Candidate best;
  bool settled = false;  // the beams agreed on an answer as good as likely
};

// Beams of doubling width until three in a row pick the same grille that
// scores as the language does (and the beam is wide enough to trust), the
// beams' time is up or the widest beam has run. A beam cut off by the time
// still offers its grilles.
Widened WidenBeams(const SolveRequest& r, const GrilleLayout& layout, const std::string& cipher, const Scorer& scorer,
                   std::optional<Clock::time_point> deadline) {
  Widened result;
  result.best.score = -std::numeric_limits<double>::infinity();
  std::optional<Grille> previous;
  int agreeing = 0;
  for (int width = kFirstWidth; width <= kWidestBeam; width *= 2) {
    SearchControl control;
    control.threads = r.threads;
    control.stop = r.stop;
    // The first beam runs whole even when loading took the time (it is
    // short: a tenth of a second at N = 30), so that the answer is never
    // worse than it gives; this is the margin of the time limit.
    if (width > kFirstWidth) control.deadline = deadline;
    // The beams take turns at opening first at the front and at the back,
    // so that agreeing beams have not lost the same grilles.
    const bool backFirst = (width / kFirstWidth) % 2 == 0;
    bool cut = false;
    const auto beam = BeamSearch(layout, cipher, *r.model, width, backFirst, control, &cut);
    const Candidate top = scorer.Best(beam);
    if (top.score > result.best.score) result.best = top;
    if (cut) break;
    agreeing = previous && *previous == top.grille ? agreeing + 1 : 1;
    if (agreeing >= kAgreeingBeams && width >= kSettledWidth && scorer.AsGoodAsLikely(top.grille)) {
      result.settled = true;
      break;
    }
    previous = top.grille;
  }
  return result;
}

bool OutOfTime(const SolveRequest& r, std::optional<Clock::time_point> deadline) {
  return (r.stop && r.stop->load()) || (deadline && Clock::now() >= *deadline);
}

// Polishes start until the deadline. Letter statistics under this tool's own
// convention are a sum over reading-order cells, so a move is rescored from
// its first changed cell on; the rest is scored whole.
Candidate PolishFrom(const SolveRequest& r, const GrilleLayout& layout, const std::string& cipher, const Scorer& scorer,
                     const Candidate& start, std::optional<Clock::time_point> deadline) {
  if (r.scoring == Scoring::kTrigrams && layout.convention() == Convention::kRead) {
    PrefixRescoring moves(layout, cipher, *r.model, start.grille);
    return Polish(layout, moves, start, r.stop, deadline);
  }
  FullRescoring moves([&scorer](const Grille& g) { return scorer.Score(g); });
  return Polish(layout, moves, start, r.stop, deadline);
}

// Under the write convention the grille turned by a quarter yields the same
// four parts of the plain text in another order, which scores nearly the
// same: the search may well end on a turned copy of the answer, which no
// change of a few orbits reaches. The best of the four turns is kept.
Candidate BestTurn(const GrilleLayout& layout, const Scorer& scorer, Candidate best) {
  if (layout.convention() != Convention::kWrite) return best;
  const Candidate start = best;
  for (int turn = 1; turn < 4; ++turn) {
    Candidate turned = start;
    for (auto& v : turned.grille.orbitValues) v = static_cast<std::uint8_t>((v + turn) & 3);
    if (layout.freeCentre()) turned.grille.centre = (turned.grille.centre + turn) & 3;
    turned.score = scorer.Score(turned.grille);
    if (turned.score > best.score) best = turned;
  }
  return best;
}

// Restarts while time remains: a few orbits of the best grille set at
// random, polished again; a better grille becomes the best. An answer as
// good as the language makes likely ends them early once this many
// restarts in a row have not bettered it (a near miss scores as well).
constexpr int kRestartsToSettle = 8;

Candidate Restart(const SolveRequest& r, const GrilleLayout& layout, const std::string& cipher, const Scorer& scorer,
                  Candidate best, std::optional<Clock::time_point> deadline) {
  std::mt19937 random(12345);
  const int units = layout.orbitCount() + (layout.freeCentre() ? 1 : 0);
  for (int inVain = 0; !OutOfTime(r, deadline) && !(inVain >= kRestartsToSettle && scorer.AsGoodAsLikely(best.grille));
       ++inVain) {
    Candidate start = best;
    const int thrown = 2 + static_cast<int>(random() % 4);
    for (int k = 0; k < thrown; ++k) {
      const int unit = static_cast<int>(random() % units);
      const auto value = static_cast<std::uint8_t>(random() % 4);
      if (unit < layout.orbitCount())
        start.grille.orbitValues[unit] = value;
      else
        start.grille.centre = value;
    }
    start.score = scorer.Score(start.grille);
    const Candidate polished = BestTurn(layout, scorer, PolishFrom(r, layout, cipher, scorer, start, deadline));
    if (polished.score > best.score + 1e-9) {
      best = polished;
      inVain = -1;
    }
  }
  return best;
}

Candidate Heuristic(const SolveRequest& r, const GrilleLayout& layout, const std::string& cipher, const Scorer& scorer,
                    Clock::time_point started, std::optional<Clock::time_point> deadline) {
  std::optional<Clock::time_point> beamDeadline;
  if (deadline)
    beamDeadline = started + std::chrono::duration_cast<Clock::duration>((*deadline - started) * kBeamShare);
  const Widened widened = WidenBeams(r, layout, cipher, scorer, beamDeadline);
  Candidate best = widened.best;
  // The beams add in single precision; every later comparison uses the
  // scorer's own sum, so the winner is scored again the same way.
  best.score = scorer.Score(best.grille);
  best = BestTurn(layout, scorer, PolishFrom(r, layout, cipher, scorer, best, deadline));
  return Restart(r, layout, cipher, scorer, best, deadline);
}

Candidate Exhaustive(const SolveRequest& r, const GrilleLayout& layout, const std::string& cipher,
                     const Scorer& scorer) {
  Candidate best = WidenBeams(r, layout, cipher, scorer, std::nullopt).best;
  best.score = scorer.Score(best.grille);
  SearchControl control;
  control.threads = r.threads;
  control.stop = r.stop;
  control.progress = r.progress;
  return r.scoring == Scoring::kTrigrams ? ExhaustiveSearch(layout, cipher, *r.model, best, control)
                                         : ExhaustiveSearch(layout, cipher, *r.dictionary, best, control);
}

// The convention and turn whose short beam scores best per letter.
std::pair<Convention, Turn> PickConvention(const SolveRequest& r, const std::string& cipher,
                                           std::optional<Clock::time_point> deadline) {
  std::pair<Convention, Turn> picked{r.convention, r.turn};
  double bestPerLetter = -std::numeric_limits<double>::infinity();
  for (const Convention c : {Convention::kRead, Convention::kWrite})
    for (const Turn t : {Turn::kClockwise, Turn::kAnticlockwise}) {
      if ((!r.anyConvention && c != r.convention) || (!r.anyTurn && t != r.turn)) continue;
      const GrilleLayout layout(r.size, r.fixedCentre, c, t);
      SearchControl control;
      control.threads = r.threads;
      control.stop = r.stop;
      control.deadline = deadline;
      const auto beam = BeamSearch(layout, cipher, *r.model, kConventionWidth, false, control);
      const double perLetter = r.model->ScorePerLetter(layout.PlainText(cipher, beam.front().grille));
      if (perLetter > bestPerLetter) {
        bestPerLetter = perLetter;
        picked = {c, t};
      }
    }
  return picked;
}

}  // namespace

std::optional<int> SizeForLength(std::size_t length) {
  for (int n = kMinSize; n <= kMaxCommandLineSize; ++n)
    if (length <= static_cast<std::size_t>(n) * n) return n;
  return std::nullopt;
}

SolveResult Solve(const SolveRequest& r) {
  const auto started = Clock::now();
  const std::size_t cells = static_cast<std::size_t>(r.size) * r.size;
  const std::string cipher = PadToGrid(r.cipher.substr(0, cells), r.size);
  const std::optional<Clock::time_point> limit = started + r.timeLimit;
  const bool heuristic = r.search == SearchMode::kHeuristic;

  SolveResult result;
  result.convention = r.convention;
  result.turn = r.turn;
  if (r.anyConvention || r.anyTurn) {
    std::optional<Clock::time_point> pickDeadline;
    if (heuristic) pickDeadline = started + r.timeLimit / 4;
    std::tie(result.convention, result.turn) = PickConvention(r, cipher, pickDeadline);
  }
  const GrilleLayout layout(r.size, r.fixedCentre, result.convention, result.turn);
  const Scorer scorer(r, layout, cipher);
  // The exhaustive search walks this tool's own convention only; under the
  // write convention the heuristic search runs instead, in the time given.
  Candidate best = heuristic || result.convention == Convention::kWrite
                       ? Heuristic(r, layout, cipher, scorer, started, limit)
                       : Exhaustive(r, layout, cipher, scorer);
  // Written into the holes, the two turns give the same four parts of the
  // plain text in another order (positions 1 and 3 trade places): when the
  // turn was left open, the order that reads best across the seams decides.
  if (result.convention == Convention::kWrite && r.anyTurn) {
    const Turn other = result.turn == Turn::kClockwise ? Turn::kAnticlockwise : Turn::kClockwise;
    const GrilleLayout otherLayout(r.size, r.fixedCentre, Convention::kWrite, other);
    const Scorer otherScorer(r, otherLayout, cipher);
    Candidate mirrored = best;
    for (auto& v : mirrored.grille.orbitValues) v = static_cast<std::uint8_t>((4 - v) & 3);
    if (otherLayout.freeCentre()) mirrored.grille.centre = (4 - mirrored.grille.centre) & 3;
    mirrored.score = otherScorer.Score(mirrored.grille);
    mirrored = BestTurn(otherLayout, otherScorer, mirrored);
    if (mirrored.score > best.score) {
      best = mirrored;
      result.turn = other;
    }
  }
  const GrilleLayout final(r.size, r.fixedCentre, result.convention, result.turn);
  result.grille = best.grille;
  result.code = final.Code(best.grille);
  result.plainText = final.PlainText(cipher, best.grille);
  result.score = best.score;
  result.scorePerLetter = r.model->ScorePerLetter(result.plainText);
  result.languagePerLetter = r.model->ExpectedLogProb();
  result.cipherCut = r.cipher.size() > cells;
  // The grille comes from the grid's share of the cipher text; the answer is
  // what the window shows for the whole of it, the bytes beyond the grid
  // standing as they are.
  if (result.cipherCut) result.plainText = final.PlainText(r.cipher, best.grille);
  return result;
}

}  // namespace grille::solver
