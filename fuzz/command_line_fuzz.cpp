// The option parser of the grille subcommands on arbitrary words: the input
// split at zero bytes is the word list, its first byte chooses the table of
// one subcommand. Whatever the words, the parser gives a one-line error
// without terminal control bytes or a parse that keeps to the table, and
// the typed readers give values in their range.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/options.h"

namespace {

using grille::cli::OptionTable;

const OptionTable kTables[] = {
    {{"--grille"}, {}, 1},                          // encrypt
    {{"--size", "--seed"}, {"--fixed-centre"}, 0},  // random
    {{"--size", "--mode", "--score", "--trigrams", "--dictionary", "--seconds", "--threads"}, {"--fixed-centre"}, 1},
    {{"--file", "--threads"}, {}, 0},                                              // exchange
    {{"--order", "--min-count", "--output"}, {}, grille::cli::kAnyNumberOfWords},  // stats
};

bool IsOneCleanLine(std::string_view message) {
  for (unsigned char c : message)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const OptionTable& table = kTables[data[0] % std::size(kTables)];
  grille::cli::Args words;
  std::string word;
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(std::move(word));
      word.clear();
    } else {
      word.push_back(static_cast<char>(data[i]));
    }
  }
  if (size > 1) words.push_back(word);

  const auto parsed = grille::cli::ParseOptions(words, table);
  if (!parsed.ok()) {
    if (!IsOneCleanLine(parsed.error)) __builtin_trap();
    return 0;
  }
  if (parsed.positional.size() > table.maxPositional) __builtin_trap();
  for (const auto& [name, value] : parsed.values)
    if (!table.takingValues.count(name)) __builtin_trap();
  for (const auto& flag : parsed.flags)
    if (!table.flags.count(flag)) __builtin_trap();

  std::string error;
  const auto number = grille::cli::WholeNumberOption(parsed, "--size", 4, 15, 0, error);
  if (number ? (*number != 0 && (*number < 4 || *number > 15)) : !IsOneCleanLine(error)) __builtin_trap();
  error.clear();
  const auto choice = grille::cli::ChoiceOption(parsed, "--mode", {"bf", "hc"}, "hc", error);
  if (choice ? (*choice != "bf" && *choice != "hc") : !IsOneCleanLine(error)) __builtin_trap();
  return 0;
}
