// The main window: its layout and start-up state, every handler's effect on
// the engine and the controls, the pointer, the text boxes under the
// engine's writes, and the pictures in the views' bitmaps. A fresh window
// per test.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/editing.h"
#include "engine/transposition.h"
#include "qt_test_registry.h"
#include "ui/bitmap_canvas.h"
#include "ui/view_image.h"
#include "ui/widget_roles.h"
#include "ui_fakes.h"

using grille::CellMap;
using grille::kClosed;
using grille::testing::Rgb;
using grille::testing::WindowFixture;
using grille::ui::ViewImage;
namespace colors = grille::colors;

namespace {

// Drives a TForm1 built by WindowFixture through its controls, handler methods and real events. It
// then checks the engine fields shared with the form (FCells, FSize, FUpdating, the hover cell and
// the view options), along with the two boxes and the view bitmaps. The expected lower-box text is
// recomputed with the engine's own PadToGrid, HoleSequence, Encipher and Trim, on grilles drawn
// from RandomSource(7). Setting FUpdating around a box edit hides that edit from the handlers,
// which lets tests tell writing back apart from reading. RandomStartTest builds forms directly to
// compare entropy and fixed-seed starts.
QRgb Pixel(ViewImage* image, int x, int y) {
  return image->Bitmap().pixel(x, y);
}

// What the lower box shows for the upper box's text through the given grille.
std::string CipherShown(const std::string& plain, const CellMap& cells) {
  // n is the grid's side. The plain text is padded for an n-sided grid, enciphered in the hole
  // order HoleSequence takes from the cells, and trimmed, as the lower box should show it.
  const int n = cells.size();
  return grille::Trim(grille::Encipher(grille::PadToGrid(plain, n), grille::HoleSequence(cells), n));
}

CellMap RandomCells(int n) {
  // Every cell starts closed before RandomGrille opens holes in it.
  CellMap cells(n, kClosed);
  grille::RandomSource random(7);
  grille::RandomGrille(cells, false, random);
  return cells;
}

// Types into a box as the user does, through key events.
void Type(QWidget* box, const QString& text) {
  box->setFocus();
  QTest::keyClicks(box, text);
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a control's name, its expected geometry and its caption. Radio buttons inside a
  // group box are placed relative to that box's client area, so RadioButton3 sits at (6, 0).
  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    const struct {
      const char* name;
      QRect geometry;
      const char* caption;
    } rows[] = {
        {"Image0", {264, 24, 250, 250}, ""},
        {"Image90", {552, 24, 250, 250}, ""},
        {"Image180", {264, 304, 250, 250}, ""},
        {"Image270", {552, 304, 250, 250}, ""},
        {"Image1", {264, 24, 530, 530}, ""},
        {"SpinEdit1", {840, 152, 66, 23}, ""},
        {"Memo1", {16, 24, 224, 192}, ""},
        {"Memo2", {16, 362, 224, 192}, ""},
        {"Button1", {840, 472, 75, 25}, "Ulož"},
        {"Button2", {840, 424, 75, 25}, "Načítaj"},
        {"Button3", {840, 112, 75, 25}, "Doprava"},
        {"Button4", {840, 191, 75, 25}, "Doľava"},
        {"Button5", {840, 24, 75, 25}, "Nahodne"},
        {"Button6", {840, 64, 75, 25}, "Zruš"},
        {"CheckBox1", {840, 320, 81, 19}, "Pevný stred"},
        {"Button7", {840, 529, 75, 25}, "Koniec"},
        {"CheckBox2", {840, 352, 58, 19}, "Zväčšiť"},
        {"SpinEdit2", {840, 384, 66, 23}, ""},
        {"RadioButton1", {16, 224, 64, 19}, "Šifrujem"},
        {"RadioButton2", {16, 336, 77, 19}, "Dešifrujem"},
        {"Button8", {184, 272, 75, 25}, "Automatika"},
        {"GroupBox1", {16, 256, 80, 65}, "ohodnot"},
        {"RadioButton3", {6, 0, 58, 19}, "Slovnik"},
        {"RadioButton4", {6, 24, 68, 19}, "Trigramy"},
        {"GroupBox2", {96, 256, 81, 65}, "prechadzaj"},
        {"RadioButton5", {6, 0, 33, 19}, "BF"},
        {"RadioButton6", {6, 24, 37, 19}, "HC"},
        {"Button9", {832, 240, 96, 25}, "Vyber slovnik"},
        {"Button10", {832, 280, 96, 25}, "Vyber trigramy"},
    };
    for (const auto& row : rows) QTest::newRow(row.name) << QString(row.name) << row.geometry << QString(row.caption);
  }
  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    WindowFixture w;
    auto* control = w.form.findChild<QWidget*>(name);
    QVERIFY(control);
    QRect placed = control->geometry();
    // A group box child's geometry is relative to the whole box, so shifting it back by the
    // client-area origin gives the table's coordinates. Every other control must sit directly on
    // the form.
    if (qobject_cast<QGroupBox*>(control->parentWidget()))
      placed.translate(-TForm1::kGroupClientOrigin);
    else
      QCOMPARE(control->parentWidget(), &w.form);
    QCOMPARE(placed, geometry);
    // Captions are checked only for buttons and group boxes; the empty captions of the images,
    // boxes and spin edits go unused.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), caption);
    if (auto* group = qobject_cast<QGroupBox*>(control)) QCOMPARE(group->title(), caption);
  }

  void startUpState() {
    WindowFixture w;
    TForm1& f = w.form;
    QCOMPARE(f.windowTitle(), QString("Fleissner Tolvak :)"));
    QCOMPARE(f.size(), QSize(951, 572));
    QCOMPARE(w.engine().FSize, 8);
    QVERIFY(w.engine().FEncrypting);
    QVERIFY(!w.engine().FUpdating);
    QCOMPARE(f.Memo1->toPlainText(), QString("textzadajvkuseww"));
    QCOMPARE(f.Memo2->toPlainText(), QString("Vystupny text"));  // not written back at start
    // 64 bytes is FSize squared, one for each cell of the 8 by 8 grid, and both boxes are limited
    // to the same 64.
    QCOMPARE(w.engine().FCipherText.size(), 64u);
    QCOMPARE(f.Memo1->maxLength(), 64);
    QCOMPARE(f.Memo2->maxLength(), 64);
    QCOMPARE(f.SpinEdit1->value(), 8);
    QCOMPARE(f.SpinEdit1->minimum(), 4);
    QCOMPARE(f.SpinEdit1->maximum(), 15);
    QCOMPARE(f.SpinEdit2->value(), 1);
    QCOMPARE(f.SpinEdit2->minimum(), 1);
    QCOMPARE(f.SpinEdit2->maximum(), 4);
    QVERIFY(!f.CheckBox1->isChecked());
    QVERIFY(!f.CheckBox2->isChecked());
    QVERIFY(f.RadioButton1->isChecked() && !f.RadioButton2->isChecked());
    QVERIFY(f.RadioButton4->isChecked() && !f.RadioButton3->isChecked());
    QVERIFY(f.RadioButton5->isChecked() && !f.RadioButton6->isChecked());
    QVERIFY(f.Image1->isHidden());
    for (ViewImage* small : {f.Image0, f.Image90, f.Image180, f.Image270}) QVERIFY(!small->isHidden());
    // Both file dialogs start in the program's own folder, with a trailing slash.
    const std::string folder = QCoreApplication::applicationDirPath().toStdString() + "/";
    QCOMPARE(f.OpenDialog1.InitialDir, folder);
    QCOMPARE(f.SaveDialog1.InitialDir, folder);
    // The first drawing already marks the hover cell (0, 0) and its partners.
    QCOMPARE(Pixel(f.Image0, 2, 2), Rgb(colors::kSkyBlue));
    // 7 * 31 + 2 = 219 is the outline's corner in cell (7, 7), one of the quarter-turn partners of
    // (0, 0).
    QCOMPARE(Pixel(f.Image270, 7 * 31 + 2, 7 * 31 + 2), Rgb(colors::kSkyBlue));
  }

  void tabOrder() {
    WindowFixture w;
    const QStringList expected = {"SpinEdit1", "Memo1",        "Memo2",        "Button1",      "Button2",
                                  "Button3",   "Button4",      "Button5",      "Button6",      "CheckBox1",
                                  "Button7",   "CheckBox2",    "SpinEdit2",    "RadioButton1", "RadioButton2",
                                  "Button8",   "RadioButton4", "RadioButton3", "RadioButton5", "RadioButton6",
                                  "Button9",   "Button10"};
    QStringList chain;
    QWidget* at = w.form.findChild<QWidget*>("SpinEdit1");
    // Walks the focus chain from SpinEdit1 and records each expected name the first time it
    // appears, skipping all other widgets. The chain wraps around, so only the order counts, and
    // the 200-step cap ends the walk if a name never shows up.
    for (int steps = 0; steps < 200 && chain.size() < expected.size(); ++steps, at = at->nextInFocusChain())
      if (expected.contains(at->objectName()) && !chain.contains(at->objectName())) chain << at->objectName();
    QCOMPARE(chain, expected);
    // Of each radio group only the selected button is a tab stop.
    QCOMPARE(w.form.RadioButton2->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(w.form.RadioButton3->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(w.form.RadioButton6->focusPolicy(), Qt::ClickFocus);
    // Selecting RadioButton2 moves its group's tab stop from RadioButton1 to it.
    w.form.RadioButton2->setChecked(true);
    QCOMPARE(w.form.RadioButton2->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(w.form.RadioButton1->focusPolicy(), Qt::ClickFocus);
  }

  void grilleButtonsEditAndRefresh_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("edit");
    QTest::newRow("Doprava turns right") << "Button3" << 0;
    QTest::newRow("Dolava turns left") << "Button4" << 1;
    QTest::newRow("Nahodne draws a grille") << "Button5" << 2;
    QTest::newRow("Zrus clears") << "Button6" << 3;
  }
  void grilleButtonsEditAndRefresh() {
    QFETCH(QString, button);
    QFETCH(int, edit);
    WindowFixture w;
    w.engine().FCells = RandomCells(8);
    CellMap expected = w.engine().FCells;
    // The Nahodne row expects the window's generator to draw the same grille as a
    // default-constructed RandomSource.
    grille::RandomSource fresh;
    switch (edit) {
      case 0:
        grille::TurnRight(expected);
        break;
      case 1:
        grille::TurnLeft(expected);
        break;
      case 2:
        grille::RandomGrille(expected, false, fresh);
        break;
      default:
        expected.Fill(kClosed);
    }
    // Each button both edits the grille and transposes again. The lower box then shows the
    // unchanged upper text through the new cells, and the upper box is not rewritten.
    w.form.findChild<QPushButton*>(button)->click();
    QVERIFY(w.engine().FCells == expected);
    QCOMPARE(w.form.Memo2->Line(0), CipherShown("textzadajvkuseww", expected));
    QCOMPARE(w.form.Memo1->toPlainText(), QString("textzadajvkuseww"));
  }

  void closingAsksFirst() {
    WindowFixture w;
    w.form.show();
    // Scripted answers are used in order. A no keeps the window open, and each question asked is
    // recorded.
    w.dialogs.confirmAnswers = {false};
    w.form.Button7->click();
    QCOMPARE(w.dialogs.shown, std::vector<std::string>{"Otázočka: Chceš ukončiť aplikáciu?"});
    QVERIFY(w.form.isVisible());
    w.dialogs.confirmAnswers = {true};
    w.form.close();  // the close box asks the same
    QCOMPARE(w.dialogs.shown.size(), 2u);
    QVERIFY(!w.form.isVisible());
  }

  // Ticking "Pevný stred" and switching the direction redraw and write the
  // texts back as the last transposition left them, without reading.
  void optionsRunNoTransposition_data() {
    QTest::addColumn<int>("option");
    QTest::newRow("Pevny stred") << 0;
    QTest::newRow("Desifrujem") << 1;
    QTest::newRow("Sifrujem again") << 2;
  }
  void optionsRunNoTransposition() {
    QFETCH(int, option);
    WindowFixture w;
    TForm1& f = w.form;
    // Row 2 switches to decrypting first, so that selecting RadioButton1 later is a real change
    // back.
    if (option == 2) f.RadioButton2->setChecked(true);
    w.engine().FUpdating = true;  // an edit that no handler sees
    f.Memo1->setPlainText("zmena");
    w.engine().FUpdating = false;
    switch (option) {
      case 0:
        f.CheckBox1->setChecked(true);
        break;
      case 1:
        f.RadioButton2->setChecked(true);
        break;
      default:
        f.RadioButton1->setChecked(true);
    }
    // The hidden edit "zmena" is gone, because each option wrote the stored text back instead of
    // reading the box.
    QCOMPARE(f.Memo1->toPlainText(), QString("textzadajvkuseww"));
    QCOMPARE(w.engine().FFixedCentre, option == 0);
    QCOMPARE(w.engine().FEncrypting, option != 1);
  }

  void enlargeShowsOneViewAndTransposes() {
    WindowFixture w;
    TForm1& f = w.form;
    f.SpinEdit2->setValue(3);
    // SpinEdit2 counts views from 1 and the engine from 0, so the value 3 is view 2.
    QCOMPARE(w.engine().FEnlargedView, 2);
    f.Memo1->setPlainText("ab");
    // The cells are changed directly, so only the enlarge handler can bring the lower box up to
    // date with them.
    w.engine().FCells = RandomCells(8);
    f.CheckBox2->setChecked(true);
    QVERIFY(w.engine().FEnlarged);
    QVERIFY(!f.Image1->isHidden());
    for (ViewImage* small : {f.Image0, f.Image90, f.Image180, f.Image270}) QVERIFY(small->isHidden());
    QCOMPARE(f.Memo2->Line(0), CipherShown("ab", w.engine().FCells));
    f.CheckBox2->setChecked(false);
    QVERIFY(f.Image1->isHidden());
    QVERIFY(!f.Image0->isHidden());
  }

  void sizeBoxResetsTheGrille() {
    WindowFixture w;
    TForm1& f = w.form;
    w.engine().FCells = RandomCells(8);
    f.SpinEdit1->setValue(5);
    QCOMPARE(w.engine().FSize, 5);
    // A new size resets the grille: for 5 the centre (2, 2) holds 0 and the corner is closed, and
    // the boxes' limit becomes 5 * 5 = 25.
    QCOMPARE(w.engine().FCells[2][2], 0);
    QCOMPARE(w.engine().FCells[0][0], kClosed);
    QCOMPARE(f.Memo1->maxLength(), 25);
    QCOMPARE(f.Memo2->Line(0), CipherShown("textzadajvkuseww", w.engine().FCells));
    // Values beyond the ranges are clamped: 40 to the maximum 15, and 0 to the minimum 1.
    f.SpinEdit1->setValue(40);
    QCOMPARE(w.engine().FSize, 15);
    f.SpinEdit2->setValue(0);
    QCOMPARE(f.SpinEdit2->value(), 1);
  }

  // A change made by the program runs the handler as a user's does; setting
  // the state a control already has runs none. Each row first spoils the
  // engine field that the handler would set, so a run shows.
  void programMadeChanges() {
    // spoil sets the engine field opposite to what the handler would set, and handlerRan checks
    // whether the field now holds the handler's value.
    struct Case {
      const char* what;
      std::function<void(TForm1&)> spoil, set;
      std::function<bool(grille::TMriezka&)> handlerRan;
    };
    const Case cases[] = {
        {"CheckBox1 ticked", [](TForm1&) {}, [](TForm1& f) { f.CheckBox1->setChecked(true); },
         [](grille::TMriezka& m) { return m.FFixedCentre; }},
        {"CheckBox1 left unticked", [](TForm1& f) { f.Mriezka->FFixedCentre = true; },
         [](TForm1& f) { f.CheckBox1->setChecked(false); }, [](grille::TMriezka& m) { return !m.FFixedCentre; }},
        {"CheckBox2 ticked", [](TForm1&) {}, [](TForm1& f) { f.CheckBox2->setChecked(true); },
         [](grille::TMriezka& m) { return m.FEnlarged; }},
        {"CheckBox2 left unticked", [](TForm1& f) { f.Mriezka->FEnlarged = true; },
         [](TForm1& f) { f.CheckBox2->setChecked(false); }, [](grille::TMriezka& m) { return !m.FEnlarged; }},
        {"RadioButton2 selected", [](TForm1&) {}, [](TForm1& f) { f.RadioButton2->setChecked(true); },
         [](grille::TMriezka& m) { return !m.FEncrypting; }},
        {"RadioButton1 left selected", [](TForm1& f) { f.Mriezka->FEncrypting = false; },
         [](TForm1& f) { f.RadioButton1->setChecked(true); }, [](grille::TMriezka& m) { return m.FEncrypting; }},
        {"SpinEdit1 through the engine's size box", [](TForm1&) {},
         [](TForm1& f) { f.Mriezka->FSizeEdit->SetValue(6); }, [](grille::TMriezka& m) { return m.FSize == 6; }},
        {"SpinEdit1 left at 8", [](TForm1& f) { f.Mriezka->FSize = 9; }, [](TForm1& f) { f.SpinEdit1->setValue(8); },
         [](grille::TMriezka& m) { return m.FSize == 8; }},
        {"SpinEdit2 to 4", [](TForm1&) {}, [](TForm1& f) { f.SpinEdit2->setValue(4); },
         [](grille::TMriezka& m) { return m.FEnlargedView == 3; }},
        {"SpinEdit2 left at 1", [](TForm1& f) { f.Mriezka->FEnlargedView = 3; },
         [](TForm1& f) { f.SpinEdit2->setValue(1); }, [](grille::TMriezka& m) { return m.FEnlargedView == 0; }},
    };
    // Each case gets its own window, so a spoiled field never carries into the next case.
    for (const Case& c : cases) {
      WindowFixture w;
      c.spoil(w.form);
      c.set(w.form);
      // A case whose name contains " left " sets a state the control already has, so no handler
      // may run and the spoiled field must survive. For example, FSize spoiled to 9 stays 9 when
      // SpinEdit1 is set to its current 8.
      const bool shouldRun = std::string(c.what).find(" left ") == std::string::npos;
      QVERIFY2(c.handlerRan(w.engine()) == shouldRun, c.what);
    }
  }

  void typingTransposesLive() {
    WindowFixture w;
    TForm1& f = w.form;
    w.engine().FCells = RandomCells(8);
    f.Memo1->clear();  // a user's edit: the lower box follows
    Type(f.Memo1, "ahoj");
    QCOMPARE(f.Memo2->Line(0), CipherShown("ahoj", w.engine().FCells));
    QCOMPARE(f.Memo1->toPlainText(), QString("ahoj"));  // the upper box is not rewritten
    QVERIFY(!w.engine().FUpdating);

    // While decrypting, the roles swap: typing in the lower box sets the start of FCipherText, and
    // the upper box shows the trimmed FPlainText.
    f.RadioButton2->setChecked(true);
    f.Memo2->clear();
    Type(f.Memo2, "xyz");
    QCOMPARE(w.engine().FCipherText.substr(0, 3), std::string("xyz"));
    QCOMPARE(f.Memo1->Line(0), grille::Trim(w.engine().FPlainText));
    QCOMPARE(f.Memo2->toPlainText(), QString("xyz"));
  }

  // A Slovak text enciphered splits its letters into stray bytes; copied
  // from the lower box and pasted back while decrypting, it restores them.
  void cipherTextCopiedBackDecryptsToTheLetters() {
    WindowFixture w;
    TForm1& f = w.form;
    // Nahodne first opens holes, so enciphering scatters the letters' bytes across the lower box.
    f.Button5->click();
    const QString plain = "čučoriedka ôsmy ľad";
    f.Memo1->setPlainText(plain);
    const QString cipher = f.Memo2->toPlainText();
    QVERIFY(cipher.contains(QChar(0xEF8D)));  // the second byte of a č, alone
    f.RadioButton2->setChecked(true);
    f.Memo2->clear();
    QApplication::clipboard()->setText(cipher);
    // Pasting into the lower box while decrypting turns each escape back into its byte, so
    // deciphering rejoins the letters.
    f.Memo2->paste();
    QCOMPARE(f.Memo1->toPlainText(), plain);
  }

  void engineWritesRaiseNoHandlerWork() {
    WindowFixture w;
    TForm1& f = w.form;
    w.engine().FCells = RandomCells(8);
    int changes = 0;
    connect(f.Memo1, &QPlainTextEdit::textChanged, [&] { ++changes; });
    connect(f.Memo2, &QPlainTextEdit::textChanged, [&] { ++changes; });
    const std::string cipherBefore = w.engine().FCipherText;
    // ShowTexts writes both boxes and their change events fire. Yet FCipherText stays as it was,
    // and FUpdating must be false again so that later user edits are still read.
    w.engine().ShowTexts();
    QVERIFY(changes >= 2);  // both boxes did raise their change events
    QVERIFY(!w.engine().FUpdating);
    QCOMPARE(w.engine().FCipherText, cipherBefore);  // ... which did no reading
    QCOMPARE(f.Memo1->toPlainText(), QString("textzadajvkuseww"));
    QCOMPARE(f.Memo2->Line(0), grille::Trim(cipherBefore));
  }

  void pointerMapsPixelsToCells_data() {
    QTest::addColumn<bool>("enlarged");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("cell");
    // With side 31, x / 31 and y / 31 fit every row. 248 / 31 = 8 is the margin column, and
    // truncation toward zero makes -5 and -30 give 0 while -40 gives -1. When enlarged the side is
    // 66, so 527 falls in cell 7 and 528 = 8 * 66 is the margin.
    QTest::newRow("first pixel of column 1") << false << QPoint(31, 0) << QPoint(1, 0);
    QTest::newRow("last pixel of column 0, row 1") << false << QPoint(30, 61) << QPoint(0, 1);
    QTest::newRow("margin right of the grid") << false << QPoint(248, 10) << QPoint(8, 0);
    QTest::newRow("5 left of the view is column 0") << false << QPoint(-5, 10) << QPoint(0, 0);
    QTest::newRow("30 above the view is row 0") << false << QPoint(10, -30) << QPoint(0, 0);
    QTest::newRow("40 left of the view") << false << QPoint(-40, 10) << QPoint(-1, 0);
    QTest::newRow("enlarged last cell") << true << QPoint(527, 527) << QPoint(7, 7);
    QTest::newRow("enlarged margin") << true << QPoint(528, 0) << QPoint(8, 0);
  }
  void pointerMapsPixelsToCells() {
    QFETCH(bool, enlarged);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, cell);
    WindowFixture w;
    TForm1& f = w.form;
    f.CheckBox2->setChecked(enlarged);
    ViewImage* image = enlarged ? f.Image1 : f.Image180;
    if (enlarged)
      f.Image1MouseMove(pixel.x(), pixel.y());
    else
      f.Image180MouseMove(pixel.x(), pixel.y());
    QCOMPARE(QPoint(w.engine().FHoverX, w.engine().FHoverY), cell);
    // The old mark on the corners is gone unless the new one is there too;
    // a mark shows only inside the grid.
    const int side = enlarged ? 66 : 31;
    // Cells 0 to 7 form the grid of size 8; outside it, column 8 of the margin included, nothing
    // is marked.
    const bool inside = cell.x() >= 0 && cell.x() < 8 && cell.y() >= 0 && cell.y() < 8;
    // The corner cells are the quarter-turn partners of the start hover cell (0, 0), so pixel (2,
    // 2) stays marked only when the new hover cell is a corner.
    const bool onCorners = inside && cell.x() % 7 == 0 && cell.y() % 7 == 0;
    QCOMPARE(Pixel(image, 2, 2) == Rgb(colors::kSkyBlue), onCorners);
    // (x * side + 2, y * side + side - 2) is the outline's lower-left corner, for example row 29
    // of a 31-pixel cell.
    if (inside) QCOMPARE(Pixel(image, cell.x() * side + 2, cell.y() * side + side - 2), Rgb(colors::kSkyBlue));
  }

  void moveOverAnImageOfTheOtherModeKeepsTheHoverCell() {
    WindowFixture w;
    // Image1 belongs to enlarged mode, which is off here, so the move leaves the start hover cell
    // at (0, 0).
    w.form.Image1MouseMove(200, 200);
    QCOMPARE(QPoint(w.engine().FHoverX, w.engine().FHoverY), QPoint(0, 0));
  }

  void rightPressSwitchesViews() {
    WindowFixture w;
    TForm1& f = w.form;
    // A right press on a small view ticks Zväčšiť and selects that view (Image180 is index 2, spin
    // value 3) without toggling a cell.
    f.Image180MouseDown(Qt::RightButton, 10, 10);
    QVERIFY(f.CheckBox2->isChecked());
    QCOMPARE(f.SpinEdit2->value(), 3);
    QCOMPARE(w.engine().FEnlargedView, 2);
    QVERIFY(!f.Image1->isHidden());
    QCOMPARE(w.engine().FCells[0][0], kClosed);  // no toggle
    // A right press on the enlarged view goes back to the small ones and leaves SpinEdit2 as it
    // was.
    f.Image1MouseDown(Qt::RightButton, 10, 10);
    QVERIFY(!f.CheckBox2->isChecked());
    QVERIFY(f.Image1->isHidden());
    QVERIFY(!f.Image180->isHidden());
    QCOMPARE(f.SpinEdit2->value(), 3);
  }

  void otherButtonsToggleWithTheViewIndex_data() {
    QTest::addColumn<int>("image");  // 0..3 small views, 4 the enlarged one
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("entry");
    // A press with any other button gives the closed cell the view's index as its entry: 1 for
    // Image90, 3 for Image270, 0 for Image0, and 3 for Image1 showing view 4.
    QTest::newRow("left on Image90") << 1 << int(Qt::LeftButton) << 1;
    QTest::newRow("middle on Image270") << 3 << int(Qt::MiddleButton) << 3;
    QTest::newRow("back button on Image0") << 0 << int(Qt::BackButton) << 0;
    QTest::newRow("left on Image1 showing 4") << 4 << int(Qt::LeftButton) << 3;
  }
  void otherButtonsToggleWithTheViewIndex() {
    QFETCH(int, image);
    QFETCH(int, button);
    QFETCH(int, entry);
    WindowFixture w;
    TForm1& f = w.form;
    const auto press = [&](int x, int y) {
      const auto b = static_cast<Qt::MouseButton>(button);
      switch (image) {
        case 0:
          f.Image0MouseDown(b, x, y);
          break;
        case 1:
          f.Image90MouseDown(b, x, y);
          break;
        case 3:
          f.Image270MouseDown(b, x, y);
          break;
        default:
          f.Image1MouseDown(b, x, y);
      }
    };
    if (image == 4) {
      f.SpinEdit2->setValue(4);
      f.CheckBox2->setChecked(true);
    }
    const int side = image == 4 ? 66 : 31;
    // With side 31 the pixel (65, 34) lies inside cell (2, 1), and FCells is indexed by column
    // first.
    press(2 * side + 3, side + 3);  // cell (2, 1)
    QCOMPARE(w.engine().FCells[2][1], entry);
    QCOMPARE(f.Memo2->Line(0), CipherShown("textzadajvkuseww", w.engine().FCells));
    // (62, 31) lies on the cell's top and left grid lines, which still map to cell (2, 1).
    press(2 * side, side);  // again: the orbit closes
    QCOMPARE(w.engine().FCells[2][1], kClosed);
  }

  void pressOutsideTheGridStillReadsAndRedraws() {
    WindowFixture w;
    TForm1& f = w.form;
    w.engine().FCells = RandomCells(8);
    const CellMap before = w.engine().FCells;
    w.engine().FUpdating = true;  // an edit no handler saw
    f.Memo1->setPlainText("nove");
    w.engine().FUpdating = false;
    // Column 8 is the margin, so no cell changes, yet the press still reads the hidden edit "nove"
    // and transposes it.
    f.Image0MouseDown(Qt::LeftButton, 248, 10);
    QVERIFY(w.engine().FCells == before);
    QCOMPARE(f.Memo2->Line(0), CipherShown("nove", before));
  }

  // Real events through the widgets, with a button held outside the view.
  void mouseEventsReachTheHandlers() {
    WindowFixture w;
    TForm1& f = w.form;
    // (40, 40) is in cell (1, 1), which takes Image0's index 0.
    QTest::mousePress(f.Image0, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(w.engine().FCells[1][1], 0);
    const auto move = [&](QPoint p) {
      // A move event with no button of its own but the left button held, as during a drag that
      // leaves the view.
      QMouseEvent event(QEvent::MouseMove, p, f.Image0->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(f.Image0, &event);
    };
    move({-5, 10});
    QCOMPARE(QPoint(w.engine().FHoverX, w.engine().FHoverY), QPoint(0, 0));
    move({-40, 10});
    QCOMPARE(QPoint(w.engine().FHoverX, w.engine().FHoverY), QPoint(-1, 0));
    QTest::mousePress(f.Image0, Qt::RightButton, {}, QPoint(40, 40));
    QVERIFY(f.CheckBox2->isChecked());
  }

  // A pointer move asks the screen to repaint only the hover cells.
  void pointerMoveRepaintsOnlyTheHoverCells() {
    WindowFixture w;
    TForm1& f = w.form;
    f.show();
    // Shown and exposed, so that paint events really arrive.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QRegion painted;
    struct Spy : QObject {
      QRegion* painted;
      bool eventFilter(QObject*, QEvent* e) override {
        // Collects every paint region and returns false so that painting goes on.
        if (e->type() == QEvent::Paint) *painted += static_cast<QPaintEvent*>(e)->region();
        return false;
      }
    } spy;
    spy.painted = &painted;
    f.Image0->installEventFilter(&spy);
    // Pending paints from showing the window are flushed first, then the region is reset, so only
    // the move's repaint is collected.
    QCoreApplication::processEvents();
    painted = QRegion();
    f.Image0MouseMove(3 * 31 + 5, 2 * 31 + 5);  // from (0, 0) to (3, 2)
    // Repaints arrive later through the event loop, so QTRY_VERIFY waits for them.
    QTRY_VERIFY(!painted.isEmpty());
    QRegion cells;
    // The old hover cell's orbit is the four corners. The new one's follows (x, y) to (7 - y, x):
    // (3, 2), (5, 3), (4, 5), (2, 4). Each rectangle starts at x * 31 - 1 and is 33 wide, one
    // extra pixel on every side, to cover the grid lines around the cell.
    for (QPoint c : {QPoint(0, 0), QPoint(7, 0), QPoint(7, 7), QPoint(0, 7), QPoint(3, 2), QPoint(5, 3), QPoint(4, 5),
                     QPoint(2, 4)})
      cells += QRect(c.x() * 31 - 1, c.y() * 31 - 1, 33, 33);
    // Nothing may be painted outside those eight cells, and the centre of cell (1, 1), which
    // belongs to no orbit, stays unpainted.
    QVERIFY((painted - cells).isEmpty());
    QVERIFY(!painted.contains(QPoint(1 * 31 + 15, 1 * 31 + 15)));
  }

  void confirmationBoxSpeaksSlovakAndEscapeSaysNo() {
    grille::ui::QtDialogs dialogs(nullptr);
    QStringList labels;
    const auto answerWith = [&](int key) {
      // The timer fires once the modal box runs its own event loop. It reads the button labels and
      // answers with the key, so Confirm returns.
      QTimer::singleShot(0, [&labels, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        labels.clear();
        for (QAbstractButton* b : box->buttons()) labels << b->text();
        QTest::keyClick(box, static_cast<Qt::Key>(key));
      });
    };
    answerWith(Qt::Key_Escape);
    QVERIFY(!dialogs.Confirm("Otázočka", "Chceš ukončiť aplikáciu?"));
    labels.sort();
    // Sorted, since QMessageBox orders its buttons by platform.
    QCOMPARE(labels, (QStringList{"Nie", "Áno"}));
    answerWith(Qt::Key_Return);  // Yes is the default
    QVERIFY(dialogs.Confirm("Otázočka", "Chceš ukončiť aplikáciu?"));
  }
};

// "Nahodne" draws from a generator seeded by the system's entropy, unless
// the window was started with --fixed-seed.
class RandomStartTest : public QObject {
  Q_OBJECT

  static CellMap FirstRandomGrille(grille::ui::RandomStart start) {
    grille::testing::ScriptedDialogs dialogs;
    // A form with scripted dialogs and no parent, built with the given start instead of through
    // WindowFixture.
    TForm1 form(&dialogs, nullptr, start);
    form.SpinEdit1->setValue(15);  // 56 draws: two equal grilles by chance are out of the question
    form.Button5->click();
    return form.Mriezka->FCells;
  }

 private slots:
  void fixedSeedOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("none") << QStringList{"fleissner"} << false;
    QTest::newRow("--fixed-seed") << QStringList{"fleissner", "--fixed-seed"} << true;
    QTest::newRow("among others") << QStringList{"fleissner", "-x", "--fixed-seed"} << true;
    // The first argument is the program's name and is never read as an option.
    QTest::newRow("a program of that name") << QStringList{"--fixed-seed"} << false;
  }
  void fixedSeedOption() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, fixed);
    QCOMPARE(grille::ui::RandomStartFromArguments(arguments) == grille::ui::RandomStart::Fixed, fixed);
  }

  void everyStartDrawsOtherGrilles() {
    // Two entropy starts must draw different grilles.
    QVERIFY(FirstRandomGrille(grille::ui::RandomStart::Entropy) != FirstRandomGrille(grille::ui::RandomStart::Entropy));
  }

  void fixedSeedDrawsTheSameGrillesAfterEveryStart() {
    CellMap expected(15, kClosed);
    grille::RandomSource fixed;
    // The fixed start must draw what a default-constructed RandomSource draws on a grid of 15, and
    // it must do so after each of two starts.
    grille::RandomGrille(expected, false, fixed);
    QVERIFY(FirstRandomGrille(grille::ui::RandomStart::Fixed) == expected);
    QVERIFY(FirstRandomGrille(grille::ui::RandomStart::Fixed) == expected);
  }
};

GRILLE_QT_TEST(WindowTest)
GRILLE_QT_TEST(RandomStartTest)
#include "ui_window_test.moc"
