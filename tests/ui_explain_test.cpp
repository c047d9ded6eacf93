// What the window explains and what comes with it: the program's options,
// the working folder of an installed program, a tooltip on every control,
// the English window (and the Slovak one untouched), and the card printed
// through Qt at true size. A fresh window and folder per test.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/card.h"
#include "qt_test_registry.h"
#include "temp_folder.h"
#include "ui/card_printing.h"
#include "ui/program_options.h"
#include "ui/window_help.h"
#include "ui/window_language.h"
#include "ui/working_folder.h"
#include "ui_fakes.h"

namespace fs = std::filesystem;
using grille::testing::TempFolder;
using grille::testing::WindowFixture;

namespace {

// The captions and the window title of a window, in the order Qt keeps them.
QStringList Captions(TForm1& form) {
  QStringList captions{form.windowTitle()};
  for (auto* button : form.findChildren<QAbstractButton*>()) captions << button->text();
  for (auto* group : form.findChildren<QGroupBox*>()) captions << group->title();
  return captions;
}

}  // namespace

class ExplainTest : public QObject {
  Q_OBJECT

 private slots:
  void options_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("error");
    QTest::newRow("none") << QStringList{} << false << false << "sk"
                          << "";
    QTest::newRow("help") << QStringList{"--help"} << true << false << "sk"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << false << true << "sk"
                             << "";
    QTest::newRow("lang en") << QStringList{"--lang", "en"} << false << false << "en"
                             << "";
    QTest::newRow("lang=sk") << QStringList{"--lang=sk"} << false << false << "sk"
                             << "";
    QTest::newRow("fixed seed") << QStringList{"--fixed-seed", "--lang=en"} << false << false << "en"
                                << "";
    QTest::newRow("Qt's own option") << QStringList{"-platform", "offscreen"} << false << false << "sk"
                                     << "";
    QTest::newRow("lang without value") << QStringList{"--lang"} << false << false << "sk"
                                        << "--lang needs a value (sk or en)";
    QTest::newRow("unknown language") << QStringList{"--lang", "de"} << false << false << "sk"
                                      << "unknown language 'de' (sk or en)";
    QTest::newRow("unknown option") << QStringList{"--colour"} << false << false << "sk"
                                    << "unknown option '--colour' (try 'fleissner --help')";
  }
  void options() {
    QFETCH(QStringList, words);
    std::vector<std::string> argv;
    for (const QString& w : words) argv.push_back(w.toStdString());
    const auto o = grille::ui::ParseProgramOptions(argv);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(QString, language);
    QFETCH(QString, error);
    QCOMPARE(o.help, help);
    QCOMPARE(o.version, version);
    QCOMPARE(QString::fromStdString(o.language), language);
    QCOMPARE(QString::fromStdString(o.error), error);
  }

  void userFolderFollowsXdg() {
    QCOMPARE(grille::ui::UserWorkingFolder("/x/data", "/home/u"), std::string("/x/data/fleissner"));
    QCOMPARE(grille::ui::UserWorkingFolder("relative", "/home/u"), std::string("/home/u/.local/share/fleissner"));
    QCOMPARE(grille::ui::UserWorkingFolder(nullptr, "/home/u"), std::string("/home/u/.local/share/fleissner"));
  }

  // The installed solver and data are linked in; what the user has there
  // (an own statistics file, an old installation's dangling link) is kept
  // or repaired, never overwritten.
  void workingFolderLinksTheInstalledFiles() {
    TempFolder temp;
    const fs::path share = temp.path() / "usr/share/fleissner";
    fs::create_directories(share / "data");
    std::ofstream(share / "zelm-exchange") << "#!/bin/sh\n";
    std::ofstream(share / "data/analyzaSK.txt") << "installed\n";
    std::ofstream(share / "data/analyzaEN.txt") << "installed\n";
    const fs::path folder = temp.path() / "home/.local/share/fleissner";
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data/analyzaSK.txt") << "mine\n";
    fs::create_symlink(temp.path() / "gone", folder / "data/analyzaEN.txt");

    QCOMPARE(grille::ui::InstalledShareFolder((temp.path() / "usr/bin").string()), std::optional(share.string()));
    QCOMPARE(grille::ui::PrepareWorkingFolder(folder.string(), share.string()), std::string());
    QCOMPARE(fs::read_symlink(folder / "zelm.jar"), share / "zelm-exchange");
    QCOMPARE(fs::read_symlink(folder / "data/analyzaEN.txt"), share / "data/analyzaEN.txt");
    QVERIFY(!fs::is_symlink(folder / "data/analyzaSK.txt"));
    QVERIFY(!grille::ui::InstalledShareFolder((temp.path() / "elsewhere/bin").string()));
  }

  void everyControlHasATooltip() {
    WindowFixture w;
    grille::ui::AddToolTips(w.form);
    const QStringList before = Captions(w.form);
    int controls = 0;
    for (QWidget* child : w.form.findChildren<QWidget*>()) {
      if (!child->objectName().contains(
              QRegularExpression("^(Button|CheckBox|RadioButton|SpinEdit|Memo|Image|GroupBox)")))
        continue;
      ++controls;
      QVERIFY2(!child->toolTip().isEmpty(), qPrintable(child->objectName()));
    }
    QCOMPARE(controls, 29);
    QCOMPARE(Captions(w.form), before);
  }

  // Slovak installs no translator of the window's texts: every caption
  // stays as the window made it. English translates every caption and the boxes' texts.
  void languages() {
    WindowFixture slovak;
    const QStringList original = Captions(slovak.form);
    QVERIFY(grille::ui::InstallLanguage(*QCoreApplication::instance(), "sk"));
    grille::ui::TranslateCaptions(slovak.form);
    QCOMPARE(Captions(slovak.form), original);

    const auto before = QCoreApplication::instance()->findChildren<QTranslator*>();
    QVERIFY(grille::ui::InstallLanguage(*QCoreApplication::instance(), "en"));
    WindowFixture english;
    grille::ui::TranslateCaptions(english.form);
    const QStringList translated = Captions(english.form);
    for (const char* caption : {"BF", "HC"}) QVERIFY(translated.contains(caption));
    for (const char* caption : {"Solve", "Save", "Load", "Encrypt", "Decrypt", "Fleissner Cracker :)"})
      QVERIFY2(translated.contains(caption), caption);
    for (int i = 0; i < original.size(); ++i)
      if (original[i] != "BF" && original[i] != "HC") QVERIFY2(translated[i] != original[i], qPrintable(original[i]));
    QCOMPARE(QCoreApplication::translate("Messages", "Chceš ukončiť aplikáciu?"),
             QString("Do you want to quit the application?"));
    QVERIFY(grille::ui::HelpPageHtml().startsWith("<h2>The Fleissner grille</h2>"));
    // Only the English translator goes; the dialogs' Qt texts stay.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
      if (!before.contains(t)) {
        QCoreApplication::removeTranslator(t);
        delete t;
      }
    QVERIFY(grille::ui::HelpPageHtml().startsWith("<h2>Fleissnerova mriežka</h2>"));
  }

  // The card through Qt's printing, as Ctrl+P prints it, saved as PDF and
  // rendered back at ten pixels to the millimetre: a hole of position 0 is
  // grey and a closed cell white, where the shared drawing puts them.
  void printedCardIsTrueSize() {
    TempFolder temp;
    grille::CellMap cells(4);
    grille::SetOrbit(cells, {1, 0}, 0);
    grille::SetOrbit(cells, {0, 0}, 1);
    grille::SetOrbit(cells, {0, 1}, 2);
    grille::SetOrbit(cells, {1, 1}, 3);
    const grille::CardDrawing card = grille::LayoutCard(cells, grille::kDefaultCardCellMm);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("qt-card.pdf");
    QVERIFY(grille::ui::PrintCard(printer, card));
    QCOMPARE(std::system("pdftoppm -r 254 -gray -singlefile qt-card.pdf qt-card"), 0);
    QImage image("qt-card.pgm");
    // Qt rounds the page to whole points: 297 mm are 841.89 points.
    QVERIFY(qAbs(image.width() - 2100) <= 1);
    QVERIFY(qAbs(image.height() - 2970) <= 1);
    const auto grey = [&](int x, int y) {
      return qGray(image.pixel(static_cast<int>((card.grid.x + (x + 0.5) * 10) * 10),
                               static_cast<int>((card.grid.y + (y + 0.5) * 10) * 10)));
    };
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) QCOMPARE(grey(x, y) < 200, cells[x][y] == 0);
  }
};

GRILLE_QT_TEST(ExplainTest)

#include "ui_explain_test.moc"
