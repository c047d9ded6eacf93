// Solver speed under Google Benchmark: one exhaustive search of the whole
// N = 7 space with a free centre, and one heuristic search at N = 15, each on
// a held-back English text enciphered through a random grille.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/editing.h"
#include "engine/transposition.h"
#include "files/file_bytes.h"
#include "solver/exchange.h"
#include "solver/letters.h"
#include "solver/ngram_model.h"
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

}  // namespace

BENCHMARK_MAIN();
