/*
 * Turns the query file into a Query, checking its lines in order and stopping at the first bad one
 * with a one-line message, and builds the two-line result text.
 */
#include "solver/exchange.h"

#include "files/decimal.h"
#include "files/solver_exchange.h"

namespace grille::solver {

namespace {
// A failed parse: no query, only the message.
ParsedQuery Fail(std::string message) {
  return {std::nullopt, std::move(message)};
}
}  // namespace

ParsedQuery ParseQuery(std::string_view file) {
  const auto lines = SplitLines(file);
  if (lines.size() < 6) return Fail("the query has " + std::to_string(lines.size()) + " lines, at least 6 are needed");
  Query q;
  const auto size = ParseInt32(lines[0]);
  if (!size || *size < kMinSize || *size > kMaxSize)
    return Fail("line 1 of the query is not a grid size from 4 to 15: '" + std::string(lines[0]) + "'");
  q.size = *size;
  q.cipher = std::string(lines[1]);
  const auto mode = ParseInt32(lines[2]);
  if (!mode || *mode < 1 || *mode > 4)
    return Fail("line 3 of the query is not a mode from 1 to 4: '" + std::string(lines[2]) + "'");
  // Mode 3 gives 3 <= 2 false, so heuristic, and 3 % 2 == 1, so dictionary; mode 2 gives
  // exhaustive with trigrams.
  q.search = *mode <= 2 ? SearchMode::kExhaustive : SearchMode::kHeuristic;
  q.scoring = *mode % 2 == 1 ? Scoring::kDictionary : Scoring::kTrigrams;
  q.dictionaryPath = std::string(lines[3]);
  q.statisticsPath = std::string(lines[4]);
  if (lines[5] != "TRUE" && lines[5] != "FALSE")
    return Fail("line 6 of the query is neither TRUE nor FALSE: '" + std::string(lines[5]) + "'");
  q.fixedCentre = lines[5] == "TRUE";
  q.timeLimit = kDefaultTimeLimit;
  // The seventh line may be missing; an unreadable time fails only a heuristic search, and an
  // exhaustive one keeps the default.
  if (lines.size() >= 7) {
    const auto limit = ParseInt32(lines[6]);
    if (limit)
      q.timeLimit = std::chrono::milliseconds(*limit);
    else if (q.search == SearchMode::kHeuristic)
      return Fail("line 7 of the query is not a time in milliseconds: '" + std::string(lines[6]) + "'");
  }
  return {std::move(q), {}};
}

// Each line ends CR LF, the plain text's too.
std::string FormatResult(const std::string& code, const std::string& plainText) {
  return code + "\r\n" + plainText + "\r\n";
}

}  // namespace grille::solver
