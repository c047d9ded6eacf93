// Every command that reads a file or standard input, given a pipe, a device
// or more bytes than the input's purpose allows: one line and exit 2, at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands.h"
#include "files/file_bytes.h"
#include "hostile_files.h"
#include "temp_folder.h"

namespace grille {
namespace {

namespace fs = std::filesystem;
using testing::MakeFifo;
using testing::ReturnsPromptly;
using testing::TempFolder;
using testing::WriteBytes;

// One command line to run: words[0] is the command name that follows "grille " in err, and input
// is what standard input holds.
struct HostileCall {
  const char* name;
  std::vector<std::string> words;
  const char* message;  // what err holds after the command's name
  std::string input = "";
};

// A valid size-4 grille, so encrypt gets as far as reading its input.
const std::string kGrille = "4\r\n 0 1\r\n 3 2\r\n";
// The lines follow SolverQuery's order in the solver tests: size, cipher text, mode, dictionary.
const std::string kQueryNaming = "6\r\nABC\r\n4\r\nd.txt\r\n";  // followed by the statistics path

// The exchange takes its lock before it reads the query; the lock file is
// no content.
std::set<std::string> NamesBesideLocks(const TempFolder& folder) {
  std::set<std::string> names = folder.Names();
  std::erase_if(names, [](const std::string& name) { return name.ends_with(".lock"); });
  return names;
}

class HostileInput : public ::testing::TestWithParam<HostileCall> {};

TEST_P(HostileInput, IsRefusedWithOneLineAndExitTwo) {
  TempFolder folder;
  // Each run gets a fresh folder with a named pipe, a file one byte over kMaxListFile and query
  // files naming those two.
  MakeFifo("pipe");
  WriteBytes("g.txt", kGrille);
  WriteBytes("stats.txt", "a 1\n");
  { std::ofstream("huge.txt"); }
  // resize_file extends the empty file without writing its bytes, so the oversized file is quick
  // to make.
  fs::resize_file("huge.txt", kMaxListFile + 1);
  WriteBytes("pipe-query.txt", kQueryNaming + "pipe\r\nFALSE\r\n1000\r\n");
  WriteBytes("huge-query.txt", kQueryNaming + "huge.txt\r\nFALSE\r\n1000\r\n");
  // Taken before the run, so any file the command leaves, apart from lock files, shows up as a
  // difference.
  const auto before = NamesBesideLocks(folder);

  std::ostringstream out, err;
  // ReturnsPromptly frees a command blocked on the pipe, so a reader that opens it fails the test
  // instead of hanging.
  const int code = ReturnsPromptly("pipe", [&] {
    std::istringstream in(GetParam().input);
    return cli::RunCommandLine(GetParam().words, in, out, err);
  });
  EXPECT_EQ(code, 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "grille " + GetParam().words[0] + ": " + GetParam().message + "\n");
  // The check covers names only, so it catches added or removed files, not changed bytes.
  EXPECT_EQ(NamesBesideLocks(folder), before);
}

// List files are capped at 64 MiB and standard input at 1 MiB; each oversized input is one byte
// past, and code's zeros hold no line end, hence its longer message.
INSTANTIATE_TEST_SUITE_P(
    Cli, HostileInput,
    ::testing::Values(
        HostileCall{"GrillePipe",
                    {"show", "--grille", "pipe"},
                    "the grille file 'pipe' is not a regular file (a pipe, a device or a socket)"},
        HostileCall{"TrigramsPipe",
                    {"solve", "--trigrams", "pipe", "ABC"},
                    "the statistics file 'pipe' is not a regular file (a pipe, a device or a socket)"},
        HostileCall{"TrigramsDevice",
                    {"solve", "--trigrams", "/dev/zero", "ABC"},
                    "the statistics file '/dev/zero' is not a regular file (a pipe, a device or a socket)"},
        HostileCall{"DictionaryPipe",
                    {"solve", "--score", "dictionary", "--dictionary", "pipe", "ABC"},
                    "the dictionary 'pipe' is not a regular file (a pipe, a device or a socket)"},
        HostileCall{"StatsPipe", {"stats", "pipe"}, "'pipe' is not a regular file (a pipe, a device or a socket)"},
        HostileCall{"ExchangeFilePipe",
                    {"exchange", "--file", "pipe"},
                    "the query file 'pipe' is not a regular file (a pipe, a device or a socket)"},
        HostileCall{"QueryNamesPipe",
                    {"exchange", "--file", "pipe-query.txt"},
                    "the statistics file 'pipe' is not a regular file (a pipe, a device or a socket); "
                    "'pipe-query.txt' is left as it was"},
        HostileCall{"TrigramsHuge",
                    {"solve", "--trigrams", "huge.txt", "ABC"},
                    "the statistics file 'huge.txt' holds more than 64 MiB"},
        HostileCall{"DictionaryHuge",
                    {"solve", "--score", "dictionary", "--dictionary", "huge.txt", "--trigrams", "stats.txt", "ABC"},
                    "the dictionary 'huge.txt' holds more than 64 MiB"},
        HostileCall{"StatsHuge", {"stats", "huge.txt"}, "'huge.txt' holds more than 64 MiB"},
        HostileCall{"QueryNamesHuge",
                    {"exchange", "--file", "huge-query.txt"},
                    "the statistics file 'huge.txt' holds more than 64 MiB; 'huge-query.txt' is left as it was"},
        HostileCall{"EncryptInputOverCap",
                    {"encrypt", "--grille", "g.txt"},
                    "standard input holds more than 1 MiB",
                    std::string((1 << 20) + 1, 'a')},
        HostileCall{"CodeInputOverCap",
                    {"code"},
                    "standard input holds more than 1 MiB before a line end",
                    std::string((1 << 20) + 1, '0')},
        HostileCall{"SolveInputOverCap",
                    {"solve", "--trigrams", "stats.txt"},
                    "standard input holds more than 1 MiB",
                    std::string((1 << 20) + 1, 'a')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grille
