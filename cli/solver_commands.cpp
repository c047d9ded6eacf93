// grille solve, grille exchange and grille stats: the command line around
// the solver library. Each reads its files, hands the work to the library
// and reports; SIGINT and SIGTERM make a running search stop and report the
// best grille it has, written out as if the search had ended.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

#include "cli/commands.h"
#include "files/decimal.h"
#include "files/file_bytes.h"
#include "solver/dictionary.h"
#include "solver/exchange.h"
#include "solver/letters.h"
#include "solver/ngram_model.h"
#include "solver/solver.h"
#include "solver/statistics.h"

namespace grille::cli {

namespace {

using solver::Dictionary;
using solver::NgramModel;

std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) {
  stopRequested.store(true);
}

// A second signal ends the process the usual way.
void StopOnSignals() {
  stopRequested.store(false);
  struct sigaction action {};
  action.sa_handler = RequestStop;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int DefaultThreads() {
  return std::max(1u, std::thread::hardware_concurrency());
}

std::optional<int> ParseInt(const std::string& text, int low, int high) {
  const auto value = ParseDecimal(text, low, high);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<double> ParseSeconds(const std::string& text) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size() || !(value >= 0) || value > 1e6) return std::nullopt;
    return value;
  } catch (...) {
    return std::nullopt;
  }
}

struct Loaded {
  std::unique_ptr<NgramModel> model;
  std::unique_ptr<Dictionary> dictionary;
  std::string error;
};

// The statistics steer every search; the dictionary is read only for
// dictionary scoring, and then stands in for missing statistics.
Loaded LoadScoring(solver::Scoring scoring, const std::string& statisticsPath, const std::string& dictionaryPath) {
  Loaded loaded;
  if (scoring == solver::Scoring::kDictionary) {
    const auto words = ReadWholeFile(dictionaryPath);
    if (!words) return {nullptr, nullptr, "cannot read the dictionary '" + dictionaryPath + "'"};
    auto dictionary = Dictionary::FromWordList(*words);
    if (!dictionary)
      return {nullptr, nullptr, "the dictionary '" + dictionaryPath + "' holds no word of 3 letters or more"};
    loaded.dictionary = std::make_unique<Dictionary>(std::move(*dictionary));
  }
  const auto file = ReadWholeFile(statisticsPath);
  if (file) {
    const auto parsed = solver::ParseStatistics(*file);
    if (!parsed.counts)
      return {nullptr, nullptr, "the statistics file '" + statisticsPath + "' is unusable: " + parsed.error};
    loaded.model = std::make_unique<NgramModel>(NgramModel::FromCounts(*parsed.counts));
  } else if (loaded.dictionary) {
    solver::NgramCounts counts;
    for (auto word : loaded.dictionary->Sample(200000)) solver::CountNgrams(word, NgramModel::kLongestOrder, counts);
    loaded.model = std::make_unique<NgramModel>(NgramModel::FromCounts(counts));
  } else {
    return {nullptr, nullptr, "cannot read the statistics file '" + statisticsPath + "'"};
  }
  return loaded;
}

void PrintProgress(std::ostream& err, double share, double secondsLeft) {
  char line[96];
  if (secondsLeft >= 0)
    std::snprintf(line, sizeof line, "BF: %.2f %% done, about %.0f s left", share * 100, secondsLeft);
  else
    std::snprintf(line, sizeof line, "BF: %.2f %% done", share * 100);
  err << line << std::endl;
}

std::string JoinLines(std::istream& in) {
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

constexpr const char* kSolveHelp =
    "usage: grille solve [OPTIONS] [CIPHER]\n"
    "Recovers the grille of a cipher text (from CIPHER or standard input) and prints\n"
    "the grille code and the plain text, one line each.\n"
    "  --size N             grid size 4..30 (default: the smallest grid that holds the text)\n"
    "  --mode bf|hc         exhaustive search or heuristic search (default hc)\n"
    "  --score trigrams|dictionary   scoring (default trigrams)\n"
    "  --trigrams FILE      letter statistics (default data/analyzaSK.txt)\n"
    "  --dictionary FILE    word list, one word a line (default data/slovnikSK.txt)\n"
    "  --fixed-centre       the centre of an odd grid is fixed in position 0\n"
    "  --seconds S          time limit of the heuristic search (default 5)\n"
    "  --threads K          threads to use (default: every core)\n";

// The time limit counts from the start of the command, so loading the
// files (two seconds for a large word list) comes out of it.
std::chrono::milliseconds TimeLeft(std::chrono::milliseconds limit, std::chrono::steady_clock::time_point started) {
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  return std::max(std::chrono::milliseconds(0), limit - spent);
}

// Runs the search with the loaded scoring, its progress on err; SIGINT and
// SIGTERM end it with the best result so far.
solver::SolveResult SolveWith(solver::SolveRequest& request, const Loaded& loaded, std::ostream& err) {
  request.model = loaded.model.get();
  request.dictionary = loaded.dictionary.get();
  request.stop = &stopRequested;
  request.progress = [&err](double share, double left) { PrintProgress(err, share, left); };
  StopOnSignals();
  return solver::Solve(request);
}

}  // namespace

int RunSolve(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  solver::SolveRequest request;
  request.threads = DefaultThreads();
  std::optional<int> size;
  std::optional<std::string> cipher;
  std::string statisticsPath = "data/analyzaSK.txt", dictionaryPath = "data/slovnikSK.txt";
  auto bad = [&](const std::string& message) {
    err << "grille solve: " << message << " (try 'grille solve --help')\n";
    return 2;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    auto value = [&] { return args[++i]; };
    if (a == "--help" || a == "-h") {
      out << kSolveHelp;
      return 0;
    } else if (a == "--fixed-centre") {
      request.fixedCentre = true;
    } else if (a == "--size" || a == "--mode" || a == "--score" || a == "--trigrams" || a == "--dictionary" ||
               a == "--seconds" || a == "--threads") {
      if (!hasValue) return bad(a + " needs a value");
      const std::string v = value();
      if (a == "--size") {
        size = ParseInt(v, kMinSize, kMaxCommandLineSize);
        if (!size) return bad("--size must be a whole number from 4 to 30, not '" + v + "'");
      } else if (a == "--mode") {
        if (v != "bf" && v != "hc") return bad("--mode must be bf or hc, not '" + v + "'");
        request.search = v == "bf" ? solver::SearchMode::kExhaustive : solver::SearchMode::kHeuristic;
      } else if (a == "--score") {
        if (v != "trigrams" && v != "dictionary") return bad("--score must be trigrams or dictionary, not '" + v + "'");
        request.scoring = v == "trigrams" ? solver::Scoring::kTrigrams : solver::Scoring::kDictionary;
      } else if (a == "--trigrams") {
        statisticsPath = v;
      } else if (a == "--dictionary") {
        dictionaryPath = v;
      } else if (a == "--seconds") {
        const auto seconds = ParseSeconds(v);
        if (!seconds) return bad("--seconds must be a number of seconds, not '" + v + "'");
        request.timeLimit = std::chrono::milliseconds(static_cast<long long>(*seconds * 1000));
      } else {
        const auto threads = ParseInt(v, 1, 1024);
        if (!threads) return bad("--threads must be a whole number from 1 to 1024, not '" + v + "'");
        request.threads = *threads;
      }
    } else if (a.starts_with("--")) {
      return bad("unknown option '" + a + "'");
    } else if (cipher) {
      return bad("give one cipher text");
    } else {
      cipher = a;
    }
  }
  if (!cipher) cipher = JoinLines(in);
  if (cipher->empty()) return bad("the cipher text is empty");
  if (!size) size = solver::SizeForLength(cipher->size());
  if (!size) return bad("the cipher text is longer than 30 x 30 letters; give --size");
  const Loaded loaded = LoadScoring(request.scoring, statisticsPath, dictionaryPath);
  if (!loaded.model) {
    err << "grille solve: " << loaded.error << "\n";
    return 2;
  }
  request.size = *size;
  request.cipher = *cipher;
  request.timeLimit = TimeLeft(request.timeLimit, started);
  const auto result = SolveWith(request, loaded, err);
  out << result.code << "\n" << result.plainText << "\n";
  return 0;
}

int RunExchange(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  std::string path = "out.txt";
  int threads = DefaultThreads();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      out << "usage: grille exchange [--file PATH] [--threads K]\n"
             "Answers the window's solver query: reads the seven-line query from out.txt in the\n"
             "working folder (or PATH), solves it and replaces the file by the grille code and\n"
             "the plain text. A query it cannot read leaves the file as it was.\n";
      return 0;
    } else if (args[i] == "--file" && i + 1 < args.size()) {
      path = args[++i];
    } else if (args[i] == "--threads" && i + 1 < args.size()) {
      const auto t = ParseInt(args[++i], 1, 1024);
      if (!t) {
        err << "grille exchange: --threads must be a whole number from 1 to 1024\n";
        return 2;
      }
      threads = *t;
    } else {
      err << "grille exchange: unknown argument '" << args[i] << "' (try 'grille exchange --help')\n";
      return 2;
    }
  }
  const auto file = ReadSmallFile(path);
  if (!file) {
    err << "grille exchange: cannot read the query file '" << path << "'\n";
    return 2;
  }
  const auto parsed = solver::ParseQuery(*file);
  if (!parsed.query) {
    err << "grille exchange: " << parsed.error << "; '" << path << "' is left as it was\n";
    return 2;
  }
  const solver::Query& q = *parsed.query;
  const Loaded loaded = LoadScoring(q.scoring, q.statisticsPath, q.dictionaryPath);
  if (!loaded.model) {
    err << "grille exchange: " << loaded.error << "; '" << path << "' is left as it was\n";
    return 2;
  }
  solver::SolveRequest request;
  request.size = q.size;
  request.cipher = q.cipher;
  request.search = q.search;
  request.scoring = q.scoring;
  request.fixedCentre = q.fixedCentre;
  request.timeLimit = TimeLeft(q.timeLimit, started);
  request.threads = threads;
  const auto result = SolveWith(request, loaded, err);
  if (!WriteFileReplacing(path, solver::FormatResult(result.code, result.plainText))) {
    err << "grille exchange: cannot replace " << path << "\n";
    return 1;
  }
  return 0;
}

int RunStats(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  int order = NgramModel::kLongestOrder;
  int minCount = 2;
  std::optional<std::string> output;
  std::vector<std::string> corpora;
  auto bad = [&](const std::string& message) {
    err << "grille stats: " << message << " (try 'grille stats --help')\n";
    return 2;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      out << "usage: grille stats [--order K] [--min-count M] [--output FILE] CORPUS...\n"
             "Builds a letter statistics file from texts ('-' reads standard input): counts of\n"
             "the n-grams of 1 to K bytes (default 4) of their letters, lower-cased, without\n"
             "spaces or punctuation; n-grams of 3 bytes or more seen fewer than M times (default\n"
             "2) are left out. Writes to standard output unless --output names a file.\n";
      return 0;
    } else if ((a == "--order" || a == "--min-count" || a == "--output") && i + 1 < args.size()) {
      const std::string v = args[++i];
      if (a == "--output") {
        output = v;
        continue;
      }
      const auto number = ParseInt(v, 1, a == "--order" ? solver::kMaxOrder : 1000000);
      if (!number) return bad(a + " is out of range: '" + v + "'");
      (a == "--order" ? order : minCount) = *number;
    } else if (a.starts_with("--")) {
      return bad("unknown option or missing value '" + a + "'");
    } else {
      corpora.push_back(a);
    }
  }
  if (corpora.empty()) return bad("name at least one corpus");
  solver::NgramCounts counts;
  for (const auto& path : corpora) {
    std::optional<std::string> text;
    if (path == "-")
      text = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    else
      text = ReadWholeFile(path);
    if (!text) return bad("cannot read '" + path + "'");
    solver::CountCorpus(*text, order, counts);
  }
  const std::string file = solver::FormatStatistics(counts, static_cast<std::uint64_t>(minCount));
  if (output) {
    if (!WriteFileReplacing(*output, file)) {
      err << "grille stats: cannot write " << *output << "\n";
      return 1;
    }
  } else {
    out << file;
  }
  return 0;
}

}  // namespace grille::cli
