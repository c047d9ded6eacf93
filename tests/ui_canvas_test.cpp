// The canvas's pixel semantics on a QImage: rectangles with exclusive right
// and bottom edges, lines without their end point, text on a filled box,
// and the rectangles reported as touched.
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include "qt_test_registry.h"
#include "ui/bitmap_canvas.h"
#include "ui_fakes.h"

namespace {

using grille::Color;
using grille::testing::Rgb;
namespace colors = grille::colors;
using grille::ui::BitmapCanvas;
using grille::ui::ToQColor;

constexpr QRgb kPaper = 0xFFFFFFFF;

// A 40 x 40 white bitmap with its canvas; remembers what the canvas reported.
struct Sheet {
  QImage image{40, 40, QImage::Format_RGB32};
  QRegion touched;
  BitmapCanvas canvas{image, [this](const QRect& r) { touched += r; }};
  Sheet() { image.fill(kPaper); }
  QRgb At(int x, int y) {
    canvas.Finish();
    return image.pixel(x, y);
  }
  // Every pixel that differs from the paper lies in a reported rectangle.
  bool ChangesReported() {
    canvas.Finish();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != kPaper && !touched.contains(QPoint(x, y))) return false;
    return true;
  }
};

}  // namespace

class CanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void rectangleOutlineAndFill_data() {
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRect>("corners");  // x1, y1, x2, y2 as left, top, right, bottom
    QTest::addColumn<QList<QPoint>>("outline");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("untouched");
    QTest::newRow("thin pen, right and bottom exclusive")
        << 1 << QRect(QPoint(10, 10), QPoint(20, 20)) << QList<QPoint>{{10, 10}, {19, 10}, {10, 19}, {19, 19}, {15, 19}}
        << QList<QPoint>{{11, 11}, {18, 18}} << QList<QPoint>{{9, 9}, {20, 15}, {15, 20}, {20, 20}};
    QTest::newRow("2-pixel pen straddles the frame: out at left and top, in at right and bottom")
        << 2 << QRect(QPoint(10, 10), QPoint(20, 20))
        << QList<QPoint>{{9, 9}, {10, 10}, {18, 15}, {19, 19}, {9, 19}, {19, 9}} << QList<QPoint>{{11, 11}, {17, 17}}
        << QList<QPoint>{{8, 8}, {20, 15}, {15, 20}};
    QTest::newRow("1 x 1 is a single pixel in the pen colour")
        << 1 << QRect(QPoint(5, 5), QPoint(6, 6)) << QList<QPoint>{{5, 5}} << QList<QPoint>{}
        << QList<QPoint>{{4, 5}, {6, 5}, {5, 6}};
    QTest::newRow("one pixel high is all outline")
        << 1 << QRect(QPoint(5, 5), QPoint(9, 6)) << QList<QPoint>{{5, 5}, {8, 5}} << QList<QPoint>{}
        << QList<QPoint>{{9, 5}, {5, 6}};
    QTest::newRow("empty draws nothing") << 1 << QRect(QPoint(5, 5), QPoint(5, 9)) << QList<QPoint>{} << QList<QPoint>{}
                                         << QList<QPoint>{{5, 5}, {4, 5}};
  }
  void rectangleOutlineAndFill() {
    QFETCH(int, penWidth);
    QFETCH(QRect, corners);
    QFETCH(QList<QPoint>, outline);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, untouched);
    Sheet sheet;
    sheet.canvas.SetPenWidth(penWidth);
    sheet.canvas.SetPenColor(colors::kRed);
    sheet.canvas.SetBrushColor(colors::kMoneyGreen);
    sheet.canvas.Rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
    for (QPoint p : outline) QCOMPARE(sheet.At(p.x(), p.y()), Rgb(colors::kRed));
    for (QPoint p : inside) QCOMPARE(sheet.At(p.x(), p.y()), Rgb(colors::kMoneyGreen));
    for (QPoint p : untouched) QCOMPARE(sheet.At(p.x(), p.y()), kPaper);
    QVERIFY(sheet.ChangesReported());
  }

  void lineLeavesTheEndPointOut_data() {
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QList<QPoint>>("drawn");
    QTest::addColumn<QList<QPoint>>("notDrawn");
    QTest::newRow("rightwards") << QLine(2, 3, 8, 3) << QList<QPoint>{{2, 3}, {7, 3}} << QList<QPoint>{{8, 3}, {1, 3}};
    QTest::newRow("leftwards") << QLine(8, 3, 2, 3) << QList<QPoint>{{8, 3}, {3, 3}} << QList<QPoint>{{2, 3}};
    QTest::newRow("downwards") << QLine(4, 0, 4, 40) << QList<QPoint>{{4, 0}, {4, 39}} << QList<QPoint>{{5, 10}};
    QTest::newRow("upwards") << QLine(4, 9, 4, 2) << QList<QPoint>{{4, 9}, {4, 3}} << QList<QPoint>{{4, 2}};
    QTest::newRow("diagonal") << QLine(1, 1, 5, 5) << QList<QPoint>{{1, 1}, {4, 4}} << QList<QPoint>{{5, 5}};
    QTest::newRow("a point is no line") << QLine(6, 6, 6, 6) << QList<QPoint>{} << QList<QPoint>{{6, 6}};
  }
  void lineLeavesTheEndPointOut() {
    QFETCH(QLine, line);
    QFETCH(QList<QPoint>, drawn);
    QFETCH(QList<QPoint>, notDrawn);
    Sheet sheet;
    sheet.canvas.SetPenWidth(2);  // lines stay one pixel wide
    sheet.canvas.SetPenColor(colors::kGreen);
    sheet.canvas.Line(line.x1(), line.y1(), line.x2(), line.y2());
    for (QPoint p : drawn) QCOMPARE(sheet.At(p.x(), p.y()), Rgb(colors::kGreen));
    for (QPoint p : notDrawn) QCOMPARE(sheet.At(p.x(), p.y()), kPaper);
    QVERIFY(sheet.ChangesReported());
  }

  // The canvas gives the same pixels as QPainter does with the calls that
  // were measured to mean the same: drawRect one smaller with a pen of the
  // same width (mitred, so that a 2-pixel outline also covers the crossing of
  // the grid lines at its corners), drawLine to the pixel before the end, and
  // text on a filled box at the baseline.
  void sameAsTheMeasuredQPainterCalls() {
    struct Shape {
      QRect corners;  // x1, y1, x2, y2 as left, top, right, bottom
      int penWidth;
    };
    const Shape shapes[] = {{QRect(QPoint(3, 4), QPoint(20, 30)), 1},
                            {QRect(QPoint(3, 4), QPoint(20, 30)), 2},
                            {QRect(QPoint(10, 10), QPoint(12, 12)), 1},
                            {QRect(QPoint(10, 10), QPoint(13, 12)), 2},
                            {QRect(QPoint(0, 0), QPoint(40, 40)), 1}};
    for (const Shape& shape : shapes) {
      Sheet ours;
      QImage theirs(40, 40, QImage::Format_RGB32);
      theirs.fill(kPaper);
      ours.canvas.SetPenWidth(shape.penWidth);
      ours.canvas.SetPenColor(colors::kGreen);
      ours.canvas.SetBrushColor(colors::kMoneyGreen);
      const QRect c = shape.corners;
      ours.canvas.Rectangle(c.left(), c.top(), c.right(), c.bottom());
      QPainter painter(&theirs);
      painter.setPen(QPen(ToQColor(colors::kGreen), shape.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter.setBrush(ToQColor(colors::kMoneyGreen));
      painter.drawRect(QRect(c.left(), c.top(), c.width() - 2, c.height() - 2));
      painter.end();
      ours.canvas.Finish();
      QVERIFY2(ours.image == theirs, qPrintable(QString("rectangle %1 %2 %3 %4, pen %5")
                                                    .arg(c.left())
                                                    .arg(c.top())
                                                    .arg(c.right())
                                                    .arg(c.bottom())
                                                    .arg(shape.penWidth)));
    }

    Sheet ours;
    QImage theirs(40, 40, QImage::Format_RGB32);
    theirs.fill(kPaper);
    QPainter painter(&theirs);
    painter.setPen(QPen(ToQColor(colors::kRed), 1));
    ours.canvas.SetPenColor(colors::kRed);
    ours.canvas.Line(2, 5, 30, 5);
    painter.drawLine(2, 5, 29, 5);
    ours.canvas.Line(7, 35, 7, 8);
    painter.drawLine(7, 35, 7, 9);

    QFont font;
    font.setPointSize(15);
    painter.setFont(font);
    const QFontMetrics metrics(font, &theirs);
    ours.canvas.SetFontSize(15);
    ours.canvas.SetBrushColor(colors::kSkyBlue);
    ours.canvas.TextOut(12, 10, "č");
    painter.fillRect(QRect(12, 10, metrics.horizontalAdvance("č"), metrics.ascent() + metrics.descent()),
                     ToQColor(colors::kSkyBlue));
    painter.setPen(ToQColor(colors::kWindowText));
    painter.drawText(12, 10 + metrics.ascent(), "č");
    painter.end();
    ours.canvas.Finish();
    QVERIFY(ours.image == theirs);
  }

  // The box of a text starts at the given corner, is as wide as the text's
  // advance and as high as the font's ascent plus descent, and takes the
  // brush colour; the glyphs stand on it in the window-text colour.
  void textStandsOnABoxInTheBrushColour() {
    Sheet sheet;
    sheet.canvas.SetFontSize(12);
    sheet.canvas.SetBrushColor(colors::kSkyBlue);
    sheet.canvas.SetPenColor(colors::kRed);  // the pen does not colour the letters
    sheet.canvas.TextOut(3, 4, "  ");
    QFont font;
    font.setPointSize(12);
    const QFontMetrics metrics(font, &sheet.image);
    const int right = 3 + metrics.horizontalAdvance("  ") - 1, bottom = 4 + metrics.ascent() + metrics.descent() - 1;
    QCOMPARE(sheet.At(3, 4), Rgb(colors::kSkyBlue));
    QCOMPARE(sheet.At(right, bottom), Rgb(colors::kSkyBlue));
    QCOMPARE(sheet.At(2, 4), kPaper);
    QCOMPARE(sheet.At(right + 1, 4), kPaper);
    QCOMPARE(sheet.At(3, bottom + 1), kPaper);

    sheet.canvas.SetBrushColor(colors::kCream);
    sheet.canvas.TextOut(3, 4, "\u010C");  // Č
    bool letterInk = false, redInk = false;
    for (int y = 4; y <= bottom; ++y)
      for (int x = 3; x <= right; ++x) {
        const QColor c = QColor::fromRgb(sheet.At(x, y));
        letterInk |= c.lightness() < 100;
        redInk |= c.red() > 200 && c.green() < 100;
      }
    QVERIFY(letterInk);
    QVERIFY(!redInk);
    QVERIFY(sheet.ChangesReported());
  }
};

GRILLE_QT_TEST(CanvasTest)
#include "ui_canvas_test.moc"
