// The cut-out card: its PDF rendered back by pdftoppm at 10 pixels per
// millimetre shows the holes exactly where the grille has them, at true size;
// the SVG carries the same geometry in millimetres.
#include "files/card.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "files/file_bytes.h"
#include "temp_folder.h"

namespace grille {
namespace {

using testing::TempFolder;

// A complete grille: every base-block cell open in a position that varies
// with the cell, the centre of an odd grid in position 0.
CellMap PatternGrille(int n) {
  CellMap cells(n);
  for (Cell c : BaseBlockRowByRow(n)) SetOrbit(cells, c, (c.x + 2 * c.y) % 4);
  if (HasCentre(n)) cells[n / 2][n / 2] = 0;
  return cells;
}

struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int At(double xMm, double yMm) const {  // at 10 pixels per millimetre
    return pixels[static_cast<int>(yMm * 10) * width + static_cast<int>(xMm * 10)];
  }
};

// Renders the PDF with poppler at 254 dpi, ten pixels to the millimetre.
GreyImage RenderPdf(const std::string& pdf) {
  EXPECT_TRUE(WriteFileReplacing("card.pdf", pdf));
  EXPECT_EQ(std::system("pdftoppm -r 254 -gray -singlefile card.pdf card"), 0);
  std::ifstream in("card.pgm", std::ios::binary);
  std::string magic;
  int maxValue = 0;
  GreyImage image;
  in >> magic >> image.width >> image.height >> maxValue;
  in.get();
  image.pixels.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  EXPECT_EQ(magic, "P5");
  EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width * image.height));
  return image;
}

struct CardCase {
  const char* name;
  int n;
  double cellMm;
  double pageWidthMm;
};

class CardPdfRender : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardPdfRender, HolesOfPositionZeroAreGreyAtTrueSize) {
  const CardCase& c = GetParam();
  TempFolder folder;
  const CellMap cells = PatternGrille(c.n);
  const CardDrawing card = LayoutCard(cells, c.cellMm);
  const GreyImage image = RenderPdf(CardPdf(card));
  ASSERT_NEAR(image.width, c.pageWidthMm * 10, 1);

  for (int y = 0; y < c.n; ++y)
    for (int x = 0; x < c.n; ++x) {
      const double centreX = card.grid.x + (x + 0.5) * c.cellMm, centreY = card.grid.y + (y + 0.5) * c.cellMm;
      const int expected = cells[x][y] == 0 ? static_cast<int>(std::lround(kCardHoleGrey * 255)) : 255;
      EXPECT_NEAR(image.At(centreX, centreY), expected, 3) << "cell " << x << "," << y;
    }

  // True size: along the middle of the first row, grid lines lie one cell
  // apart in millimetres.
  const double rowY = card.grid.y + 0.5 * c.cellMm;
  std::vector<double> darkRuns;
  for (int px = static_cast<int>(card.grid.x * 10) - 5; px < static_cast<int>((card.grid.x + card.grid.width) * 10) + 5;
       ++px)
    if (image.pixels[static_cast<int>(rowY * 10) * image.width + px] < 64 &&
        (darkRuns.empty() || px / 10.0 - darkRuns.back() > 1.0))
      darkRuns.push_back(px / 10.0);
  ASSERT_EQ(darkRuns.size(), static_cast<std::size_t>(c.n + 1));
  for (std::size_t i = 1; i < darkRuns.size(); ++i) EXPECT_NEAR(darkRuns[i] - darkRuns[i - 1], c.cellMm, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardPdfRender,
                         ::testing::Values(CardCase{"Even8Default", 8, kDefaultCardCellMm, 210},
                                           CardCase{"Odd5SmallCells", 5, 6.5, 210},
                                           CardCase{"Big15OutgrowsA4", 15, 14, 15 * 14 + 2 * 14 + 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardSvg, SizedInMillimetresWithOneRectPerHole) {
  const CellMap cells = PatternGrille(6);
  const std::string svg = CardSvg(LayoutCard(cells, 12.5));
  EXPECT_NE(svg.find("width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\""), std::string::npos);
  std::size_t holes = 0;
  for (std::size_t at = svg.find("class=\"hole\""); at != std::string::npos; at = svg.find("class=\"hole\"", at + 1))
    ++holes;
  EXPECT_EQ(holes, 9u);  // a complete 6 x 6 grille has nine holes per position
  EXPECT_NE(svg.find("width=\"12.5\" height=\"12.5\""), std::string::npos);
}

}  // namespace
}  // namespace grille
