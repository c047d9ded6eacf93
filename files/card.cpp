/*
 * Lays out a printable grille card on a page in millimetres and writes it as SVG or as a one-page
 * PDF. LayoutCard turns the map into a CardDrawing of holes, grid lines, an outer cut line, the
 * position numbers 1 to 4 on the border, a top mark and an info line. CardSvg and CardPdf render
 * only that drawing and never read the map; the PDF converts millimetres to points and flips y.
 */
#include "files/card.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace grille {

namespace {

// Page sizes and spacing are in millimetres; the page grows past A4 only when the card needs it.
constexpr double kA4Width = 210.0;
constexpr double kA4Height = 297.0;
constexpr double kPageMargin = 15.0;
constexpr double kInfoGap = 8.0;
constexpr double kInfoSize = 4.0;
// 72 points to an inch of 25.4 mm, about 2.835 points per millimetre.
constexpr double kPointsPerMm = 72.0 / 25.4;

// Numbers are written with to_chars: the window runs under the user's
// locale, and a decimal comma would break both SVG and PDF.
std::string Num(double value) {
  char buffer[32];
  // Rounding to a thousandth keeps numbers short (12.34567 becomes 12.346); a rounded -0.0
  // compares equal to 0.0 and is written as plain 0, never as -0.
  const double rounded = std::round(value * 1000.0) / 1000.0;
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0.0 ? 0.0 : rounded);
  return std::string(buffer, end);
}

std::string InfoLine(int n, double cellMm) {
  // The line names the grid and cell size: n = 11 with 7.5 mm cells gives "Fleissner 11 x 11,
  // bunka 7.5 mm" before the instructions.
  return "Fleissner " + std::to_string(n) + " x " + std::to_string(n) + ", bunka " + Num(cellMm) +
         " mm: vystrihni sive polia; 1 hore, potom otacaj v smere hodinovych ruciciek: 2, 3, 4";
}

// Width of a text in Helvetica, in ems: exact for digits, an estimate for
// the rest (only the position numbers are centred).
double TextWidthEm(const std::string& text) {
  double width = 0;
  // Each byte counts, so a two-byte letter counts twice; "12" measures 1.112 em.
  for (char c : text) width += (c >= '0' && c <= '9') ? 0.556 : 0.5;
  return width;
}

// Where the baseline of a label begins, in page millimetres.
CardPoint BaselineStart(const CardLabel& label) {
  const double angle = label.angleDegrees * std::numbers::pi / 180.0;
  const double ux = std::cos(angle), uy = std::sin(angle);  // along the baseline
  const double upX = uy, upY = -ux;                         // towards the top of the letters
  // A centred label starts half its width back along the baseline: "3" at 5 mm starts 0.556 * 5 /
  // 2 = 1.39 mm before its centre.
  const double along = label.centred ? TextWidthEm(label.text) * label.sizeMm / 2 : 0.0;
  // Moving down by this much puts the middle of the digit, not its baseline, on the centre point,
  // as dominant-baseline central does in the SVG.
  const double down = 0.35 * label.sizeMm;  // half the height of a digit
  return {label.centre.x - along * ux - down * upX, label.centre.y - along * uy - down * upY};
}

// Quotes need no escape because labels go only into element text, never into attributes.
std::string EscapeXml(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

// A PDF literal string is delimited by parentheses and uses backslash escapes, so each of these
// three bytes gets a backslash before it.
std::string EscapePdf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

CardDrawing LayoutCard(const CellMap& cells, double cellMm) {
  CardDrawing card;
  const int n = cells.size();
  // The border that holds the numbers is at least 8 mm and grows with the cell: for n = 11 with 10
  // mm cells the card side is 110 + 20 = 130 mm.
  const double border = std::max(8.0, cellMm);
  const double side = n * cellMm + 2 * border;
  card.gridSize = n;
  card.cellMm = cellMm;
  // A 200 mm card needs 230 mm of width, so the page widens to 230 x 297; the height adds the info
  // line under the card.
  card.pageWidth = std::max(kA4Width, side + 2 * kPageMargin);
  card.pageHeight = std::max(kA4Height, side + 2 * kPageMargin + kInfoGap + kInfoSize);
  card.outline = {kPageMargin, kPageMargin, side, side};
  card.grid = {kPageMargin + border, kPageMargin + border, n * cellMm, n * cellMm};

  // Only cells of position 0 become holes, row by row: the card is cut once, and the other
  // positions come from turning it.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (cells[x][y] == 0) card.holes.push_back({card.grid.x + x * cellMm, card.grid.y + y * cellMm, cellMm, cellMm});
  // n + 1 lines each way close the grid on all four sides.
  for (int i = 0; i <= n; ++i) {
    const double at = i * cellMm;
    card.gridLines.push_back({{card.grid.x + at, card.grid.y}, {card.grid.x + at, card.grid.y + card.grid.height}});
    card.gridLines.push_back({{card.grid.x, card.grid.y + at}, {card.grid.x + card.grid.width, card.grid.y + at}});
  }

  // Position r is the card turned r quarter turns clockwise, which brings
  // the left edge on top first, then the bottom, then the right edge; each
  // number reads upright when its edge is on top.
  const double middle = kPageMargin + side / 2;
  // Numbers sit in the middle of the border strip, half a border in from the outline on each side.
  const double nearEdge = kPageMargin + border / 2;
  const double farEdge = kPageMargin + side - border / 2;
  const double numberSize = border / 2;
  card.labels = {
      {"1", {middle, nearEdge}, numberSize, 0, true},
      {"2", {nearEdge, middle}, numberSize, 270, true},
      {"3", {middle, farEdge}, numberSize, 180, true},
      {"4", {farEdge, middle}, numberSize, 90, true},
      {InfoLine(n, cellMm), {kPageMargin, kPageMargin + side + kInfoGap}, kInfoSize, 0, false},
  };
  // The top mark is a triangle pointing up, one border right of the number 1, with its apex a
  // quarter border below the outline and its base at three quarters.
  const double markX = middle + border;
  card.topMark = {CardPoint{markX, kPageMargin + border * 0.25},
                  CardPoint{markX - border * 0.25, kPageMargin + border * 0.75},
                  CardPoint{markX + border * 0.25, kPageMargin + border * 0.75}};
  return card;
}

std::string CardSvg(const CardDrawing& card) {
  // Width and height in mm with a viewBox of the same numbers make one user unit one millimetre,
  // so layout coordinates pass through unchanged.
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    Num(card.pageWidth) + "mm\" height=\"" + Num(card.pageHeight) + "mm\" viewBox=\"0 0 " +
                    Num(card.pageWidth) + " " + Num(card.pageHeight) + "\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  // The hole grey is a fraction from 0 to 1, as the PDF g operator takes it; SVG wants 0 to 255,
  // so a grey of 0.75 would give 191.
  const std::string grey = std::to_string(static_cast<int>(std::lround(kCardHoleGrey * 255)));
  for (const CardRect& h : card.holes)
    svg += "<rect class=\"hole\" x=\"" + Num(h.x) + "\" y=\"" + Num(h.y) + "\" width=\"" + Num(h.width) +
           "\" height=\"" + Num(h.height) + "\" fill=\"rgb(" + grey + "," + grey + "," + grey + ")\"/>\n";
  svg += "<g stroke=\"black\" stroke-width=\"" + Num(kCardGridLineMm) + "\">\n";
  for (const CardLine& l : card.gridLines)
    svg += "<line x1=\"" + Num(l.from.x) + "\" y1=\"" + Num(l.from.y) + "\" x2=\"" + Num(l.to.x) + "\" y2=\"" +
           Num(l.to.y) + "\"/>\n";
  svg += "</g>\n";
  const CardRect& o = card.outline;
  svg += "<rect class=\"outline\" x=\"" + Num(o.x) + "\" y=\"" + Num(o.y) + "\" width=\"" + Num(o.width) +
         "\" height=\"" + Num(o.height) + "\" fill=\"none\" stroke=\"black\" stroke-width=\"" + Num(kCardOutlineMm) +
         "\"/>\n";
  const auto& t = card.topMark;
  svg += "<polygon class=\"top\" points=\"" + Num(t[0].x) + "," + Num(t[0].y) + " " + Num(t[1].x) + "," + Num(t[1].y) +
         " " + Num(t[2].x) + "," + Num(t[2].y) + "\" fill=\"black\"/>\n";
  // SVG anchors each label at its centre point and rotates it about that point, so BaselineStart
  // is needed only for the PDF.
  for (const CardLabel& label : card.labels)
    svg += "<text x=\"" + Num(label.centre.x) + "\" y=\"" + Num(label.centre.y) +
           "\" font-family=\"Helvetica, Arial, sans-serif\" font-size=\"" + Num(label.sizeMm) + "\" text-anchor=\"" +
           (label.centred ? "middle" : "start") + "\" dominant-baseline=\"central\" transform=\"rotate(" +
           std::to_string(label.angleDegrees) + " " + Num(label.centre.x) + " " + Num(label.centre.y) + ")\">" +
           EscapeXml(label.text) + "</text>\n";
  svg += "</svg>\n";
  return svg;
}

std::string CardPdf(const CardDrawing& card) {
  // Page coordinates in millimetres, y down, become points with y up.
  const auto X = [](double mm) { return Num(mm * kPointsPerMm); };
  // A point 10 mm from the top of a 297 mm page lies 287 mm, about 813.5 points, above the bottom.
  const auto Y = [&card](double mm) { return Num((card.pageHeight - mm) * kPointsPerMm); };
  const auto Len = [](double mm) { return Num(mm * kPointsPerMm); };

  std::string content;
  content += Num(kCardHoleGrey) + " g\n";
  for (const CardRect& h : card.holes)
    content += X(h.x) + " " + Y(h.y + h.height) + " " + Len(h.width) + " " + Len(h.height) + " re f\n";
  // Fill and stroke go back to black after the grey holes.
  content += "0 g 0 G " + Len(kCardGridLineMm) + " w\n";
  for (const CardLine& l : card.gridLines)
    content += X(l.from.x) + " " + Y(l.from.y) + " m " + X(l.to.x) + " " + Y(l.to.y) + " l S\n";
  const CardRect& o = card.outline;
  content += Len(kCardOutlineMm) + " w " + X(o.x) + " " + Y(o.y + o.height) + " " + Len(o.width) + " " + Len(o.height) +
             " re S\n";
  const auto& t = card.topMark;
  // h closes the triangle back to its apex and f fills it.
  content += X(t[0].x) + " " + Y(t[0].y) + " m " + X(t[1].x) + " " + Y(t[1].y) + " l " + X(t[2].x) + " " + Y(t[2].y) +
             " l h f\n";
  for (const CardLabel& label : card.labels) {
    const double angle = label.angleDegrees * std::numbers::pi / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    const CardPoint start = BaselineStart(label);
    // Clockwise on the page is clockwise in PDF space too: the baseline
    // runs along (cos, -sin) and the letters stand along (sin, cos).
    content += "BT /F1 " + Len(label.sizeMm) + " Tf " + Num(c) + " " + Num(-s) + " " + Num(s) + " " + Num(c) + " " +
               X(start.x) + " " + Y(start.y) + " Tm (" + EscapePdf(label.text) + ") Tj ET\n";
  }

  // Objects are numbered from 1 by their place in this list, and the references 2 0 R to 5 0 R
  // depend on that order; the stream length is the content's byte count.
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + X(card.pageWidth) + " " + X(card.pageHeight) +
          "] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
  };
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Each offset is the byte position of its object from the start of the file, as the xref table
    // requires.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  // The table begins with the free entry for object 0, so it holds one entry more than there are
  // objects.
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) {
    std::string digits = std::to_string(offset);
    // Offsets are zero-padded to ten digits, making every entry line exactly 20 bytes with its
    // space and newline.
    pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
  }
  // startxref gives the byte offset of the xref keyword, which a reader finds by reading from the
  // end of the file.
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

}  // namespace grille
