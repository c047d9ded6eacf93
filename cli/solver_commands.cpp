// Placeholder until these commands are built.
#include <ostream>

#include "cli/commands.h"

namespace grille::cli {

int RunSolve(const Args&, std::istream&, std::ostream&, std::ostream& err) {
  err << "grille: this command is not built yet\n";
  return 2;
}

int RunExchange(const Args&, std::istream&, std::ostream&, std::ostream& err) {
  err << "grille: this command is not built yet\n";
  return 2;
}

int RunStats(const Args&, std::istream&, std::ostream&, std::ostream& err) {
  err << "grille: this command is not built yet\n";
  return 2;
}

}  // namespace grille::cli
