// The grille as a paper card to cut out, at true size.
//
// How data flows: LayoutCard turns a cell map and a cell size into a drawing
// in millimetres on a page (the grid, the holes of position 0 to cut out, the
// card's outline, a mark on its top edge, the position numbers 1 to 4 along
// its edges and a line of text under it). The drawing is made once; CardSvg
// and CardPdf write it out for the command line, and the window paints the
// same drawing on a printer. Coordinates run from the page's top-left corner,
// x to the right and y down, in millimetres.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/cell_map.h"

namespace grille {

inline constexpr double kDefaultCardCellMm = 10.0;
inline constexpr double kMinCardCellMm = 3.0;
inline constexpr double kMaxCardCellMm = 50.0;

struct CardPoint {
  double x = 0;
  double y = 0;
};

struct CardRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

struct CardLine {
  CardPoint from;
  CardPoint to;
};

// A text centred on a point, turned by angleDegrees clockwise as seen on the
// page (the position numbers read upright when their edge is on top).
struct CardLabel {
  std::string text;  // ASCII, so that a PDF's standard font can show it
  CardPoint centre;
  double sizeMm = 0;
  int angleDegrees = 0;
  bool centred = true;  // false: centre.x is where the text begins
};

struct CardDrawing {
  double pageWidth = 0;
  double pageHeight = 0;
  int gridSize = 0;
  double cellMm = 0;
  CardRect grid;
  CardRect outline;             // the card's edge, to cut along
  std::vector<CardRect> holes;  // cells open in position 0, to cut out
  std::vector<CardLine> gridLines;
  std::array<CardPoint, 3> topMark;  // a triangle pointing up, on the top edge
  std::vector<CardLabel> labels;
};

// Line widths and the grey of a hole, shared by every output.
inline constexpr double kCardOutlineMm = 0.4;
inline constexpr double kCardGridLineMm = 0.15;
inline constexpr double kCardHoleGrey = 0.6;

// The card of cells (n x n) with cells of cellMm millimetres, on an A4 page,
// or on a larger one when the card does not fit on A4.
CardDrawing LayoutCard(const CellMap& cells, double cellMm);

// The drawing as an SVG document whose user unit is one millimetre.
std::string CardSvg(const CardDrawing& card);

// The drawing as a one-page PDF in points (1/72 inch), with Helvetica.
std::string CardPdf(const CardDrawing& card);

}  // namespace grille
