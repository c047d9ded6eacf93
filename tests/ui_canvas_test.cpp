// The canvas's pixel semantics on a QImage: rectangles with exclusive right
// and bottom edges, lines without their end point, text on a filled box,
// and the rectangles reported as touched.
#include <QImage>
#include <QRegion>
#include <QTest>

#include "qt_test_registry.h"
#include "ui/bitmap_canvas.h"

namespace {

using grille::Color;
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

QRgb Rgb(Color c) { return ToQColor(c).rgb(); }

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
        << 1 << QRect(QPoint(10, 10), QPoint(20, 20))
        << QList<QPoint>{{10, 10}, {19, 10}, {10, 19}, {19, 19}, {15, 19}}
        << QList<QPoint>{{11, 11}, {18, 18}} << QList<QPoint>{{9, 9}, {20, 15}, {15, 20}, {20, 20}};
    QTest::newRow("2-pixel pen straddles the frame: out at left and top, in at right and bottom")
        << 2 << QRect(QPoint(10, 10), QPoint(20, 20))
        << QList<QPoint>{{9, 9}, {10, 10}, {18, 15}, {19, 19}, {9, 19}, {19, 9}}
        << QList<QPoint>{{11, 11}, {17, 17}} << QList<QPoint>{{8, 8}, {20, 15}, {15, 20}};
    QTest::newRow("1 x 1 is a single pixel in the pen colour")
        << 1 << QRect(QPoint(5, 5), QPoint(6, 6)) << QList<QPoint>{{5, 5}} << QList<QPoint>{}
        << QList<QPoint>{{4, 5}, {6, 5}, {5, 6}};
    QTest::newRow("one pixel high is all outline")
        << 1 << QRect(QPoint(5, 5), QPoint(9, 6)) << QList<QPoint>{{5, 5}, {8, 5}} << QList<QPoint>{}
        << QList<QPoint>{{9, 5}, {5, 6}};
    QTest::newRow("empty draws nothing") << 1 << QRect(QPoint(5, 5), QPoint(5, 9)) << QList<QPoint>{}
                                         << QList<QPoint>{} << QList<QPoint>{{5, 5}, {4, 5}};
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
