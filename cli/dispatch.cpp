/*
 * Routes the first word to a subcommand by searching a constant table of name, handler and
 * summary, and passes the remaining words on unchanged with the same three streams. An empty
 * command line or an unknown name writes one line to err and returns 2. The help words print the
 * table as usage to out and return 0.
 */
#include <iostream>
#include <string_view>

#include "cli/commands.h"
#include "files/excerpt.h"

namespace grille::cli {

namespace {
// A new subcommand: declare its Run function in commands.h, parse its words
// with ParseOptions (options.h) and add its row here.
struct Subcommand {
  std::string_view name;
  int (*run)(const Args&, std::istream&, std::ostream&, std::ostream&);
  std::string_view summary;
};

constexpr Subcommand kSubcommands[] = {
    {"encrypt", RunEncrypt, "read a text through a grille file's holes"},
    {"decrypt", RunDecrypt, "write a cipher text back through a grille file's holes"},
    {"random", RunRandom, "write a complete random grille file"},
    {"show", RunShow, "draw a grille file in the terminal, one view per position"},
    {"code", RunCode, "turn a grille code that solve prints into a grille file"},
    {"solve", RunSolve, "recover the grille of a cipher text"},
    {"exchange", RunExchange, "answer the window's solver query in out.txt"},
    {"stats", RunStats, "build a letter statistics file from texts"},
};

void PrintUsage(std::ostream& out) {
  out << "usage: grille COMMAND [ARGS]\n\ncommands:\n";
  // Pads each name to ten columns so the summaries line up; this relies on every name in the table
  // being shorter than ten characters.
  for (const auto& c : kSubcommands) out << "  " << c.name << std::string(10 - c.name.size(), ' ') << c.summary << "\n";
  out << "\n'grille COMMAND --help' describes each.\n";
}
}  // namespace

int RunCommandLine(const Args& words, std::istream& in, std::ostream& out, std::ostream& err) {
  if (words.empty()) {
    err << "usage: grille COMMAND [ARGS] (try 'grille --help' for the commands)\n";
    return 2;
  }
  if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
    PrintUsage(out);
    return 0;
  }
  for (const auto& c : kSubcommands)
    if (words[0] == c.name) return c.run(Args(words.begin() + 1, words.end()), in, out, err);
  err << "grille: unknown command " << QuotedExcerpt(words[0]) << " (try 'grille --help')\n";
  return 2;
}

}  // namespace grille::cli
