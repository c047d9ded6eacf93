// Placeholder until these commands are built.
#include <ostream>

#include "cli/commands.h"

namespace grille::cli {

int RunEncrypt(const Args&, std::istream&, std::ostream&, std::ostream& err) {
  err << "grille: this command is not built yet\n";
  return 2;
}

int RunDecrypt(const Args&, std::istream&, std::ostream&, std::ostream& err) {
  err << "grille: this command is not built yet\n";
  return 2;
}

int RunRandom(const Args&, std::istream&, std::ostream&, std::ostream& err) {
  err << "grille: this command is not built yet\n";
  return 2;
}

int RunShow(const Args&, std::istream&, std::ostream&, std::ostream& err) {
  err << "grille: this command is not built yet\n";
  return 2;
}

}  // namespace grille::cli
