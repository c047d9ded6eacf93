#include "solver/search.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>

#include "solver/dictionary.h"
#include "solver/ngram_model.h"

namespace grille::solver {

namespace {

// Runs body(begin, end) over [0, count) split into `threads` slices.
template <class Body>
void ParallelFor(std::size_t count, int threads, Body body) {
  const std::size_t slices = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(1, count / 64));
  if (slices <= 1) {
    body(std::size_t{0}, count);
    return;
  }
  std::vector<std::jthread> workers;
  for (std::size_t t = 1; t < slices; ++t)
    workers.emplace_back([&, t] { body(count * t / slices, count * (t + 1) / slices); });
  body(0, count / slices);
}

// The values of the orbits opened so far, two bits each (N = 15 has 56).
struct OrbitBits {
  std::uint64_t words[2] = {0, 0};
  int Get(int o) const { return static_cast<int>((words[o >> 5] >> ((o & 31) * 2)) & 3); }
  void Set(int o, int d) { words[o >> 5] |= static_cast<std::uint64_t>(d) << ((o & 31) * 2); }
};

Grille ToGrille(const GrilleLayout& layout, const OrbitBits& bits, int centre) {
  Grille g;
  g.orbitValues.resize(layout.orbitCount());
  for (int o = 0; o < layout.orbitCount(); ++o) g.orbitValues[o] = static_cast<std::uint8_t>(bits.Get(o));
  g.centre = centre;
  return g;
}

// The value of reading-order cell p, given the orbits opened so far.
int CellValue(const GrilleLayout& layout, const OrbitBits& bits, int centre, int p) {
  const int o = layout.orbitAt(p);
  return o == GrilleLayout::kCentreOrbit ? centre : (bits.Get(o) + layout.turnAt(p)) & 3;
}

// The positions that open an orbit, in reading order, with the end of the
// grid appended.
std::vector<int> Openings(const GrilleLayout& layout) {
  std::vector<int> openings;
  for (int p = 0; p < layout.cellCount(); ++p)
    if (layout.opensOrbit(p)) openings.push_back(p);
  openings.push_back(layout.cellCount());
  return openings;
}

// ---------------------------------------------------------------- beam

// The beam places cells from both ends of the plain text at once: cell p
// from the front takes letter (earlier cells with its value) of its quarter,
// and cell p from the back takes letter (quarter length - 1 - later cells
// with its value). Opening an orbit in the first row thus also fixes a
// letter in the last row at once, which doubles the evidence for each
// choice where the beam is narrowest.
struct Step {
  int cell;
  bool fromBack;
  bool opens;
};

// Forced cells first, from either end, so that every opening is followed
// by all the letters it settles before the next opening; openings
// alternate between the ends. A text shorter than the grid ends in blanks;
// starting the back in them still pays, as the turned partner of a first-row
// cell lies in the last row, and a quarter has only so many blanks.
std::vector<Step> Schedule(const GrilleLayout& layout) {
  std::vector<Step> steps;
  std::vector<bool> met(layout.orbitCount(), false);
  auto forced = [&](int p) { return layout.orbitAt(p) == GrilleLayout::kCentreOrbit || met[layout.orbitAt(p)]; };
  int front = 0, back = layout.cellCount() - 1;
  bool openFromBack = false;
  while (front <= back) {
    bool fromBack;
    if (forced(front)) fromBack = false;
    else if (forced(back)) fromBack = true;
    else fromBack = std::exchange(openFromBack, !openFromBack);
    const int p = fromBack ? back-- : front++;
    const int o = layout.orbitAt(p);
    steps.push_back({p, fromBack, !forced(p)});
    if (o != GrilleLayout::kCentreOrbit) met[o] = true;
  }
  return steps;
}

struct BeamState {
  OrbitBits bits;
  float score = 0;
  std::uint32_t context = 0;                 // symbols before the front's next cell
  std::uint8_t used[4] = {0, 0, 0, 0};       // letters taken from each quarter's front
  std::uint8_t usedBack[4] = {0, 0, 0, 0};   // and from its back
  std::uint8_t before = 0;                   // the front's last byte
  std::uint8_t head[NgramModel::kLongestOrder] = {' ', ' ', ' ', ' '};  // the back's first bytes
  std::uint8_t centre = 0;
};

class Beam {
 public:
  Beam(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model)
      : layout_(layout),
        cipher_(reinterpret_cast<const std::uint8_t*>(cipher.data())),
        model_(model),
        order_(model.order()) {}

  void Take(BeamState& s, const Step& step, int v) const {
    if (step.fromBack) TakeBack(s, step.cell, v);
    else TakeFront(s, step.cell, v);
  }

  void Open(BeamState& s, const Step& step, int v) const {
    s.bits.Set(layout_.orbitAt(step.cell), (v - layout_.turnAt(step.cell)) & 3);
    Take(s, step, v);
  }

  void Force(BeamState& s, const Step& step) const { Take(s, step, CellValue(layout_, s.bits, s.centre, step.cell)); }

 private:
  void TakeFront(BeamState& s, int p, int v) const {
    const std::uint8_t b = cipher_[layout_.quarterStarts(s.centre)[v] + s.used[v]++];
    const int symbol = model_.Symbol(s.before, b);
    s.score += model_.LogProb(p, s.context, symbol);
    s.context = model_.NextContext(s.context, symbol);
    s.before = b;
  }

  // The letter at p completes the n-gram that ends `order` cells later:
  // its bytes are p's and the back's first `order` bytes (p's byte only
  // settles how the next one folds).
  void TakeBack(BeamState& s, int p, int v) const {
    const int index = layout_.quarterStarts(s.centre)[v] + layout_.quarterLength(s.centre, v) - 1 - s.usedBack[v]++;
    const std::uint8_t b = cipher_[index];
    if (order_ > 1 && p + order_ < layout_.cellCount()) {
      std::uint32_t context = 0;
      std::uint8_t before = b;
      int symbol = 0;
      for (int k = 0; k < order_; ++k) {
        symbol = model_.Symbol(before, s.head[k]);
        if (k < order_ - 1) context = context * model_.alphabetSize() + symbol;
        before = s.head[k];
      }
      s.score += model_.Longest()[context * model_.alphabetSize() + symbol];
    }
    for (int k = order_ - 1; k > 0; --k) s.head[k] = s.head[k - 1];
    s.head[0] = b;
  }

  const GrilleLayout& layout_;
  const std::uint8_t* cipher_;
  const NgramModel& model_;
  int order_;
};

}  // namespace

std::vector<Candidate> BeamSearch(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model,
                                  int width, const SearchControl& control) {
  const Beam beam(layout, cipher, model);
  const auto steps = Schedule(layout);
  std::vector<BeamState> states;
  for (int c = 0; c < layout.centreChoices(); ++c) {
    BeamState s;
    s.centre = static_cast<std::uint8_t>(c);
    states.push_back(s);
  }
  std::vector<BeamState> children;
  for (std::size_t i = 0; i < steps.size();) {
    if (control.Stopped()) return {};
    std::size_t next = i + 1;
    while (next < steps.size() && !steps[next].opens) ++next;
    const bool opens = steps[i].opens;
    children.resize(states.size() * (opens ? 4 : 1));
    ParallelFor(states.size(), control.threads, [&](std::size_t begin, std::size_t end) {
      for (std::size_t k = begin; k < end; ++k)
        for (int v = 0; v < (opens ? 4 : 1); ++v) {
          BeamState& child = children[k * (opens ? 4 : 1) + v];
          child = states[k];
          if (opens) beam.Open(child, steps[i], v);
          else beam.Force(child, steps[i]);
          for (std::size_t j = i + 1; j < next; ++j) beam.Force(child, steps[j]);
        }
    });
    if (children.size() > static_cast<std::size_t>(width)) {
      std::nth_element(children.begin(), children.begin() + width, children.end(),
                       [](const BeamState& a, const BeamState& b) { return a.score > b.score; });
      children.resize(width);
    }
    states.swap(children);
    i = next;
  }
  // The n-grams across the meeting point of front and back are not in the
  // beam's scores; the full plain texts settle the order.
  std::vector<Candidate> result;
  result.reserve(states.size());
  for (const auto& s : states) result.push_back({ToGrille(layout, s.bits, s.centre), 0});
  ParallelFor(result.size(), control.threads, [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) result[k].score = model.Score(layout.PlainText(cipher, result[k].grille));
  });
  std::sort(result.begin(), result.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  return result;
}

// ---------------------------------------------------------------- exhaustive

namespace {

// The best total a scorer can still add for the letters left in the four
// quarters; the sum of each left letter's best log probability bounds the
// n-gram score of any arrangement of them.
class NgramTrack {
 public:
  NgramTrack(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model)
      : model_(model), n2_(layout.cellCount()), context_(n2_ + 1), score_(n2_ + 1) {
    for (int c = 0; c < layout.centreChoices(); ++c)
      for (int r = 0; r < 4; ++r) {
        const int start = layout.quarterStarts(c)[r];
        const int length = layout.quarterLength(c, r);
        auto& suffix = suffixBest_[c][r];
        suffix.assign(length + 1, 0.0);
        for (int j = length - 1; j >= 0; --j)
          suffix[j] = suffix[j + 1] + model.BestLogProb(static_cast<std::uint8_t>(cipher[start + j]));
      }
  }
  void Reset() {
    context_[0] = 0;
    score_[0] = 0;
  }
  double Score(int p) const { return score_[p]; }
  // text[0..p] written: the state after p+1 letters.
  void Extend(const std::uint8_t* text, int p) {
    const int symbol = model_.Symbol(p ? text[p - 1] : 0, text[p]);
    score_[p + 1] = score_[p] + model_.LogProb(p, context_[p], symbol);
    context_[p + 1] = model_.NextContext(context_[p], symbol);
  }
  double Bound(int p, int centre, const std::uint8_t* used) const {
    const auto& s = suffixBest_[centre];
    return score_[p] + s[0][used[0]] + s[1][used[1]] + s[2][used[2]] + s[3][used[3]];
  }

 private:
  const NgramModel& model_;
  int n2_;
  std::vector<std::uint32_t> context_;
  std::vector<double> score_;
  std::vector<double> suffixBest_[4][4];
};

// Coverage can grow by at most one per letter still to come, plus the
// part of a word that started before p and ends after it.
class DictionaryTrack {
 public:
  DictionaryTrack(const GrilleLayout& layout, std::string_view, const Dictionary& dictionary)
      : dictionary_(dictionary), n2_(layout.cellCount()), best_(n2_ + 1) {}
  void Reset() { best_[0] = 0; }
  double Score(int p) const { return best_[p]; }
  void Extend(const std::uint8_t* text, int p) { best_[p + 1] = dictionary_.Extend(text, best_.data(), p); }
  double Bound(int p, int, const std::uint8_t*) const {
    return best_[p] + (n2_ - p) + dictionary_.longestWord();
  }

 private:
  const Dictionary& dictionary_;
  int n2_;
  std::vector<double> best_;
};

// Prefixes of the first few openings; each is one task of the search.
struct Task {
  OrbitBits bits;
  int centre = 0;
};

template <class Track, class Scorer>
class Exhaustive {
 public:
  Exhaustive(const GrilleLayout& layout, std::string_view cipher, const Scorer& scorer, const SearchControl& control)
      : layout_(layout),
        cipher_(reinterpret_cast<const std::uint8_t*>(cipher.data())),
        cipherView_(cipher),
        scorer_(scorer),
        control_(control),
        openings_(Openings(layout)) {}

  Candidate Run(const Candidate& seed) {
    best_ = seed;
    bestScore_.store(seed.score);
    const auto tasks = MakeTasks();
    std::atomic<std::size_t> next{0}, done{0};
    const auto started = std::chrono::steady_clock::now();
    auto work = [&] {
      Track track(layout_, cipherView_, scorer_);
      std::vector<std::uint8_t> text(layout_.cellCount());
      for (std::size_t t; (t = next.fetch_add(1)) < tasks.size();) {
        if (Stopped()) break;
        Walk(track, text.data(), tasks[t]);
        done.fetch_add(1);
      }
    };
    {
      std::vector<std::jthread> workers;
      for (int t = 1; t < control_.threads; ++t) workers.emplace_back(work);
      if (control_.progress) {
        workers.emplace_back(work);
        while (done.load() < tasks.size() && !Stopped()) {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          ReportProgress(done.load(), tasks.size(), started);
        }
      } else {
        work();
      }
    }
    return best_;
  }

 private:
  bool Stopped() const { return control_.stop && control_.stop->load(std::memory_order_relaxed); }

  void ReportProgress(std::size_t done, std::size_t total, std::chrono::steady_clock::time_point started) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReport_ < std::chrono::seconds(1) && done < total) return;
    lastReport_ = now;
    const double share = static_cast<double>(done) / total;
    const double elapsed = std::chrono::duration<double>(now - started).count();
    control_.progress(share, share > 0 ? elapsed * (1 - share) / share : -1);
  }

  // Enough prefixes to keep every thread busy to the end.
  std::vector<Task> MakeTasks() const {
    std::vector<Task> tasks;
    for (int c = 0; c < layout_.centreChoices(); ++c) tasks.push_back({{}, c});
    std::size_t depth = 0;
    while (tasks.size() < 256 * static_cast<std::size_t>(control_.threads) && depth + 1 < openings_.size() - 1) {
      std::vector<Task> deeper;
      const int o = layout_.orbitAt(openings_[depth]);
      for (const auto& t : tasks)
        for (int d = 0; d < 4; ++d) {
          Task child = t;
          child.bits.Set(o, d);
          deeper.push_back(child);
        }
      tasks.swap(deeper);
      ++depth;
    }
    taskDepth_ = depth;
    return tasks;
  }

  void Walk(Track& track, std::uint8_t* text, const Task& task) {
    track.Reset();
    std::uint8_t used[4] = {0, 0, 0, 0};
    OrbitBits bits = task.bits;
    Descend(track, text, bits, task.centre, used, 0, taskDepth_);
  }

  // Cells from openings_[i] on; orbits of openings below `fixedUpTo` are
  // already set in bits.
  void Descend(Track& track, std::uint8_t* text, OrbitBits& bits, int centre, std::uint8_t* used, std::size_t i,
               std::size_t fixedUpTo) {
    const int p = openings_[i];
    const int o = layout_.orbitAt(p);
    if (p == layout_.cellCount()) {
      Offer(track.Score(p), bits, centre);
      return;
    }
    const int firstValue = i < fixedUpTo ? (bits.Get(o) + layout_.turnAt(p)) & 3 : 0;
    const int lastValue = i < fixedUpTo ? firstValue : 3;
    for (int v = firstValue; v <= lastValue; ++v) {
      if (Stopped()) return;
      OrbitBits childBits = bits;
      if (i >= fixedUpTo) childBits.Set(o, (v - layout_.turnAt(p)) & 3);
      std::uint8_t childUsed[4] = {used[0], used[1], used[2], used[3]};
      if (Follow(track, text, childBits, centre, childUsed, p, v, openings_[i + 1]))
        Descend(track, text, childBits, centre, childUsed, i + 1, fixedUpTo);
    }
  }

  // Writes cell p (value v) and the forced cells after it up to `to`;
  // false as soon as the bound says the branch cannot win.
  bool Follow(Track& track, std::uint8_t* text, const OrbitBits& bits, int centre, std::uint8_t* used, int p, int v,
              int to) {
    const double best = bestScore_.load(std::memory_order_relaxed);
    for (int q = p; q < to; ++q) {
      const int value = q == p ? v : CellValue(layout_, bits, centre, q);
      text[q] = cipher_[layout_.quarterStarts(centre)[value] + used[value]++];
      track.Extend(text, q);
      if (track.Bound(q + 1, centre, used) < best - kSlack) return false;
    }
    return true;
  }

  void Offer(double score, const OrbitBits& bits, int centre) {
    std::lock_guard lock(mutex_);
    if (score <= best_.score && !best_.grille.orbitValues.empty()) return;
    best_ = {ToGrille(layout_, bits, centre), score};
    bestScore_.store(score);
  }

  static constexpr double kSlack = 1e-6;
  const GrilleLayout& layout_;
  const std::uint8_t* cipher_;
  std::string_view cipherView_;
  const Scorer& scorer_;
  const SearchControl& control_;
  const std::vector<int> openings_;
  mutable std::size_t taskDepth_ = 0;
  std::mutex mutex_;
  Candidate best_;
  std::atomic<double> bestScore_{0};
  std::chrono::steady_clock::time_point lastReport_{};
};

}  // namespace

Candidate ExhaustiveSearch(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model,
                           const Candidate& seed, const SearchControl& control) {
  return Exhaustive<NgramTrack, NgramModel>(layout, cipher, model, control).Run(seed);
}

Candidate ExhaustiveSearch(const GrilleLayout& layout, std::string_view cipher, const Dictionary& dictionary,
                           const Candidate& seed, const SearchControl& control) {
  return Exhaustive<DictionaryTrack, Dictionary>(layout, cipher, dictionary, control).Run(seed);
}

}  // namespace grille::solver
