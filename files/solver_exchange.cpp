/*
 * Formats and parses both halves of the exchange file: the seven-line query and the two-line
 * answer. WriteSolverQuery and ReadSolverResult wrap these string functions with the lock, the
 * time-limit box, the file and the engine's fields. An answer reaches the cell map only after
 * every check has passed, so a refused one leaves the engine as it was.
 */
#include "files/solver_exchange.h"

#include <algorithm>

#include "engine/mriezka.h"
#include "engine/transposition.h"
#include "files/decimal.h"
#include "files/excerpt.h"
#include "files/grille_file.h"

namespace grille {

bool BreaksLines(std::string_view field) {
  return field.find_first_of("\r\n") != std::string_view::npos;
}

// Only the three free-text fields can break lines. Size 6, mode 3, fixed centre and 5000 ms give
// the lines "6", the text, "3", the two paths, "TRUE" and "5000".
std::optional<std::string> FormatSolverQuery(const SolverQuery& q) {
  if (BreaksLines(q.cipherText) || BreaksLines(q.dictionaryFile) || BreaksLines(q.trigramFile)) return std::nullopt;
  std::string bytes;
  for (const std::string& line :
       {std::to_string(q.size), q.cipherText, std::to_string(q.mode), q.dictionaryFile, q.trigramFile,
        std::string(q.fixedCentre ? "TRUE" : "FALSE"), std::to_string(q.timeLimitMs)})
    bytes += line + "\r\n";
  return bytes;
}

namespace {

ParsedQuery RefuseQuery(int lineNumber, std::string_view line, const std::string& expected) {
  return {std::nullopt,
          "line " + std::to_string(lineNumber) + " of the query is not " + expected + ": " + QuotedExcerpt(line)};
}

}  // namespace

// At most seven lines are read, and empty lines in the middle still count. The sixth line must
// match TRUE or FALSE exactly, in case and spacing too.
ParsedQuery ParseSolverQuery(std::string_view bytes) {
  std::vector<std::string_view> lines;
  LineReader reader(bytes);
  for (int i = 0; i < 7; ++i)
    if (const auto line = reader.Next()) lines.push_back(*line);
  if (lines.size() < 6)
    return {std::nullopt, "the query has " + std::to_string(lines.size()) + " lines, at least 6 are needed"};
  SolverQuery q;
  const auto size = ParseInt32(lines[0]);
  if (!size || *size < kMinSize || *size > kMaxSize)
    return RefuseQuery(1, lines[0], "a grid size from " + std::to_string(kMinSize) + " to " + std::to_string(kMaxSize));
  q.size = *size;
  q.cipherText = std::string(lines[1]);
  const auto mode = ParseInt32(lines[2]);
  if (!mode || *mode < kLowestMode || *mode > kHighestMode) return RefuseQuery(3, lines[2], "a mode from 1 to 4");
  q.mode = *mode;
  q.dictionaryFile = std::string(lines[3]);
  q.trigramFile = std::string(lines[4]);
  if (lines[5] != "TRUE" && lines[5] != "FALSE") return RefuseQuery(6, lines[5], "TRUE or FALSE");
  q.fixedCentre = lines[5] == "TRUE";
  q.timeLimitMs = kDefaultTimeLimitMs;
  // A numeric seventh line is taken in every mode. One that is no number is refused only in modes
  // that take a limit; in the others the default stays.
  if (lines.size() == 7) {
    if (const auto limit = ParseInt32(lines[6]))
      q.timeLimitMs = *limit;
    else if (ModeTakesTimeLimit(q.mode))
      return RefuseQuery(7, lines[6], "a time in milliseconds");
  }
  return {std::move(q), {}};
}

std::optional<std::int32_t> TimeLimitMs(std::string_view secondsAnswer) {
  const auto seconds = ParseInt32(Trim(secondsAnswer));
  if (!seconds) return std::nullopt;
  // The product is formed in 64 bits so that overflow is caught: 5 gives 5000, while 3000000
  // seconds give 3000000000, which is above INT32_MAX, so nothing is returned.
  const std::int64_t ms = std::int64_t{*seconds} * 1000;
  if (ms < INT32_MIN || ms > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(ms);
}

bool GrilleCodeFits(std::string_view code, int n) {
  // A size out of range is refused before BaseBlockSize is asked. Characters past the base block
  // are allowed, but every character must be 0..3.
  if (n < kMinSize || n > kMaxSize) return false;
  if (code.size() < static_cast<std::size_t>(BaseBlockSize(n))) return false;
  return code.find_first_not_of("0123") == std::string_view::npos;
}

CellMap DecodeGrilleCode(std::string_view code, int n, bool fixedCentre) {
  CellMap cells(n, kClosed);
  std::size_t next = 0;
  // Digits are taken in base-block row order, one per orbit. The centre reads code.back(), which
  // for a code exactly the base block's length is also the last orbit's digit.
  for (Cell c : BaseBlockRowByRow(n)) SetOrbit(cells, c, code[next++] - '0');
  if (HasCentre(n)) cells[n / 2][n / 2] = fixedCentre ? 0 : code.back() - '0';
  return cells;
}

ParsedResult ParseSolverResult(std::string_view bytes, int n) {
  const auto lines = SplitLines(bytes);
  ParsedResult result;
  // Lines after the second are ignored, and the plain text is kept even when the code is refused.
  if (!lines.empty()) result.grilleCode = lines[0];
  if (lines.size() > 1) result.plainText = lines[1];
  if (!GrilleCodeFits(result.grilleCode, n))
    result.error = "the grille code needs at least " + std::to_string(BaseBlockSize(n)) + " digits 0..3";
  return result;
}

std::string FormatSolverResult(std::string_view grilleCode, std::string_view plainText) {
  std::string bytes;
  for (std::string_view line : {grilleCode, plainText}) bytes.append(line).append("\r\n");
  return bytes;
}

std::optional<PendingQuery> WriteSolverQuery(TMriezka& engine, int mode) {
  auto fail = [&engine]() -> std::optional<PendingQuery> {
    engine.FMessages->ShowMessage(kQueryFailedMessage);
    return std::nullopt;
  };
  SolverQuery query{engine.FSize,        engine.FCipherText,  mode, engine.FDictionaryFile,
                    engine.FTrigramFile, engine.FFixedCentre, 0};
  // Checked before the time is asked, so a refused path asks nothing.
  if (!FormatSolverQuery(query)) return fail();
  // The lock comes before the time box, so a folder that another window holds is refused without
  // any question.
  auto lock = ExchangeLock::Take(kExchangeFile, ExchangeSide::kQuery);
  if (!lock) return fail();
  if (ModeTakesTimeLimit(mode)) {
    const auto answer = engine.FMessages->InputBox(kTimeLimitCaption, kTimeLimitPrompt, kTimeLimitDefault);
    // A cancelled box counts as the default answer of 5 seconds.
    const auto ms = TimeLimitMs(answer.value_or(kTimeLimitDefault));
    if (!ms) return fail();
    query.timeLimitMs = *ms;
  }
  // Only the time has changed since the first check, so this format succeeds and the dereference
  // below holds.
  auto bytes = FormatSolverQuery(query);
  if (!WriteFileReplacing(kExchangeFile, *bytes)) return fail();
  return PendingQuery{std::move(*bytes), std::move(*lock)};
}

namespace {

// The answer belongs to the grid that was asked about.
bool SizeUnchangedSince(std::string_view queryWritten, int n) {
  const auto lines = SplitLines(queryWritten);
  // An unknown query accepts any size. Otherwise the first line must read exactly as FSize does
  // now, so a query for 6 refuses an answer read at size 7.
  return lines.empty() || lines[0] == std::to_string(n);
}

// The cipher text that was asked about; the engine's own when no query is
// known.
std::string_view AskedCipherText(std::string_view queryWritten, const TMriezka& engine) {
  const auto lines = SplitLines(queryWritten);
  // The view points into queryWritten and lives only as long as those bytes do.
  return lines.size() > 1 ? lines[1] : std::string_view(engine.FCipherText);
}

// The plain text of an answer is the cipher text asked about, transposed: no
// longer than the grid, or than that cipher text where it was longer.
// Anything more is no answer, and would stall the text box it goes to.
std::size_t LongestPlainText(std::string_view askedCipherText, int n) {
  // An asked text of 20 bytes at n 6 allows 36 bytes; one of 50 bytes allows 50.
  return std::max(askedCipherText.size(), static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
}

}  // namespace

bool AnswersCipherText(const ParsedResult& result, std::string_view cipherText, int n, bool fixedCentre) {
  // Expects a code that fits. The asked text is deciphered along the holes of the answer's grille.
  const CellMap cells = DecodeGrilleCode(result.grilleCode, n, fixedCentre);
  return Trim(Decipher(cipherText, HoleSequence(cells), n)) == Trim(result.plainText);
}

bool ReadSolverResult(TMriezka& engine, std::string_view queryWritten) {
  const auto bytes = ReadSmallFile(kExchangeFile);
  // With no query known, the unchanged-file test is skipped; identical bytes mean the solver never
  // replaced the query.
  bool good =
      bytes && !(queryWritten.size() > 0 && *bytes == queryWritten) && SizeUnchangedSince(queryWritten, engine.FSize);
  ParsedResult result;
  if (good) {
    result = ParseSolverResult(*bytes, engine.FSize);
    const std::string_view asked = AskedCipherText(queryWritten, engine);
    // The cheap length test runs first, and && stops there for an over-long text before any
    // decipher.
    good = result.ok() && result.plainText.size() <= LongestPlainText(asked, engine.FSize) &&
           AnswersCipherText(result, asked, engine.FSize, engine.FFixedCentre);
  }
  if (!good) {
    engine.FMessages->ShowMessage(kResultFailedMessage);
    return false;
  }
  engine.FSolverGrille = std::move(result.grilleCode);
  engine.FPlainText = std::move(result.plainText);
  return ApplySolverGrille(engine);
}

bool ApplySolverGrille(TMriezka& engine) {
  if (!GrilleCodeFits(engine.FSolverGrille, engine.FSize)) return false;
  engine.FCells = DecodeGrilleCode(engine.FSolverGrille, engine.FSize, engine.FFixedCentre);
  return true;
}

}  // namespace grille
