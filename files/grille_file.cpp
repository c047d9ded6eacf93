#include "files/grille_file.h"

#include <algorithm>
#include <cctype>

#include "engine/mriezka.h"
#include "files/decimal.h"
#include "files/excerpt.h"

namespace grille {

namespace {

// The two reading primitives of the grille file over a byte string, with the
// line number kept for error texts.
class TokenReader {
 public:
  explicit TokenReader(std::string_view bytes) : bytes_(bytes) {}

  // Skips bytes up to 32, then takes the run of bytes above 32 as a token.
  // At the end of the bytes the value is 0, which is no error.
  std::optional<std::int32_t> ReadInteger(std::string& error) {
    while (pos_ < bytes_.size() && static_cast<unsigned char>(bytes_[pos_]) <= 32) Step();
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && static_cast<unsigned char>(bytes_[pos_]) > 32) ++pos_;
    const std::string_view token = bytes_.substr(start, pos_ - start);
    if (token.empty()) return 0;
    auto value = ParseInt32(token);
    if (!value) error = At() + QuotedExcerpt(token) + " is not a 32-bit whole number";
    return value;
  }

  // Discards bytes up to and including the next line end (LF, CR or CR LF).
  void SkipRestOfLine() {
    while (pos_ < bytes_.size()) {
      const char c = bytes_[pos_];
      Step();
      if (c == '\n' || c == '\r') return;
    }
  }

  std::string At() const { return "line " + std::to_string(line_) + ": "; }

 private:
  // Moves one byte on; a CR LF pair counts as one line end.
  void Step() {
    const char c = bytes_[pos_++];
    if (c == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    if (c == '\r' || c == '\n') ++line_;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

bool IsCellValue(std::int32_t v) {
  return v >= kClosed && v <= 3;
}

std::string OutOfRange(const TokenReader& reader, std::int32_t v) {
  return reader.At() + "value " + std::to_string(v) + " is not in -1..3";
}

}  // namespace

ParsedGrille ParseGrilleFile(std::string_view bytes, int maxSize) {
  ParsedGrille result;
  TokenReader reader(bytes);
  const auto n = reader.ReadInteger(result.error);
  if (!n) return result;
  if (*n < kMinSize || *n > maxSize) {
    result.error = "line 1: size " + std::to_string(*n) + " is not in 4.." + std::to_string(maxSize);
    return result;
  }
  reader.SkipRestOfLine();
  CellMap cells(*n, kClosed);
  for (int y = 0; y < BaseBlockHeight(*n); ++y) {
    for (int x = 0; x < BaseBlockWidth(*n); ++x) {
      const auto v = reader.ReadInteger(result.error);
      if (!v) return result;
      if (!IsCellValue(*v)) {
        result.error = OutOfRange(reader, *v);
        return result;
      }
      if (*v == kClosed)
        CloseOrbit(cells, {x, y});
      else
        SetOrbit(cells, {x, y}, *v);
    }
    reader.SkipRestOfLine();
  }
  if (HasCentre(*n)) {
    const auto v = reader.ReadInteger(result.error);
    if (!v) return result;
    if (!IsCellValue(*v)) {
      result.error = OutOfRange(reader, *v);
      return result;
    }
    cells[*n / 2][*n / 2] = *v;
  }
  result.cells = std::move(cells);
  return result;
}

std::string FormatGrilleFile(const CellMap& cells) {
  const int n = cells.size();
  std::string bytes = std::to_string(n) + "\r\n";
  for (int y = 0; y < BaseBlockHeight(n); ++y) {
    for (int x = 0; x < BaseBlockWidth(n); ++x) bytes += " " + std::to_string(cells[x][y]);
    bytes += "\r\n";
  }
  if (HasCentre(n)) bytes += std::to_string(cells[n / 2][n / 2]) + "\r\n";
  return bytes;
}

std::string GrilleFileName(const std::string& name) {
  constexpr std::string_view kSuffix = ".txt";
  const bool hasSuffix =
      name.size() > kSuffix.size() &&
      std::equal(kSuffix.begin(), kSuffix.end(), name.end() - static_cast<std::ptrdiff_t>(kSuffix.size()),
                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  return hasSuffix ? name : name + std::string(kSuffix);
}

bool SaveToFile(TMriezka& engine, const std::string& name) {
  const bool saved = WriteFileReplacing(GrilleFileName(name), FormatGrilleFile(engine.FCells));
  engine.FMessages->ShowMessage(saved ? kSavedMessage : kSaveFailedMessage);
  return saved;
}

bool LoadFromFile(TMriezka& engine, const std::string& name) {
  const auto bytes = ReadSmallFile(name);
  ParsedGrille grille = bytes ? ParseGrilleFile(*bytes) : ParsedGrille{{}, "unreadable"};
  if (grille.ok()) {
    // The size box first: the window's own handling of a size change resets
    // the grille, and the file's map must come after it.
    const int n = grille.cells.size();
    engine.FSizeEdit->SetValue(n);
    engine.SetSize(n);
    engine.FCells = std::move(grille.cells);
  } else {
    engine.FMessages->ShowMessage(kLoadFailedMessage);
  }
  // After a good file and a bad one alike.
  engine.Refresh();
  return grille.ok();
}

}  // namespace grille
