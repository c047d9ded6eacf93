/*
 * Turns a subcommand's words into ParsedOptions by the rules of its OptionTable, and reads typed
 * values back out of the result. ParseOptions walks the words once, keeping positional words,
 * marking --help, and handing every other dashed word to TakeOption, which may also consume the
 * following word as its value. The walk stops at the first fault and leaves its message in error.
 * WholeNumberOption and ChoiceOption run afterwards and write their own faults into a string the
 * caller passes in.
 */
#include "cli/options.h"

#include "files/decimal.h"
#include "files/excerpt.h"

namespace grille::cli {

namespace {

// A lone "-" is too short to count, so it stays positional; "-5" does count, and it is refused as
// unknown unless it follows an option that still needs a value.
bool LooksLikeOption(const std::string& word) {
  return word.size() >= 2 && word[0] == '-';
}

// "--size --seed 3" lacks the size rather than giving "--seed" as one; a
// value that looks like an option can still be given as --name=value.
bool NamesAnOption(const std::string& word, const OptionTable& table) {
  if (!LooksLikeOption(word)) return false;
  // With no '=', find gives npos and the whole word becomes the name.
  const std::string name = word.substr(0, word.find('='));
  return table.flags.count(name) || table.takingValues.count(name) || name == "--" || name == "--help" || name == "-h";
}

std::string TooManyWords(const OptionTable& table, const std::string& word) {
  if (table.maxPositional == 0) return "unexpected argument " + QuotedExcerpt(word);
  if (table.maxPositional == 1) return "too many arguments (quote a text that holds spaces)";
  return "too many arguments";
}

// Takes the option at words[i] (and its value, moving i past it) into
// options; on a fault sets options.error.
void TakeOption(const Args& words, std::size_t& i, const OptionTable& table, ParsedOptions& options) {
  const std::string& word = words[i];
  const std::size_t equals = word.find('=');
  const std::string name = word.substr(0, equals);
  const bool inlineValue = equals != std::string::npos;
  if (table.flags.count(name)) {
    if (inlineValue)
      options.error = name + " takes no value";
    else if (!options.flags.insert(name).second)
      options.error = name + " given twice";
    return;
  }
  if (!table.takingValues.count(name)) {
    // With an inline value only the name is quoted, so the value is not echoed back.
    options.error = "unknown option " + QuotedExcerpt(inlineValue ? name : word);
    return;
  }
  // Checked before the value is looked at, so a repeat is refused even when its value is missing.
  if (options.values.count(name)) {
    options.error = name + " given twice";
  } else if (inlineValue) {
    options.values[name] = word.substr(equals + 1);
  } else if (i + 1 < words.size() && !NamesAnOption(words[i + 1], table)) {
    // The pre-increment moves i onto the value, and the loop's own increment then steps past it.
    options.values[name] = words[++i];
  } else {
    options.error = name + " needs a value";
  }
}

}  // namespace

std::string ParsedOptions::ValueOr(std::string_view name, std::string_view fallback) const {
  const auto found = values.find(name);
  return found == values.end() ? std::string(fallback) : found->second;
}

ParsedOptions ParseOptions(const Args& words, const OptionTable& table) {
  ParsedOptions options;
  bool onlyPositional = false;
  // Parsing stops at the first fault, so later words, even --help, are never looked at.
  for (std::size_t i = 0; i < words.size() && options.ok(); ++i) {
    const std::string& word = words[i];
    if (onlyPositional || !LooksLikeOption(word)) {
      // With kAnyNumberOfWords as the limit this never holds; with 0 the first positional word is
      // refused.
      if (options.positional.size() == table.maxPositional)
        options.error = TooManyWords(table, word);
      else
        options.positional.push_back(word);
    } else if (word == "--") {
      onlyPositional = true;
    } else if (word == "--help" || word == "-h") {
      options.help = true;
    } else {
      TakeOption(words, i, table, options);
    }
  }
  return options;
}

std::optional<std::int64_t> WholeNumberOption(const ParsedOptions& options, std::string_view name, std::int64_t low,
                                              std::int64_t high, std::int64_t fallback, std::string& error) {
  const auto found = options.values.find(name);
  // The fallback is returned without checking it against low and high, so a caller can use an
  // out-of-range fallback such as 0 to mean not given.
  if (found == options.values.end()) return fallback;
  const auto value = ParseDecimal(found->second, low, high);
  // Each failing reader overwrites error, so when several options are bad, the last one read is
  // reported.
  if (!value)
    error = std::string(name) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
            ", not " + QuotedExcerpt(found->second);
  return value;
}

std::optional<std::string> ChoiceOption(const ParsedOptions& options, std::string_view name,
                                        std::initializer_list<std::string_view> choices, std::string_view fallback,
                                        std::string& error) {
  // The fallback goes through the same check, and the comparison is exact: "BF" against bf|hc is
  // refused.
  const std::string value = options.ValueOr(name, fallback);
  for (std::string_view choice : choices)
    if (value == choice) return value;
  std::string listed;
  for (std::string_view choice : choices) listed += (listed.empty() ? "" : "|") + std::string(choice);
  error = std::string(name) + " must be " + listed + ", not " + QuotedExcerpt(value);
  return std::nullopt;
}

}  // namespace grille::cli
