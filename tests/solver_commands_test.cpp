// grille solve, exchange and stats through their command-line entry points,
// with captured streams and the exchange file in a fresh temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "cli/commands.h"
#include "engine/editing.h"
#include "engine/transposition.h"
#include "files/excerpt.h"
#include "files/exchange_lock.h"
#include "files/file_bytes.h"
#include "files/solver_exchange.h"
#include "other_process.h"
#include "solver/statistics.h"

namespace grille::cli {
namespace {

namespace fs = std::filesystem;

const std::string kStatistics = std::string(GRILLE_SOURCE_DIR) + "/data/analyzaEN.txt";

struct Outcome {
  int code;
  std::string out, err;
};

Outcome Call(int (*command)(const Args&, std::istream&, std::ostream&, std::ostream&), const Args& args,
             const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = command(args, in, out, err);
  return {code, out.str(), err.str()};
}

class ExchangeFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("grille-exchange-" + std::to_string(::getpid()) + "-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Write(const std::string& bytes) {
    std::ofstream(folder / "out.txt", std::ios::binary) << bytes;
    return (folder / "out.txt").string();
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }
  std::string Read() { return ReadWholeFile((folder / "out.txt").string()).value_or("<missing>"); }

  fs::path folder;
};

// The window's side writes the query and reads the result back; the
// solver in between must give the grille and the plain text byte for byte.
TEST_F(ExchangeFolder, AnswersTheWindowsQueryWithItsGrille) {
  struct Case {
    int n;
    bool fixedCentre;
    int mode;
    std::string plain;
  };
  const Case cases[] = {
      {6, false, 2, "thequeenwillarriveattheharbourtonigh"},
      {7, true, 2, "wewillholdthenorthernpassuntilthesecond"},
      {7, false, 4, "wewillholdthenorthernpassuntilthesecondday"},
  };
  for (const auto& c : cases) {
    RandomSource random(static_cast<std::uint32_t>(c.n + c.mode));
    CellMap cells(c.n);
    RandomGrille(cells, c.fixedCentre, random);
    if (c.fixedCentre) cells[c.n / 2][c.n / 2] = 0;
    const std::string plain = PadToGrid(c.plain, c.n);
    const SolverQuery query{c.n,
                            Encipher(plain, HoleSequence(cells), c.n),
                            c.mode,
                            "no-such-dictionary.txt",
                            kStatistics,
                            c.fixedCentre,
                            c.mode >= 3 ? 3000 : 0};
    const std::string path = Write(FormatSolverQuery(query).value());

    const Outcome run = Call(RunExchange, {"--file", path, "--threads", "2"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string result = Read();
    const ParsedResult parsed = ParseSolverResult(result, c.n);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(result, parsed.grilleCode + "\r\n" + plain + "\r\n");
    EXPECT_EQ(DecodeGrilleCode(parsed.grilleCode, c.n, c.fixedCentre), cells) << c.n;
    EXPECT_EQ(Names(), (std::set<std::string>{"out.txt", ".out.txt.lock"})) << "nothing but the answer and the lock";
  }
}

// A cipher box may hold more than the grid: the grid's share is solved and
// the answer is what the window shows for the whole box, so the window's
// check that the answer belongs to its query accepts it.
TEST_F(ExchangeFolder, AnswersACipherTextLongerThanTheGridAsTheWindowShowsIt) {
  const int n = 6;
  RandomSource random(6);
  CellMap cells(n);
  RandomGrille(cells, false, random);
  const std::string plain = "thequeenwillarriveattheharbourtonigh";
  const std::string tail = " and more";
  const std::string cipher = Encipher(plain, HoleSequence(cells), n) + tail;
  const SolverQuery query{n, cipher, 2, "no-such-dictionary.txt", kStatistics, false, 0};
  const Outcome run = Call(RunExchange, {"--file", Write(FormatSolverQuery(query).value()), "--threads", "2"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find("only the first 36"), std::string::npos) << run.err;
  const ParsedResult parsed = ParseSolverResult(Read(), n);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.plainText, plain + tail);
  EXPECT_EQ(DecodeGrilleCode(parsed.grilleCode, n, false), cells);
}

TEST_F(ExchangeFolder, LeavesAQueryItCannotServeAsItWas) {
  const std::string unreadable[] = {
      "6\r\nABC\r\n7\r\nd\r\n" + kStatistics + "\r\nFALSE\r\n0\r\n",
      "6\r\nABC\r\n4\r\nd\r\nno-such-statistics.txt\r\nFALSE\r\n5000\r\n",
      "6\r\nABC\r\n3\r\nno-such-dictionary.txt\r\n" + kStatistics + "\r\nFALSE\r\n5000\r\n",
  };
  for (const auto& query : unreadable) {
    const std::string path = Write(query);
    const Outcome run = Call(RunExchange, {"--file", path});
    EXPECT_NE(run.code, 0);
    EXPECT_EQ(Read(), query);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  // A megabyte-long line of terminal escapes, and a query naming such a
  // file: the message quotes a short start of it with the escapes written
  // out.
  const std::string escapes = std::string(1000000, '\x1b') + "[31m";
  for (const std::string& query : {escapes + "\r\nABC\r\n4\r\nd\r\nt\r\nFALSE\r\n5000\r\n",
                                   "6\r\nABC\r\n4\r\nd\r\n" + escapes + "\r\nFALSE\r\n5000\r\n"}) {
    const Outcome run = Call(RunExchange, {"--file", Write(query)});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(Read(), query);
    EXPECT_LT(run.err.size(), 300u);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    EXPECT_NE(run.err.find("\\x1b\\x1b"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  }
  const Outcome missing = Call(RunExchange, {"--file", (folder / "none.txt").string()});
  EXPECT_NE(missing.code, 0);
  EXPECT_FALSE(fs::exists(folder / "none.txt"));
}

// The window waits in one process; its own solver takes the answer side
// and is served, unless another solver already answers in this folder.
TEST_F(ExchangeFolder, OneSolverAtATimeAnswersTheWaitingWindow) {
  const std::string query = "4\r\nATTACKATDAWNXXXX\r\n2\r\nd.txt\r\n" + kStatistics + "\r\nFALSE\r\n0\r\n";
  const std::string path = Write(query);
  testing::OtherProcess window([&] {
    static auto waiting = ExchangeLock::Take(path, ExchangeSide::kQuery);
    if (!waiting) ::_exit(1);
  });
  {
    testing::OtherProcess otherSolver([&] {
      static auto answering = ExchangeLock::Take(path, ExchangeSide::kAnswer);
      if (!answering) ::_exit(1);
    });
    const Outcome refused = Call(RunExchange, {"--file", path, "--threads", "1"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.err, "grille exchange: another solver is answering " + QuotedExcerpt(path) +
                               " (or its folder cannot be written)\n");
    EXPECT_EQ(Read(), query);
  }
  const Outcome answered = Call(RunExchange, {"--file", path, "--threads", "1"});
  EXPECT_EQ(answered.code, 0) << answered.err;
  EXPECT_TRUE(ParseSolverResult(Read(), 4).ok());
}

TEST(SolveCommand, BadArgumentsExitTwoWithOneLine) {
  const Args bad[] = {{"--size", "3", "abc"},
                      {"--size", "x", "abc"},
                      {"--mode", "dfs", "abc"},
                      {"--score", "words", "abc"},
                      {"--seconds", "-1", "abc"},
                      {"--threads", "0", "abc"},
                      {"--bogus", "abc"},
                      {"abc", "def"},
                      {"--size"},
                      {"--trigrams", "no-such-file.txt", "abc"},
                      {std::string(901, 'a')},
                      {"--size", "31", "abc"},
                      {""}};
  for (const auto& args : bad) {
    const Outcome run = Call(RunSolve, args);
    EXPECT_EQ(run.code, 2) << args[0];
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// The plain text that solve prints is what its own code gives: the code,
// turned into a grille file by grille code, decrypts the cipher text to it.
TEST_F(ExchangeFolder, SolvePrintsACodeThatGivesItsPlainText) {
  const Outcome run = Call(RunSolve, {"--trigrams", kStatistics, "--mode", "bf", "--threads", "1"}, "ATTAC\nKATDAWN\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  const Outcome grille = Call(RunCode, {std::string(lines[0])});
  ASSERT_EQ(grille.code, 0) << grille.err;
  std::ofstream(folder / "g.txt", std::ios::binary) << grille.out;
  const Outcome plain = Call(RunDecrypt, {"--exact", "--grille", (folder / "g.txt").string(), "ATTACKATDAWN"});
  EXPECT_EQ(plain.out, lines[1]);
  EXPECT_EQ(lines[1].size(), 16u);
}

// The text as typed ("ab, ab!") and its letters alone ("abab") both count.
// Standard error tells how sure the answer is, which way 'any' picked, and
// that loading used up the whole time limit (the answer then comes at once).
TEST(SolveCommand, TellsHowSureThePickAndALoadThatTookTheTime) {
  const Outcome run = Call(RunSolve, {"--trigrams", kStatistics, "--seconds", "0", "--convention", "any", "--turn",
                                      "any", "--threads", "1", "Meet me at the old gate."});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(SplitLines(run.out).size(), 2u);
  for (const char* told : {"loading the files took", "picked --convention ", "score per letter"})
    EXPECT_NE(run.err.find(told), std::string::npos) << told << " in " << run.err;
}

TEST(StatsCommand, CountsTheTextAsTypedAndItsLetters) {
  const Outcome run = Call(RunStats, {"--order", "2", "--min-count", "1", "-"}, "Ab,\n ab!\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const auto parsed = solver::ParseStatistics(run.out);
  ASSERT_TRUE(parsed.counts);
  EXPECT_EQ(parsed.counts->counts, (std::unordered_map<std::string, std::uint64_t>{{"a", 4},
                                                                                   {"b", 4},
                                                                                   {",", 1},
                                                                                   {" ", 1},
                                                                                   {"!", 1},
                                                                                   {"ab", 4},
                                                                                   {"ba", 1},
                                                                                   {"b,", 1},
                                                                                   {", ", 1},
                                                                                   {" a", 1},
                                                                                   {"b!", 1}}));
  EXPECT_EQ(Call(RunStats, {}).code, 2);
  EXPECT_EQ(Call(RunStats, {"no-such-corpus.txt"}).code, 2);
  EXPECT_EQ(Call(RunStats, {"--order", "9", "-"}).code, 2);
}

}  // namespace
}  // namespace grille::cli
