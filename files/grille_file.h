// Grille files: the size N and the cell map kept in a small text file.
//
// How data flows: "Ulož" formats the engine's map (FormatGrilleFile) and
// writes the bytes through WriteFileReplacing, which replaces the target only
// once everything is on disk. "Načítaj" reads the bytes (ReadSmallFile),
// parses and checks them whole (ParseGrilleFile), and only a good file
// reaches the engine. The command line and the fuzzers use the same parser.
//
// The file: line 1 holds N; then one line per base-block row, each value
// preceded by a space; for odd N a last line with the centre. Every line
// ends with CR LF. The reader is tolerant: any run of bytes up to 32 separates
// values, a row takes missing values from the next lines and then skips the
// rest of the line it ended on, and a file that ends early reads 0s.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/cell_map.h"
#include "files/file_bytes.h"

namespace grille {

class TMriezka;

struct ParsedGrille {
  CellMap cells;      // n x n with its orbits rebuilt from the base block
  std::string error;  // empty when the file is good
  bool ok() const { return error.empty(); }
};

// Reads a grille from a file's bytes. Sizes outside 4..maxSize (an empty
// file reads as 0) and values outside -1..3 are errors, as are tokens that
// are no 32-bit decimal integer. The window takes up to kMaxSize, the
// command line up to kMaxCommandLineSize.
ParsedGrille ParseGrilleFile(std::string_view bytes, int maxSize = kMaxSize);

// The exact bytes of the file for a map; only the base block and the centre
// are written, the rest of each orbit follows from them.
std::string FormatGrilleFile(const CellMap& cells);

inline constexpr const char* kSavedMessage = "Úspešne uložené";
inline constexpr const char* kSaveFailedMessage = "Nepodarilo sa ulozit :(";
inline constexpr const char* kLoadFailedMessage = "Nepodarilo sa nacitat zo suboru";

// The file a save writes: the name as chosen, with ".txt" appended unless
// it already ends so (in any case), so "g1.txt" is not saved as "g1.txt.txt".
std::string GrilleFileName(const std::string& name);

// Writes the file GrilleFileName(name) and reports the outcome.
bool SaveToFile(TMriezka& engine, const std::string& name);

// Reads the file name unchanged. A good file sets the size box, the size and
// the map; a bad one changes nothing and shows the failure. Both end with
// the refresh of the texts and views.
bool LoadFromFile(TMriezka& engine, const std::string& name);

}  // namespace grille
