// The window's grille file buttons and its exchange with the solver, end to
// end: fake solvers are installed as "zelm.jar" in a fresh working folder
// and the dialogs answer from a script.
#include <signal.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <memory>

#include "engine/transposition.h"
#include "files/exchange_lock.h"
#include "files/grille_file.h"
#include "files/solver_exchange.h"
#include "qt_test_registry.h"
#include "temp_folder.h"
#include "ui/widget_roles.h"
#include "ui_fakes.h"

using grille::testing::ReadBytes;
using grille::testing::TempFolder;
using grille::testing::WindowFixture;
using grille::testing::WriteBytes;
namespace fs = std::filesystem;

namespace {

// The entry expected in dialogs_->shown when the long-search confirmation is asked: caption, ": "
// and question. longExhaustiveSearchAsksFirst compares it with the first entry only.
const std::string kLongSearch = std::string(grille::kLongSearchCaption) + ": " + grille::kLongSearchQuestion;

// Writes the script as zelm.jar in the current working folder, which TempFolder has made the
// test's own folder. The "#!/bin/sh" line lets it run directly. The default mode gives the owner
// read, write and execute.
void InstallSolver(const std::string& script, fs::perms mode = fs::perms::owner_all) {
  WriteBytes("zelm.jar", "#!/bin/sh\n" + script);
  fs::permissions("zelm.jar", mode);
}

// Copies the query it was given, then answers for N = 5.
const std::string kGoodSolver = "cp out.txt seen.txt\nprintf '0123012\\r\\nNAJDI MA\\r\\n' > out.txt\n";

}  // namespace

// Every slot runs between init and cleanup, so each test gets a fresh folder, a fresh window and
// grid size 5.
class AutomatikaTest : public QObject {
  Q_OBJECT

 private:
  // Created before the window and destroyed after it. The window therefore lives entirely inside
  // the temporary working folder.
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<WindowFixture> window_;
  // dialogs_ and form_ point into window_, so they are valid only while window_ lives. init sets
  // them again for each test.
  grille::testing::ScriptedDialogs* dialogs_ = nullptr;
  TForm1* form_ = nullptr;

  grille::TMriezka& engine() { return window_->engine(); }
  // Collects Memo1's lines in order; an empty memo gives an empty vector.
  std::vector<std::string> upperBox() {
    std::vector<std::string> lines;
    for (int i = 0; i < form_->Memo1->LineCount(); ++i) lines.push_back(form_->Memo1->Line(i));
    return lines;
  }
  // The cipher text whose answer under the grille of code is plain: the
  // window takes only an answer to its own cipher text.
  void AskAbout(const std::string& plain, const std::string& code) {
    // The grille is decoded at the engine's current size and centre setting. The padded plain text
    // is then enciphered along the hole sequence, so a solver answering code and plain exactly
    // matches the cipher text. For N = 5 the cipher text is 25 bytes.
    const int n = engine().FSize;
    const grille::CellMap cells = grille::DecodeGrilleCode(code, n, engine().FFixedCentre);
    engine().FCipherText = grille::Encipher(grille::PadToGrid(plain, n), grille::HoleSequence(cells), n);
  }
  // Builds the bytes the window should write to out.txt from the engine's current state, so call
  // it before Button8Click changes that state. The tests pass mode 2 for the default search and
  // mode 4 with RadioButton6 and a time limit.
  std::string QueryAsWritten(int mode, std::int32_t ms = 0) {
    return *grille::FormatSolverQuery({engine().FSize, engine().FCipherText, mode, engine().FDictionaryFile,
                                       engine().FTrigramFile, engine().FFixedCentre, ms});
  }

 private slots:
  // The folder must exist before the window so the window starts in it. Size 5 is set because the
  // scripted solvers answer for N = 5.
  void init() {
    folder_ = std::make_unique<TempFolder>();
    window_ = std::make_unique<WindowFixture>();
    dialogs_ = &window_->dialogs;
    form_ = &window_->form;
    form_->SpinEdit1->setValue(5);
  }
  // The window goes first, then the folder: the working folder is restored and the files removed
  // only after the window is gone.
  void cleanup() {
    window_.reset();
    folder_.reset();
  }

  // The query is captured before the click. The solver copies out.txt to seen.txt before
  // overwriting it, so seen.txt proves exactly what was sent.
  void goodAnswerReplacesGrilleAndPlainText() {
    InstallSolver(kGoodSolver);
    AskAbout("NAJDI MA", "0123012");
    const std::string query = QueryAsWritten(2);
    form_->Button8Click();
    QCOMPARE(ReadBytes("seen.txt"), query);
    QVERIFY(dialogs_->shown.empty());
    QVERIFY(form_->RadioButton2->isChecked());
    QVERIFY(!engine().FEncrypting);
    QCOMPARE(engine().FPlainText, std::string("NAJDI MA"));
    QVERIFY(engine().FCells == grille::DecodeGrilleCode("0123012", 5, false));
    QCOMPARE(upperBox(), std::vector<std::string>{"NAJDI MA"});
    QVERIFY(form_->Button8->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
  }

  // Every row must leave the grille and plain text untouched. "writes nothing" leaves out.txt
  // holding only the query. printf '%026d' 0 prints 26 zeros, one more than the 25 grid bytes. The
  // last row's plain text does not encipher to the window's cipher text under the answered code.
  void badAnswerChangesNothing_data() {
    QTest::addColumn<QString>("solver");
    QTest::addColumn<QString>("message");
    QTest::newRow("writes nothing") << "exit 0\n" << grille::kResultFailedMessage;
    QTest::newRow("code with a 4") << "printf '0124012\\r\\nX\\r\\n' > out.txt\n" << grille::kResultFailedMessage;
    QTest::newRow("code too short") << "printf '01230\\r\\nX\\r\\n' > out.txt\n" << grille::kResultFailedMessage;
    QTest::newRow("removes out.txt") << "rm out.txt\n" << grille::kResultFailedMessage;
    // N = 5: the grid shows 25 bytes and the cipher text sent is as long.
    QTest::newRow("plain text one byte too long") << "printf '0123012\\r\\n%026d\\r\\n' 0 > out.txt\n"
                                                  << grille::kResultFailedMessage;
    QTest::newRow("a 500,000-byte plain text")
        << "{ printf '0123012\\r\\n'; head -c 500000 /dev/zero | tr '\\0' A; printf '\\r\\n'; } > out.txt\n"
        << grille::kResultFailedMessage;
    QTest::newRow("answers another cipher text") << "printf '0123012\\r\\nINY TEXT\\r\\n' > out.txt\n"
                                                 << grille::kResultFailedMessage;
  }
  // No AskAbout here: the cipher text is whatever init left. Exactly one message must appear.
  void badAnswerChangesNothing() {
    QFETCH(QString, solver);
    QFETCH(QString, message);
    InstallSolver(solver.toStdString());
    const grille::CellMap before = engine().FCells;
    const std::string plainBefore = engine().FPlainText;
    form_->Button8Click();
    QCOMPARE(dialogs_->shown, std::vector<std::string>{message.toStdString()});
    QVERIFY(engine().FCells == before);
    QCOMPARE(engine().FPlainText, plainBefore);
    // Memo1 shows the earlier plain text trimmed, as a single line.
    QCOMPARE(upperBox(), std::vector<std::string>{grille::Trim(plainBefore)});
  }

  // An empty file column means no zelm.jar is written. "not executable" gets owner read and write
  // only. The third file is executable but neither a script nor an archive.
  void solverThatCannotStart_data() {
    QTest::addColumn<QByteArray>("file");  // empty: no zelm.jar at all
    QTest::addColumn<bool>("executable");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not executable") << QByteArray("#!/bin/sh\nexit 0\n") << false;
    QTest::newRow("executable but no program") << QByteArray("just text\n") << true;
  }
  // Even when the solver cannot start, the query must already be in out.txt and the button enabled
  // again.
  void solverThatCannotStart() {
    QFETCH(QByteArray, file);
    QFETCH(bool, executable);
    if (!file.isEmpty()) {
      WriteBytes("zelm.jar", file.toStdString());
      fs::permissions("zelm.jar", executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    const grille::CellMap before = engine().FCells;
    // Memo2 is cleared first, so a line count of 1 afterwards shows the boxes were rewritten after
    // the failure.
    form_->Memo2->Clear();
    form_->Button8Click();
    QCOMPARE(dialogs_->shown, std::vector<std::string>{grille::kSolverStartFailedMessage});
    QCOMPARE(ReadBytes("out.txt"), QueryAsWritten(2));
    QVERIFY(engine().FCells == before);
    QCOMPARE(form_->Memo2->LineCount(), 1);  // step 8 rewrote the boxes
    QVERIFY(form_->Button8->isEnabled());
  }

  // A zelm.jar starting with the zip signature "PK\3\4" must be run through java from PATH. The
  // fake java exits 1 unless its arguments are exactly "-jar zelm.jar". Its answer uses bare \n
  // and no final line break, which must also be accepted.
  void javaArchiveRunsThroughJava() {
    WriteBytes("zelm.jar", std::string("PK\x03\x04", 4) + "not really an archive");
    fs::create_directory("bin");
    WriteBytes("bin/java",
               "#!/bin/sh\n[ \"$1\" = -jar ] && [ \"$2\" = zelm.jar ] && [ $# = 2 ] || exit 1\n"
               "printf '0123012\\nZ JAVY' > out.txt\n");
    fs::permissions("bin/java", fs::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    // The fake bin folder is put in front of PATH. The old value is restored before any check can
    // end the test early.
    qputenv("PATH", QByteArray::fromStdString((folder_->path() / "bin").string()) + ":" + path);
    AskAbout("Z JAVY", "0123012");
    form_->Button8Click();
    qputenv("PATH", path);
    QVERIFY(dialogs_->shown.empty());
    QCOMPARE(engine().FPlainText, std::string("Z JAVY"));
  }

  // The solver sleeps one second, and the timer fires at 100 ms. The timer can only run if
  // Button8Click keeps processing events while it waits. The lambda checks the busy cursor and the
  // disabled button, then clicks again with a changed dictionary path. Because the script appends
  // with >>, seen.txt holding only the first query shows no second exchange started.
  void windowStaysAliveWhileTheSolverRuns() {
    // Every query it is started on is appended to seen.txt.
    InstallSolver("cat out.txt >> seen.txt\nsleep 1\nprintf '0123012\\r\\nNESKORO\\r\\n' > out.txt\n");
    AskAbout("NESKORO", "0123012");
    const std::string query = QueryAsWritten(2);
    bool handled = false;
    bool busy = false;
    bool buttonDisabled = false;
    QTimer::singleShot(100, form_, [&] {
      handled = true;
      busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
      buttonDisabled = !form_->Button8->isEnabled();
      // A second request must not start another exchange on out.txt.
      engine().FDictionaryFile = "iny/slovnik.txt";
      form_->Button8Click();
    });
    form_->Button8Click();
    QVERIFY(handled);
    QVERIFY(busy);
    QVERIFY(buttonDisabled);
    QCOMPARE(ReadBytes("seen.txt"), query);
    QVERIFY(dialogs_->shown.empty());
    QCOMPARE(engine().FPlainText, std::string("NESKORO"));
    QVERIFY(!QApplication::overrideCursor());
  }

  // The lock taken from the query side stands for another window waiting on out.txt. The click
  // must then write nothing, start nothing and show the query-failed message.
  void anotherWindowWaitingInTheFolderRefusesTheQuery() {
    InstallSolver("touch started\n");
    WriteBytes("out.txt", "the other window's query\r\n");
    // Held as another window holds it while its solver runs.
    const auto otherWindow = grille::ExchangeLock::Take(grille::kExchangeFile, grille::ExchangeSide::kQuery);
    // otherWindow holds the lock until the end of this function, past the click.
    QVERIFY(otherWindow);
    const grille::CellMap before = engine().FCells;
    form_->Button8Click();
    QCOMPARE(dialogs_->shown, std::vector<std::string>{grille::kQueryFailedMessage});
    QVERIFY(!fs::exists("started"));
    QCOMPARE(ReadBytes("out.txt"), std::string("the other window's query\r\n"));
    QVERIFY(engine().FCells == before);
  }

  // BF rows check RadioButton5 and HC rows RadioButton6; dictionary means RadioButton3 and
  // trigrams RadioButton4. Only brute force at sizes 8 and 15 asks. At 7 it does not, and hill
  // climbing never asks, so its "no" answer is never used and the query is still written.
  // Answering No to "BF dictionary 15" leaves no out.txt and no started file.
  void longExhaustiveSearchAsksFirst_data() {
    QTest::addColumn<bool>("hillClimbing");
    QTest::addColumn<bool>("trigrams");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("queryWritten");
    QTest::newRow("BF dictionary 7") << false << false << 7 << true << false << true;
    QTest::newRow("BF trigrams 8 yes") << false << true << 8 << true << true << true;
    QTest::newRow("BF dictionary 15 no") << false << false << 15 << false << true << false;
    QTest::newRow("HC trigrams 8") << true << true << 8 << true << false << true;
    QTest::newRow("HC dictionary 15") << true << false << 15 << false << false << true;
  }
  void longExhaustiveSearchAsksFirst() {
    QFETCH(bool, hillClimbing);
    QFETCH(bool, trigrams);
    QFETCH(int, size);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, queryWritten);
    InstallSolver("touch started\n");
    (hillClimbing ? form_->RadioButton6 : form_->RadioButton5)->setChecked(true);
    (trigrams ? form_->RadioButton4 : form_->RadioButton3)->setChecked(true);
    form_->SpinEdit1->setValue(size);
    // The scripted dialogs take their confirmation answers from this list.
    dialogs_->confirmAnswers = {answer};
    form_->Button8Click();
    const bool confirmed = !dialogs_->shown.empty() && dialogs_->shown.front() == kLongSearch;
    QCOMPARE(confirmed, asked);
    QCOMPARE(fs::exists("out.txt"), queryWritten);
    QCOMPARE(fs::exists("started"), queryWritten);
    // RadioButton2 ends up checked in every row, even when the search was declined.
    QVERIFY(form_->RadioButton2->isChecked());
  }

  // The answer is typed into the time-limit prompt in seconds; expected values are milliseconds,
  // so "-5" gives -5000. "2147484" times 1000 is 2,147,484,000, beyond the int32 limit of
  // 2,147,483,647, so the query fails.
  void timeLimitBox_data() {
    QTest::addColumn<QString>("answer");  // null: Cancel
    QTest::addColumn<int>("ms");          // -1: the query fails
    QTest::newRow("cancel keeps 5 s") << QString() << 5000;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-5" << -5000;
    QTest::newRow("not a number") << "5 s" << -1;
    QTest::newRow("overflow") << "2147484" << -1;
  }
  // Hill climbing always brings up the prompt. On failure no query file and no solver may appear,
  // yet Memo2 is still rewritten.
  void timeLimitBox() {
    QFETCH(QString, answer);
    QFETCH(int, ms);
    InstallSolver("touch started\ncp out.txt seen.txt\n");
    form_->RadioButton6->setChecked(true);
    if (!answer.isNull()) dialogs_->inputAnswer = answer.toStdString();
    form_->Memo2->Clear();
    form_->Button8Click();
    QCOMPARE(dialogs_->shown.front(), std::string(grille::kTimeLimitPrompt));
    if (ms == -1) {
      QCOMPARE(dialogs_->shown.back(), std::string(grille::kQueryFailedMessage));
      QVERIFY(!fs::exists("started"));
      QVERIFY(!fs::exists("out.txt"));
      QCOMPARE(form_->Memo2->LineCount(), 1);  // step 8 still ran
    } else {
      QCOMPARE(ReadBytes("seen.txt"), QueryAsWritten(4, ms));
    }
  }

  // Button9 picks the dictionary and Button10 the trigram file. With openAnswer reset the picker
  // counts as cancelled and keeps the earlier path. The non-ASCII path must survive byte for byte.
  void pickersSetThePathsAndCancelKeepsThem() {
    dialogs_->openAnswer = "/data/slovník.txt";
    form_->Button9Click();
    dialogs_->openAnswer = "/data/trigramy.txt";
    form_->Button10Click();
    dialogs_->openAnswer.reset();
    form_->Button9Click();
    form_->Button10Click();
    QCOMPARE(engine().FDictionaryFile, std::string("/data/slovník.txt"));
    QCOMPARE(engine().FTrigramFile, std::string("/data/trigramy.txt"));
    QVERIFY(dialogs_->shown.empty());
  }

  // Saving under "moja" must produce moja.txt holding exactly the cells shown after Button5Click.
  void saveAndOpenGoThroughTheDialogs() {
    form_->Button5Click();
    const grille::CellMap saved = engine().FCells;
    dialogs_->saveAnswer = (folder_->path() / "moja").string();
    form_->Button1Click();
    QCOMPARE(dialogs_->shown, std::vector<std::string>{grille::kSavedMessage});
    QCOMPARE(ReadBytes("moja.txt"), grille::FormatGrilleFile(saved));

    // The first Button2Click opens no file and leaves size 9. The second opens moja.txt, restoring
    // size 5 in the spin box and the saved cells.
    form_->SpinEdit1->setValue(9);
    form_->Button2Click();
    QCOMPARE(engine().FSize, 9);
    dialogs_->openAnswer = (folder_->path() / "moja.txt").string();
    form_->Button2Click();
    QCOMPARE(form_->SpinEdit1->value(), 5);
    QVERIFY(engine().FCells == saved);
  }
};

GRILLE_QT_TEST(AutomatikaTest)

// Quitting the application ends every event loop of the process for good,
// so this is a class of its own: ctest runs each class in its own process.
class AutomatikaQuitTest : public QObject {
  Q_OBJECT

 private slots:
  // The timer polls every 20 ms and quits the application once the solver has written its pid.
  // That must end the wait inside Button8Click well before the 60-second sleep; 30 s is the bound.
  void quittingDuringTheWaitEndsItAndLeavesTheSolverRunning() {
    TempFolder folder;
    WindowFixture window;
    window.form.SpinEdit1->setValue(5);
    // exec keeps the shell's pid, so the pid file names the sleeping process.
    InstallSolver("echo $$ > pid\nexec sleep 60\n");
    // The close box answered Yes while the solver runs: the application
    // starts terminating once the solver has surely started.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
      // The redirection creates the file before echo writes it, so an empty file does not yet mean
      // the pid is there.
      if (fs::exists("pid") && fs::file_size("pid") > 0) QCoreApplication::exit(0);
    });
    poll.start(20);
    QElapsedTimer clock;
    clock.start();
    window.form.Button8Click();
    poll.stop();
    QVERIFY(clock.elapsed() < 30000);
    // out.txt still holds the query: the answer is refused, nothing changes.
    QCOMPARE(window.dialogs.shown, std::vector<std::string>{grille::kResultFailedMessage});
    const pid_t solver = static_cast<pid_t>(std::stol(ReadBytes("pid")));
    // kill with signal 0 only checks that the process exists. SIGKILL afterwards keeps the
    // sleeping solver from outliving the test.
    QCOMPARE(::kill(solver, 0), 0);  // the tool never stops the solver
    ::kill(solver, SIGKILL);
  }
};

GRILLE_QT_TEST(AutomatikaQuitTest)
#include "ui_automatika_test.moc"
