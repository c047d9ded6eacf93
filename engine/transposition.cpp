#include "engine/transposition.h"

namespace grille {

std::vector<int> HoleSequence(const CellMap& cells) {
  return HoleSequence(cells, Turn::kClockwise);
}

std::vector<int> HoleSequence(const CellMap& cells, Turn turn) {
  const int n = cells.size();
  std::vector<int> holes;
  holes.reserve(n * n);
  for (int position = 0; position < 4; ++position) {
    const int value = PositionOfValue(position, turn);  // the map is its own inverse here
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        if (cells[x][y] == value) holes.push_back(TextPosition(n, {x, y}));
  }
  return holes;
}

std::string PadToGrid(std::string text, int n) {
  const std::size_t cells = static_cast<std::size_t>(n) * n;
  if (text.size() < cells) text.resize(cells, ' ');
  return text;
}

std::string Encipher(std::string_view plain, const std::vector<int>& holes, int n) {
  std::string cipher;
  cipher.reserve(static_cast<std::size_t>(n) * n);
  for (int p : holes)
    if (static_cast<std::size_t>(p) < plain.size()) cipher.push_back(plain[p]);
  return PadToGrid(std::move(cipher), n);
}

std::string Decipher(std::string_view cipher, const std::vector<int>& holes, int n) {
  // Padding first changes nothing for a cipher text of n*n bytes or more and
  // keeps a shorter one from writing outside the text.
  const std::string padded = PadToGrid(std::string(cipher), n);
  std::string plain = padded;
  for (std::size_t k = 0; k < holes.size(); ++k) plain[holes[k]] = padded[k];
  return plain;
}

namespace {
// The plain text's first bytes written into the holes in hole order.
std::string WriteIntoHoles(std::string_view plain, const std::vector<int>& holes, int n) {
  std::string grid(static_cast<std::size_t>(n) * n, ' ');
  for (std::size_t k = 0; k < holes.size() && k < plain.size(); ++k) grid[holes[k]] = plain[k];
  return grid;
}
}  // namespace

std::string Encrypt(std::string_view plain, const CellMap& cells, Convention convention, Turn turn) {
  const int n = cells.size();
  const auto holes = HoleSequence(cells, turn);
  return convention == Convention::kRead ? Encipher(plain, holes, n) : WriteIntoHoles(plain, holes, n);
}

std::string Decrypt(std::string_view cipher, const CellMap& cells, Convention convention, Turn turn) {
  const int n = cells.size();
  const auto holes = HoleSequence(cells, turn);
  if (convention == Convention::kRead) return Decipher(cipher, holes, n);
  // Reading the holes of a grid that the cipher fills row by row.
  return Encipher(PadToGrid(std::string(cipher), n), holes, n);
}

std::string Trim(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace grille
