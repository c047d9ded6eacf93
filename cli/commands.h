// The subcommands of the grille command line. Each takes its arguments (the
// words after the subcommand's name) and the three streams, and returns the
// exit code: 0 on success, 2 on bad arguments or a bad input file, with a
// one-line message on err and nothing written to out.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/options.h"

namespace grille::cli {

int RunEncrypt(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunDecrypt(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunRandom(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunShow(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunCode(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

int RunSolve(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunExchange(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunStats(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

// Dispatches argv-style words (without the program name) to a subcommand.
int RunCommandLine(const Args& words, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace grille::cli
