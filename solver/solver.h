// Recovering a grille from a cipher text: the entry point that the command
// line and the exchange call.
//
// Solve cuts or pads the cipher text to the grid, runs the search that the
// request names and turns the winner into the grille code and the engine's
// own decryption. "HC" runs beam searches of growing width while most of
// the time is left, polishes the winner orbit by orbit, and while time
// remains polishes again from the best grille with a few orbits thrown
// elsewhere; it stops before the limit only when the beams agree and the
// answer scores as well as the language's own texts. "BF" starts from such
// a beam's winner and lets the exhaustive search prove or beat it.
// Dictionary scoring steers the beams by letter statistics and picks among
// their grilles by word coverage. The conventions of other tools (writing
// into the holes, an anticlockwise card) are the layout's business; with
// anyConvention or anyTurn a short beam under each way picks the one to
// search.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "solver/layout.h"

namespace grille::solver {

class NgramModel;
class Dictionary;

enum class SearchMode { kExhaustive, kHeuristic };
enum class Scoring { kTrigrams, kDictionary };

struct SolveRequest {
  int size = 8;
  std::string cipher;
  SearchMode search = SearchMode::kHeuristic;
  Scoring scoring = Scoring::kTrigrams;
  bool fixedCentre = false;
  std::chrono::milliseconds timeLimit{5000};  // heuristic search only
  int threads = 1;
  const NgramModel* model = nullptr;             // always needed: it steers the beams
  const Dictionary* dictionary = nullptr;        // dictionary scoring only
  const std::atomic<bool>* stop = nullptr;       // raised: return the best so far
  std::function<void(double, double)> progress;  // exhaustive search: share done, seconds left
  Convention convention = Convention::kRead;
  Turn turn = Turn::kClockwise;
  // Either left to the search: it then tries each way and picks one.
  bool anyConvention = false;
  bool anyTurn = false;
};

struct SolveResult {
  Grille grille;
  std::string code;
  std::string plainText;
  double score = 0;
  Convention convention = Convention::kRead;
  Turn turn = Turn::kClockwise;
  // How sure the answer is: its score per letter by the statistics, and what
  // the language's own texts score per letter.
  double scorePerLetter = 0;
  double languagePerLetter = 0;
  bool cipherCut = false;  // the cipher text was longer than the grid
};

SolveResult Solve(const SolveRequest& request);

// The grid size whose N*N is the first to hold a text of this length.
std::optional<int> SizeForLength(std::size_t length);

}  // namespace grille::solver
