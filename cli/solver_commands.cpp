// grille solve, grille exchange and grille stats: the command line around
// the solver library. Each reads its files, hands the work to the library
// and reports; SIGINT and SIGTERM make a running search stop and report the
// best grille it has, written out as if the search had ended.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <thread>

#include "cli/commands.h"
#include "engine/mriezka.h"
#include "files/excerpt.h"
#include "files/exchange_lock.h"
#include "files/file_bytes.h"
#include "files/lines.h"
#include "files/solver_exchange.h"
#include "solver/dictionary.h"
#include "solver/letters.h"
#include "solver/ngram_model.h"
#include "solver/solver.h"
#include "solver/statistics.h"

namespace grille::cli {

namespace {

using solver::Dictionary;
using solver::NgramModel;

// Shared with the running search through request.stop; the handler below does nothing but set it.
std::atomic<bool> stopRequested{false};

// Given C linkage for sigaction; it only raises the flag and leaves the search to notice it and
// stop.
extern "C" void RequestStop(int) {
  stopRequested.store(true);
}

// A second signal ends the process the usual way.
void StopOnSignals() {
  // Cleared first, so a stop left over from an earlier search does not end this one at once.
  stopRequested.store(false);
  struct sigaction action {};
  action.sa_handler = RequestStop;
  // SA_RESETHAND puts the default action back once the handler has run.
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int DefaultThreads() {
  // hardware_concurrency may give 0 when it cannot tell, and the max keeps at least one thread.
  return std::max(1u, std::thread::hardware_concurrency());
}

std::optional<double> ParseSeconds(const std::string& text) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    // Rejects trailing text ("5s" stops at 's'), negatives and NaN (NaN fails value >= 0), and
    // anything over a million seconds, including infinity.
    if (used != text.size() || !(value >= 0) || value > 1e6) return std::nullopt;
    return value;
  } catch (...) {
    // stod throws when the text has no number at its front or one out of double's range, and both
    // cases are refused.
    return std::nullopt;
  }
}

// A null model marks failure, with error saying why; the dictionary stays null unless dictionary
// scoring was asked for.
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
    const FileRead words = ReadFileLimited(dictionaryPath, kMaxListFile);
    if (!words.bytes)
      return {nullptr, nullptr, "the dictionary " + QuotedExcerpt(dictionaryPath) + " " + words.problem};
    auto dictionary = Dictionary::FromWordList(*words.bytes);
    if (!dictionary)
      return {nullptr, nullptr,
              "the dictionary " + QuotedExcerpt(dictionaryPath) + " holds no word of 3 letters or more"};
    loaded.dictionary = std::make_unique<Dictionary>(std::move(*dictionary));
  }
  // Read for every scoring, trigrams included.
  const FileRead file = ReadFileLimited(statisticsPath, kMaxListFile);
  if (file.bytes) {
    const auto parsed = solver::ParseStatistics(*file.bytes);
    if (!parsed.counts)
      return {nullptr, nullptr,
              "the statistics file " + QuotedExcerpt(statisticsPath) + " is unusable: " + parsed.error};
    loaded.model = std::make_unique<NgramModel>(NgramModel::FromCounts(*parsed.counts));
  } else if (std::error_code missing; loaded.dictionary && !std::filesystem::exists(statisticsPath, missing)) {
    solver::NgramCounts counts;
    // Builds statistics of up to kLongestOrder from Sample(200000) of the dictionary, so
    // dictionary scoring works without a statistics file.
    for (auto word : loaded.dictionary->Sample(200000)) solver::CountNgrams(word, NgramModel::kLongestOrder, counts);
    loaded.model = std::make_unique<NgramModel>(NgramModel::FromCounts(counts));
  } else {
    // Trigram scoring with a missing or unreadable statistics file ends here.
    return {nullptr, nullptr, "the statistics file " + QuotedExcerpt(statisticsPath) + " " + file.problem};
  }
  return loaded;
}

void PrintProgress(std::ostream& err, double share, double secondsLeft) {
  char line[96];
  // A negative secondsLeft means there is no estimate, and the line then gives the share alone;
  // for example, a share of 0.1234 prints 12.34 %.
  if (secondsLeft >= 0)
    std::snprintf(line, sizeof line, "BF: %.2f %% done, about %.0f s left", share * 100, secondsLeft);
  else
    std::snprintf(line, sizeof line, "BF: %.2f %% done", share * 100);
  // endl flushes, so each progress line appears while the search runs.
  err << line << std::endl;
}

// Standard input joined into one line, up to a stated cap: the largest grid
// holds a few hundred bytes.
FileRead JoinedInput(std::istream& in) {
  FileRead text = ReadStreamLimited(in, kMaxSmallFile);
  // The lines are joined only after a successful read; a failed read keeps its problem text for
  // the refusal.
  if (text.bytes) text.bytes = JoinLines(*text.bytes);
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
    "  --threads K          threads to use (default: every core)\n"
    "  --convention read|write|any   read: the cipher is the grid read through the holes\n"
    "                       (this tool's own, the default); write: the plain text was\n"
    "                       written into the holes and the grid read row by row\n"
    "  --turn cw|ccw|any    the way the card turns (default cw, as on the screen)\n"
    "With 'any' the search tries each way and names the one it picked on standard\n"
    "error. The grille code printed decrypts the cipher with the same options.\n"
    "Standard error also tells how sure the answer is: its score per letter by the\n"
    "statistics against what the language's own texts score.\n";

constexpr const char* kExchangeHelp =
    "usage: grille exchange [--file PATH] [--threads K]\n"
    "Answers the window's solver query: reads the seven-line query from out.txt in the\n"
    "working folder (or PATH), solves it and replaces the file by the grille code and\n"
    "the plain text. A query it cannot read leaves the file as it was.\n";

constexpr const char* kStatsHelp =
    "usage: grille stats [--order K] [--min-count M] [--output FILE] CORPUS...\n"
    "Builds a text statistics file from texts ('-' reads standard input): counts of\n"
    "the n-grams of 1 to K bytes (default 4) of the text as typed (letters lower-cased,\n"
    "digits as 0, punctuation, one space between words) and of its letters alone;\n"
    "n-grams of 3 bytes or more seen fewer than M times (default 2) are left out.\n"
    "Writes to standard output unless --output names a file.\n";

// Status 2 marks a refused command line or input; the later write failures return 1 instead.
int Refuse(std::ostream& err, std::string_view command, const std::string& message) {
  err << "grille " << command << ": " << message << "\n";
  return 2;
}

// The time limit counts from the start of the command, so loading the
// files (two seconds for a large word list) comes out of it.
std::chrono::milliseconds TimeLeft(std::chrono::milliseconds limit, std::chrono::steady_clock::time_point started) {
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  // Clamped at zero: with a 5000 ms limit, 2300 ms spent leaves 2700 ms, and 6000 ms spent leaves
  // 0 rather than a negative time.
  return std::max(std::chrono::milliseconds(0), limit - spent);
}

std::string Seconds(std::chrono::steady_clock::duration d) {
  char text[32];
  // Two decimals; for example, 1500 ms prints 1.50.
  std::snprintf(text, sizeof text, "%.2f", std::chrono::duration<double>(d).count());
  return text;
}

// How sure the answer is, and the way the search picked when it was told
// to try every way.
void ReportAnswer(const solver::SolveRequest& request, const solver::SolveResult& result, std::ostream& err) {
  // The chosen way is named only when the request left the convention or the turn open.
  if (request.anyConvention || request.anyTurn)
    err << "grille solve: picked --convention " << (result.convention == Convention::kWrite ? "write" : "read")
        << " --turn " << (result.turn == Turn::kAnticlockwise ? "ccw" : "cw") << "\n";
  // The language's figure is what its statistics score on the texts they
  // were built from, so a right answer of other text, or of a short one,
  // scores up to about 1.8 below it (letters-only Slovak the most), while
  // wrong answers measured 1.1 to 2.6 below: the two ranges overlap.
  char line[200];
  // The gap is positive when the answer scores below the language's texts. For example, a language
  // figure of 3.20 and an answer of 2.70 give a gap of 0.50, which is past 0.35 but within 1.0, so
  // it reads "probably right". The bands are tried in order, so a gap of exactly 1.0 also reads
  // "probably right".
  const double gap = result.languagePerLetter - result.scorePerLetter;
  std::snprintf(line, sizeof line, "grille solve: score per letter %.2f, the language's texts %.2f (%s)\n",
                result.scorePerLetter, result.languagePerLetter,
                gap <= 0.35  ? "as good as its texts: most likely right"
                : gap <= 1.0 ? "close to its texts: probably right"
                : gap <= 2.0 ? "below its texts: check it, or give it more time"
                             : "far below its texts: most likely wrong");
  err << line;
}

// Runs the search with the loaded scoring, its progress on err; SIGINT and
// SIGTERM end it with the best result so far.
solver::SolveResult SolveWith(solver::SolveRequest& request, const Loaded& loaded, std::ostream& err) {
  // The request borrows the loaded model and dictionary; loaded outlives Solve, which returns
  // before this function does.
  request.model = loaded.model.get();
  request.dictionary = loaded.dictionary.get();
  request.stop = &stopRequested;
  // err is captured by reference and stays valid for the whole search.
  request.progress = [&err](double share, double left) { PrintProgress(err, share, left); };
  // Installed just before the search, and also clears any earlier stop request.
  StopOnSignals();
  return solver::Solve(request);
}

}  // namespace

int RunSolve(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  // Taken before parsing, so the time spent parsing and loading counts against --seconds through
  // TimeLeft.
  const auto started = std::chrono::steady_clock::now();
  // At most one positional word, the cipher text itself, and --fixed-centre as the only flag.
  const ParsedOptions o = ParseOptions(args, {{"--size", "--mode", "--score", "--trigrams", "--dictionary", "--seconds",
                                               "--threads", "--convention", "--turn"},
                                              {"--fixed-centre"},
                                              1});
  // Help is answered ahead of a fault only when --help came before the failing word, since parsing
  // stops at the first fault.
  if (o.help) {
    out << kSolveHelp;
    return 0;
  }
  if (!o.ok()) return Refuse(err, "solve", o.error);
  // Every reader below runs and writes into this one string, so when several values are bad, the
  // last one read is reported.
  std::string error;
  // The fallback 0 lies outside the accepted range and marks a size that was not given; it is
  // tested further down.
  const auto size = WholeNumberOption(o, "--size", kMinSize, kMaxCommandLineSize, 0, error);
  const auto convention = ChoiceOption(o, "--convention", {"read", "write", "any"}, "read", error);
  const auto turn = ChoiceOption(o, "--turn", {"cw", "ccw", "any"}, "cw", error);
  const auto mode = ChoiceOption(o, "--mode", {"bf", "hc"}, "hc", error);
  const auto score = ChoiceOption(o, "--score", {"trigrams", "dictionary"}, "trigrams", error);
  const auto threads = WholeNumberOption(o, "--threads", 1, 1024, DefaultThreads(), error);
  // The default is kept as text and goes through the same parsing as a given value.
  const auto seconds = ParseSeconds(o.ValueOr("--seconds", kTimeLimitDefault));
  // --seconds is named only when no other option failed.
  if (!seconds && error.empty())
    error = "--seconds must be a number of seconds, not " + QuotedExcerpt(o.values.at("--seconds"));
  if (!error.empty()) return Refuse(err, "solve", error);
  solver::SolveRequest request;
  request.threads = static_cast<int>(*threads);
  request.fixedCentre = o.Flag("--fixed-centre");
  request.search = *mode == "bf" ? solver::SearchMode::kExhaustive : solver::SearchMode::kHeuristic;
  request.scoring = *score == "trigrams" ? solver::Scoring::kTrigrams : solver::Scoring::kDictionary;
  // Seconds become whole milliseconds: 2.5 gives 2500, and 0.0004 gives 0. The cap of a million
  // seconds keeps the product within long long.
  request.timeLimit = std::chrono::milliseconds(static_cast<long long>(*seconds * 1000));
  request.convention = *convention == "write" ? Convention::kWrite : Convention::kRead;
  request.turn = *turn == "ccw" ? Turn::kAnticlockwise : Turn::kClockwise;
  // With "any", the convention and turn above stay read and cw, and these flags ask the search to
  // try each way.
  request.anyConvention = *convention == "any";
  request.anyTurn = *turn == "any";
  // A positional word is the cipher text itself, taken as given; only standard input is read and
  // joined into one line.
  const FileRead input = o.positional.empty() ? JoinedInput(in) : FileRead{o.positional[0], {}};
  if (!input.bytes) return Refuse(err, "solve", "standard input " + input.problem);
  const std::string& cipher = *input.bytes;
  if (cipher.empty()) return Refuse(err, "solve", "the cipher text is empty");
  // 0 means no --size was given, so the smallest grid that holds the text is used, if any grid
  // does.
  if (*size == 0) {
    const auto fitting = solver::SizeForLength(cipher.size());
    if (!fitting) return Refuse(err, "solve", "the cipher text is longer than the largest grid holds; give --size");
    request.size = *fitting;
  } else {
    request.size = static_cast<int>(*size);
    // Counted in size_t; for example, size 5 holds 25 cells, so a 30-byte cipher is refused while
    // a 20-byte one goes ahead.
    const std::size_t cells = static_cast<std::size_t>(request.size) * request.size;
    if (cipher.size() > cells)
      return Refuse(err, "solve",
                    "the cipher text holds " + std::to_string(cipher.size()) + " bytes, more than the " +
                        std::to_string(cells) + " cells of a grid of size " + std::to_string(request.size));
  }
  // Loaded only after the input and size have passed, so a bad command is refused without reading
  // the large files.
  const Loaded loaded = LoadScoring(request.scoring, o.ValueOr("--trigrams", kDefaultTrigramFile),
                                    o.ValueOr("--dictionary", kDefaultDictionaryFile));
  if (!loaded.model) return Refuse(err, "solve", loaded.error);
  request.cipher = cipher;
  // The full limit is kept for the message below, since timeLimit is about to shrink.
  const auto limit = request.timeLimit;
  request.timeLimit = TimeLeft(request.timeLimit, started);
  // Only a heuristic search gets this warning; it still runs, with no time left.
  if (request.search == solver::SearchMode::kHeuristic && request.timeLimit.count() == 0)
    err << "grille solve: loading the files took " << Seconds(std::chrono::steady_clock::now() - started)
        << " s, the whole time limit of " << Seconds(limit) << " s; the answer comes from the shortest search\n";
  const auto result = SolveWith(request, loaded, err);
  ReportAnswer(request, result, err);
  // Standard output carries just the two answer lines, and every report goes to standard error.
  out << result.code << "\n" << result.plainText << "\n";
  return 0;
}

int RunExchange(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  const ParsedOptions o = ParseOptions(args, {{"--file", "--threads"}, {}, 0});
  if (o.help) {
    out << kExchangeHelp;
    return 0;
  }
  if (!o.ok()) return Refuse(err, "exchange", o.error);
  std::string error;
  const auto threads = WholeNumberOption(o, "--threads", 1, 1024, DefaultThreads(), error);
  if (!threads) return Refuse(err, "exchange", error);
  // Without --file the query is read from kExchangeFile.
  const std::string path = o.ValueOr("--file", kExchangeFile);
  const std::string quotedPath = QuotedExcerpt(path);
  // Held until the answer is written: a second solver in this folder would
  // answer the same query, or a newer one with this one's answer.
  const auto answering = ExchangeLock::Take(path, ExchangeSide::kAnswer);
  // Refused before the file is read, so a second solver leaves the query alone.
  if (!answering)
    return Refuse(err, "exchange", "another solver is answering " + quotedPath + " (or its folder cannot be written)");
  // Read under the lock, so the query answered is the one in the file at this moment.
  const FileRead file = ReadFileLimited(path, kMaxSmallFile);
  if (!file.bytes) return Refuse(err, "exchange", "the query file " + quotedPath + " " + file.problem);
  const ParsedQuery parsed = ParseSolverQuery(*file.bytes);
  // Each refusal from here on leaves the file untouched, since it is replaced only at the end.
  if (!parsed.query) return Refuse(err, "exchange", parsed.error + "; " + quotedPath + " is left as it was");
  const SolverQuery& q = *parsed.query;
  solver::SolveRequest request;
  request.size = q.size;
  request.cipher = q.cipherText;
  // The query's mode picks both the search and the scoring; the size, the cipher and the file
  // names also come from the query, not from the command line.
  request.search = ModeHillClimbs(q.mode) ? solver::SearchMode::kHeuristic : solver::SearchMode::kExhaustive;
  request.scoring = ModeUsesTrigrams(q.mode) ? solver::Scoring::kTrigrams : solver::Scoring::kDictionary;
  request.fixedCentre = q.fixedCentre;
  request.threads = static_cast<int>(*threads);
  const Loaded loaded = LoadScoring(request.scoring, q.trigramFile, q.dictionaryFile);
  if (!loaded.model) return Refuse(err, "exchange", loaded.error + "; " + quotedPath + " is left as it was");
  // The query's limit is in milliseconds and, as in solve, counts from the start of the command.
  request.timeLimit = TimeLeft(std::chrono::milliseconds(q.timeLimitMs), started);
  const auto result = SolveWith(request, loaded, err);
  // The window shows no more of a cipher text than its grid holds.
  if (result.cipherCut)
    err << "grille exchange: the cipher text holds " << q.cipherText.size() << " bytes; only the first "
        << q.size * q.size << " were solved, as the grid holds them; the rest stands as it was\n";
  // The answer replaces the query file; a write failure returns 1, unlike the refusals above,
  // which return 2.
  if (!WriteFileReplacing(path, FormatSolverResult(result.code, result.plainText))) {
    err << "grille exchange: cannot replace " << quotedPath << "\n";
    return 1;
  }
  return 0;
}

int RunStats(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  // Takes any number of positional words, each a corpus path or '-' for standard input.
  const ParsedOptions o = ParseOptions(args, {{"--order", "--min-count", "--output"}, {}, kAnyNumberOfWords});
  if (o.help) {
    out << kStatsHelp;
    return 0;
  }
  if (!o.ok()) return Refuse(err, "stats", o.error);
  std::string error;
  // The order runs from 1 to kMaxOrder and defaults to kLongestOrder, the same order used for
  // statistics built from a dictionary.
  const auto order = WholeNumberOption(o, "--order", 1, solver::kMaxOrder, NgramModel::kLongestOrder, error);
  const auto minCount = WholeNumberOption(o, "--min-count", 1, 1000000, 2, error);
  if (!error.empty()) return Refuse(err, "stats", error);
  const std::vector<std::string>& corpora = o.positional;
  if (corpora.empty()) return Refuse(err, "stats", "name at least one corpus");
  solver::NgramCounts counts;
  for (const auto& path : corpora) {
    const FileRead text = path == "-" ? ReadStreamLimited(in, kMaxListFile) : ReadFileLimited(path, kMaxListFile);
    // The first unreadable corpus ends the command with nothing written.
    if (!text.bytes) return Refuse(err, "stats", QuotedExcerpt(path) + " " + text.problem);
    // Counts accumulate in one table across every corpus.
    solver::CountCorpus(*text.bytes, static_cast<int>(*order), counts);
  }
  // The minimum count is applied only here, to the summed counts: an n-gram seen once in each of
  // two corpora reaches 2 and is kept at the default.
  const std::string file = solver::FormatStatistics(counts, static_cast<std::uint64_t>(*minCount));
  if (o.Has("--output")) {
    const std::string output = o.values.at("--output");
    // On a write failure the command returns 1 and prints nothing to standard output.
    if (!WriteFileReplacing(output, file)) {
      err << "grille stats: cannot write " << QuotedExcerpt(output) << "\n";
      return 1;
    }
  } else {
    out << file;
  }
  return 0;
}

}  // namespace grille::cli
