/*
 * Builds a trie of the word list's normalised words, each stored reversed, and scores a text by
 * how well dictionary words cover it. FromWordList gathers the words in one buffer, sorts and
 * deduplicates their reversals, then lays out the nodes breadth first so that each node's children
 * sit together from firstChild. Coverage runs over the text's positions, and Extend walks the trie
 * backwards from each position to find every word that ends there. Sample draws entries from the
 * buffer in file order.
 */
#include "solver/dictionary.h"

#include <algorithm>
#include <deque>
#include <thread>

#include "files/lines.h"

namespace grille::solver {

std::optional<Dictionary> Dictionary::FromWordList(std::string_view file) {
  Dictionary d;
  std::vector<std::string_view> reversed;
  std::string reversedBuffer;
  d.buffer_.reserve(file.size());
  // Normalise every word into one buffer, then its reversal into another,
  // so that two million words cost two allocations and not millions.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  LineReader lines(file);
  while (const auto line = lines.Next()) {
    const std::size_t start = d.buffer_.size();
    AppendNormalized(*line, d.buffer_);
    const std::size_t length = d.buffer_.size() - start;
    // Lines that normalise to fewer than kShortestWord bytes or more than 255 are rolled back out
    // of the buffer.
    if (static_cast<int>(length) < kShortestWord || length > 255) {
      d.buffer_.resize(start);
      continue;
    }
    spans.emplace_back(start, length);
    d.buffer_.push_back('\n');
  }
  if (spans.empty()) return std::nullopt;
  reversedBuffer.resize(d.buffer_.size());
  for (const auto& [start, length] : spans) {
    // Each reversal sits at its word's offset, so both buffers share the spans. The views serve
    // only the build, since nodes keep labels alone.
    std::reverse_copy(d.buffer_.begin() + start, d.buffer_.begin() + start + length, reversedBuffer.begin() + start);
    reversed.emplace_back(reversedBuffer.data() + start, length);
  }
  // Two halves sorted side by side, then merged: the sort is most of the
  // time it takes to read two million words.
  const auto middle = reversed.begin() + reversed.size() / 2;
  {
    // The jthread joins when the block ends, so both halves are sorted before the merge.
    std::jthread other([&] { std::sort(reversed.begin(), middle); });
    std::sort(middle, reversed.end());
  }
  std::inplace_merge(reversed.begin(), middle, reversed.end());
  // Duplicates sit side by side after the merge; words_ counts the distinct words.
  reversed.erase(std::unique(reversed.begin(), reversed.end()), reversed.end());
  d.words_ = reversed.size();

  // Breadth first, so that the children of a node lie side by side.
  struct Pending {
    std::size_t lo, hi, depth, node;
  };
  d.nodes_.push_back({});
  std::deque<Pending> queue{{0, reversed.size(), 0, 0}};
  while (!queue.empty()) {
    auto [lo, hi, depth, node] = queue.front();
    queue.pop_front();
    // In a sorted range sharing a prefix of length depth, a word of exactly that length sorts
    // first, so only reversed[lo] can end here.
    if (reversed[lo].size() == depth) {
      d.nodes_[node].terminal = true;
      d.longest_ = std::max(d.longest_, static_cast<int>(depth));
      ++lo;
    }
    // Children are appended in label order, so firstChild plus childCount covers them, and Child
    // scans that span.
    d.nodes_[node].firstChild = static_cast<std::uint32_t>(d.nodes_.size());
    while (lo < hi) {
      const char label = reversed[lo][depth];
      std::size_t groupEnd = lo;
      while (groupEnd < hi && reversed[groupEnd][depth] == label) ++groupEnd;
      Node child;
      child.label = static_cast<std::uint8_t>(label);
      queue.push_back({lo, groupEnd, depth + 1, d.nodes_.size()});
      d.nodes_.push_back(child);
      ++d.nodes_[node].childCount;
      lo = groupEnd;
    }
  }
  return d;
}

int Dictionary::Child(int node, std::uint8_t label) const {
  const Node& n = nodes_[node];
  for (std::uint32_t c = n.firstChild; c < n.firstChild + n.childCount; ++c)
    if (nodes_[c].label == label) return static_cast<int>(c);
  return -1;
}

double Dictionary::Extend(const std::uint8_t* text, const double* best, int p) const {
  double result = best[p];
  int node = 0;
  for (int i = p; i >= 0; --i) {
    node = Child(node, FoldByte(i > 0 ? text[i - 1] : 0, text[i]));
    if (node < 0) break;
    const int length = p - i + 1;
    // best[i] scores the first i bytes and the word covers i..p, so the sum is a candidate for
    // best[p + 1].
    if (nodes_[node].terminal) result = std::max(result, best[i] + Weight(length));
  }
  return result;
}

double Dictionary::Coverage(std::string_view text) const {
  std::vector<double> best(text.size() + 1, 0.0);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // best[0] is 0, so an empty text scores 0.
  for (std::size_t p = 0; p < text.size(); ++p) best[p + 1] = Extend(bytes, best.data(), static_cast<int>(p));
  return best[text.size()];
}

std::vector<std::string_view> Dictionary::Sample(std::size_t count) const {
  std::vector<std::string_view> sample;
  // With words_ 10 and count 3, step is 3 and buffer entries 0, 3, 6 and 9 are taken. The entries
  // include duplicates, so the sample size can differ from count.
  const std::size_t step = std::max<std::size_t>(1, words_ / std::max<std::size_t>(1, count));
  std::size_t index = 0;
  for (std::size_t pos = 0; pos < buffer_.size(); ++index) {
    const std::size_t end = buffer_.find('\n', pos);
    if (index % step == 0) sample.emplace_back(buffer_.data() + pos, end - pos);
    pos = end + 1;
  }
  return sample;
}

}  // namespace grille::solver
