// Solver speed under Google Benchmark: one exhaustive search of the whole
// N = 7 space with a free centre, and one heuristic search at N = 15, each on
// a held-back English text enciphered through a random grille; and the
// heuristic search's polish at N = 15 from that grille with a few orbits
// turned wrong, rescoring each move whole or from its first changed cell.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/editing.h"
#include "engine/transposition.h"
#include "files/file_bytes.h"
#include "solver/letters.h"
#include "solver/ngram_model.h"
#include "solver/polish.h"
#include "solver/solver.h"
#include "solver/statistics.h"

namespace {

using namespace grille;
using namespace grille::solver;

const NgramModel& EnglishModel() {
  static const auto model = std::make_unique<NgramModel>(NgramModel::FromCounts(
      *ParseStatistics(ReadWholeFile(std::string(GRILLE_SOURCE_DIR) + "/data/analyzaEN.txt").value()).counts));
  return *model;
}

SolveRequest Request(int n, SearchMode search) {
  static const std::string letters =
      NormalizeText(ReadWholeFile(std::string(GRILLE_SOURCE_DIR) + "/bench/samples/en.txt").value());
  RandomSource random(static_cast<std::uint32_t>(n));
  CellMap cells(n);
  RandomGrille(cells, false, random);
  SolveRequest r;
  r.size = n;
  r.cipher = Encipher(letters.substr(5000, static_cast<std::size_t>(n) * n), HoleSequence(cells), n);
  r.search = search;
  r.threads = 2;
  r.model = &EnglishModel();
  return r;
}

void ExhaustiveN7FreeCentre(benchmark::State& state) {
  const SolveRequest r = Request(7, SearchMode::kExhaustive);
  for (auto _ : state) benchmark::DoNotOptimize(Solve(r));
}
BENCHMARK(ExhaustiveN7FreeCentre)->Unit(benchmark::kMillisecond)->UseRealTime();

void HeuristicN15(benchmark::State& state) {
  const SolveRequest r = Request(15, SearchMode::kHeuristic);
  for (auto _ : state) benchmark::DoNotOptimize(Solve(r));
}
BENCHMARK(HeuristicN15)->Unit(benchmark::kMillisecond)->UseRealTime();

// The polish of an N = 15 grille with every fourteenth orbit turned wrong.
template <class MakeScorer>
void PolishN15(benchmark::State& state, MakeScorer makeScorer) {
  const SolveRequest r = Request(15, SearchMode::kHeuristic);
  const GrilleLayout layout(15, false);
  const std::string cipher = PadToGrid(r.cipher, 15);
  Grille truth;
  RandomSource random(15);
  CellMap cells(15);
  RandomGrille(cells, false, random);
  for (const Cell& c : BaseBlockRowByRow(15)) truth.orbitValues.push_back(static_cast<std::uint8_t>(cells[c.x][c.y]));
  truth.centre = cells[7][7];
  Grille start = truth;
  for (std::size_t o = 0; o < start.orbitValues.size(); o += 14)
    start.orbitValues[o] = static_cast<std::uint8_t>((start.orbitValues[o] + 1) & 3);
  const Candidate from{start, EnglishModel().Score(layout.PlainText(cipher, start))};
  for (auto _ : state) {
    auto scorer = makeScorer(layout, cipher, start);
    const Candidate polished = Polish(layout, *scorer, from, nullptr, std::nullopt);
    if (!(polished.grille == truth)) state.SkipWithError("the polish did not reach the enciphering grille");
  }
}

void PolishN15Whole(benchmark::State& state) {
  PolishN15(state, [](const GrilleLayout& layout, const std::string& cipher, const Grille&) {
    return std::make_unique<FullRescoring>(
        [&](const Grille& g) { return EnglishModel().Score(layout.PlainText(cipher, g)); });
  });
}
BENCHMARK(PolishN15Whole)->Unit(benchmark::kMillisecond);

void PolishN15FromFirstChangedCell(benchmark::State& state) {
  PolishN15(state, [](const GrilleLayout& layout, const std::string& cipher, const Grille& start) {
    return std::make_unique<PrefixRescoring>(layout, cipher, EnglishModel(), start);
  });
}
BENCHMARK(PolishN15FromFirstChangedCell)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
