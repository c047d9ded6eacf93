/*
 * Scans the command-line words once, setting the help and version flags and the window language,
 * and stops at the first error, which is left in error for the caller to report. Words that do not
 * start with two dashes, apart from -h, are skipped without error, so Qt's single-dash options and
 * their values are left for Qt. ProgramHelp and ProgramVersion only build fixed texts.
 */
#include "ui/program_options.h"

#include "ui/window_options.h"

namespace grille::ui {

ProgramOptions ParseProgramOptions(const std::vector<std::string>& words) {
  ProgramOptions options;
  // Testing error in the loop condition stops at the first bad word: for "--bogus --lang xx" only
  // --bogus is reported.
  for (std::size_t i = 0; i < words.size() && options.error.empty(); ++i) {
    const std::string& word = words[i];
    if (word == "--help" || word == "-h") {
      options.help = true;
    } else if (word == "--version") {
      options.version = true;
    } else if (word == kFixedSeedOption) {
      continue;  // the window reads it itself (RandomStartFromArguments)
    } else if (word == "--lang" || word.starts_with("--lang=")) {
      std::string value;
      // Both "--lang=en" and "--lang en" are accepted; substr(7) drops the seven characters of
      // "--lang=", and a bare "--lang=" leaves an empty value that is rejected below as unknown
      // language ''.
      if (word != "--lang")
        value = word.substr(7);
      else if (i + 1 < words.size())
        value = words[++i];
      else
        options.error = "--lang needs a value (sk or en)";
      if (options.error.empty() && value != "sk" && value != "en")
        options.error = "unknown language '" + value + "' (sk or en)";
      // When --lang is given more than once, the last accepted value wins.
      if (options.error.empty()) options.language = value;
    } else if (word.starts_with("--")) {
      options.error = "unknown option '" + word + "' (try 'fleissner --help')";
    }
  }
  return options;
}

std::string ProgramHelp() {
  return "Usage: fleissner [--lang sk|en]\n"
         "Design Fleissner turning grilles, encrypt and decrypt texts through them,\n"
         "solve cipher texts and print a grille as a card to cut out.\n"
         "\n"
         "Options:\n"
         "  --lang sk|en   language of the window: Slovak (the default) or English\n"
         "  --fixed-seed   random grilles start from the same state at every start\n"
         "                 (for tests and scripted runs; a grille is a key)\n"
         "  -h, --help     show this help and exit\n"
         "  --version      show the version and exit\n"
         "\n"
         "Files:\n"
         "  The window works in the folder it is started in: it writes the solver\n"
         "  query out.txt there, starts the solver zelm.jar from there and reads the\n"
         "  statistics and word lists from data/. When that folder holds no zelm.jar\n"
         "  and the program is installed, it works in ~/.local/share/fleissner (under\n"
         "  $XDG_DATA_HOME), made on the first start with the installed solver and\n"
         "  data linked in.\n"
         "\n"
         "Keys:\n"
         "  F1 opens the help page, Ctrl+P prints the grille as a card.\n";
}

std::string ProgramVersion() {
  return std::string("fleissner ") + kProgramVersion + "\n";
}

}  // namespace grille::ui
