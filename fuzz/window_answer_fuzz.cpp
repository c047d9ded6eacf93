// The window's reading of the solver's answer, through the exchange file as
// "Automatika" reads it, on arbitrary bytes. The first byte chooses the grid
// size (4 + byte mod 12) and, with its top bit, the fixed centre; the rest
// is what the solver left in out.txt. A refused answer changes nothing; an
// accepted one gives a grille whose orbits follow the turn.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "../tests/fakes.h"
#include "engine/geometry.h"
#include "files/solver_exchange.h"
#include "orbits.h"

namespace {

grille::testing::EngineFixture& Window() {
  static grille::testing::EngineFixture window;
  return window;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The exchange file lies in the working folder: a folder of our own.
  char folder[] = "/tmp/grille-answer-fuzz-XXXXXX";
  if (!::mkdtemp(folder) || ::chdir(folder) != 0) std::abort();
  Window().StartUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  grille::TMriezka& engine = Window().engine;
  const int n = grille::kMinSize + data[0] % 12;
  if (engine.FSize != n) engine.SetSize(n);
  engine.FFixedCentre = (data[0] & 0x80) != 0;
  engine.FCipherText = std::string(static_cast<std::size_t>(n * n), 'a');
  engine.FPlainText = "before";
  engine.FSolverGrille = "old";
  const grille::CellMap before = engine.FCells;
  const std::string query = *grille::FormatSolverQuery(
      {n, engine.FCipherText, 2, engine.FDictionaryFile, engine.FTrigramFile, engine.FFixedCentre, 0});
  std::ofstream(grille::kExchangeFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

  if (grille::ReadSolverResult(engine, query)) {
    if (!grille::fuzzing::OrbitsFollowTheTurn(engine.FCells) || !grille::fuzzing::NoCellClosed(engine.FCells))
      __builtin_trap();
  } else if (!(engine.FCells == before) || engine.FPlainText != "before" || engine.FSolverGrille != "old") {
    __builtin_trap();
  }
  Window().messages.shown.clear();
  return 0;
}
