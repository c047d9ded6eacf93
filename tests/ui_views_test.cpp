// The pictures the engine draws into the views' bitmaps through the Qt
// canvas: grid lines, margins, holes, closed cells, the centre and the hover
// mark, at the pixels where the geometry of the views puts them.
#include <QTest>

#include "qt_test_registry.h"
#include "ui/bitmap_canvas.h"
#include "ui/view_image.h"
#include "ui/widget_roles.h"
#include "ui_fakes.h"

using grille::kClosed;
using grille::testing::Rgb;
using grille::testing::WindowFixture;
using grille::ui::ViewImage;
namespace colors = grille::colors;

namespace {

// A window at size n whose cells all hold `entry`, drawn without a hover mark.
struct Views {
  WindowFixture w;
  explicit Views(int n, int entry = 1) {
    w.form.SpinEdit1->setValue(n);
    w.form.Mriezka->FCells.Fill(entry);
    w.form.Mriezka->FHoverX = -1;
  }
  grille::TMriezka& engine() { return *w.form.Mriezka; }
  void Draw() { engine().DrawViews(); }
  static QRgb At(ViewImage* image, int x, int y) { return image->Bitmap().pixel(x, y); }
};

}  // namespace

class ViewsTest : public QObject {
  Q_OBJECT

 private slots:
  // N = 8, S = 31: every cell cream in the view of position 0.
  void gridLinesAndMarginOfAnEightGrid() {
    Views v(8);
    ViewImage* image = v.w.form.Image0;
    v.Draw();
    const int belowLetters = 3 * 31 + 28;
    for (int k = 0; k <= 8; ++k) {
      QCOMPARE(v.At(image, 31 * k, belowLetters), Rgb(colors::kBlack));
      QCOMPARE(v.At(image, belowLetters, 31 * k), Rgb(colors::kBlack));
      if (k < 8) QCOMPARE(v.At(image, 31 * k + 15, belowLetters), Rgb(colors::kCream));
    }
    for (int along : {0, 100, 249}) {
      QCOMPARE(v.At(image, 249, along), Rgb(colors::kButtonFace));
      QCOMPARE(v.At(image, along, 249), Rgb(colors::kButtonFace));
    }
  }

  void hoverMarkOnTheFirstCell() {
    Views v(8);
    ViewImage* image = v.w.form.Image270;
    v.engine().FHoverX = 0;
    v.engine().FHoverY = 0;
    v.Draw();
    // The rectangle (2, 2, 30, 30): outline on columns and rows 2 and 29.
    for (QPoint p : {QPoint(2, 2), QPoint(29, 2), QPoint(2, 29), QPoint(29, 29), QPoint(15, 29)})
      QCOMPARE(v.At(image, p.x(), p.y()), Rgb(colors::kSkyBlue));
    for (QPoint p : {QPoint(1, 1), QPoint(30, 30), QPoint(30, 15), QPoint(15, 30)})
      QCOMPARE(v.At(image, p.x(), p.y()), Rgb(colors::kCream));
    QCOMPARE(v.At(image, 0, 15), Rgb(colors::kBlack));  // the cell's grid lines stay
  }

  // A hole and a closed cell: 2-pixel outlines that cover the grid lines
  // around the cell (31 and 62 for cell (1, 1)), on their fill.
  void cellColours_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("view");
    QTest::addColumn<QRgb>("outline");
    QTest::addColumn<QRgb>("fill");
    QTest::newRow("hole of the view's position") << 2 << 2 << Rgb(colors::kGreen) << Rgb(colors::kMoneyGreen);
    QTest::newRow("hole of another position") << 2 << 0 << Rgb(colors::kBlack) << Rgb(colors::kCream);
    QTest::newRow("closed") << kClosed << 3 << Rgb(colors::kRed) << Rgb(grille::colors::kLightRed);
  }
  void cellColours() {
    QFETCH(int, entry);
    QFETCH(int, view);
    QFETCH(QRgb, outline);
    QFETCH(QRgb, fill);
    Views v(8);
    v.engine().FCells[1][1] = entry;
    ViewImage* images[] = {v.w.form.Image0, v.w.form.Image90, v.w.form.Image180, v.w.form.Image270};
    ViewImage* image = images[view];
    v.Draw();
    for (QPoint p : {QPoint(31, 55), QPoint(62, 55), QPoint(45, 31), QPoint(45, 62)})
      QCOMPARE(v.At(image, p.x(), p.y()), outline);
    QCOMPARE(v.At(image, 45, 58), fill);
    QCOMPARE(v.At(image, 45, 90), Rgb(colors::kCream));  // the cell below is untouched
  }

  // N = 5, S = 50, centre (2, 2) with entry 0.
  void centreOfAnOddGrid_data() {
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("view");
    QTest::addColumn<QRgb>("fill");
    QTest::newRow("in the view of its position") << false << 0 << Rgb(colors::kMoneyGreen);
    QTest::newRow("in another view") << false << 3 << Rgb(colors::kCream);
    QTest::newRow("fixed, in the view of its position") << true << 0 << Rgb(colors::kBlack);
    QTest::newRow("fixed, in another view") << true << 1 << Rgb(colors::kBlack);
  }
  void centreOfAnOddGrid() {
    QFETCH(bool, fixed);
    QFETCH(int, view);
    QFETCH(QRgb, fill);
    Views v(5);
    v.engine().FCells[2][2] = 0;
    v.w.form.CheckBox1->setChecked(fixed);
    ViewImage* images[] = {v.w.form.Image0, v.w.form.Image90, v.w.form.Image180, v.w.form.Image270};
    v.Draw();
    QCOMPARE(v.At(images[view], 125, 145), fill);
    for (QPoint p : {QPoint(100, 140), QPoint(149, 140), QPoint(125, 100), QPoint(125, 149)})
      QCOMPARE(v.At(images[view], p.x(), p.y()), Rgb(colors::kBlack));
  }

  // N = 5 and 10: N * S equals the width, so no margin shows and the last
  // column and row of the frame close the grid.
  void gridsThatFillTheView_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("enlarged");
    QTest::newRow("5 small") << 5 << false;
    QTest::newRow("10 small") << 10 << false;
    QTest::newRow("5 enlarged") << 5 << true;
    QTest::newRow("10 enlarged") << 10 << true;
  }
  void gridsThatFillTheView() {
    QFETCH(int, n);
    QFETCH(bool, enlarged);
    Views v(n);
    v.w.form.CheckBox2->setChecked(enlarged);
    v.engine().FHoverX = -1;
    ViewImage* image = enlarged ? v.w.form.Image1 : v.w.form.Image0;
    v.Draw();
    const int last = image->Width() - 1;
    const int side = image->Width() / n;
    for (int along = 0; along < last; ++along) {
      const bool gridLine = along % side == 0;
      const QRgb inside = gridLine ? Rgb(colors::kBlack) : Rgb(colors::kCream);
      QCOMPARE(v.At(image, last, along), Rgb(colors::kBlack));
      QCOMPARE(v.At(image, along, last), Rgb(colors::kBlack));
      if (!gridLine) QCOMPARE(v.At(image, last - 1, along), inside);  // cream, no margin
    }
  }
};

GRILLE_QT_TEST(ViewsTest)
#include "ui_views_test.moc"
