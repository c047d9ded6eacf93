// The solver's side of the exchange file "out.txt": the seven-line query
// that the window writes, and the two-line result that replaces it.
//
// Lines end at CR LF, a lone LF or a lone CR. The query holds the grid size,
// the cipher text, the mode 1..4 (BF+Slovnik, BF+Trigramy, HC+Slovnik,
// HC+Trigramy), the dictionary path, the statistics path, TRUE/FALSE for
// the fixed centre, and the time limit in milliseconds. The result is the
// grille code and the plain text, each ending CR LF, written to a temporary
// file beside the exchange file and renamed over it, so that a reader sees
// the old query or the whole result and never a part.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/solver.h"

namespace grille::solver {

struct Query {
  int size = 0;
  std::string cipher;
  SearchMode search = SearchMode::kHeuristic;
  Scoring scoring = Scoring::kTrigrams;
  std::string dictionaryPath;
  std::string statisticsPath;
  bool fixedCentre = false;
  std::chrono::milliseconds timeLimit{0};
};

// The window asks for five seconds by default; a query whose time line is
// missing (the window could not form one) gets the same.
inline constexpr std::chrono::milliseconds kDefaultTimeLimit{5000};

struct ParsedQuery {
  std::optional<Query> query;
  std::string error;  // one line, when query is empty
};

ParsedQuery ParseQuery(std::string_view file);
std::string FormatResult(const std::string& code, const std::string& plainText);

}  // namespace grille::solver
