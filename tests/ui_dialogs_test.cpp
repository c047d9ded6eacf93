// The window's real file dialogs and message boxes, driven as a user drives
// them: a name typed into the dialog's name box and Enter, each box that
// comes up recorded with its caption and text. The dialogs ask nothing
// themselves; the grille file's save and load report, in boxes that carry
// the window's caption; every text a dialog shows is Slovak.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <map>

#include "files/grille_file.h"
#include "qt_test_registry.h"
#include "temp_folder.h"
#include "ui/dialogs.h"
#include "ui/widget_roles.h"
#include "ui_fakes.h"

using grille::testing::ReadBytes;
using grille::testing::TempFolder;
using grille::testing::WriteBytes;

namespace {

// Answers the modal windows as they come up. A file dialog gets onDialog's
// action (by default: the name typed into its name box, then Enter); a
// file dialog still open some time after that is cancelled. A message box
// is recorded and answered Yes, or OK where it has no Yes, so that what a
// question leads to is seen too.
class ModalDriver : public QObject {
 public:
  explicit ModalDriver(QString typedName) : typedName_(std::move(typedName)) {
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::Poll);
    timer_.start(20);
  }

  QStringList seen;
  std::function<void(QFileDialog*)> onDialog;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen << "box " + box->windowTitle() + ": " + box->text();
      QAbstractButton* answer = box->button(QMessageBox::Yes);
      if (!answer) answer = box->button(QMessageBox::Ok);
      answer ? answer->click() : box->reject();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      const auto handled = handled_.find(dialog);
      if (handled == handled_.end()) {
        seen << "dialog " + dialog->windowTitle();
        handled_[dialog].start();
        // Queued: what the dialog does on Enter may open a box of its own,
        // which this poll must be free to answer.
        QMetaObject::invokeMethod(
            dialog, [this, dialog] { onDialog ? onDialog(dialog) : TypeAndEnter(dialog); }, Qt::QueuedConnection);
      } else if (handled->second.elapsed() > 500) {
        seen << "still open";
        dialog->reject();
      }
    }
  }

  void TypeAndEnter(QFileDialog* dialog) {
    auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
    nameBox->setFocus();
    nameBox->clear();
    QTest::keyClicks(nameBox, typedName_);
    QTest::keyClick(nameBox, Qt::Key_Return);
  }

  QString typedName_;
  QTimer timer_;
  std::map<QFileDialog*, QElapsedTimer> handled_;
};

const QString kCaption = "Fleissner Tolvak :)";

QString InFolder(const TempFolder& folder, const QString& name) {
  return QString::fromStdString((folder.path() / name.toStdString()).string());
}

}  // namespace

// "Ulož": the dialog asks nothing, and the file written is the name the
// user typed, ".txt" added only where it is missing.
class SaveDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void savesUnderTheTypedName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("an existing name with .txt") << "g1.txt"
                                                << "g1.txt";
    QTest::newRow("an existing name without .txt") << "g1"
                                                   << "g1.txt";
    QTest::newRow("a new name") << "new"
                                << "new.txt";
  }
  void savesUnderTheTypedName() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    TempFolder folder;
    WriteBytes("g1.txt", "old");
    TForm1 form(nullptr, nullptr, grille::ui::RandomStart::Fixed);
    form.SpinEdit1->setValue(4);
    ModalDriver driver(InFolder(folder, typed));
    form.Button1->click();
    QCOMPARE(driver.seen, (QStringList{"dialog Uložiť ako", "box " + kCaption + ": " + grille::kSavedMessage}));
    std::set<std::string> expected{"g1.txt", written.toStdString()};
    QCOMPARE(folder.Names(), expected);
    QCOMPARE(ReadBytes(written.toStdString()), grille::FormatGrilleFile(form.Mriezka->FCells));
  }
};

// "Načítaj": a name that does not exist goes to the loader, which reports
// it; the grille stays as it was.
class OpenDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void missingNameReachesTheLoader() {
    TempFolder folder;
    TForm1 form(nullptr, nullptr, grille::ui::RandomStart::Fixed);
    form.Button5->click();
    const grille::CellMap before = form.Mriezka->FCells;
    ModalDriver driver(InFolder(folder, "missing.txt"));
    form.Button2->click();
    QCOMPARE(driver.seen, (QStringList{"dialog Otvoriť", "box " + kCaption + ": " + grille::kLoadFailedMessage}));
    QVERIFY(form.Mriezka->FCells == before);
  }

  void existingFileLoads() {
    TempFolder folder;
    WriteBytes("g.txt", "4\r\n 0 1\r\n 3 2\r\n");
    TForm1 form(nullptr, nullptr, grille::ui::RandomStart::Fixed);
    ModalDriver driver(InFolder(folder, "g.txt"));
    form.Button2->click();
    QCOMPARE(driver.seen, QStringList{"dialog Otvoriť"});
    QCOMPARE(form.SpinEdit1->value(), 4);
  }
};

// What the dialogs show: Slovak throughout.
class DialogTextsTest : public QObject {
  Q_OBJECT

  // Every text on a dialog: labels, buttons and their tips, list entries,
  // column heads.
  static QStringList TextsOn(QWidget* dialog) {
    QStringList texts{dialog->windowTitle()};
    for (QLabel* l : dialog->findChildren<QLabel*>())
      if (l->isVisible()) texts << l->text();
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
      if (b->isVisible()) texts << b->text() << b->toolTip();
    for (QComboBox* c : dialog->findChildren<QComboBox*>())
      if (c->isVisible())
        for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    for (QHeaderView* h : dialog->findChildren<QHeaderView*>())
      if (h->model())
        for (int i = 0; i < h->model()->columnCount(); ++i)
          texts << h->model()->headerData(i, Qt::Horizontal).toString();
    // The entries of the file list, their types among them.
    for (QTreeView* list : dialog->findChildren<QTreeView*>())
      if (list->isVisible() && list->model())
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
          for (int column = 0; column < list->model()->columnCount(list->rootIndex()); ++column)
            texts << list->model()->index(row, column, list->rootIndex()).data().toString();
    texts.removeAll(QString());
    return texts;
  }

  static QStringList EnglishAmong(const QStringList& texts) {
    const QStringList english = {"Look in",     "File name", "Files of type", "All Files", "Open",          "Save",
                                 "Cancel",      "Back",      "Forward",       "Parent",    "Create",        "List View",
                                 "Detail View", "Name",      "Size",          "Type",      "Date Modified", "Folder"};
    QStringList found;
    for (const QString& t : texts)
      for (const QString& word : english)
        if (t.contains(word)) found << t;
    return found;
  }

 private slots:
  void fileDialogsAreSlovak_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
  }
  void fileDialogsAreSlovak() {
    QFETCH(bool, save);
    TempFolder folder;
    std::filesystem::create_directory("priecinok");
    QWidget parent;
    parent.setWindowTitle(kCaption);
    grille::ui::QtDialogs dialogs(&parent);
    QStringList texts;
    ModalDriver driver("");
    driver.onDialog = [&texts](QFileDialog* dialog) {
      dialog->setViewMode(QFileDialog::Detail);
      // The list fills from a thread of its own.
      auto* list = dialog->findChild<QTreeView*>();
      QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) == 1);
      texts = TextsOn(dialog);
      dialog->reject();
    };
    const auto answer =
        save ? dialogs.SaveFileName(folder.path().string()) : dialogs.OpenFileName(folder.path().string());
    QVERIFY(!answer);
    QVERIFY(texts.contains(QString(grille::ui::kAllFilesFilter)));
    QVERIFY(texts.contains("priecinok") && texts.contains("Priečinok"));
    QCOMPARE(EnglishAmong(texts), QStringList{});
  }

  void messageBoxCarriesTheWindowCaption() {
    QWidget parent;
    parent.setWindowTitle(kCaption);
    grille::ui::QtDialogs dialogs(&parent);
    ModalDriver driver("");
    dialogs.ShowMessage(grille::kLoadFailedMessage);
    QCOMPARE(driver.seen, QStringList{"box " + kCaption + ": " + grille::kLoadFailedMessage});
  }
};

GRILLE_QT_TEST(SaveDialogTest)
GRILLE_QT_TEST(OpenDialogTest)
GRILLE_QT_TEST(DialogTextsTest)
#include "ui_dialogs_test.moc"
