/*
 * Runs the grille command line in-process through cli::RunCommandLine, with standard input fed
 * from a string and the exit code, output and error output captured in an Outcome. Some tests
 * compare commands against the window engine driven by an EngineFixture. Others round-trip encrypt
 * and decrypt through grille files written inside a TempFolder, work the read and write
 * conventions and both turns through a 4 x 4 grille by hand, and turn grille codes into grille
 * files. A parameterised suite lists refused calls; each must exit with 2, print nothing on
 * standard output and print exactly its one-line message on standard error.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "fakes.h"
#include "files/grille_file.h"
#include "table_rows.h"
#include "temp_folder.h"

namespace grille {
namespace {

using testing::EngineFixture;
using testing::Rows;
using testing::RowsOf;
using testing::TempFolder;
using testing::WriteBytes;

// What one command run left behind: its exit code and everything it wrote to standard output and
// standard error.
struct Outcome {
  int code;
  std::string out, err;
};

// The words begin with the command itself, with no program name in front. The input string is all
// that standard input holds for this one run.
Outcome Grille(const std::vector<std::string>& words, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = cli::RunCommandLine(words, in, out, err);
  return {code, out.str(), err.str()};
}

// For every size and either centre setting, random without --seed must print the grille that the
// window's RandomGrille makes first. This is why a fresh fixture is started for each case.
TEST(CliRandom, WithoutSeedGivesTheWindowsFirstRandomGrilleAtThatSize) {
  for (int n : {4, 5, 8, 15}) {
    for (bool fixedCentre : {false, true}) {
      EngineFixture window;
      window.StartUp();
      window.engine.SetSize(n);
      window.engine.FFixedCentre = fixedCentre;
      window.engine.RandomGrille();
      std::vector<std::string> words = {"random", "--size", std::to_string(n)};
      if (fixedCentre) words.push_back("--fixed-centre");
      const Outcome run = Grille(words);
      EXPECT_EQ(run.code, 0);
      EXPECT_EQ(run.out, FormatGrilleFile(window.engine.FCells)) << n << " " << fixedCentre;
    }
  }
}

TEST(CliRandom, SeedChoosesAnotherCompleteGrille) {
  // The --size=9 and --size 9 spellings and the order of the options make no difference. The same
  // seed gives the same grille, and another seed gives another.
  const Outcome seeded = Grille({"random", "--size=9", "--seed", "7"});
  EXPECT_EQ(seeded.out, Grille({"random", "--seed=7", "--size", "9"}).out);
  EXPECT_NE(seeded.out, Grille({"random", "--size", "9", "--seed", "8"}).out);
  const ParsedGrille grille = ParseGrilleFile(seeded.out);
  ASSERT_TRUE(grille.ok());
  // A complete grille has a position in each of the 81 cells, so no cell may be kClosed.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_NE(grille.cells[x][y], kClosed);
}

// A text that fills the n x n grid without a blank, so trimming the cipher
// text cannot shift it.
std::string FullGridText(int n) {
  // Whole copies are appended while another fits, then the rest is padded with 'x' to exactly n*n
  // bytes. For n = 5 that is three copies (24 bytes) and one 'x'; for n = 4 it is two copies and
  // no padding.
  std::string text;
  while (text.size() + 8 <= static_cast<std::size_t>(n * n)) text += "čajník";  // 8 bytes
  return text.append(n * n - text.size(), 'x');
}

TEST(CliTranspose, DecryptUndoesEncryptThroughRandomGrilles) {
  TempFolder folder;
  for (int n : {5, 6, 11}) {
    // The seed equals the size, so each size gets its own fixed grille.
    WriteBytes("g.txt", Grille({"random", "--size", std::to_string(n), "--seed", std::to_string(n)}).out);
    const std::string text = FullGridText(n);
    const Outcome encrypted = Grille({"encrypt", "--grille", "g.txt", text});
    ASSERT_EQ(encrypted.code, 0) << encrypted.err;
    // The encrypted output, with its trailing newline, goes to decrypt on standard input, and the
    // decrypted output must be the text plus one newline.
    EXPECT_NE(encrypted.out, text + "\n");
    const Outcome decrypted = Grille({"decrypt", "--grille", "g.txt"}, encrypted.out);
    EXPECT_EQ(decrypted.out, text + "\n") << n;
  }
}

// Grille 0 1 / 2 3 of size 4: its holes are, position by position, the text
// positions 0 6 8 11, 1 3 10 13, 4 7 9 15 and 2 5 12 14 for a clockwise turn;
// anticlockwise, positions 1 and 3 trade places. Reading lays the text on the
// grid and reads the holes; writing puts it into the holes and reads the grid.
TEST(CliTranspose, ConventionsAndTurnsOfOtherTools) {
  TempFolder folder;
  WriteBytes("g.txt", "4\r\n 0 1\r\n 2 3\r\n");
  // Read clockwise, position 0 shows cells 0 6 8 11 as A G I L. Written clockwise, A B C D go into
  // cells 0 6 8 11, E F G H into 1 3 10 13 and M N O P into 2 5 12 14, so the grid reads A E M F
  // from cell 0. Anticlockwise, the blocks of positions 1 and 3 trade places, as the read ccw case
  // shows with C F M O second.
  const struct {
    const char* convention;
    const char* turn;
    const char* cipher;
  } cases[] = {{"read", "cw", "AGILBDKNEHJPCFMO"},
               {"write", "cw", "AEMFINBJCKGDOHPL"},
               {"read", "ccw", "AGILCFMOEHJPBDKN"},
               {"write", "ccw", "AMENIFBJCKODGPHL"}};
  for (const auto& c : cases) {
    const std::vector<std::string> options = {"--grille", "g.txt", "--convention", c.convention, "--turn", c.turn};
    // Each call puts the command first, then the shared grille, convention and turn options, then
    // the text as the last argument.
    auto with = [&](const char* command, const std::string& text) {
      std::vector<std::string> words = {command};
      words.insert(words.end(), options.begin(), options.end());
      words.push_back(text);
      return Grille(words);
    };
    EXPECT_EQ(with("encrypt", "ABCDEFGHIJKLMNOP").out, std::string(c.cipher) + "\n") << c.convention << c.turn;
    EXPECT_EQ(with("decrypt", c.cipher).out, "ABCDEFGHIJKLMNOP\n") << c.convention << c.turn;
  }
}

// The command line goes past the window's 15: a grille of 20 from 'random'
// is shown and used both ways, under either convention.
TEST(CliTranspose, GridsAboveTheWindowsLargest) {
  TempFolder folder;
  // Size 20 lies above the window's 15 but inside the command line's range, which the refusal
  // messages below give as 4 to 30.
  const Outcome random = Grille({"random", "--size", "20", "--seed", "3"});
  ASSERT_EQ(random.code, 0) << random.err;
  WriteBytes("g.txt", random.out);
  // A complete grille of 20 puts every one of the 400 cells under a hole in some position.
  EXPECT_NE(Grille({"show", "--grille", "g.txt"}).out.find("400 of 400 cells lie under a hole"), std::string::npos);
  const std::string text = FullGridText(20);
  for (const char* convention : {"read", "write"}) {
    const Outcome encrypted = Grille({"encrypt", "--grille", "g.txt", "--convention", convention, text});
    ASSERT_EQ(encrypted.code, 0) << encrypted.err;
    EXPECT_NE(encrypted.out, text + "\n");
    EXPECT_EQ(Grille({"decrypt", "--grille", "g.txt", "--convention", convention}, encrypted.out).out, text + "\n");
  }
}

// With --exact every byte of a text that fits the grid comes back, the
// blanks at its ends and its line ends included; a shorter text comes back
// with the spaces that filled the grid.
TEST(CliTranspose, ExactPipeKeepsEveryByte) {
  TempFolder folder;
  struct Case {
    int n;
    std::string text, back;
  };
  // The first two texts fill their grids exactly: 16 bytes for n = 4, and 25 for n = 5, where each
  // of č and í counts two bytes. Blanks at both ends, CR LF, a tab and an escape byte must all
  // survive. The six-byte "short\n" on a 36-cell grid comes back with the 30 spaces that filled
  // it.
  const Case cases[] = {
      {4, " ab\r\ncd\tef gh i ", " ab\r\ncd\tef gh i "},
      {5, "  čajník \n čaj\x1b x  yz ", "  čajník \n čaj\x1b x  yz "},
      {6, "short\n", "short\n" + std::string(30, ' ')},
  };
  for (const auto& c : cases) {
    WriteBytes("g.txt", Grille({"random", "--size", std::to_string(c.n), "--seed", "3"}).out);
    const Outcome encrypted = Grille({"encrypt", "--exact", "--grille", "g.txt"}, c.text);
    ASSERT_EQ(encrypted.code, 0) << encrypted.err;
    // Under --exact the cipher text is exactly the n*n cells, with no line end added.
    EXPECT_EQ(encrypted.out.size(), static_cast<std::size_t>(c.n * c.n));
    // The --grille=g.txt spelling is used here, so both spellings get tested on the way back.
    const Outcome decrypted = Grille({"decrypt", "--grille=g.txt", "--exact"}, encrypted.out);
    EXPECT_EQ(decrypted.out, c.back) << c.n;
  }
}

TEST(CliGrille, DashReadsTheGrilleFromStandardInput) {
  TempFolder folder;
  // A grille file holding a -1 cell, given both on standard input through "-" and as a file. The
  // two must give the same show and encrypt output.
  const std::string file = "4\r\n 0 -1\r\n 3 2\r\n";
  WriteBytes("g.txt", file);
  const Outcome fromInput = Grille({"show", "--grille", "-"}, file);
  EXPECT_EQ(fromInput.code, 0) << fromInput.err;
  EXPECT_EQ(fromInput.out, Grille({"show", "--grille", "g.txt"}).out);
  // With the grille read from standard input, the text must come as an argument.
  EXPECT_EQ(Grille({"encrypt", "--grille", "-", "ABCDEFGHIJKL"}, file).out,
            Grille({"encrypt", "--grille", "g.txt", "ABCDEFGHIJKL"}).out);
}

// The code of a solver's answer becomes the grille that "Automatika" would
// apply: the worked examples of the exchange, and the size taken from the
// number of digits.
TEST(CliCode, TurnsAGrilleCodeIntoAGrilleFile) {
  struct Case {
    std::vector<std::string> words;
    std::string input;
    Rows rows;
  };
  // Four digits make size 4, and seven make size 5. The seventh digit of 0123012 sets the middle
  // value of the middle row to 2. Under --fixed-centre, six digits suffice for size 5 and the
  // middle stays 0. The second case reads the code from the first line of standard input, and the
  // plain text after it changes nothing.
  const Case cases[] = {
      {{"code", "0123"}, "", {{0, 1, 3, 1}, {2, 3, 0, 2}, {0, 2, 1, 0}, {3, 1, 3, 2}}},
      {{"code", "--size=4"}, "0123\r\nplain text\r\n", {{0, 1, 3, 1}, {2, 3, 0, 2}, {0, 2, 1, 0}, {3, 1, 3, 2}}},
      {{"code", "0123012"}, "", {{0, 1, 2, 0, 1}, {3, 0, 1, 1, 2}, {1, 0, 2, 2, 3}, {0, 3, 3, 2, 1}, {3, 2, 0, 3, 2}}},
      {{"code", "--fixed-centre", "012301"},
       "",
       {{0, 1, 2, 0, 1}, {3, 0, 1, 1, 2}, {1, 0, 0, 2, 3}, {0, 3, 3, 2, 1}, {3, 2, 0, 3, 2}}},
  };
  for (const auto& c : cases) {
    const Outcome run = Grille(c.words, c.input);
    ASSERT_EQ(run.code, 0) << run.err;
    const ParsedGrille grille = ParseGrilleFile(run.out);
    ASSERT_TRUE(grille.ok()) << grille.error;
    EXPECT_EQ(RowsOf(grille.cells), c.rows) << c.words.back();
  }
}

// The window's memo holds three lines. The command gets them as one text, joined by CR LF and then
// a bare LF. It must print the first line of the window's other memo both when the text is on
// standard input and when it is an argument.
TEST(CliTranspose, ShowsWhatTheWindowsOtherBoxShows) {
  TempFolder folder;
  WriteBytes("g.txt", "5\r\n 0 1 -1\r\n 2 3 0\r\n0\r\n");
  for (bool encrypting : {true, false}) {
    EngineFixture window;
    window.StartUp();
    window.engine.FEncrypting = encrypting;
    // The same grille file drives the window, so both sides use the same grille.
    LoadFromFile(window.engine, "g.txt");
    (encrypting ? window.plainMemo : window.cipherMemo).lines = {"NAJDI", "  MA V ", "ZAHRADE"};
    window.Refresh();
    const std::string lines = "NAJDI\r\n  MA V \nZAHRADE";
    const std::string shown = (encrypting ? window.cipherMemo : window.plainMemo).lines.at(0) + "\n";
    const char* command = encrypting ? "encrypt" : "decrypt";
    EXPECT_EQ(Grille({command, "--grille", "g.txt"}, lines).out, shown);
    EXPECT_EQ(Grille({command, "--grille", "g.txt", lines}).out, shown);
  }
}

TEST(CliShow, DrawsOneViewPerPosition) {
  TempFolder folder;
  WriteBytes("g.txt", "4\r\n 0 -1\r\n 3 2\r\n");
  const Outcome run = Grille({"show", "--grille", "g.txt"});
  EXPECT_EQ(run.code, 0);
  // Each position draws O for a cell under a hole. One closed base cell of four leaves three holes
  // a position, so 12 of the 16 cells lie under a hole.
  EXPECT_EQ(run.out,
            "position 0    position 1\n"
            "O . O .       . . . O\n"
            ". . . .       . . . .\n"
            ". . O .       . O . O\n"
            ". . . .       . . . .\n"
            "\n"
            "position 2    position 3\n"
            ". . . .       . . . .\n"
            ". O . .       O . O .\n"
            ". . . .       . . . .\n"
            ". O . O       O . . .\n"
            "\n"
            "12 of 16 cells lie under a hole\n");
}

TEST(CliHelp, EveryCommandDescribesItself) {
  for (const char* command : {"encrypt", "decrypt", "random", "show", "code", "solve", "exchange", "stats"}) {
    const Outcome run = Grille({command, "--help"});
    EXPECT_EQ(run.code, 0);
    // rfind from position 0 matches only at the start, so this checks that the help begins with
    // the command's usage line.
    EXPECT_EQ(run.out.rfind(std::string("usage: grille ") + command, 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

struct BadCall {
  const char* name;
  std::vector<std::string> words;
  const char* message;
};

class CliFailure : public ::testing::TestWithParam<BadCall> {};

TEST_P(CliFailure, ExitsTwoWithOneLineAndWritesNothing) {
  TempFolder folder;
  WriteBytes("g.txt", "4\r\n 0 1\r\n 3 2\r\n");
  // bad.txt holds a 9, outside -1..3. "text" is on standard input for any command that would read
  // it.
  WriteBytes("bad.txt", "4\r\n 0 1\r\n 3 9\r\n");
  const Outcome run = Grille(GetParam().words, "text");
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, std::string(GetParam().message) + "\n");
}

// Each entry's name becomes its test name. The solve refusals show that a statistics file which
// cannot be opened is reported even with --name=value and -- in the words.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliFailure,
    ::testing::Values(
        BadCall{"NoGrille", {"encrypt", "ABC"}, "grille encrypt: --grille FILE is required"},
        BadCall{"MissingFile",
                {"decrypt", "--grille", "none.txt"},
                "grille decrypt: the grille file 'none.txt' cannot be opened: No such file or directory"},
        BadCall{"BadFile",
                {"show", "--grille", "bad.txt"},
                "grille show: 'bad.txt' is no grille file: line 3: value 9 is not in -1..3"},
        BadCall{"TwoTexts",
                {"encrypt", "--grille", "g.txt", "A", "B"},
                "grille encrypt: too many arguments (quote a text that holds spaces)"},
        BadCall{"GrilleWithoutValue", {"encrypt", "--grille"}, "grille encrypt: --grille needs a value"},
        BadCall{
            "SizeFollowedByAnOption", {"random", "--size", "--fixed-centre"}, "grille random: --size needs a value"},
        BadCall{"GrilleTwice", {"show", "--grille", "g.txt", "--grille", "g.txt"}, "grille show: --grille given twice"},
        BadCall{"UnknownOption", {"random", "--size", "8", "--centre"}, "grille random: unknown option '--centre'"},
        BadCall{"NoSize", {"random"}, "grille random: --size N is required"},
        BadCall{"SizeThirtyOne",
                {"random", "--size", "31"},
                "grille random: --size must be a whole number from 4 to 30, not '31'"},
        BadCall{"ConventionUnknown",
                {"encrypt", "--grille", "g.txt", "--convention", "any", "A"},
                "grille encrypt: --convention must be read|write, not 'any'"},
        BadCall{"TurnUnknown",
                {"decrypt", "--grille", "g.txt", "--turn", "left", "A"},
                "grille decrypt: --turn must be cw|ccw, not 'left'"},
        BadCall{"SeedNegative",
                {"random", "--size", "8", "--seed", "-1"},
                "grille random: --seed must be a whole number from 0 to 4294967295, not '-1'"},
        BadCall{"FlagWithValue",
                {"random", "--size", "5", "--fixed-centre=yes"},
                "grille random: --fixed-centre takes no value"},
        BadCall{"ShowTakesNoText", {"show", "--grille", "g.txt", "extra"}, "grille show: unexpected argument 'extra'"},
        BadCall{"ExactTextBeyondTheGrid",
                {"encrypt", "--exact", "--grille", "g.txt", "ABCDEFGHIJKLMNOPQ"},
                "grille encrypt: the text holds 17 bytes, more than the 16 cells of the grid"},
        BadCall{"GrilleAndTextBothFromInput",
                {"decrypt", "--grille", "-"},
                "grille decrypt: --grille - reads standard input, so give the text as an argument"},
        BadCall{"CodeOfNoSize", {"code", "01230"}, "grille code: no grille has a code of 5 digits"},
        BadCall{"CodeOfAnotherSize",
                {"code", "--size", "6", "0123"},
                "grille code: no grille of size 6 has a code of 4 digits"},
        BadCall{"CodeWithALetter", {"code", "01x3"}, "grille code: the grille code '01x3' is not a run of digits 0..3"},
        BadCall{"NoCommand", {}, "usage: grille COMMAND [ARGS] (try 'grille --help' for the commands)"},
        // The solver's commands share the parser: --name=value, -- and the
        // refusals read as for the others.
        BadCall{"SolveSizeWithEquals",
                {"solve", "--size=4", "--trigrams=none.txt", "ABC"},
                "grille solve: the statistics file 'none.txt' cannot be opened: No such file or directory"},
        BadCall{"SolveDoubleDash",
                {"solve", "--trigrams", "none.txt", "--", "-ABC"},
                "grille solve: the statistics file 'none.txt' cannot be opened: No such file or directory"},
        BadCall{"SolveSizeTwice", {"solve", "--size", "4", "--size", "5", "ABC"}, "grille solve: --size given twice"},
        BadCall{"SolveTextBeyondTheGrid",
                {"solve", "--size", "4", "--trigrams", "none.txt", "ABCDEFGHIJKLMNOPQ"},
                "grille solve: the cipher text holds 17 bytes, more than the 16 cells of a grid of size 4"},
        BadCall{"SolveModeUnknown", {"solve", "--mode", "dfs", "ABC"}, "grille solve: --mode must be bf|hc, not 'dfs'"},
        BadCall{"ExchangeFileWithoutValue", {"exchange", "--file"}, "grille exchange: --file needs a value"},
        BadCall{"ExchangeThreadsTwice",
                {"exchange", "--threads=1", "--threads", "2"},
                "grille exchange: --threads given twice"},
        BadCall{"StatsUnknownOption", {"stats", "--bogus", "-"}, "grille stats: unknown option '--bogus'"},
        BadCall{"StatsOrderOutOfRange",
                {"stats", "--order=9", "-"},
                "grille stats: --order must be a whole number from 1 to 5, not '9'"},
        BadCall{"UnknownOptionEscaped", {"show", "--\x1b[2J"}, "grille show: unknown option '--\\x1b[2J'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliTranspose, DoubleDashLetsATextStartWithAMinus) {
  TempFolder folder;
  WriteBytes("g.txt", "4\r\n 0 1\r\n 3 2\r\n");
  // After --, "-ABCDEFGHIJKLMNO" is a text, not an option, and at 16 bytes it fills the 4 x 4
  // grid.
  const Outcome run = Grille({"encrypt", "--grille", "g.txt", "--", "-ABCDEFGHIJKLMNO"});
  EXPECT_EQ(run.code, 0);
  // substr drops the trailing newline of the encrypted output, so only the 16 cipher bytes go back
  // as the argument.
  EXPECT_EQ(Grille({"decrypt", "--grille", "g.txt", "--", run.out.substr(0, run.out.size() - 1)}).out,
            "-ABCDEFGHIJKLMNO\n");
}

}  // namespace
}  // namespace grille
