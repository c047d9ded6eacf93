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

// The values of the orbits opened so far, two bits each, in W words: two
// for the window's grids (N = 16 has 64 orbits), eight for the command
// line's largest (N = 30 has 225), so that small grids copy small states.
template <int W>
struct OrbitBits {
  static constexpr int kOrbits = W * 32;
  std::uint64_t words[W] = {};
  int Get(int o) const { return static_cast<int>((words[o >> 5] >> ((o & 31) * 2)) & 3); }
  void Set(int o, int d) { words[o >> 5] |= static_cast<std::uint64_t>(d) << ((o & 31) * 2); }
};

template <int W>
Grille ToGrille(const GrilleLayout& layout, const OrbitBits<W>& bits, int centre) {
  Grille g;
  g.orbitValues.resize(layout.orbitCount());
  for (int o = 0; o < layout.orbitCount(); ++o) g.orbitValues[o] = static_cast<std::uint8_t>(bits.Get(o));
  g.centre = centre;
  return g;
}

// The value of reading-order cell p, given the orbits opened so far.
template <int W>
int CellValue(const GrilleLayout& layout, const OrbitBits<W>& bits, int centre, int p) {
  const int o = layout.orbitAt(p);
  return o == GrilleLayout::kCentreOrbit ? centre : (bits.Get(o) + layout.turnAt(p)) & 3;
}

// ---------------------------------------------------------------- order

// Both searches place cells from both ends of the plain text at once: cell
// p from the front takes letter (earlier cells with its value) of its
// quarter, and cell p from the back takes letter (quarter length - 1 - later
// cells with its value). The cell that mirrors p through the centre, N*N-1-p,
// lies in p's orbit, so opening an orbit at the front fixes a letter at the
// back at once, which doubles the evidence for each choice.
struct Step {
  int cell;
  bool fromBack;
  bool opens;
};

// Forced cells first, from either end, so that every opening is followed
// by all the letters it settles before the next opening; openings
// alternate between the ends. A text shorter than the grid ends in blanks;
// starting the back in them still pays, as the mirror of a first-row cell
// lies in the last row, and a quarter has only so many blanks. Without
// bothEnds, plain reading order.
enum class Ends { kFrontOnly, kFrontFirst, kBackFirst };

std::vector<Step> Schedule(const GrilleLayout& layout, Ends ends) {
  const bool bothEnds = ends != Ends::kFrontOnly;
  std::vector<Step> steps;
  std::vector<bool> met(layout.orbitCount(), false);
  auto forced = [&](int p) { return layout.orbitAt(p) == GrilleLayout::kCentreOrbit || met[layout.orbitAt(p)]; };
  int front = 0, back = layout.cellCount() - 1;
  bool openFromBack = ends == Ends::kBackFirst;
  while (front <= back) {
    bool fromBack;
    if (!bothEnds || forced(front))
      fromBack = false;
    else if (forced(back))
      fromBack = true;
    else
      fromBack = std::exchange(openFromBack, !openFromBack);
    const int p = fromBack ? back-- : front++;
    const int o = layout.orbitAt(p);
    steps.push_back({p, fromBack, !forced(p)});
    if (o != GrilleLayout::kCentreOrbit) met[o] = true;
  }
  return steps;
}

// Where a cell's letter lies in the cipher text, given the letters already
// taken from the front and the back of each quarter.
int CipherIndex(const GrilleLayout& layout, int centre, const Step& step, int v, std::uint8_t* used,
                std::uint8_t* usedBack) {
  if (step.fromBack) return layout.quarterStarts(centre)[v] + layout.quarterLength(centre, v) - 1 - usedBack[v]++;
  return layout.quarterStarts(centre)[v] + used[v]++;
}

// ---------------------------------------------------------------- beam

template <int W>
struct BeamState {
  OrbitBits<W> bits;
  float score = 0;
  std::uint32_t context = 0;                                            // symbols before the front's next cell
  std::uint8_t used[4] = {0, 0, 0, 0};                                  // letters taken from each quarter's front
  std::uint8_t usedBack[4] = {0, 0, 0, 0};                              // and from its back
  std::uint8_t before = 0;                                              // the front's last byte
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

  template <class State>
  void Take(State& s, const Step& step, int v) const {
    const std::uint8_t b = cipher_[CipherIndex(layout_, s.centre, step, v, s.used, s.usedBack)];
    if (step.fromBack)
      TakeBack(s, step.cell, b);
    else
      TakeFront(s, step.cell, b);
  }

  template <class State>
  void Open(State& s, const Step& step, int v) const {
    s.bits.Set(layout_.orbitAt(step.cell), (v - layout_.turnAt(step.cell)) & 3);
    Take(s, step, v);
  }

  template <class State>
  void Force(State& s, const Step& step) const {
    Take(s, step, CellValue(layout_, s.bits, s.centre, step.cell));
  }

 private:
  template <class State>
  void TakeFront(State& s, int p, std::uint8_t b) const {
    const int symbol = model_.Symbol(s.before, b);
    s.score += model_.LogProb(p, s.context, symbol);
    s.context = model_.NextContext(s.context, symbol);
    s.before = b;
  }

  // The letter at p completes the n-gram that ends `order` cells later:
  // its bytes are p's and the back's first `order` bytes (p's byte only
  // settles how the next one folds).
  template <class State>
  void TakeBack(State& s, int p, std::uint8_t b) const {
    if (p + order_ < layout_.cellCount()) {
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

// Under the write convention the plain text is four streams, one per
// position, each the cipher's cells of that position in reading order: the
// letter of cell p is the cipher's byte p, appended to (from the front) or
// put before (from the back) the stream of p's value. Each stream is scored
// by the model as if it stood alone; the full plain text settles the rest.
template <int W>
struct WrittenState {
  OrbitBits<W> bits;
  float score = 0;
  std::uint32_t context[4] = {0, 0, 0, 0};
  std::uint8_t before[4] = {0, 0, 0, 0};
  std::uint16_t known[4] = {0, 0, 0, 0};      // letters at each stream's front
  std::uint16_t backKnown[4] = {0, 0, 0, 0};  // and at its back
  std::uint8_t head[4][NgramModel::kLongestOrder] = {};
  std::uint8_t centre = 0;
};

class WrittenBeam {
 public:
  WrittenBeam(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model)
      : layout_(layout),
        cipher_(reinterpret_cast<const std::uint8_t*>(cipher.data())),
        model_(model),
        order_(model.order()) {}

  template <class State>
  void Open(State& s, const Step& step, int v) const {
    s.bits.Set(layout_.orbitAt(step.cell), (v - layout_.turnAt(step.cell)) & 3);
    Take(s, step, v);
  }
  template <class State>
  void Force(State& s, const Step& step) const {
    Take(s, step, CellValue(layout_, s.bits, s.centre, step.cell));
  }

 private:
  template <class State>
  void Take(State& s, const Step& step, int q) const {
    const std::uint8_t b = cipher_[step.cell];
    if (!step.fromBack) {
      const int symbol = model_.Symbol(s.before[q], b);
      s.score += model_.LogProb(s.known[q], s.context[q], symbol);
      s.context[q] = model_.NextContext(s.context[q], symbol);
      s.before[q] = b;
      ++s.known[q];
      return;
    }
    std::uint8_t* head = s.head[q];
    if (s.backKnown[q] >= order_) {
      std::uint32_t context = 0;
      std::uint8_t before = b;
      int symbol = 0;
      for (int k = 0; k < order_; ++k) {
        symbol = model_.Symbol(before, head[k]);
        if (k < order_ - 1) context = context * model_.alphabetSize() + symbol;
        before = head[k];
      }
      s.score += model_.Longest()[context * model_.alphabetSize() + symbol];
    }
    for (int k = order_ - 1; k > 0; --k) head[k] = head[k - 1];
    head[0] = b;
    ++s.backKnown[q];
  }

  const GrilleLayout& layout_;
  const std::uint8_t* cipher_;
  const NgramModel& model_;
  int order_;
};

// A beam cut off by the time limit or a stop is finished this narrow, so
// that the work it has done still yields grilles.
constexpr int kCutWidth = 64;

template <class State, class Walker>
std::vector<Candidate> RunBeam(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model,
                               const Walker& walker, int width, bool backFirst, const SearchControl& control,
                               bool* cut) {
  const auto steps = Schedule(layout, backFirst ? Ends::kBackFirst : Ends::kFrontFirst);
  std::vector<State> states;
  for (int c = 0; c < layout.centreChoices(); ++c) {
    State s;
    s.centre = static_cast<std::uint8_t>(c);
    states.push_back(s);
  }
  std::vector<State> children;
  bool wasCut = false;
  for (std::size_t i = 0; i < steps.size();) {
    if (!wasCut && control.Stopped()) {
      wasCut = true;
      width = std::min(width, kCutWidth);
    }
    std::size_t next = i + 1;
    while (next < steps.size() && !steps[next].opens) ++next;
    const bool opens = steps[i].opens;
    children.resize(states.size() * (opens ? 4 : 1));
    ParallelFor(states.size(), control.threads, [&](std::size_t begin, std::size_t end) {
      for (std::size_t k = begin; k < end; ++k)
        for (int v = 0; v < (opens ? 4 : 1); ++v) {
          State& child = children[k * (opens ? 4 : 1) + v];
          child = states[k];
          if (opens)
            walker.Open(child, steps[i], v);
          else
            walker.Force(child, steps[i]);
          for (std::size_t j = i + 1; j < next; ++j) walker.Force(child, steps[j]);
        }
    });
    if (children.size() > static_cast<std::size_t>(width)) {
      std::nth_element(children.begin(), children.begin() + width, children.end(),
                       [](const State& a, const State& b) { return a.score > b.score; });
      children.resize(width);
    }
    states.swap(children);
    i = next;
  }
  if (cut) *cut = wasCut;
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

template <int W>
std::vector<Candidate> BeamSearchWith(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model,
                                      int width, bool backFirst, const SearchControl& control, bool* cut) {
  if (layout.convention() == Convention::kWrite)
    return RunBeam<WrittenState<W>>(layout, cipher, model, WrittenBeam(layout, cipher, model), width, backFirst,
                                    control, cut);
  return RunBeam<BeamState<W>>(layout, cipher, model, Beam(layout, cipher, model), width, backFirst, control, cut);
}

}  // namespace

std::vector<Candidate> BeamSearch(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model,
                                  int width, bool backFirst, const SearchControl& control, bool* cut) {
  if (layout.orbitCount() <= OrbitBits<2>::kOrbits)
    return BeamSearchWith<2>(layout, cipher, model, width, backFirst, control, cut);
  return BeamSearchWith<8>(layout, cipher, model, width, backFirst, control, cut);
}

// ---------------------------------------------------------------- exhaustive

namespace {

// Scoring along one path of the exhaustive search, one entry per step.
// Front letters add their n-gram at once; a back letter adds the n-gram that
// ends `order` cells after it, whose bytes are then all known. The bound
// adds, for every letter not yet placed and for the first letters of the
// back whose n-grams are still open, the best log probability that letter
// can have anywhere: no arrangement of them can score more.
class NgramTrack {
 public:
  static constexpr bool kBothEnds = true;

  NgramTrack(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model,
             const std::vector<Step>& steps)
      : model_(model),
        n2_(layout.cellCount()),
        order_(model.order()),
        score_(steps.size() + 1),
        context_(steps.size() + 1),
        backStart_(steps.size() + 1, n2_) {
    for (std::size_t i = 0; i < steps.size(); ++i)
      backStart_[i + 1] = steps[i].fromBack ? steps[i].cell : backStart_[i];
    for (int c = 0; c < layout.centreChoices(); ++c)
      for (int r = 0; r < 4; ++r) {
        const int start = layout.quarterStarts(c)[r];
        auto& prefix = prefixBest_[c][r];
        prefix.assign(layout.quarterLength(c, r) + 1, 0.0);
        for (int j = 0; j < layout.quarterLength(c, r); ++j)
          prefix[j + 1] = prefix[j] + model.BestLogProb(static_cast<std::uint8_t>(cipher[start + j]));
      }
  }

  void Reset() {
    score_[0] = 0;
    context_[0] = 0;
  }

  void Place(std::size_t i, const Step& step, const std::uint8_t* text) {
    const int p = step.cell;
    if (!step.fromBack) {
      const int symbol = model_.Symbol(p ? text[p - 1] : 0, text[p]);
      score_[i + 1] = score_[i] + model_.LogProb(p, context_[i], symbol);
      context_[i + 1] = model_.NextContext(context_[i], symbol);
      return;
    }
    context_[i + 1] = context_[i];
    score_[i + 1] = score_[i];
    if (p + order_ < n2_) {
      std::uint32_t context = 0;
      int symbol = 0;
      for (int q = p + 1; q <= p + order_; ++q) {
        symbol = model_.Symbol(text[q - 1], text[q]);
        if (q < p + order_) context = context * model_.alphabetSize() + symbol;
      }
      score_[i + 1] += model_.Longest()[context * model_.alphabetSize() + symbol];
    }
  }

  double Bound(std::size_t i, int centre, const std::uint8_t* used, const std::uint8_t* usedBack,
               const std::uint8_t* text) const {
    double bound = score_[i];
    const auto& prefix = prefixBest_[centre];
    for (int r = 0; r < 4; ++r) bound += prefix[r][prefix[r].size() - 1 - usedBack[r]] - prefix[r][used[r]];
    const int back = backStart_[i];
    for (int q = back; q < back + order_ && q < n2_; ++q) bound += model_.BestLogProb(text[q]);
    return bound;
  }

  double Leaf(const std::uint8_t* text) const {
    return model_.Score(std::string_view(reinterpret_cast<const char*>(text), n2_));
  }

 private:
  const NgramModel& model_;
  int n2_, order_;
  std::vector<double> score_;
  std::vector<std::uint32_t> context_;
  std::vector<int> backStart_;  // first cell placed from the back after each step
  std::vector<double> prefixBest_[4][4];
};

// Coverage in reading order; it can grow by at most one per letter still to
// come, plus the part of a word that started before and ends after.
class DictionaryTrack {
 public:
  static constexpr bool kBothEnds = false;

  DictionaryTrack(const GrilleLayout& layout, std::string_view, const Dictionary& dictionary,
                  const std::vector<Step>& steps)
      : dictionary_(dictionary), n2_(layout.cellCount()), best_(steps.size() + 1) {}
  void Reset() { best_[0] = 0; }
  void Place(std::size_t i, const Step& step, const std::uint8_t* text) {
    best_[i + 1] = dictionary_.Extend(text, best_.data(), step.cell);
  }
  double Bound(std::size_t i, int, const std::uint8_t*, const std::uint8_t*, const std::uint8_t*) const {
    return best_[i] + (n2_ - static_cast<int>(i)) + dictionary_.longestWord();
  }
  double Leaf(const std::uint8_t*) const { return best_[n2_]; }

 private:
  const Dictionary& dictionary_;
  int n2_;
  std::vector<double> best_;
};

// Prefixes of the first few openings; each is one task of the search.
template <int W>
struct Task {
  OrbitBits<W> bits;
  int centre = 0;
};

template <int W>
struct PathState {
  OrbitBits<W> bits;
  int centre = 0;
  std::uint8_t used[4] = {0, 0, 0, 0};
  std::uint8_t usedBack[4] = {0, 0, 0, 0};
};

template <class Track, class Scorer, int W>
class Exhaustive {
 public:
  Exhaustive(const GrilleLayout& layout, std::string_view cipher, const Scorer& scorer, const SearchControl& control)
      : layout_(layout),
        cipher_(reinterpret_cast<const std::uint8_t*>(cipher.data())),
        cipherView_(cipher),
        scorer_(scorer),
        control_(control),
        steps_(Schedule(layout, Track::kBothEnds ? Ends::kFrontFirst : Ends::kFrontOnly)) {
    for (std::size_t i = 0; i < steps_.size(); ++i)
      if (steps_[i].opens) openings_.push_back(i);
    openings_.push_back(steps_.size());
  }

  Candidate Run(const Candidate& seed) {
    best_ = seed;
    bestScore_.store(seed.score);
    const auto tasks = MakeTasks();
    std::atomic<std::size_t> next{0}, done{0};
    const auto started = std::chrono::steady_clock::now();
    auto work = [&] {
      Track track(layout_, cipherView_, scorer_, steps_);
      std::vector<std::uint8_t> text(layout_.cellCount());
      for (std::size_t t; (t = next.fetch_add(1)) < tasks.size();) {
        if (Stopped()) break;
        track.Reset();
        PathState<W> state{tasks[t].bits, tasks[t].centre};
        Descend(track, text.data(), state, 0);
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
    control_.progress(share, done > 0 ? elapsed * (1 - share) / share : -1);
  }

  // Enough prefixes to keep every thread busy to the end and to tell the
  // progress finely: the values of the first few opened orbits, for every
  // centre value.
  std::vector<Task<W>> MakeTasks() {
    std::vector<Task<W>> tasks;
    for (int c = 0; c < layout_.centreChoices(); ++c) tasks.push_back({{}, c});
    taskDepth_ = 0;
    while (tasks.size() < 4096 * static_cast<std::size_t>(control_.threads) && taskDepth_ + 1 < openings_.size()) {
      std::vector<Task<W>> deeper;
      const int o = layout_.orbitAt(steps_[openings_[taskDepth_]].cell);
      for (const auto& t : tasks)
        for (int d = 0; d < 4; ++d) {
          Task<W> child = t;
          child.bits.Set(o, d);
          deeper.push_back(child);
        }
      tasks.swap(deeper);
      ++taskDepth_;
    }
    return tasks;
  }

  // Steps from openings_[k] on; the orbits of the first taskDepth_ openings
  // are already set in the state.
  void Descend(Track& track, std::uint8_t* text, const PathState<W>& state, std::size_t k) {
    const std::size_t i = openings_[k];
    if (i == steps_.size()) {
      const double score = track.Leaf(text);
      if (score > bestScore_.load(std::memory_order_relaxed)) Offer(score, state);
      return;
    }
    const Step& step = steps_[i];
    const int o = layout_.orbitAt(step.cell);
    const bool preset = k < taskDepth_;
    const int firstValue = preset ? (state.bits.Get(o) + layout_.turnAt(step.cell)) & 3 : 0;
    const int lastValue = preset ? firstValue : 3;
    for (int v = firstValue; v <= lastValue; ++v) {
      if (Stopped()) return;
      PathState<W> child = state;
      if (!preset) child.bits.Set(o, (v - layout_.turnAt(step.cell)) & 3);
      if (Follow(track, text, child, i, v, openings_[k + 1])) Descend(track, text, child, k + 1);
    }
  }

  // Places step i (value v) and the forced steps after it up to `to`;
  // false as soon as the bound says the branch cannot win.
  bool Follow(Track& track, std::uint8_t* text, PathState<W>& s, std::size_t i, int v, std::size_t to) {
    const double best = bestScore_.load(std::memory_order_relaxed);
    for (std::size_t j = i; j < to; ++j) {
      const Step& step = steps_[j];
      const int value = j == i ? v : CellValue(layout_, s.bits, s.centre, step.cell);
      text[step.cell] = cipher_[CipherIndex(layout_, s.centre, step, value, s.used, s.usedBack)];
      track.Place(j, step, text);
      if (track.Bound(j + 1, s.centre, s.used, s.usedBack, text) < best - kSlack) return false;
    }
    return true;
  }

  void Offer(double score, const PathState<W>& s) {
    std::lock_guard lock(mutex_);
    if (score <= best_.score && !best_.grille.orbitValues.empty()) return;
    best_ = {ToGrille(layout_, s.bits, s.centre), score};
    bestScore_.store(score);
  }

  // Scores add up in a different order along a path than in the bound.
  static constexpr double kSlack = 1e-6;
  const GrilleLayout& layout_;
  const std::uint8_t* cipher_;
  std::string_view cipherView_;
  const Scorer& scorer_;
  const SearchControl& control_;
  const std::vector<Step> steps_;
  std::vector<std::size_t> openings_;  // steps that open an orbit, then the end
  std::size_t taskDepth_ = 0;
  std::mutex mutex_;
  Candidate best_;
  std::atomic<double> bestScore_{0};
  std::chrono::steady_clock::time_point lastReport_{};
};

}  // namespace

Candidate ExhaustiveSearch(const GrilleLayout& layout, std::string_view cipher, const NgramModel& model,
                           const Candidate& seed, const SearchControl& control) {
  if (layout.orbitCount() <= OrbitBits<2>::kOrbits)
    return Exhaustive<NgramTrack, NgramModel, 2>(layout, cipher, model, control).Run(seed);
  return Exhaustive<NgramTrack, NgramModel, 8>(layout, cipher, model, control).Run(seed);
}

Candidate ExhaustiveSearch(const GrilleLayout& layout, std::string_view cipher, const Dictionary& dictionary,
                           const Candidate& seed, const SearchControl& control) {
  if (layout.orbitCount() <= OrbitBits<2>::kOrbits)
    return Exhaustive<DictionaryTrack, Dictionary, 2>(layout, cipher, dictionary, control).Run(seed);
  return Exhaustive<DictionaryTrack, Dictionary, 8>(layout, cipher, dictionary, control).Run(seed);
}

}  // namespace grille::solver
