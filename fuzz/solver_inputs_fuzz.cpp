// The solver's readers of outside files on arbitrary bytes. The first byte
// chooses the reader: the query in out.txt, a statistics file (and the model
// built from it) or a word list (and a coverage through it); the rest is the
// file. An accepted query must hold a grid size the solver can handle.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/solver_exchange.h"
#include "solver/dictionary.h"
#include "solver/ngram_model.h"
#include "solver/statistics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  using namespace grille::solver;
  switch (data[0] % 3) {
    case 0: {
      const grille::ParsedQuery parsed = grille::ParseSolverQuery(bytes);
      if (parsed.query && (parsed.query->size < grille::kMinSize || parsed.query->size > grille::kMaxSize))
        __builtin_trap();
      break;
    }
    case 1: {
      const ParsedStatistics parsed = ParseStatistics(bytes);
      if (parsed.counts) {
        const NgramModel model = NgramModel::FromCounts(*parsed.counts);
        if (!(model.Score("ahoj svet  ") <= 0)) __builtin_trap();
      }
      break;
    }
    default: {
      const auto dictionary = Dictionary::FromWordList(bytes);
      if (dictionary && dictionary->Coverage("ahojsvetahoj") < 0) __builtin_trap();
      break;
    }
  }
  return 0;
}
