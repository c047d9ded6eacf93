// How often and how fast the solver recovers the plain text of random
// grilles: for each grid size, search and scoring, windows of held-back
// text are enciphered by the engine through random grilles and solved; the
// table gives the share of plain texts recovered byte for byte and the
// median and worst time. The text is letters only (the classic way) or as
// people type it (capitals, spaces, punctuation), filling the grid or a
// share of it drawn from a range; the cipher follows this tool's convention
// or another tool's, given to the solver or left for it to find. Run by
// scripts/bench-solver.sh; --help lists the options that bound the run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/editing.h"
#include "engine/transposition.h"
#include "files/file_bytes.h"
#include "solver/dictionary.h"
#include "solver/letters.h"
#include "solver/ngram_model.h"
#include "solver/solver.h"
#include "solver/statistics.h"

namespace {

using namespace grille;
using namespace grille::solver;

struct Options {
  std::string samples = "bench/samples";
  std::string data = "data";
  std::string words = "build/run/data";
  int minSize = 4, maxSize = 15, maxExhaustiveSize = 7, maxExhaustiveDictionarySize = 6;
  int trials = 50;
  double seconds = 10;
  int threads = 2;
  std::vector<std::string> languages{"sk", "en"};
  std::vector<std::string> modes{"hc", "bf"};
  std::vector<std::string> scores{"trigrams", "dictionary"};
  bool fixedCentre = false;
  double fillLow = 1.0, fillHigh = 1.0;
  bool typed = false;
  Convention convention = Convention::kRead;
  Turn turn = Turn::kClockwise;
  bool any = false;
};

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) items.push_back(item);
  return items;
}

void Usage() {
  std::cout << "usage: solver_accuracy [OPTIONS]\n"
               "  --sizes A-B          grid sizes (default 4-15)\n"
               "  --bf-up-to N         largest size for the exhaustive search (default 7)\n"
               "  --bf-dictionary-up-to N   the same with dictionary scoring (default 6)\n"
               "  --trials K           cipher texts per size, language, mode and scoring (default 50)\n"
               "  --seconds S          time limit of the heuristic search (default 10)\n"
               "  --threads K          threads per solve (default 2)\n"
               "  --languages sk,en    --modes hc,bf    --scores trigrams,dictionary\n"
               "  --fixed-centre       odd grids keep the centre in position 0\n"
               "  --fill F[-G]         share of the grid the text fills, the rest padding, drawn\n"
               "                       from F..G for each text (default 1)\n"
               "  --text letters|typed the held-back text as letters only or as typed (default letters)\n"
               "  --convention read|write  --turn cw|ccw   how the cipher was made (default read, cw)\n"
               "  --any                the solver tries every convention instead of being told\n"
               "  --samples DIR --data DIR --words DIR   where the held-back texts, the statistics\n"
               "                       and the word lists are (bench/samples, data, build/run/data)\n";
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--help") return Usage(), false;
    if (a == "--sizes") {
      const std::string v = next();
      const auto dash = v.find('-');
      o.minSize = std::stoi(v.substr(0, dash));
      o.maxSize = dash == std::string::npos ? o.minSize : std::stoi(v.substr(dash + 1));
    } else if (a == "--bf-up-to")
      o.maxExhaustiveSize = std::stoi(next());
    else if (a == "--bf-dictionary-up-to")
      o.maxExhaustiveDictionarySize = std::stoi(next());
    else if (a == "--trials")
      o.trials = std::stoi(next());
    else if (a == "--seconds")
      o.seconds = std::stod(next());
    else if (a == "--threads")
      o.threads = std::stoi(next());
    else if (a == "--languages")
      o.languages = SplitList(next());
    else if (a == "--modes")
      o.modes = SplitList(next());
    else if (a == "--scores")
      o.scores = SplitList(next());
    else if (a == "--fixed-centre")
      o.fixedCentre = true;
    else if (a == "--fill") {
      const std::string v = next();
      const auto dash = v.find('-');
      o.fillLow = std::stod(v.substr(0, dash));
      o.fillHigh = dash == std::string::npos ? o.fillLow : std::stod(v.substr(dash + 1));
    } else if (a == "--text")
      o.typed = next() == "typed";
    else if (a == "--convention")
      o.convention = next() == "write" ? Convention::kWrite : Convention::kRead;
    else if (a == "--turn")
      o.turn = next() == "ccw" ? Turn::kAnticlockwise : Turn::kClockwise;
    else if (a == "--any")
      o.any = true;
    else if (a == "--samples")
      o.samples = next();
    else if (a == "--data")
      o.data = next();
    else if (a == "--words")
      o.words = next();
    else
      return std::cerr << "solver_accuracy: unknown option " << a << "\n", Usage(), false;
  }
  return true;
}

// A window of n*n bytes of held-back text that starts on a letter (typed
// text: on the first letter of a word); a two-byte letter cut at its end is
// left out, and the grid's padding blank takes its place, as it would for a
// user's short text.
std::string Window(const std::string& letters, int n, double fill, bool typed, std::mt19937& random) {
  const auto length = static_cast<std::size_t>(n * n * fill);
  std::size_t start;
  do start = std::uniform_int_distribution<std::size_t>(0, letters.size() - length - 1)(random);
  while ((static_cast<unsigned char>(letters[start]) & 0xC0) == 0x80 ||
         (typed && start > 0 && letters[start - 1] != ' ') || letters[start] == ' ');
  std::string window = letters.substr(start, length);
  if (!window.empty() && static_cast<unsigned char>(window.back()) >= 0xC0) window.pop_back();
  return PadToGrid(window, n);
}

struct Language {
  std::string letters;  // the held-back text, letters only or as typed
  std::unique_ptr<NgramModel> model;
  std::unique_ptr<Dictionary> dictionary;
};

std::string Require(const std::string& path) {
  auto bytes = ReadWholeFile(path);
  if (!bytes) {
    std::cerr << "solver_accuracy: cannot read " << path << "\n";
    std::exit(1);
  }
  return *bytes;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) return 2;
  std::map<std::string, Language> languages;
  const bool needWords = std::find(o.scores.begin(), o.scores.end(), "dictionary") != o.scores.end();
  for (const auto& l : o.languages) {
    const std::string upper = l == "sk" ? "SK" : "EN";
    Language& lang = languages[l];
    std::string sample = Require(o.samples + "/" + l + ".txt");
    std::replace(sample.begin(), sample.end(), '\n', ' ');
    lang.letters = o.typed ? sample : NormalizeText(sample);
    const auto parsed = ParseStatistics(Require(o.data + "/analyza" + upper + ".txt"));
    lang.model = std::make_unique<NgramModel>(NgramModel::FromCounts(*parsed.counts));
    if (needWords) {
      auto d = Dictionary::FromWordList(Require(o.words + "/slovnik" + upper + ".txt"));
      lang.dictionary = std::make_unique<Dictionary>(std::move(*d));
    }
  }
  char fill[32];
  std::snprintf(fill, sizeof fill, o.fillLow == o.fillHigh ? "%.0f%%" : "%.0f-%.0f%%", 100 * o.fillLow,
                100 * o.fillHigh);
  const std::string cipherKind = std::string(o.convention == Convention::kWrite ? "write" : "read") + "/" +
                                 (o.turn == Turn::kAnticlockwise ? "ccw" : "cw") + (o.any ? " any" : "");
  std::printf("%-4s %-3s %-4s %-10s %-7s %-7s %-13s %7s %9s %9s %9s %13s %10s\n", "lang", "N", "mode", "scoring",
              "text", "fill", "convention", "trials", "exact %", "median s", "worst s", "scoring-miss", "early-miss");
  for (int n = o.minSize; n <= o.maxSize; ++n)
    for (const auto& l : o.languages)
      for (const auto& mode : o.modes)
        for (const auto& score : o.scores) {
          if (mode == "bf" && n > (score == "dictionary" ? o.maxExhaustiveDictionarySize : o.maxExhaustiveSize))
            continue;
          Language& lang = languages[l];
          std::mt19937 random(1000 * n + (l == "sk"));
          RandomSource grilles(static_cast<std::uint32_t>(n));
          int exact = 0, modelFaults = 0, earlyMisses = 0;
          std::vector<double> times;
          for (int t = 0; t < o.trials; ++t) {
            const double share = std::uniform_real_distribution<double>(o.fillLow, o.fillHigh)(random);
            const std::string plain = Window(lang.letters, n, share, o.typed, random);
            CellMap cells(n);
            RandomGrille(cells, o.fixedCentre, grilles);
            if (o.fixedCentre && HasCentre(n)) cells[n / 2][n / 2] = 0;
            const std::string cipher = Encrypt(plain, cells, o.convention, o.turn);
            SolveRequest r;
            r.size = n;
            r.cipher = cipher;
            r.search = mode == "bf" ? SearchMode::kExhaustive : SearchMode::kHeuristic;
            r.scoring = score == "trigrams" ? Scoring::kTrigrams : Scoring::kDictionary;
            r.fixedCentre = o.fixedCentre;
            r.timeLimit = std::chrono::milliseconds(static_cast<long long>(o.seconds * 1000));
            r.threads = o.threads;
            r.model = lang.model.get();
            r.dictionary = lang.dictionary.get();
            r.convention = o.convention;
            r.turn = o.turn;
            r.anyConvention = r.anyTurn = o.any;
            const auto started = std::chrono::steady_clock::now();
            const auto result = Solve(r);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            times.push_back(seconds);
            exact += result.plainText == plain;
            // A wrong answer given while a tenth of the time was left unused.
            earlyMisses += result.plainText != plain && r.search == SearchMode::kHeuristic && seconds < 0.9 * o.seconds;
            // A miss where the true plain text does not score higher than the
            // solver's answer is the scoring's fault, not the search's.
            if (result.plainText != plain) {
              const double truth =
                  r.scoring == Scoring::kTrigrams ? lang.model->Score(plain) : lang.dictionary->Coverage(plain);
              modelFaults += truth <= result.score + 1e-9;
              if (std::getenv("VERBOSE"))
                std::fprintf(stderr, "miss: truth %.3f found %.3f\n  %s\n  %s\n", truth, result.score, plain.c_str(),
                             result.plainText.c_str());
            }
          }
          std::sort(times.begin(), times.end());
          std::printf("%-4s %-3d %-4s %-10s %-7s %-7s %-13s %7d %9.1f %9.3f %9.3f %13d %10d\n", l.c_str(), n,
                      mode.c_str(), score.c_str(), o.typed ? "typed" : "letters", fill, cipherKind.c_str(), o.trials,
                      100.0 * exact / o.trials, times[times.size() / 2], times.back(), modelFaults, earlyMisses);
          std::fflush(stdout);
        }
  return 0;
}
