/*
 * Tests the exchange of files between the window's engine and an outside solver, which happens
 * through out.txt in the current folder. WriteSolverQuery turns the engine's state into seven
 * CRLF-ended lines: size, cipher text, mode, two paths, the fixed-centre flag and a time in
 * milliseconds. It returns those bytes and writes them to out.txt. ParseSolverQuery reads such
 * bytes back under any line end. ReadSolverResult takes the answer in out.txt (a grille code, then
 * a plain text) and checks it against the query as it was written. It applies the answer to the
 * engine only when the check passes. Every failure shows one message and leaves the engine's
 * cells, plain text and solver code as they were. A lock file next to out.txt keeps a second
 * window from writing while a first one waits.
 */
#include "files/solver_exchange.h"

#include <gtest/gtest.h>

#include "engine/transposition.h"
#include "fakes.h"
#include "files/excerpt.h"
#include "other_process.h"
#include "table_rows.h"
#include "temp_folder.h"

namespace grille {
namespace {

using testing::EngineFixture;
using testing::OtherProcess;
using testing::ReadBytes;
using testing::Rows;
using testing::RowsOf;
using testing::TempFolder;
using testing::WriteBytes;

// One SplitLines case: the gtest name, the bytes to split and the lines expected, which are views
// into those bytes.
struct LinesCase {
  const char* name;
  std::string bytes;
  std::vector<std::string_view> lines;
};

class SplitLinesTest : public ::testing::TestWithParam<LinesCase> {};

// CRLF, a lone LF and a lone CR each end one line, and a final line end adds no empty line after
// it.
TEST_P(SplitLinesTest, EndsLinesAtEveryConvention) {
  EXPECT_EQ(SplitLines(GetParam().bytes), GetParam().lines);
}

// In EmptyLinesKept, "\n\r" counts as two line ends (LF, then a lone CR), so an empty line falls
// between "ab" and "cd". Blanks inside a line are kept as they are.
INSTANTIATE_TEST_SUITE_P(Exchange, SplitLinesTest,
                         ::testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"NoLineEnd", "ab", {"ab"}},
                                           LinesCase{"CrLf", "ab\r\ncd\r\n", {"ab", "cd"}},
                                           LinesCase{"LoneLf", "ab\ncd", {"ab", "cd"}},
                                           LinesCase{"LoneCr", "ab\rcd\r", {"ab", "cd"}},
                                           LinesCase{"EmptyLinesKept", "\r\n\r\nab\n\rcd", {"", "", "ab", "", "cd"}},
                                           LinesCase{"BlanksKept", " a b \r\n", {" a b "}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A started engine holding a grille that no failed read may touch.
struct ExchangeFixture : EngineFixture {
  // A failed read must leave "before" in the plain text and "old" in the solver code, so the
  // failure tests can see that nothing was written.
  ExchangeFixture() {
    StartUp();
    engine.RandomGrille();
    engine.FPlainText = "before";
    engine.FSolverGrille = "old";
  }
  // Tests use out.txt by a relative path, and Names() of this folder lists it, so the exchange
  // files land here.
  TempFolder folder;
};

// A fresh engine has N = 8 and a blank cipher text of 64 bytes. Mode 2 gets time 0 on line seven
// and shows no prompt. The returned query and the file hold the same bytes.
TEST(SolverQuery, FreshToolWritesModeTwoWithDefaultPathsAndAsksNoTime) {
  ExchangeFixture f;
  const auto query = WriteSolverQuery(f.engine, 2);
  const std::string expected =
      "8\r\n" + std::string(64, ' ') + "\r\n2\r\ndata/slovnikSK.txt\r\ndata/analyzaSK.txt\r\nFALSE\r\n0\r\n";
  ASSERT_TRUE(query);
  EXPECT_EQ(*query, expected);
  EXPECT_EQ(ReadBytes("out.txt"), expected);
  EXPECT_TRUE(f.messages.shown.empty());
}

// N = 5 gives 25 cipher bytes. The answer "7" in seconds becomes 7000 ms, the fixed centre is
// written as TRUE, and the time prompt is shown exactly once.
TEST(SolverQuery, CarriesTheCipherTextPathsAndFixedCentreAsHeld) {
  ExchangeFixture f;
  f.engine.SetSize(5);
  f.engine.FCipherText = "MUAEY" + std::string(20, ' ');
  f.engine.FDictionaryFile = "/home/ján/slová.txt";
  f.engine.FFixedCentre = true;
  f.messages.inputAnswer = "7";
  ASSERT_TRUE(WriteSolverQuery(f.engine, 3));
  EXPECT_EQ(ReadBytes("out.txt"), "5\r\nMUAEY" + std::string(20, ' ') +
                                      "\r\n3\r\n/home/ján/slová.txt\r\ndata/analyzaSK.txt\r\nTRUE\r\n7000\r\n");
  EXPECT_EQ(f.messages.shown, std::vector<std::string>{"Zadaj čas behu algoritmu v sekundách"});
}

// One time-limit case: the answer given to the prompt, and the milliseconds expected on line
// seven.
struct TimeCase {
  const char* name;
  std::optional<std::string> answer;  // nullopt: Cancel
  std::optional<std::int32_t> ms;     // nullopt: the query fails
};

class TimeLimit : public ::testing::TestWithParam<TimeCase> {};

// Mode 4 prompts for a time. The earlier contents of out.txt show whether a failed query left the
// file alone.
TEST_P(TimeLimit, BecomesLineSevenOrEndsTheAction) {
  ExchangeFixture f;
  WriteBytes("out.txt", "last answer\r\n");
  f.messages.inputAnswer = GetParam().answer;
  const auto query = WriteSolverQuery(f.engine, 4);
  if (GetParam().ms) {
    ASSERT_TRUE(query);
    // Line seven is index 6 of the split query.
    EXPECT_EQ(SplitLines(*query).at(6), std::to_string(*GetParam().ms));
    EXPECT_EQ(ReadBytes("out.txt"), *query);
  } else {
    EXPECT_FALSE(query);
    EXPECT_EQ(f.messages.shown.back(), "Nepodarilo sa spojit :(");
    EXPECT_EQ(ReadBytes("out.txt"), "last answer\r\n");
  }
}

// Seconds are multiplied by 1000 into a 32-bit value whose limit is 2147483647. So 2147483 s gives
// 2147483000 ms and fits, while 2147484 s would give 2147484000 and is refused. The same holds on
// the negative side. Blanks around the number are trimmed, but words, fractions and an empty
// answer fail the query, and Cancel keeps 5000.
INSTANTIATE_TEST_SUITE_P(Exchange, TimeLimit,
                         ::testing::Values(TimeCase{"CancelKeepsFive", std::nullopt, 5000}, TimeCase{"Zero", "0", 0},
                                           TimeCase{"Negative", "-5", -5000},
                                           TimeCase{"SurroundingBlanks", " 12 ", 12000},
                                           TimeCase{"LargestThatFits", "2147483", 2147483000},
                                           TimeCase{"ProductOverflows", "2147484", std::nullopt},
                                           TimeCase{"SmallestThatFits", "-2147483", -2147483000},
                                           TimeCase{"ProductUnderflows", "-2147484", std::nullopt},
                                           TimeCase{"NotANumber", "päť", std::nullopt},
                                           TimeCase{"Fraction", "1.5", std::nullopt},
                                           TimeCase{"Empty", "", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// A CR or LF inside a path would split it over two query lines. The query is refused before the
// time prompt, so only the failure message shows and no out.txt appears.
TEST(SolverQuery, PathWithALineBreakIsRefusedBeforeAnythingIsAsked) {
  for (std::string path : {"data/a\nb.txt", "data/a\rb.txt"}) {
    ExchangeFixture f;
    f.engine.FTrigramFile = path;
    EXPECT_FALSE(WriteSolverQuery(f.engine, 4));
    EXPECT_EQ(f.messages.shown, std::vector<std::string>{"Nepodarilo sa spojit :("});
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
  }
}

// A directory named out.txt makes the write fail. Afterwards the folder holds only that directory
// and .out.txt.lock, so the lock file is made before the write and no other file is left behind.
TEST(SolverQuery, ExchangeFileThatCannotBeWrittenEndsTheAction) {
  ExchangeFixture f;
  std::filesystem::create_directory("out.txt");
  EXPECT_FALSE(WriteSolverQuery(f.engine, 1));
  EXPECT_EQ(f.messages.shown, std::vector<std::string>{"Nepodarilo sa spojit :("});
  EXPECT_EQ(f.folder.Names(), (std::set<std::string>{"out.txt", ".out.txt.lock"}));
}

// The solver reads back what the window writes, whatever its line ends.
TEST(SolverQueryReading, ReadsWhatTheWindowWrites) {
  // The cases cover a fixed centre with a time, a full 15 × 15 cipher of 225 bytes with time 0,
  // and an empty cipher text with empty paths and a negative time.
  const SolverQuery queries[] = {
      {5, "MUAEY" + std::string(20, ' '), 3, "/home/ján/slová.txt", "data/analyzaSK.txt", true, 7000},
      {15, std::string(225, 'x'), 2, "d", "t", false, 0},
      {4, "", 4, "", "", false, -5000},
  };
  for (const SolverQuery& query : queries) {
    const std::string crLf = FormatSolverQuery(query).value();
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
      std::string bytes;
      // Rebuilds the formatted query with each line end in turn, so parsing is checked against
      // LF-only and CR-only files too.
      for (std::string_view line : SplitLines(crLf)) bytes.append(line).append(lineEnd);
      const ParsedQuery parsed = ParseSolverQuery(bytes);
      ASSERT_TRUE(parsed.query) << parsed.error;
      // The size is streamed to show which of the three queries failed.
      EXPECT_EQ(*parsed.query, query) << query.size;
    }
  }
}

// A query of six lines with no time line parses, and modes 1 and 4 both get 5000 ms.
TEST(SolverQueryReading, WithoutItsTimeLineTakesTheWindowsDefault) {
  for (const char* mode : {"1", "4"}) {
    const ParsedQuery parsed = ParseSolverQuery(std::string("8\r\nX\r\n") + mode + "\r\nd\r\nt\r\nTRUE\r\n");
    ASSERT_TRUE(parsed.query) << parsed.error;
    EXPECT_EQ(parsed.query->timeLimitMs, 5000);
    // mode[0] - '0' turns the digit character into the mode number, e.g. '4' into 4.
    EXPECT_EQ(parsed.query->mode, mode[0] - '0');
  }
  // The exhaustive search takes no limit, so its seventh line is not checked.
  EXPECT_TRUE(ParseSolverQuery("8\r\nX\r\n2\r\nd\r\nt\r\nFALSE\r\nnone\r\n").query);
}

// One refused query: the gtest name, its bytes and the exact error message.
struct BadQuery {
  const char* name;
  std::string bytes;
  std::string error;
};

class QueryRefusal : public ::testing::TestWithParam<BadQuery> {};

TEST_P(QueryRefusal, SaysWhichLineWithAShortEscapedExcerpt) {
  const ParsedQuery parsed = ParseSolverQuery(GetParam().bytes);
  EXPECT_FALSE(parsed.query);
  EXPECT_EQ(parsed.error, GetParam().error);
}

const std::string kHugeEscapes = std::string(1 << 20, '\x1b') + "\r\nX\r\n4\r\nd\r\nt\r\nFALSE\r\n5000\r\n";
// Each escape byte is quoted as the four characters \x1b. A quarter of kExcerptBytes of them is
// the excerpt the message is expected to show.
std::string EscapesShown() {
  std::string shown;
  for (std::size_t i = 0; i < kExcerptBytes / 4; ++i) shown += "\\x1b";
  return shown;
}

// Errors count lines from 1 and quote the offending line. The size must be 4 to 15 and may not
// carry a blank, the mode must be 1 to 4, and the flag must be upper-case TRUE or FALSE. The time
// must fit 32 bits. A line too long to quote in full is cut to an escaped excerpt, followed by
// "..." and its length in bytes.
INSTANTIATE_TEST_SUITE_P(Exchange, QueryRefusal,
                         ::testing::Values(BadQuery{"Empty", "", "the query has 0 lines, at least 6 are needed"},
                                           BadQuery{"FiveLines", "8\r\nX\r\n4\r\nd\r\nt\r\n",
                                                    "the query has 5 lines, at least 6 are needed"},
                                           BadQuery{"SizeSixteen", "16\r\nX\r\n4\r\nd\r\nt\r\nFALSE\r\n5000\r\n",
                                                    "line 1 of the query is not a grid size from 4 to 15: '16'"},
                                           BadQuery{"SizeWithABlank", " 8\r\nX\r\n4\r\nd\r\nt\r\nFALSE\r\n5000\r\n",
                                                    "line 1 of the query is not a grid size from 4 to 15: ' 8'"},
                                           BadQuery{"ModeFive", "8\r\nX\r\n5\r\nd\r\nt\r\nFALSE\r\n5000\r\n",
                                                    "line 3 of the query is not a mode from 1 to 4: '5'"},
                                           BadQuery{"ModeZero", "8\r\nX\r\n0\r\nd\r\nt\r\nFALSE\r\n5000\r\n",
                                                    "line 3 of the query is not a mode from 1 to 4: '0'"},
                                           BadQuery{"LowerCaseTrue", "8\r\nX\r\n4\r\nd\r\nt\r\ntrue\r\n5000\r\n",
                                                    "line 6 of the query is not TRUE or FALSE: 'true'"},
                                           BadQuery{"TimeInWords", "8\r\nX\r\n4\r\nd\r\nt\r\nFALSE\r\nfive\r\n",
                                                    "line 7 of the query is not a time in milliseconds: 'five'"},
                                           BadQuery{"TimeBeyond32Bits",
                                                    "8\r\nX\r\n4\r\nd\r\nt\r\nFALSE\r\n99999999999\r\n",
                                                    "line 7 of the query is not a time in milliseconds: '99999999999'"},
                                           // A megabyte of terminal escapes on one line: the message quotes a
                                           // short start of it, every escape written out.
                                           BadQuery{"HugeLineOfEscapes", kHugeEscapes,
                                                    "line 1 of the query is not a grid size from 4 to 15: '" +
                                                        EscapesShown() + "'... (1048576 bytes)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One grille code case: size, fixed centre, the code in FSolverGrille and the whole cell map
// expected.
struct CodeCase {
  const char* name;
  int n;
  bool fixedCentre;
  std::string code;
  Rows map;
};

class GrilleCode : public ::testing::TestWithParam<CodeCase> {};

// ApplySolverGrille decodes FSolverGrille for the engine's size and fixed-centre setting and
// replaces every cell of FCells.
TEST_P(GrilleCode, RebuildsTheWholeMap) {
  const CodeCase& c = GetParam();
  ExchangeFixture f;
  f.engine.SetSize(c.n);
  f.engine.FFixedCentre = c.fixedCentre;
  f.engine.FSolverGrille = c.code;
  ASSERT_TRUE(ApplySolverGrille(f.engine));
  EXPECT_EQ(RowsOf(f.engine.FCells), c.map);
}

// The map of code 0123 at N = 4. Each value 0 to 3 appears four times among the 16 cells.
const Rows kCode0123Map = {{0, 1, 3, 1}, {2, 3, 0, 2}, {0, 2, 1, 0}, {3, 1, 3, 2}};
// N = 5 from the code 012301 and a centre c.
Rows Map5(int c) {
  // N = 5 has six orbits of four cells around the centre, so the six digits fill 24 cells and c is
  // the centre cell.
  return {{0, 1, 2, 0, 1}, {3, 0, 1, 1, 2}, {1, 0, c, 2, 3}, {0, 3, 3, 2, 1}, {3, 2, 0, 3, 2}};
}

// Digits past those the grid needs are ignored. With a free centre an odd grid takes its centre
// from the seventh digit, and without that digit the centre comes out 1. A fixed centre is 0
// whatever the seventh digit says.
INSTANTIATE_TEST_SUITE_P(Exchange, GrilleCode,
                         ::testing::Values(CodeCase{"FourCells", 4, false, "0123", kCode0123Map},
                                           CodeCase{"ExtraCharactersUnused", 4, false, "01233333", kCode0123Map},
                                           CodeCase{"OddCentreTakesLastDigit", 5, false, "0123012", Map5(2)},
                                           CodeCase{"OddCentreWithoutItsDigit", 5, false, "012301", Map5(1)},
                                           CodeCase{"FixedCentreOpensInZero", 5, true, "0123013", Map5(0)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The query of a window whose cipher text is plain read through the grille
// of code.
std::string QueryFor(const std::string& plain, const std::string& code, int n) {
  // Encrypts the padded plain text with the hole order of the code's cells and formats a mode-2
  // query with time 0, as a window holding that cipher text would send.
  const CellMap cells = DecodeGrilleCode(code, n, false);
  return *FormatSolverQuery({n, Encipher(PadToGrid(plain, n), HoleSequence(cells), n), 2, "d", "t", false, 0});
}

// Under every line end, the first line is the code and the second the plain text, and any further
// lines are ignored.
TEST(SolverResult, GoodAnswerSetsCodePlainTextAndMap) {
  for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
    ExchangeFixture f;
    f.engine.SetSize(4);
    WriteBytes("out.txt", std::string("0123") + lineEnd + "ČAJ a pes" + lineEnd + "ignored" + lineEnd);
    EXPECT_TRUE(ReadSolverResult(f.engine, QueryFor("ČAJ a pes", "0123", 4)));
    EXPECT_EQ(f.engine.FSolverGrille, "0123");
    EXPECT_EQ(f.engine.FPlainText, "ČAJ a pes");
    EXPECT_EQ(RowsOf(f.engine.FCells), kCode0123Map);
    EXPECT_TRUE(f.messages.shown.empty());
  }
}

// An answer holding only the code line is taken, and it leaves the plain text empty.
TEST(SolverResult, SingleLineGivesAnEmptyPlainText) {
  ExchangeFixture f;
  f.engine.SetSize(4);
  f.engine.FCipherText = std::string(16, ' ');  // which reads as blanks under any grille
  WriteBytes("out.txt", "3210");
  EXPECT_TRUE(ReadSolverResult(f.engine, ""));
  EXPECT_EQ(f.engine.FPlainText, "");
  EXPECT_EQ(f.engine.FSolverGrille, "3210");
}

// One bad answer: the gtest name and the bytes put in out.txt.
struct BadAnswer {
  const char* name;
  std::optional<std::string> bytes;  // nullopt: out.txt missing
};

class ResultFailure : public ::testing::TestWithParam<BadAnswer> {};

TEST_P(ResultFailure, ShowsTheMessageAndChangesNothing) {
  ExchangeFixture f;
  // The fixture's N = 8 needs a code of 16 digits (64 cells in four quarters). The cipher text
  // here is blank.
  const std::string query = *WriteSolverQuery(f.engine, 2);  // N = 8
  if (GetParam().bytes)
    WriteBytes("out.txt", *GetParam().bytes == "QUERY" ? query : *GetParam().bytes);
  else
    std::filesystem::remove("out.txt");
  // A copy of the cells before the read, for comparison after it.
  const CellMap before = f.engine.FCells;

  EXPECT_FALSE(ReadSolverResult(f.engine, query));
  EXPECT_EQ(f.messages.shown, std::vector<std::string>{"Nepodarilo sa spojit citat:("});
  EXPECT_EQ(f.engine.FCells, before);
  EXPECT_EQ(f.engine.FPlainText, "before");
  EXPECT_EQ(f.engine.FSolverGrille, "old");
}

// Refused answers: a missing file, an unanswered query, an empty file, a code of 15 digits, a
// digit 4, a letter, a blank in the code, the plain text first, and a plain text of 65 or 500000
// bytes where 64 fit. The last case is 64 'b' bytes that the code does not read out of the blank
// cipher text.
INSTANTIATE_TEST_SUITE_P(
    Exchange, ResultFailure,
    ::testing::Values(BadAnswer{"Missing", std::nullopt}, BadAnswer{"OurOwnQueryUnanswered", "QUERY"},
                      BadAnswer{"Empty", ""}, BadAnswer{"CodeOneShort", "012301230123012\r\nplain\r\n"},
                      BadAnswer{"DigitFour", "0123012301230124\r\nplain\r\n"},
                      BadAnswer{"Letter", "012301230123012x\r\nplain\r\n"},
                      BadAnswer{"BlankInsideCode", "01230123 01230123\r\nplain\r\n"},
                      BadAnswer{"PlainTextFirst", "\r\n0123012301230123\r\n"},
                      BadAnswer{"PlainTextLongerThanTheGrid", "0123012301230123\r\n" + std::string(65, 'A') + "\r\n"},
                      BadAnswer{"HugePlainText", "0123012301230123\r\n" + std::string(500'000, 'A') + "\r\n"},
                      BadAnswer{"AnswerToAnotherCipherText", "0123012301230123\r\n" + std::string(64, 'b') + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolverResult, AnswerToTheQueryAsWrittenIsTakenAfterTheBoxesChanged) {
  // The window handles events while the solver runs; the answer belongs to
  // the cipher text that was asked about.
  ExchangeFixture f;
  f.engine.SetSize(4);
  // The query is built before the cipher text is changed to 16 'x' bytes. The answer is checked
  // against the query's cipher text, not the engine's current one.
  const std::string query = QueryFor("utok za usvitu", "0123", 4);
  f.engine.FCipherText = std::string(16, 'x');
  WriteBytes("out.txt", "0123\r\nutok za usvitu\r\n");
  EXPECT_TRUE(ReadSolverResult(f.engine, query));
  EXPECT_EQ(f.engine.FPlainText, "utok za usvitu");
}

// Two windows in one folder: while the first waits for its answer, the
// second is refused before it writes anything, and can ask once the first
// has its answer.
TEST(SolverQuery, ASecondWindowInTheFolderWaitsForTheFirstsAnswer) {
  // A started engine with a 64-byte cipher text of one letter, so each window's query can be told
  // apart in out.txt.
  struct Window : EngineFixture {
    explicit Window(char letter) {
      StartUp();
      engine.FCipherText = std::string(64, letter);
    }
  };
  TempFolder folder;
  std::string firstQuery;
  {
    // The first window writes its query in another process and keeps its state in statics, so the
    // lock stays held. It exits with status 1 when its query fails.
    OtherProcess firstWindow([] {
      static Window window('a');  // lives while the process holds on
      static auto query = WriteSolverQuery(window.engine, 2);
      if (!query) ::_exit(1);
    });
    firstQuery = ReadBytes("out.txt");
    ASSERT_NE(firstQuery.find(std::string(64, 'a')), std::string::npos);

    Window second('b');
    // The second window is refused while the first process lives, and out.txt keeps the first
    // query.
    EXPECT_FALSE(WriteSolverQuery(second.engine, 2));
    EXPECT_EQ(second.messages.shown, std::vector<std::string>{"Nepodarilo sa spojit :("});
    EXPECT_EQ(ReadBytes("out.txt"), firstQuery);
  }
  // Here the OtherProcess has been destroyed at the end of the block, and the same kind of window
  // now writes its own query.
  Window second('b');
  EXPECT_TRUE(WriteSolverQuery(second.engine, 2));
  EXPECT_NE(ReadBytes("out.txt"), firstQuery);
}

// The true answer with spaces after it passes the check of the answer
// against the cipher text, so only the length refuses it.
TEST(SolverResult, PlainTextMayFillTheGridOrTheLongerCipherTextSent) {
  // With N = 8 the plain text may be as long as the larger of 64 and the cipher text. A 10-byte
  // cipher text still allows 64 bytes, a 100-byte one allows 100, and one byte more is refused.
  struct Row {
    std::size_t cipherBytes, plainBytes;
    bool accepted;
  } rows[] = {{64, 64, true}, {64, 65, false}, {10, 64, true}, {100, 100, true}, {100, 101, false}};
  const std::string code = "0123012301230123";
  for (const Row& row : rows) {
    ExchangeFixture f;  // N = 8
    f.engine.FCipherText = std::string(row.cipherBytes, 'C');
    const std::string query = *WriteSolverQuery(f.engine, 2);
    // The real deciphering, trimmed and then padded with blanks up to the tested length, so that
    // only the length can cause a refusal.
    std::string plain = Trim(Decipher(f.engine.FCipherText, HoleSequence(DecodeGrilleCode(code, 8, false)), 8));
    ASSERT_LE(plain.size(), row.plainBytes);
    plain.resize(row.plainBytes, ' ');
    WriteBytes("out.txt", code + "\r\n" + plain + "\r\n");
    EXPECT_EQ(ReadSolverResult(f.engine, query), row.accepted) << row.cipherBytes << " " << row.plainBytes;
    // A refused answer leaves "before", which is 6 bytes.
    EXPECT_EQ(f.engine.FPlainText.size(), row.accepted ? row.plainBytes : std::string("before").size());
  }
}

// The query was written at N = 8 and the size then changed to 4. An answer whose code fits N = 4
// is still refused, because it does not fit the query.
TEST(SolverResult, AnswerForAnotherSizeIsStale) {
  // The window handles events while the solver runs, so the size can change.
  ExchangeFixture f;
  const std::string query = *WriteSolverQuery(f.engine, 2);
  f.engine.SetSize(4);
  WriteBytes("out.txt", "0123\r\nplain\r\n");
  EXPECT_FALSE(ReadSolverResult(f.engine, query));
  EXPECT_EQ(f.messages.shown, std::vector<std::string>{"Nepodarilo sa spojit citat:("});
}

// The mode is 1 + 2·hillClimbing + trigrams, and ModeHillClimbs and ModeUsesTrigrams recover both
// flags from it.
TEST(SolverMode, FollowsTheTwoRadioGroups) {
  EXPECT_EQ(SolverMode(false, false), 1);
  EXPECT_EQ(SolverMode(false, true), 2);
  EXPECT_EQ(SolverMode(true, false), 3);
  EXPECT_EQ(SolverMode(true, true), 4);
  for (bool hillClimbing : {false, true})
    for (bool trigrams : {false, true}) {
      EXPECT_EQ(ModeHillClimbs(SolverMode(hillClimbing, trigrams)), hillClimbing);
      EXPECT_EQ(ModeUsesTrigrams(SolverMode(hillClimbing, trigrams)), trigrams);
    }
  // The shown cases: mode 2 at N = 7 needs no confirmation, mode 1 at N = 8 does, and mode 3 at N
  // = 15 does not.
  EXPECT_FALSE(NeedsLongSearchConfirmation(2, 7));
  EXPECT_TRUE(NeedsLongSearchConfirmation(1, 8));
  EXPECT_FALSE(NeedsLongSearchConfirmation(3, 15));
}

}  // namespace
}  // namespace grille
