#include "solver/exchange.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace grille::solver {

std::vector<std::string> SplitLines(std::string_view file) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < file.size()) {
    std::size_t end = file.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = file.size();
    lines.emplace_back(file.substr(pos, end - pos));
    if (end < file.size() && file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n') ++end;
    pos = end + 1;
  }
  return lines;
}

namespace {
std::optional<std::int32_t> ParseInt32(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

ParsedQuery Fail(std::string message) { return {std::nullopt, std::move(message)}; }
}  // namespace

ParsedQuery ParseQuery(std::string_view file) {
  const auto lines = SplitLines(file);
  if (lines.size() < 6) return Fail("the query has " + std::to_string(lines.size()) + " lines, at least 6 are needed");
  Query q;
  const auto size = ParseInt32(lines[0]);
  if (!size || *size < kMinSize || *size > kMaxSize)
    return Fail("line 1 of the query is not a grid size from 4 to 15: '" + lines[0] + "'");
  q.size = *size;
  q.cipher = lines[1];
  const auto mode = ParseInt32(lines[2]);
  if (!mode || *mode < 1 || *mode > 4) return Fail("line 3 of the query is not a mode from 1 to 4: '" + lines[2] + "'");
  q.search = *mode <= 2 ? SearchMode::kExhaustive : SearchMode::kHeuristic;
  q.scoring = *mode % 2 == 1 ? Scoring::kDictionary : Scoring::kTrigrams;
  q.dictionaryPath = lines[3];
  q.statisticsPath = lines[4];
  if (lines[5] != "TRUE" && lines[5] != "FALSE")
    return Fail("line 6 of the query is neither TRUE nor FALSE: '" + lines[5] + "'");
  q.fixedCentre = lines[5] == "TRUE";
  q.timeLimit = kDefaultTimeLimit;
  if (lines.size() >= 7) {
    const auto limit = ParseInt32(lines[6]);
    if (limit) q.timeLimit = std::chrono::milliseconds(*limit);
    else if (q.search == SearchMode::kHeuristic)
      return Fail("line 7 of the query is not a time in milliseconds: '" + lines[6] + "'");
  }
  return {std::move(q), {}};
}

std::string FormatResult(const std::string& code, const std::string& plainText) {
  return code + "\r\n" + plainText + "\r\n";
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

std::optional<std::string> ReplaceFile(const std::string& path, const std::string& content) {
  const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot create " + temporary;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      out.close();
      std::remove(temporary.c_str());
      return "cannot write " + temporary;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return "cannot replace " + path;
  }
  return std::nullopt;
}

}  // namespace grille::solver
