/*
 * Runs the grille command line on the words after the program name and the standard streams.
 */
#include <iostream>

#include "cli/commands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return grille::cli::RunCommandLine(grille::cli::Args(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
