#include "solver/polish.h"

#include <algorithm>

#include "solver/ngram_model.h"

namespace grille::solver {

PrefixRescoring::PrefixRescoring(const GrilleLayout& layout, const std::string& cipher, const NgramModel& model,
                                 const Grille& current)
    : layout_(layout),
      cipher_(cipher),
      model_(model),
      firstCellOfOrbit_(layout.orbitCount(), layout.cellCount()),
      lastCellOfOrbit_(layout.orbitCount(), 0),
      current_(current),
      before_(layout.cellCount() + 1),
      terms_(layout.cellCount()) {
  for (int p = 0; p < layout.cellCount(); ++p) {
    const int o = layout.orbitAt(p);
    if (o == GrilleLayout::kCentreOrbit) continue;
    if (layout.opensOrbit(p)) firstCellOfOrbit_[o] = p;
    lastCellOfOrbit_[o] = p;
  }
  for (int p = 0; p < layout.cellCount(); ++p) terms_[p] = Extend(before_[p + 1] = before_[p], current_, p);
}

// The same letter rule as the beams: cell p takes the next unused letter of
// the quarter of its value.
float PrefixRescoring::Extend(Prefix& s, const Grille& g, int p) const {
  const int centre = layout_.centreOf(g);
  const int v = layout_.ValueAt(g, p);
  const auto b = static_cast<std::uint8_t>(cipher_[layout_.quarterStarts(centre)[v] + s.used[v]++]);
  const int symbol = model_.Symbol(s.lastByte, b);
  const float term = model_.LogProb(p, s.context, symbol);
  s.score += term;
  s.context = model_.NextContext(s.context, symbol);
  s.lastByte = b;
  return term;
}

// The first and the last cell of the orbits that g sets otherwise. A new
// centre moves where the quarters start, so everything is read anew.
std::pair<int, int> PrefixRescoring::ChangedCells(const Grille& g) const {
  if (layout_.centreOf(g) != layout_.centreOf(current_)) return {0, layout_.cellCount()};
  int first = layout_.cellCount(), last = -1;
  for (int o = 0; o < layout_.orbitCount(); ++o)
    if (g.orbitValues[o] != current_.orbitValues[o]) {
      first = std::min(first, firstCellOfOrbit_[o]);
      last = std::max(last, lastCellOfOrbit_[o]);
    }
  return {first, last};
}

bool PrefixRescoring::SameAsCurrent(const Prefix& s, int p) const {
  const Prefix& c = before_[p];
  return s.context == c.context && s.lastByte == c.lastByte && std::equal(s.used, s.used + 4, c.used);
}

// Past the last changed cell every orbit has given each quarter the same
// number of letters as before, so once the model's context is the current
// grille's again, the rest of the text is the current grille's too: its
// terms are added as they are, in the same order, for the same sum.
std::optional<double> PrefixRescoring::Rescore(const Grille& g, double toBeat) {
  const auto [from, last] = ChangedCells(g);
  Prefix s = before_[from];
  if (s.score <= toBeat) return std::nullopt;
  int p = from;
  for (; p < layout_.cellCount() && (p <= last || !SameAsCurrent(s, p)); ++p) {
    Extend(s, g, p);
    if (s.score <= toBeat) return std::nullopt;
  }
  for (; p < layout_.cellCount(); ++p) s.score += terms_[p];
  if (s.score <= toBeat) return std::nullopt;
  return s.score;
}

void PrefixRescoring::Adopt(const Grille& g) {
  const int from = ChangedCells(g).first;
  current_ = g;
  for (int p = from; p < layout_.cellCount(); ++p) terms_[p] = Extend(before_[p + 1] = before_[p], current_, p);
}

namespace {

using Clock = std::chrono::steady_clock;

// Changes one orbit (or the centre) at a time while that improves the
// score, then two at a time: an orbit set wrong early shifts every later
// letter of its quarters, and a second wrong one often makes up for it.
class Polisher {
 public:
  Polisher(const GrilleLayout& layout, MoveScorer& scorer, const std::atomic<bool>* stop,
           std::optional<Clock::time_point> deadline)
      : layout_(layout), scorer_(scorer), stop_(stop), deadline_(deadline) {}

  Candidate Run(Candidate best) {
    while (!OutOfTime() && (Singles(best) || Pairs(best))) {
    }
    return best;
  }

 private:
  bool OutOfTime() const { return (stop_ && stop_->load()) || (deadline_ && Clock::now() >= *deadline_); }
  int Units() const { return layout_.orbitCount() + (layout_.freeCentre() ? 1 : 0); }
  static void Set(Grille& g, int unit, int value, int orbits) {
    if (unit < orbits)
      g.orbitValues[unit] = static_cast<std::uint8_t>(value);
    else
      g.centre = value;
  }
  bool Try(Candidate& best, const Grille& g) {
    if (g == best.grille) return false;
    const auto score = scorer_.Rescore(g, best.score + 1e-9);
    if (!score || *score <= best.score + 1e-9) return false;
    scorer_.Adopt(g);
    best = {g, *score};
    return true;
  }
  bool Singles(Candidate& best) {
    bool improved = false;
    for (int u = 0; u < Units(); ++u)
      for (int d = 0; d < 4 && !OutOfTime(); ++d) {
        Grille g = best.grille;
        Set(g, u, d, layout_.orbitCount());
        improved |= Try(best, g);
      }
    return improved;
  }
  bool Pairs(Candidate& best) {
    for (int u = 0; u < Units(); ++u)
      for (int w = u + 1; w < Units(); ++w) {
        if (OutOfTime()) return false;
        for (int d = 0; d < 16; ++d) {
          Grille g = best.grille;
          Set(g, u, d / 4, layout_.orbitCount());
          Set(g, w, d % 4, layout_.orbitCount());
          if (Try(best, g)) return true;
        }
      }
    return false;
  }

  const GrilleLayout& layout_;
  MoveScorer& scorer_;
  const std::atomic<bool>* stop_;
  std::optional<Clock::time_point> deadline_;
};

}  // namespace

Candidate Polish(const GrilleLayout& layout, MoveScorer& scorer, Candidate start, const std::atomic<bool>* stop,
                 std::optional<std::chrono::steady_clock::time_point> deadline) {
  scorer.Adopt(start.grille);
  return Polisher(layout, scorer, stop, deadline).Run(std::move(start));
}

}  // namespace grille::solver
