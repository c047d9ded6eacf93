/*
 * Counts byte n-grams of normalised text into one map, writes the counts out as a statistics file,
 * and reads such a file back. CountCorpus passes both normalisations of a corpus through
 * CountNgrams into the same NgramCounts, so the two forms add up. FormatStatistics filters the map
 * and sorts it into lines. ParseStatistics rebuilds an NgramCounts from those lines. In every
 * path, maxOrder follows the longest n-gram actually stored.
 */
#include "solver/statistics.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "files/lines.h"
#include "solver/letters.h"

namespace grille::solver {

void CountNgrams(std::string_view text, int order, NgramCounts& into) {
  // An order outside 1..kMaxOrder is clamped: 0 counts single bytes only, and 9 counts up to
  // kMaxOrder bytes.
  order = std::clamp(order, 1, kMaxOrder);
  for (std::size_t i = 0; i < text.size(); ++i)
    for (int k = 1; k <= order && i + k <= text.size(); ++k) ++into.counts[std::string(text.substr(i, k))];
  // maxOrder rises only as far as the text allows. A three-byte text at order 5 yields n-grams of
  // at most 3 bytes, so it raises maxOrder to 3 at most; an empty text leaves maxOrder as it was.
  if (!text.empty()) into.maxOrder = std::max(into.maxOrder, std::min<int>(order, static_cast<int>(text.size())));
}

void CountCorpus(std::string_view text, int order, NgramCounts& into) {
  CountNgrams(NormalizeTyped(text), order, into);
  CountNgrams(NormalizeText(text), order, into);
}

std::string FormatStatistics(const NgramCounts& counts, std::uint64_t minCount) {
  std::vector<std::pair<std::string_view, std::uint64_t>> kept;
  for (const auto& [gram, count] : counts.counts)
    if (gram.size() <= 2 || count >= minCount) kept.emplace_back(gram, count);
  // The key is length ascending, then count descending, then the bytes. The same counts thus give
  // the same file whatever order the unordered map iterates in.
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
    if (a.first.size() != b.first.size()) return a.first.size() < b.first.size();
    if (a.second != b.second) return a.second > b.second;
    return a.first < b.first;
  });
  std::string out =
      "# grille text statistics: n-grams of case-folded text (UTF-8 bytes), typed and letters only, and their counts\n";
  for (const auto& [gram, count] : kept) {
    out.append(gram);
    out.push_back(' ');
    out.append(std::to_string(count));
    out.push_back('\n');
  }
  return out;
}

namespace {
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}
}  // namespace

ParsedStatistics ParseStatistics(std::string_view file) {
  NgramCounts counts;
  LineReader lines(file);
  while (const auto next = lines.Next()) {
    const std::string_view line = *next;
    if (line.empty() || line[0] == '#') continue;
    // The count is the last word; the n-gram is what stands before the
    // one blank in front of it, spaces included.
    std::size_t countEnd = line.size();
    while (countEnd > 0 && IsBlank(line[countEnd - 1])) --countEnd;
    std::size_t countBegin = countEnd;
    while (countBegin > 0 && !IsBlank(line[countBegin - 1])) --countBegin;
    // Exactly one blank before the count is dropped, so "th 12" gives gram "th", while "a  5"
    // gives the two-byte gram "a " with its trailing space. A line with no blank before the count
    // gives 0 and is refused.
    const std::size_t gramEnd = countBegin > 0 ? countBegin - 1 : 0;
    std::uint64_t count = 0;
    const char* first = line.data() + countBegin;
    const char* last = line.data() + countEnd;
    const auto [stop, ec] = std::from_chars(first, last, count);
    // A line is refused when it has no gram, a gram longer than kMaxOrder bytes, or no count. It
    // is also refused when from_chars fails (a count that is not a number or overflows 64 bits) or
    // stops early, as on "12x".
    if (gramEnd == 0 || gramEnd > static_cast<std::size_t>(kMaxOrder) || countBegin == countEnd || ec != std::errc() ||
        stop != last)
      return {std::nullopt, "line " + std::to_string(lines.Number()) + " is not an n-gram of 1 to " +
                                std::to_string(kMaxOrder) + " bytes followed by a count"};
    // Adding rather than assigning makes a gram listed twice count as the sum of both lines.
    counts.counts[std::string(line.substr(0, gramEnd))] += count;
    counts.maxOrder = std::max(counts.maxOrder, static_cast<int>(gramEnd));
  }
  // A file of only comments and blank lines is refused.
  if (counts.counts.empty()) return {std::nullopt, "it holds no n-gram counts"};
  return {std::move(counts), {}};
}

}  // namespace grille::solver
