// The exchange with the external solver through the file "out.txt" in the
// working folder: both sides of it, the window's and the solver's.
//
// How data flows: "Automatika" takes the query side of the exchange
// (ExchangeLock) and writes the seven-line query (WriteSolverQuery, which
// returns the bytes it wrote with the lock, or nothing when the query could
// not be written whole and the action must end), starts the solver and
// waits for it, then reads the two-line result back (ReadSolverResult) and
// only then lets the lock go. The result is checked whole before anything
// reaches the engine: a grille code of digits 0..3 long enough for the base
// block, not our own query left unanswered, and a plain text that our own
// cipher text gives under that grille (an answer to another window's query
// gives another). ApplySolverGrille turns the code into the cell map. On the
// solver's side, grille exchange takes the answer side of the exchange,
// reads the query (ParseSolverQuery) and replaces it by the result
// (FormatSolverResult).
// The string-level pieces serve the command line and the fuzzers too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell_map.h"
#include "files/exchange_lock.h"
#include "files/lines.h"

namespace grille {

class TMriezka;

inline constexpr const char* kExchangeFile = "out.txt";

inline constexpr const char* kQueryFailedMessage = "Nepodarilo sa spojit :(";
inline constexpr const char* kResultFailedMessage = "Nepodarilo sa spojit citat:(";
inline constexpr const char* kSolverStartFailedMessage = "Error starting desifrovaci tool!";
inline constexpr const char* kLongSearchCaption = "Otázočka";
inline constexpr const char* kLongSearchQuestion =
    "tento proces bude bezat dlhsie ako 10 hodin v zavislosti od hardweru chces naozaj pokracovat?";
inline constexpr const char* kTimeLimitCaption = "dotaz";
inline constexpr const char* kTimeLimitPrompt = "Zadaj čas behu algoritmu v sekundách";
inline constexpr const char* kTimeLimitDefault = "5";
// The box's default in milliseconds: the limit of a query that holds none.
inline constexpr std::int32_t kDefaultTimeLimitMs = 5000;

// Solver modes 1..4: BF or HC search, dictionary or trigram scoring.
inline constexpr int kLowestMode = 1;
inline constexpr int kHighestMode = 4;
constexpr int SolverMode(bool hillClimbing, bool trigrams) {
  return 1 + (trigrams ? 1 : 0) + (hillClimbing ? 2 : 0);
}
constexpr bool ModeHillClimbs(int mode) {
  return mode >= 3;
}
constexpr bool ModeUsesTrigrams(int mode) {
  return mode % 2 == 0;
}
// Only the heuristic search takes a time limit from the user.
constexpr bool ModeTakesTimeLimit(int mode) {
  return ModeHillClimbs(mode);
}
// An exhaustive search from size 8 on runs for hours; the window asks first.
constexpr bool NeedsLongSearchConfirmation(int mode, int size) {
  return !ModeTakesTimeLimit(mode) && size >= 8;
}

struct SolverQuery {
  int size = 0;
  std::string cipherText;
  int mode = 0;
  std::string dictionaryFile;
  std::string trigramFile;
  bool fixedCentre = false;
  std::int32_t timeLimitMs = 0;  // 0 in modes 1 and 2

  bool operator==(const SolverQuery&) const = default;
};

// A CR or LF inside a field would shift the query's lines.
bool BreaksLines(std::string_view field);

// The seven CR LF lines, or nothing when a field would break them.
std::optional<std::string> FormatSolverQuery(const SolverQuery& query);

struct ParsedQuery {
  std::optional<SolverQuery> query;
  std::string error;  // one line, quoting at most a short excerpt, when query is empty
};

// The solver's reading of a query. Six lines are enough: a query whose time
// could not be formed has no seventh and gets kDefaultTimeLimitMs, as does a
// BF query whose seventh line is no number (the exhaustive search takes no
// limit). Lines after the seventh are not read.
ParsedQuery ParseSolverQuery(std::string_view bytes);

// The time-limit box's answer in seconds, as milliseconds; nothing when it
// is no whole number or the milliseconds leave the 32-bit range.
std::optional<std::int32_t> TimeLimitMs(std::string_view secondsAnswer);

// The base block's digits are required; for odd n without the fixed centre
// the last character also feeds the centre, so one more digit is usual.
bool GrilleCodeFits(std::string_view code, int n);

// The cell map of a code that fits: each base-block digit sets its orbit,
// and the centre of an odd grid takes the code's last digit, or 0 with the
// fixed centre.
CellMap DecodeGrilleCode(std::string_view code, int n, bool fixedCentre);

struct ParsedResult {
  std::string grilleCode;
  std::string plainText;  // as read, not filled up
  std::string error;      // empty when the result is good
  bool ok() const { return error.empty(); }
};

// Line 1 is the grille code, line 2 the plain text (empty when missing).
ParsedResult ParseSolverResult(std::string_view bytes, int n);

// The solver's answer: the code and the plain text, each ending CR LF.
std::string FormatSolverResult(std::string_view grilleCode, std::string_view plainText);

// A query written and the exchange held for it until this is dropped.
struct PendingQuery {
  std::string bytes;
  ExchangeLock lock;

  operator std::string_view() const { return bytes; }
  operator const std::string&() const { return bytes; }
  friend bool operator==(const PendingQuery& query, std::string_view bytes) { return query.bytes == bytes; }
};

// Takes the query side of the exchange, asks the time limit in modes 3 and
// 4 and writes out.txt whole. On any failure (another window is waiting for
// its answer in this folder, too) shows the message and returns nothing: do
// not start the solver.
std::optional<PendingQuery> WriteSolverQuery(TMriezka& engine, int mode);

// The answer's plain text is what the asked cipher text gives under the
// answer's grille, blanks at either end aside.
bool AnswersCipherText(const ParsedResult& result, std::string_view cipherText, int n, bool fixedCentre);

// Reads out.txt after the solver ended. queryWritten is what
// WriteSolverQuery returned: a file that still holds it means the solver
// wrote nothing, and a grid size changed since then makes the answer stale.
// A bad answer shows the message and changes nothing.
bool ReadSolverResult(TMriezka& engine, std::string_view queryWritten);

// Rebuilds FCells from FSolverGrille; a code that does not fit changes
// nothing and returns false.
bool ApplySolverGrille(TMriezka& engine);

}  // namespace grille
