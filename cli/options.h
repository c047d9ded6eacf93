// The one option parser of every grille subcommand.
//
// A subcommand declares what it accepts (OptionTable: options that take a
// value, flags, how many positional words) and gets back what was given
// (ParsedOptions). Accepted forms: "--name value", "--name=value", a flag
// "--name", "--help" or "-h" anywhere, and "--" after which every word is
// positional (a text may then begin with "-"; a lone "-" is always
// positional). Refused with a one-line reason: an unknown option, an option
// given twice, an option without its value, a value given to a flag and a
// positional word too many. The typed readers below turn a value into a
// number or one of a few words with the same wording of their errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace grille::cli {

using Args = std::vector<std::string>;

inline constexpr std::size_t kAnyNumberOfWords = std::numeric_limits<std::size_t>::max();

struct OptionTable {
  std::set<std::string, std::less<>> takingValues;  // --name VALUE or --name=VALUE
  std::set<std::string, std::less<>> flags;         // --name alone
  std::size_t maxPositional = 0;
};

struct ParsedOptions {
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> flags;
  std::vector<std::string> positional;
  bool help = false;
  std::string error;  // one line; empty when the words were good

  bool ok() const { return error.empty(); }
  bool Has(std::string_view name) const { return values.count(name) > 0; }
  bool Flag(std::string_view name) const { return flags.count(name) > 0; }
  // The value of an option that takes one, or fallback when not given.
  std::string ValueOr(std::string_view name, std::string_view fallback) const;
};

ParsedOptions ParseOptions(const Args& words, const OptionTable& table);

// The value of name as a whole number from low to high; fallback when the
// option was not given. A bad value sets error and gives nothing.
std::optional<std::int64_t> WholeNumberOption(const ParsedOptions& options, std::string_view name, std::int64_t low,
                                              std::int64_t high, std::int64_t fallback, std::string& error);

// The value of name, which must be one of choices; fallback when not given.
std::optional<std::string> ChoiceOption(const ParsedOptions& options, std::string_view name,
                                        std::initializer_list<std::string_view> choices, std::string_view fallback,
                                        std::string& error);

}  // namespace grille::cli
