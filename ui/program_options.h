// The command line of the window program: --help, --version and --lang.
//
// How data flows: main hands argv to ParseProgramOptions before any window
// exists, so --help and --version work without a display (help2man runs
// them at build time). Options with one dash are Qt's own (-platform,
// -style) and pass through untouched.
#pragma once

#include <string>
#include <vector>

namespace grille::ui {

inline constexpr const char* kProgramVersion = "1.0";


struct ProgramOptions {
  bool help = false;
  bool version = false;
  std::string language = "sk";  // "sk" or "en"; the machine's locale plays no part
  std::string error;            // empty when the words were good
};

ProgramOptions ParseProgramOptions(const std::vector<std::string>& words);

// The text of --help, in English as help2man expects its sections.
std::string ProgramHelp();
std::string ProgramVersion();

}  // namespace grille::ui
