// Drawing of the grille views and of the hover mark under the pointer.
// Every view shows the same letters; the view of position v marks the cells
// whose entry is v. A pointer move repaints only the hover cells.
#include "engine/cell_text.h"
#include "engine/mriezka.h"

namespace grille {

namespace {
bool Inside(int n, int x, int y) {
  return x >= 0 && y >= 0 && x < n && y < n;
}
}  // namespace

void TMriezka::DrawCellLetter(Canvas& canvas, int x, int y) {
  const int side = CellSide();
  canvas.TextOut(x * side + 5, y * side + 2, CellGlyph(FPlainText, TextPosition(FSize, {x, y})));
}

// The centre of an odd grid: cream, green in the view of its position, black
// when fixed. inset 1 is the full drawing's rectangle with the 2-pixel pen;
// inset 0 the hover erasure's, one pixel larger at top and left.
void TMriezka::DrawCentre(Canvas& canvas, int v, int inset) {
  const int side = CellSide();
  const int c = (FSize - 1) / 2;
  canvas.SetPenColor(colors::kBlack);
  canvas.SetBrushColor(colors::kCream);
  if (FCells[c][c] == v) canvas.SetBrushColor(colors::kMoneyGreen);
  if (FFixedCentre) canvas.SetBrushColor(colors::kBlack);
  canvas.Rectangle(c * side + inset, c * side + inset, (c + 1) * side + 1, (c + 1) * side + 1);
  DrawCellLetter(canvas, c, c);
}

void TMriezka::DrawView(Image& image, int v) {
  const int width = FEnlarged ? FImageLarge->Width() : FImage0->Width();
  const int side = width / FSize;
  const int n = FSize;
  Canvas& canvas = image.Surface();

  canvas.SetBrushColor(colors::kCream);
  canvas.SetPenColor(colors::kBlack);
  canvas.Rectangle(0, 0, image.Width(), image.Height());
  for (int i = 0; i <= n; ++i) {
    canvas.Line(i * side, 0, i * side, width);
    canvas.Line(0, i * side, width, i * side);
  }

  canvas.SetPenWidth(2);
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      const std::int32_t e = FCells[x][y];
      const int x1 = x * side + 1, y1 = y * side + 1;
      if (e == kClosed) {
        canvas.SetPenColor(colors::kRed);
        canvas.SetBrushColor(colors::kLightRed);
        canvas.Rectangle(x1, y1, x1 + side, y1 + side);
        canvas.SetPenColor(colors::kBlack);
      } else if (e == v) {
        canvas.SetBrushColor(colors::kMoneyGreen);
        canvas.SetPenColor(colors::kGreen);
        canvas.Rectangle(x1, y1, x1 + side, y1 + side);
        canvas.SetPenColor(colors::kBlack);
      } else {
        canvas.SetBrushColor(colors::kCream);
      }
      DrawCellLetter(canvas, x, y);
    }
  }
  if (HasCentre(n)) DrawCentre(canvas, v, 1);
  canvas.SetPenWidth(1);

  canvas.SetPenColor(colors::kButtonFace);
  canvas.SetBrushColor(colors::kButtonFace);
  canvas.Rectangle(n * side + 1, 0, width, width);
  canvas.Rectangle(0, n * side + 1, width, width);

  DrawHoverMark(image);
}

void TMriezka::DrawViews() {
  ForEachShownView([this](Image& image, int v) { DrawView(image, v); });
}

void TMriezka::DrawHoverMark(Image& image) {
  const int side = CellSide();
  Canvas& canvas = image.Surface();
  canvas.SetBrushColor(colors::kSkyBlue);
  if (!Inside(FSize, FHoverX, FHoverY)) return;
  for (int turn = 0; turn < 4; ++turn) {
    const int hx = FHoverX, hy = FHoverY;
    canvas.SetPenColor(colors::kSkyBlue);
    canvas.Rectangle(hx * side + 2, hy * side + 2, (hx + 1) * side - 1, (hy + 1) * side - 1);
    canvas.SetPenColor(colors::kBlack);
    DrawCellLetter(canvas, hx, hy);
    RotateCell(FHoverX, FHoverY);
  }
}

void TMriezka::DrawHoverMarks() {
  ForEachShownView([this](Image& image, int) { DrawHoverMark(image); });
}

// Redraws one border of a cream cell in the colour its neighbour (nx, ny)
// calls for: green beside a hole of this view, red beside a closed cell,
// black beside anything else or on the outer edge of the grid.
void TMriezka::RedrawBorder(Canvas& canvas, int nx, int ny, int v, int x1, int y1, int x2, int y2) {
  Color color = colors::kBlack;
  if (Inside(FSize, nx, ny)) {
    const std::int32_t e = FCells[nx][ny];
    if (e == v)
      color = colors::kGreen;
    else if (e == kClosed)
      color = colors::kRed;
  }
  canvas.SetPenColor(color);
  canvas.Line(x1, y1, x2, y2);
}

void TMriezka::EraseHoverMark(Image& image, int v) {
  if (!Inside(FSize, FHoverX, FHoverY)) return;
  const int side = CellSide();
  Canvas& canvas = image.Surface();
  for (int turn = 0; turn < 4; ++turn) {
    const int hx = FHoverX, hy = FHoverY;
    const std::int32_t e = FCells[hx][hy];
    const int left = hx * side, top = hy * side, right = (hx + 1) * side, bottom = (hy + 1) * side;
    if (e == v || e == kClosed) {
      canvas.SetPenWidth(2);
      canvas.SetBrushColor(e == v ? colors::kMoneyGreen : colors::kLightRed);
      canvas.SetPenColor(e == v ? colors::kGreen : colors::kRed);
      canvas.Rectangle(left + 1, top + 1, right + 1, bottom + 1);
      canvas.SetPenWidth(1);
    } else {
      canvas.SetBrushColor(colors::kCream);
      canvas.SetPenColor(colors::kCream);
      canvas.Rectangle(left + 1, top + 1, right + 1, bottom + 1);
      RedrawBorder(canvas, hx, hy + 1, v, left, bottom, right, bottom);
      RedrawBorder(canvas, hx, hy - 1, v, left, top, right, top);
      RedrawBorder(canvas, hx + 1, hy, v, right, top, right, bottom);
      RedrawBorder(canvas, hx - 1, hy, v, left, top, left, bottom);
    }
    canvas.SetPenColor(colors::kBlack);
    DrawCellLetter(canvas, hx, hy);
    RotateCell(FHoverX, FHoverY);
  }
  if (HasCentre(FSize)) DrawCentre(canvas, v, 0);
}

void TMriezka::EraseHoverMarks() {
  ForEachShownView([this](Image& image, int v) { EraseHoverMark(image, v); });
}

namespace {
// x * 2.5 to the nearest integer, an exact half going to the even neighbour.
int TimesTwoAndAHalfRounded(int x) {
  const int fives = x * 5;
  const int floor = fives / 2;
  if (fives % 2 == 0) return floor;
  return floor % 2 == 0 ? floor : floor + 1;
}
}  // namespace

void TMriezka::UpdateFontSize() {
  const int n = FSize;
  FFontSize = n == 11 ? 10 : (n <= 8 ? 23 - n : 22 - n);
  for (Image* image : {FImage0, FImage90, FImage180, FImage270}) image->Surface().SetFontSize(FFontSize);
  const int rounded = TimesTwoAndAHalfRounded(FFontSize);
  FImageLarge->Surface().SetFontSize(n == 8 || n == 12 ? rounded - 4 : rounded - 2);
}

void TMriezka::SetEnlarged(bool on) {
  FEnlarged = on;
  for (Image* image : {FImage0, FImage90, FImage180, FImage270}) image->SetVisible(!on);
  FImageLarge->SetVisible(on);
}

void TMriezka::SetEnlargedView(int k) {
  FEnlargedView = k - 1;
}

void TMriezka::SetHoverCell(int X, int Y) {
  const int side = CellSide();
  FHoverX = X / side;
  FHoverY = Y / side;
}

}  // namespace grille
