// The window under the keyboard and the mouse as a user drives it: the
// radio groups (one selected button each, arrow keys within a group), the
// walk of Tab and Shift+Tab, and a control byte that reaches the views. Key
// presses go to the focused widget and travel Qt's real event path. A fresh
// window per test.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "qt_test_registry.h"
#include "ui/view_image.h"
#include "ui/widget_roles.h"
#include "ui_fakes.h"

using grille::testing::WindowFixture;

namespace {

// A window on screen and active, so that focus and key presses behave as
// for a user.
struct ShownWindow : WindowFixture {
  ShownWindow() {
    form.show();
    QApplication::setActiveWindow(&form);
    (void)QTest::qWaitForWindowActive(&form);
  }
};

// The named control that holds the focus: a spin box's inner line edit
// counts as the spin box.
QString FocusedControl(const TForm1& form) {
  for (QWidget* w = QApplication::focusWidget(); w && w != &form; w = w->parentWidget())
    if (!w->objectName().isEmpty() && w->objectName() != "qt_spinbox_lineedit") return w->objectName();
  return "(none)";
}

void PressOnFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QRadioButton* Radio(TForm1& form, const QString& name) {
  return form.findChild<QRadioButton*>(name);
}

QStringList SelectedRadios(TForm1& form) {
  QStringList selected;
  for (QRadioButton* r : form.findChildren<QRadioButton*>())
    if (r->isChecked()) selected << r->objectName();
  selected.sort();
  return selected;
}

}  // namespace

// "Šifrujem" and "Dešifrujem": exactly one of them is selected whatever the
// user clicks, and the solver's two groups keep their own selection.
class DirectionPairTest : public QObject {
  Q_OBJECT

 private slots:
  void clickingAnyButtonLeavesOneSelected_data() {
    QTest::addColumn<QString>("selectFirst");
    QTest::addColumn<QString>("click");
    QTest::addColumn<bool>("encrypting");
    QTest::newRow("the selected Šifrujem") << "RadioButton1"
                                           << "RadioButton1" << true;
    QTest::newRow("the selected Dešifrujem") << "RadioButton2"
                                             << "RadioButton2" << false;
    QTest::newRow("Dešifrujem while Šifrujem") << "RadioButton1"
                                               << "RadioButton2" << false;
    QTest::newRow("Šifrujem while Dešifrujem") << "RadioButton2"
                                               << "RadioButton1" << true;
  }
  void clickingAnyButtonLeavesOneSelected() {
    QFETCH(QString, selectFirst);
    QFETCH(QString, click);
    QFETCH(bool, encrypting);
    ShownWindow w;
    Radio(w.form, selectFirst)->setChecked(true);
    QTest::mouseClick(Radio(w.form, click), Qt::LeftButton, {}, QPoint(8, 9));
    const QString other = click == "RadioButton1" ? "RadioButton2" : "RadioButton1";
    QVERIFY(Radio(w.form, click)->isChecked());
    QVERIFY(!Radio(w.form, other)->isChecked());
    QCOMPARE(w.engine().FEncrypting, encrypting);
    QCOMPARE(SelectedRadios(w.form), (QStringList{click, "RadioButton4", "RadioButton5"}));
  }

  // The report's steps: with the selected Šifrujem clicked again the upper
  // box still drives the lower one, and Doprava keeps the user's text.
  void typingStillEncryptsAfterClickingTheSelectedButton() {
    ShownWindow w;
    w.form.SpinEdit1->setValue(4);
    w.form.Button5->click();
    w.form.Memo1->setFocus();
    w.form.Memo1->selectAll();
    QTest::keyClicks(w.form.Memo1, "ABCDEFGH");
    QTest::mouseClick(w.form.RadioButton1, Qt::LeftButton, {}, QPoint(8, 9));
    const std::string cipherBefore = w.form.Memo2->Line(0);
    w.form.Memo1->setFocus();
    QTest::keyClick(w.form.Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w.form.Memo1, "IJ");
    QVERIFY(w.form.Memo2->Line(0) != cipherBefore);
    w.form.Button3->click();
    QCOMPARE(w.form.Memo1->Line(0), std::string("ABCDEFGHIJ"));
  }
};

// Arrow keys move the selection within the focused button's own group only:
// the direction pair, "ohodnot", "prechadzaj".
class ArrowKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void arrowsStayInTheGroup_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("selected");
    const QString defaults[] = {"RadioButton1", "RadioButton4", "RadioButton5"};
    QTest::newRow("Šifrujem Down") << "RadioButton1" << int(Qt::Key_Down) << "RadioButton2"
                                   << QStringList{"RadioButton2", defaults[1], defaults[2]};
    QTest::newRow("Šifrujem Up") << "RadioButton1" << int(Qt::Key_Up) << "RadioButton1"
                                 << QStringList{defaults[0], defaults[1], defaults[2]};
    QTest::newRow("Dešifrujem Down") << "RadioButton2" << int(Qt::Key_Down) << "RadioButton2"
                                     << QStringList{"RadioButton2", defaults[1], defaults[2]};
    QTest::newRow("Dešifrujem Up") << "RadioButton2" << int(Qt::Key_Up) << "RadioButton1"
                                   << QStringList{defaults[0], defaults[1], defaults[2]};
    QTest::newRow("Trigramy Up") << "RadioButton4" << int(Qt::Key_Up) << "RadioButton3"
                                 << QStringList{defaults[0], "RadioButton3", defaults[2]};
    QTest::newRow("Trigramy Down") << "RadioButton4" << int(Qt::Key_Down) << "RadioButton4"
                                   << QStringList{defaults[0], defaults[1], defaults[2]};
    QTest::newRow("Trigramy Right") << "RadioButton4" << int(Qt::Key_Right) << "RadioButton4"
                                    << QStringList{defaults[0], defaults[1], defaults[2]};
    QTest::newRow("BF Left") << "RadioButton5" << int(Qt::Key_Left) << "RadioButton5"
                             << QStringList{defaults[0], defaults[1], defaults[2]};
    QTest::newRow("BF Down") << "RadioButton5" << int(Qt::Key_Down) << "RadioButton6"
                             << QStringList{defaults[0], defaults[1], "RadioButton6"};
  }
  void arrowsStayInTheGroup() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, focused);
    QFETCH(QStringList, selected);
    ShownWindow w;
    Radio(w.form, start)->setChecked(true);
    Radio(w.form, start)->setFocus();
    PressOnFocused(static_cast<Qt::Key>(key));
    QCOMPARE(FocusedControl(w.form), focused);
    selected.sort();
    QCOMPARE(SelectedRadios(w.form), selected);
  }
};

// Tab and Shift+Tab walk the window's tab order as a user presses them; a
// radio group is one stop, at its selected button.
class TabWalkTest : public QObject {
  Q_OBJECT

  static QStringList Walk(TForm1& form, Qt::KeyboardModifiers modifiers, int presses) {
    QStringList stops;
    for (int i = 0; i < presses; ++i) {
      PressOnFocused(modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
      stops << FocusedControl(form);
    }
    return stops;
  }

 private slots:
  void tabWalksTheOrder_data() {
    QTest::addColumn<QStringList>("select");
    QTest::addColumn<QStringList>("expected");
    const QStringList head = {"Memo1",   "Memo2",   "Button1",   "Button2", "Button3",   "Button4",
                              "Button5", "Button6", "CheckBox1", "Button7", "CheckBox2", "SpinEdit2"};
    QTest::newRow("defaults") << QStringList{}
                              << head + QStringList{"RadioButton1", "Button8",  "RadioButton4", "RadioButton5",
                                                    "Button9",      "Button10", "SpinEdit1",    "Memo1"};
    QTest::newRow("other buttons selected")
        << QStringList{"RadioButton2", "RadioButton3", "RadioButton6"}
        << head + QStringList{"RadioButton2", "Button8",  "RadioButton3", "RadioButton6",
                              "Button9",      "Button10", "SpinEdit1",    "Memo1"};
  }
  void tabWalksTheOrder() {
    QFETCH(QStringList, select);
    QFETCH(QStringList, expected);
    ShownWindow w;
    for (const QString& name : select) Radio(w.form, name)->setChecked(true);
    w.form.SpinEdit1->setFocus();
    QCOMPARE(Walk(w.form, Qt::NoModifier, static_cast<int>(expected.size())), expected);

    // Back again from where the walk ended.
    QStringList back = expected;
    std::reverse(back.begin(), back.end());
    back.removeFirst();
    back << "SpinEdit1";
    QCOMPARE(Walk(w.form, Qt::ShiftModifier, static_cast<int>(back.size())), back);
  }

  void tabInATextBoxMovesOnAndTypesNothing() {
    ShownWindow w;
    w.form.Memo1->setFocus();
    QTest::keyClick(w.form.Memo1, Qt::Key_End, Qt::ControlModifier);
    PressOnFocused(Qt::Key_Tab);
    QCOMPARE(FocusedControl(w.form), QString("Memo2"));
    PressOnFocused(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(FocusedControl(w.form), QString("Memo1"));
    QCOMPARE(w.form.Memo1->Line(0), std::string("textzadajvkuseww"));
    QVERIFY(w.engine().FPlainText.find('\t') == std::string::npos);
  }

  // A radio button that is not selected can still get the focus by a click;
  // Tab goes on from its group's stop.
  void tabFromAClickedButtonGoesOnFromItsGroup() {
    ShownWindow w;
    w.form.RadioButton6->setFocus(Qt::MouseFocusReason);
    PressOnFocused(Qt::Key_Tab);
    QCOMPARE(FocusedControl(w.form), QString("Button9"));
  }
};

// A tab or another control byte that a paste brings into the text is drawn
// inside its own cell, like any letter.
class ControlByteTest : public QObject {
  Q_OBJECT

  static QList<QImage> ViewsAfterPasting(const QString& text) {
    ShownWindow w;
    w.form.Button5->click();  // every cell open: most views draw it cream
    QApplication::clipboard()->setText(text);
    w.form.Memo1->setFocus();
    w.form.Memo1->selectAll();
    QTest::keyClick(w.form.Memo1, Qt::Key_V, Qt::ControlModifier);
    return {w.form.Image0->Bitmap(), w.form.Image90->Bitmap(), w.form.Image180->Bitmap(), w.form.Image270->Bitmap()};
  }

 private slots:
  void controlByteStaysInItsCell_data() {
    QTest::addColumn<QString>("byte");
    QTest::newRow("tab") << "\t";
    QTest::newRow("bell") << "\a";
    QTest::newRow("delete") << "\x7f";
  }
  void controlByteStaysInItsCell() {
    QFETCH(QString, byte);
    const QString tail = "BCDEFGHIJKLMNOP";
    const QList<QImage> plain = ViewsAfterPasting("A " + tail);
    const QList<QImage> control = ViewsAfterPasting("A" + byte + tail);
    const int side = 31;  // N = 8; the byte lies in cell (1, 0)
    const QRect inside(side + 1, 1, side - 1, side - 1);
    for (int v = 0; v < 4; ++v) {
      for (int y = 0; y < plain[v].height(); ++y)
        for (int x = 0; x < plain[v].width(); ++x)
          if (!inside.contains(x, y) && plain[v].pixel(x, y) != control[v].pixel(x, y))
            QFAIL(qPrintable(QString("view %1 differs at (%2, %3) outside the cell").arg(v).arg(x).arg(y)));
    }
  }
};

GRILLE_QT_TEST(DirectionPairTest)
GRILLE_QT_TEST(ArrowKeyTest)
GRILLE_QT_TEST(TabWalkTest)
GRILLE_QT_TEST(ControlByteTest)
#include "ui_keyboard_test.moc"
