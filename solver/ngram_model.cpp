#include "solver/ngram_model.h"

#include <algorithm>
#include <cmath>

#include "solver/letters.h"

namespace grille::solver {

namespace {
// The tables grow as the alphabet to the fourth power: 48 symbols keep the
// model's building under a second and every Slovak letter of note; rarer
// bytes (stray signs, the rarest letters) share the "other" symbol.
constexpr int kMaxSymbols = 48;
// A text shorter than the grid is filled up with spaces at its end. Typed
// text never holds two spaces in a row (the statistics collapse them), so a
// second space starts the filling: it costs a little, further spaces
// nothing, and a letter after two spaces much. Statistics without spaces
// (letters only) give a space after a letter this cost as well.
constexpr float kSecondSpace = -6.0f;
constexpr float kSpaceUnseen = -7.0f;
constexpr float kLetterAfterFilling = -20.0f;

std::uint32_t Power(int base, int exponent) {
  std::uint32_t p = 1;
  for (int i = 0; i < exponent; ++i) p *= static_cast<std::uint32_t>(base);
  return p;
}

// The folded bytes of the statistics other than the space, most frequent
// first, as many as fit.
std::vector<std::uint8_t> Letters(const NgramCounts& counts) {
  std::array<std::uint64_t, 256> byByte{};
  for (const auto& [gram, count] : counts.counts)
    if (gram.size() == 1) byByte[FoldByte(0, static_cast<std::uint8_t>(gram[0]))] += count;
  std::vector<std::pair<std::uint64_t, std::uint8_t>> unigrams;
  for (int b = 0x21; b < 256; ++b)
    if (byByte[b] > 0) unigrams.emplace_back(byByte[b], static_cast<std::uint8_t>(b));
  std::sort(unigrams.rbegin(), unigrams.rend());
  std::vector<std::uint8_t> letters;
  for (const auto& u : unigrams)
    if (letters.size() + 2 < kMaxSymbols) letters.push_back(u.second);
  return letters;
}
// The mean log probability of a symbol in the text that the statistics
// counted, by the counts of the longest order: how well the language's own
// texts score, for telling how sure an answer is.
double MeanLogProb(const std::vector<float>& probabilities, const std::vector<float>& counts) {
  double sum = 0, total = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] <= 0) continue;
    sum += counts[i] * std::log(probabilities[i]);
    total += counts[i];
  }
  return total > 0 ? sum / total : 0;
}

}  // namespace

NgramModel NgramModel::FromCounts(const NgramCounts& counts) {
  NgramModel m;
  m.order_ = std::clamp(counts.maxOrder, 1, kLongestOrder);
  std::array<int, 256> symbolOfFolded;
  symbolOfFolded.fill(kOther);
  symbolOfFolded[' '] = kPadding;
  const auto letters = Letters(counts);
  for (std::size_t i = 0; i < letters.size(); ++i) symbolOfFolded[letters[i]] = static_cast<int>(i) + 2;
  m.alphabet_ = static_cast<int>(letters.size()) + 2;
  const int a = m.alphabet_;
  m.contexts_ = Power(a, m.order_ - 1);

  m.symbols_.resize(256 * 256);
  for (int before = 0; before < 256; ++before)
    for (int b = 0; b < 256; ++b)
      m.symbols_[before * 256 + b] = static_cast<std::uint8_t>(
          b <= 0x20 ? kPadding
                    : symbolOfFolded[FoldByte(static_cast<std::uint8_t>(before), static_cast<std::uint8_t>(b))]);

  // Counts by order, on symbols.
  std::vector<std::vector<float>> raw(m.order_);
  for (int k = 0; k < m.order_; ++k) raw[k].assign(Power(a, k + 1), 0.0f);
  for (const auto& [gram, count] : counts.counts) {
    if (gram.empty() || static_cast<int>(gram.size()) > m.order_) continue;
    std::uint32_t index = 0;
    std::uint8_t before = 0;
    for (char c : gram) {
      index = index * a + symbolOfFolded[FoldByte(before, static_cast<std::uint8_t>(c))];
      before = static_cast<std::uint8_t>(c);
    }
    raw[gram.size() - 1][index] += static_cast<float>(count);
  }

  m.tables_.assign(m.order_, {});
  // Unigrams, add-one.
  {
    double total = 0;
    for (float c : raw[0]) total += c;
    auto& t = m.tables_[0];
    t.resize(a);
    for (int s = 0; s < a; ++s) t[s] = static_cast<float>((raw[0][s] + 1.0) / (total + a));
  }
  // Witten-Bell: mass for unseen letters in proportion to the number of
  // distinct letters seen after the context.
  for (int k = 1; k < m.order_; ++k) {
    const std::uint32_t contexts = Power(a, k);
    const std::uint32_t lowerContexts = Power(a, k - 1);
    const auto& lower = m.tables_[k - 1];
    auto& t = m.tables_[k];
    t.resize(static_cast<std::size_t>(contexts) * a);
    for (std::uint32_t h = 0; h < contexts; ++h) {
      const float* c = raw[k].data() + static_cast<std::size_t>(h) * a;
      double seen = 0;
      int types = 0;
      for (int s = 0; s < a; ++s) {
        seen += c[s];
        types += c[s] > 0;
      }
      const float* backoff = lower.data() + static_cast<std::size_t>(h % lowerContexts) * a;
      for (int s = 0; s < a; ++s)
        t[static_cast<std::size_t>(h) * a + s] =
            seen > 0 ? static_cast<float>((c[s] + types * backoff[s]) / (seen + types)) : backoff[s];
    }
  }
  const bool spacesSeen = raw[0][kPadding] > 0;
  m.expectedLogProb_ = MeanLogProb(m.tables_.back(), raw.back());
  raw.clear();

  std::array<float, kMaxSymbols> bestBySymbol;
  bestBySymbol.fill(-1e30f);
  for (int k = 0; k < m.order_; ++k) {
    auto& t = m.tables_[k];
    for (std::size_t i = 0; i < t.size(); ++i) {
      const int s = static_cast<int>(i % a);
      const std::uint32_t h = static_cast<std::uint32_t>(i / a);
      const bool afterSpace = k > 0 && h % a == kPadding;
      const bool inFilling = k > 1 && afterSpace && (h / a) % a == kPadding;
      float lp = std::log(t[i]);
      if (inFilling)
        lp = s == kPadding ? 0.0f : kLetterAfterFilling;
      else if (afterSpace && s == kPadding)
        lp = kSecondSpace;
      else if (!spacesSeen && s == kPadding)
        lp = kSpaceUnseen;
      t[i] = lp;
      bestBySymbol[s] = std::max(bestBySymbol[s], lp);
    }
  }
  for (int b = 0; b < 256; ++b) {
    float best = -1e30f;
    for (int before = 0; before < 256; ++before) best = std::max(best, bestBySymbol[m.symbols_[before * 256 + b]]);
    m.bestByByte_[b] = best;
  }
  return m;
}

double NgramModel::Score(std::string_view text) const {
  double score = 0;
  std::uint32_t context = 0;
  for (std::size_t p = 0; p < text.size(); ++p) {
    const auto before = static_cast<std::uint8_t>(p ? text[p - 1] : 0);
    const int s = Symbol(before, static_cast<std::uint8_t>(text[p]));
    score += LogProb(static_cast<int>(std::min<std::size_t>(p, order_ - 1)), context, s);
    context = NextContext(context, s);
  }
  return score;
}

}  // namespace grille::solver

namespace grille::solver {

double NgramModel::ScorePerLetter(std::string_view text) const {
  std::size_t letters = text.size();
  while (letters > 0 && static_cast<std::uint8_t>(text[letters - 1]) <= 0x20) --letters;
  return letters > 0 ? Score(text) / static_cast<double>(letters) : 0;
}

}  // namespace grille::solver
