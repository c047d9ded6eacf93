// The grille subcommands: encrypt, decrypt, random and show.
//
// How data flows: the words are parsed into options (ParseOptions); a grille
// file goes through the same reader as the window's "Načítaj"; texts go
// through the engine's transposition exactly as the window's text boxes do
// (lines joined without separators, filled up to N*N, shown trimmed). The
// whole output is built first and written only when nothing failed.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/options.h"
#include "engine/editing.h"
#include "engine/geometry.h"
#include "engine/transposition.h"
#include "files/decimal.h"
#include "files/excerpt.h"
#include "files/grille_file.h"
#include "files/lines.h"
#include "files/solver_exchange.h"

namespace grille::cli {

namespace {

// Writes "grille COMMAND: message" and returns 2, so each check in a subcommand can end with a
// single return of this call.
int Fail(std::ostream& err, std::string_view command, const std::string& message) {
  err << "grille " << command << ": " << message << "\n";
  return 2;
}

// The grille file named by --grille ("-": standard input), read and checked
// as "Načítaj" does.
std::optional<CellMap> ReadGrille(const ParsedOptions& o, std::istream& in, std::string& error) {
  if (!o.Has("--grille")) {
    error = "--grille FILE is required";
    return std::nullopt;
  }
  const std::string& path = o.values.at("--grille");
  const bool fromInput = path == "-";
  // Both the file and standard input are read up to kMaxSmallFile only, so a huge or endless input
  // fails here before any parsing.
  const FileRead file = fromInput ? ReadStreamLimited(in, kMaxSmallFile) : ReadFileLimited(path, kMaxSmallFile);
  const std::string name = fromInput ? "standard input" : QuotedExcerpt(path);
  if (!file.bytes) {
    error = "the grille file " + name + " " + file.problem;
    return std::nullopt;
  }
  // The parse accepts sizes up to kMaxCommandLineSize, which the help texts state as 4..30.
  ParsedGrille grille = ParseGrilleFile(*file.bytes, kMaxCommandLineSize);
  if (!grille.ok()) {
    error = name + " is no grille file: " + grille.error;
    return std::nullopt;
  }
  return std::move(grille.cells);
}

// The text argument, or standard input: with --exact byte for byte,
// otherwise with its lines joined as the window's text box joins them. The
// grid takes a few hundred bytes, so standard input is read up to a stated
// cap only.
std::optional<std::string> SourceText(const ParsedOptions& o, std::istream& in, std::string& error) {
  // A positional TEXT is used as the bytes directly; its problem string stays empty because the
  // next check cannot fail for it.
  FileRead read{o.positional.empty() ? std::nullopt : std::optional(o.positional[0]), {}};
  if (!read.bytes) read = ReadStreamLimited(in, kMaxSmallFile);
  if (!read.bytes) {
    error = "standard input " + read.problem;
    return std::nullopt;
  }
  // Without --exact, line ends are removed by joining, so a text typed over several lines fills
  // the grid as one run.
  return o.Flag("--exact") ? *read.bytes : JoinLines(*read.bytes);
}

constexpr std::string_view kEncryptHelp =
    "usage: grille encrypt --grille FILE [--exact] [--convention read|write] [--turn cw|ccw] [TEXT]\n"
    "\n"
    "Lays TEXT or standard input (its lines joined without separators) on the\n"
    "grid row by row and reads it through the holes of positions 0, 1, 2, 3.\n"
    "Prints the cipher text, trimmed, as the window's lower box shows it.\n"
    "FILE is a grille file as the window saves it (sizes 4..30); '-' reads it\n"
    "from standard input (then give TEXT).\n"
    "\n"
    "--exact keeps every byte, for a pipe into 'grille decrypt --exact': the\n"
    "text is taken as it is (line ends included), filled up with spaces to the\n"
    "N x N cells of the grid (a longer text is refused), and the N x N bytes\n"
    "of the cipher text are printed as they are, with no line end added.\n"
    "\n"
    "--convention write writes the text into the holes, position after position,\n"
    "and reads the grid row by row, as most other tools do; --turn ccw turns the\n"
    "card anticlockwise (the defaults, read and cw, are this tool's own).\n";

constexpr std::string_view kDecryptHelp =
    "usage: grille decrypt --grille FILE [--exact] [--convention read|write] [--turn cw|ccw] [TEXT]\n"
    "\n"
    "Writes the cipher text TEXT or standard input (its lines joined without\n"
    "separators) back through the holes of positions 0, 1, 2, 3 and prints the\n"
    "plain text, trimmed, as the window's upper box shows it.\n"
    "FILE is a grille file as the window saves it (sizes 4..30); '-' reads it\n"
    "from standard input (then give TEXT).\n"
    "\n"
    "--exact undoes 'grille encrypt --exact' byte for byte: the cipher text is\n"
    "taken as it is and the N x N bytes of the plain text are printed as they\n"
    "are, with no line end added (a text shorter than the grid comes back\n"
    "with the spaces that filled it).\n"
    "\n"
    "--convention and --turn as for 'grille encrypt': the cipher text is then the\n"
    "grid row by row, and the plain text is read through the holes.\n";

constexpr std::string_view kRandomHelp =
    "usage: grille random --size N [--fixed-centre] [--seed S]\n"
    "\n"
    "Writes a complete random grille of size N (4..30) to standard output in\n"
    "the grille file format. Without --seed it is the grille that the window's\n"
    "first \"Nahodne\" gives after a start at that size; --seed S (0..4294967295)\n"
    "draws another. --fixed-centre keeps the centre of an odd grid as a new\n"
    "grid has it: open in position 0.\n";

constexpr std::string_view kShowHelp =
    "usage: grille show --grille FILE\n"
    "\n"
    "Draws the grille in the terminal, one view per position: O marks a hole in\n"
    "that position, . a covered cell. FILE '-' reads standard input.\n";

constexpr std::string_view kCodeHelp =
    "usage: grille code [--size N] [--fixed-centre] [CODE]\n"
    "\n"
    "Turns the grille code that 'grille solve' prints (CODE, or the first line\n"
    "of standard input) into a grille file on standard output, as \"Automatika\"\n"
    "applies the solver's answer: one digit 0..3 per base-block cell, row by\n"
    "row, then for an odd grid the centre's digit unless --fixed-centre keeps\n"
    "the centre open in position 0. N follows from the number of digits\n"
    "unless given.\n";

// Encrypt and decrypt share this path. It checks help first, then option errors, then the
// standard-input conflict, then the choices, and only then reads the grille and the text, so
// nothing is written to out unless every step succeeded.
int Transpose(const Args& args, std::istream& in, std::ostream& out, std::ostream& err, bool encrypting) {
  const std::string_view command = encrypting ? "encrypt" : "decrypt";
  const ParsedOptions o = ParseOptions(args, {{"--grille", "--convention", "--turn"}, {"--exact"}, 1});
  if (o.help) {
    out << (encrypting ? kEncryptHelp : kDecryptHelp);
    return 0;
  }
  if (!o.ok()) return Fail(err, command, o.error);
  // The grille and the text would both come from the one input stream, so with "--grille -" the
  // text must be an argument.
  if (o.ValueOr("--grille", "") == "-" && o.positional.empty())
    return Fail(err, command, "--grille - reads standard input, so give the text as an argument");
  std::string error;
  // Both choices write into the same error string and are checked once afterwards, so only a
  // problem found by a call shows up there.
  const auto convention = ChoiceOption(o, "--convention", {"read", "write"}, "read", error);
  const auto turn = ChoiceOption(o, "--turn", {"cw", "ccw"}, "cw", error);
  if (!error.empty()) return Fail(err, command, error);
  const auto cells = ReadGrille(o, in, error);
  if (!cells) return Fail(err, command, error);
  const int n = cells->size();
  const auto read = SourceText(o, in, error);
  if (!read) return Fail(err, command, error);
  const std::string& text = *read;
  const bool exact = o.Flag("--exact");
  const std::size_t gridBytes = static_cast<std::size_t>(n) * n;
  // Only --exact refuses an overlong text, because its output must be exactly the N x N cells. For
  // example, N = 5 allows at most 25 bytes.
  if (exact && text.size() > gridBytes)
    return Fail(err, command,
                "the text holds " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(gridBytes) +
                    " cells of the grid");
  // Short texts are filled up to N*N, so decrypt --exact returns the filling spaces along with the
  // text.
  const std::string source = PadToGrid(text, n);
  const Convention c = *convention == "write" ? Convention::kWrite : Convention::kRead;
  const Turn t = *turn == "ccw" ? Turn::kAnticlockwise : Turn::kClockwise;
  const std::string result = encrypting ? Encrypt(source, *cells, c, t) : Decrypt(source, *cells, c, t);
  // In exact mode the raw bytes are written with no line end, so a pipe into the other direction
  // receives exactly N*N bytes.
  if (exact)
    out << result;
  else
    out << Trim(result) << "\n";
  return 0;
}

// The grid size whose grille code has this many digits: the base block,
// and for an odd grid one more for the centre unless it is fixed.
std::optional<int> SizeOfCode(std::size_t digits, bool fixedCentre) {
  // Sizes are tried from smallest to largest and the first match is returned. A count of one more
  // than the base block matches only an odd size whose centre is not fixed.
  for (int n = kMinSize; n <= kMaxCommandLineSize; ++n) {
    const auto base = static_cast<std::size_t>(BaseBlockSize(n));
    if (digits == base || (HasCentre(n) && !fixedCentre && digits == base + 1)) return n;
  }
  return std::nullopt;
}

// The four views, two side by side, each headed by its position.
std::string Picture(const CellMap& cells) {
  // A cell shows O in the view of position r only when its stored value equals r.
  const int n = cells.size();
  auto viewRow = [&](int r, int y) {
    std::string row;
    for (int x = 0; x < n; ++x) row += std::string(x ? " " : "") + (cells[x][y] == r ? 'O' : '.');
    return row;
  };
  // A view row takes 2n-1 characters (n symbols with spaces between them). The minimum of 10 keeps
  // the "position 0" header inside the column, and 4 more characters separate the two views. For n
  // = 4 that gives max(7, 10) + 4 = 14.
  const std::size_t column = std::max<std::size_t>(2 * n - 1, 10) + 4;
  auto padded = [column](std::string text) { return text.append(column - text.size(), ' '); };
  std::string picture;
  // Two bands are drawn: positions 0 and 1 side by side, then positions 2 and 3, with a blank line
  // between them.
  for (int left : {0, 2}) {
    if (left) picture += "\n";
    picture += padded("position " + std::to_string(left)) + "position " + std::to_string(left + 1) + "\n";
    for (int y = 0; y < n; ++y) picture += padded(viewRow(left, y)) + viewRow(left + 1, y) + "\n";
  }
  // Only values 0..3 count as open; any other cell value, such as a closed cell, is left out. The
  // total equals n*n only for a complete grille.
  int open = 0;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) open += cells[x][y] >= 0 && cells[x][y] <= 3;
  picture += "\n" + std::to_string(open) + " of " + std::to_string(n * n) + " cells lie under a hole" +
             (open == n * n ? " (complete grille)\n" : "\n");
  return picture;
}

}  // namespace

int RunEncrypt(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  return Transpose(args, in, out, err, true);
}

int RunDecrypt(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  return Transpose(args, in, out, err, false);
}

int RunRandom(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
  const ParsedOptions o = ParseOptions(args, {{"--size", "--seed"}, {"--fixed-centre"}, 0});
  if (o.help) {
    out << kRandomHelp;
    return 0;
  }
  // Only the error is checked here, not ok(); the spec allows no positional words.
  if (!o.error.empty()) return Fail(err, "random", o.error);
  if (!o.Has("--size")) return Fail(err, "random", "--size N is required");
  std::string error;
  const auto n = WholeNumberOption(o, "--size", kMinSize, kMaxCommandLineSize, 0, error);
  // The default of 0 is never used as a seed, because the seed is applied only when --seed was
  // given. Without it, RandomSource() yields the window's first random grille.
  const auto seed = WholeNumberOption(o, "--seed", 0, UINT32_MAX, 0, error);
  if (!error.empty()) return Fail(err, "random", error);
  RandomSource random = o.Has("--seed") ? RandomSource(static_cast<std::uint32_t>(*seed)) : RandomSource();
  // A new grid of an odd size has its centre open in position 0, which the
  // fixed centre keeps.
  CellMap cells(static_cast<int>(*n), kClosed);
  // The centre is set before RandomGrille runs, so with --fixed-centre it stays open in position 0
  // and RandomGrille works around it.
  if (HasCentre(cells.size())) cells[cells.size() / 2][cells.size() / 2] = 0;
  RandomGrille(cells, o.Flag("--fixed-centre"), random);
  out << FormatGrilleFile(cells);
  return 0;
}

int RunShow(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  const ParsedOptions o = ParseOptions(args, {{"--grille"}, {}, 0});
  if (o.help) {
    out << kShowHelp;
    return 0;
  }
  if (!o.error.empty()) return Fail(err, "show", o.error);
  std::string error;
  const auto cells = ReadGrille(o, in, error);
  if (!cells) return Fail(err, "show", error);
  out << Picture(*cells);
  return 0;
}

int RunCode(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  const ParsedOptions o = ParseOptions(args, {{"--size"}, {"--fixed-centre"}, 1});
  if (o.help) {
    out << kCodeHelp;
    return 0;
  }
  if (!o.ok()) return Fail(err, "code", o.error);
  std::string error;
  // A size of 0 means none was given. A parse failure leaves the optional empty, and the next line
  // returns its error.
  const auto givenSize = WholeNumberOption(o, "--size", kMinSize, kMaxCommandLineSize, 0, error);
  if (!givenSize) return Fail(err, "code", error);
  std::string code = o.positional.empty() ? "" : o.positional[0];
  if (o.positional.empty()) {
    // One line, as typed or piped, and never more than the cap.
    char c = 0;
    while (in.get(c) && c != '\n') {
      if (code.size() == kMaxSmallFile)
        return Fail(err, "code",
                    "standard input holds more than " + DescribeLimit(kMaxSmallFile) + " before a line end");
      code.push_back(c);
    }
    // Drops a carriage return left by a CRLF line end, so a code piped from a Windows-style file
    // still passes the digit check.
    if (!code.empty() && code.back() == '\r') code.pop_back();
  }
  const bool fixedCentre = o.Flag("--fixed-centre");
  // An empty code fails here as well, because no grille has a code of zero digits.
  if (code.empty() || code.find_first_not_of("0123") != std::string::npos)
    return Fail(err, "code", "the grille code " + QuotedExcerpt(code) + " is not a run of digits 0..3");
  const auto n =
      *givenSize != 0 ? std::optional<int>(static_cast<int>(*givenSize)) : SizeOfCode(code.size(), fixedCentre);
  // A given --size is accepted only when it equals the size that the digit count points to. With
  // no --size, the failure means no size between kMinSize and kMaxCommandLineSize has this many
  // digits.
  if (!n || SizeOfCode(code.size(), fixedCentre) != n)
    return Fail(err, "code",
                "no grille " + (n ? "of size " + std::to_string(*n) + " " : std::string()) + "has a code of " +
                    std::to_string(code.size()) + " digits");
  // The digits become cell values, base block row by row, with the centre handled according to the
  // fixed-centre flag.
  out << FormatGrilleFile(DecodeGrilleCode(code, *n, fixedCentre));
  return 0;
}

}  // namespace grille::cli
