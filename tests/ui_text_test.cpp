// The text boxes: byte strings go in and come back unchanged, valid UTF-8
// shows as its letters, and the maximum length holds back only the user.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "qt_test_registry.h"
#include "ui/text_bytes.h"
#include "ui/widget_roles.h"

using grille::ui::BytesFromText;
using grille::ui::MemoBox;
using grille::ui::TextFromBytes;

// Checks TextFromBytes and BytesFromText, then the MemoBox built on them. Byte lines the engine
// appends read back unchanged through Line. ReplaceWith leaves the cursor, the selection and the
// change events as any rewrite does. SetMaxLength holds back keys and pastes but not appends. The
// memo's requested and resolved font faces are checked last. The metatype declaration lets
// std::string serve as a QTest data column.
Q_DECLARE_METATYPE(std::string)

namespace {
// Types as a keyboard does, one key event per character (QTest's own helper
// takes only ASCII).
void Type(QWidget* box, const QString& text) {
  // Each character goes as its own press event, with Qt::Key_unknown and the character as its
  // text, so a letter such as č reaches the box as text; no release events are sent.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}
}  // namespace

class TextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a byte string with the text shown for it. Valid UTF-8 shows as its characters,
  // and any other byte b shows as U+EF00 + b, so a lone 0xC4 becomes U+EFC4. Line feed, carriage
  // return, the paragraph separator and characters of the escape block itself are also escaped
  // byte by byte, which keeps every text mapping back to exactly its bytes.
  void bytesShowAsLettersOrEscapes_data() {
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii") << std::string("abc xyz") << QString("abc xyz");
    QTest::newRow("c caron, o circumflex, l caron") << std::string("\xC4\x8D\xC3\xB4\xC4\xBE") << QString("čôľ");
    QTest::newRow("first byte of c caron alone") << std::string("a\xC4") << QStringView(u"a\uEFC4").toString();
    QTest::newRow("continuation byte alone") << std::string(
                                                    "\x8D"
                                                    "b")
                                             << QStringView(u"\uEF8Db").toString();
    QTest::newRow("split letter in reverse") << std::string("\x8D\xC4") << QStringView(u"\uEF8D\uEFC4").toString();
    QTest::newRow("line break and carriage return")
        << std::string("a\nb\r") << QStringView(u"a\uEF0Ab\uEF0D").toString();
    QTest::newRow("tab stays") << std::string("a\tb") << QString("a\tb");
    QTest::newRow("no-break space stays") << std::string("\xC2\xA0") << QStringView(u"\u00A0").toString();
    QTest::newRow("a character of the escape block itself")
        << std::string("\xEE\xBE\x80") << QStringView(u"\uEFEE\uEFBE\uEF80").toString();
    QTest::newRow("paragraph separator") << std::string("\xE2\x80\xA9")
                                         << QStringView(u"\uEFE2\uEF80\uEFA9").toString();
    QTest::newRow("overlong slash") << std::string("\xC0\xAF") << QStringView(u"\uEFC0\uEFAF").toString();
    // A four-byte sequence stays one letter, held in the QString as a surrogate pair.
    QTest::newRow("outside the plane") << std::string("\xF0\x9F\x98\x80") << QString::fromUtf8("\xF0\x9F\x98\x80");
  }
  void bytesShowAsLettersOrEscapes() {
    QFETCH(std::string, bytes);
    QFETCH(QString, shown);
    // Checking both directions proves the mapping reverses exactly for every row.
    QCOMPARE(TextFromBytes(bytes), shown);
    QCOMPARE(BytesFromText(shown), bytes);
  }

  // Through a real box: whatever the engine appends it reads back, for every
  // single byte and for a byte soup.
  void memoGivesBackEveryByteString() {
    MemoBox memo(nullptr, {0, 0, 200, 100}, "");
    std::vector<std::string> lines;
    // All 256 single bytes must come back as one line, the line feed too, because line breaks are
    // shown as escapes and never split the box.
    for (int b = 0; b < 256; ++b) lines.push_back(std::string(1, static_cast<char>(b)));
    std::string soup;
    // A fixed mixed byte pattern: i = 1 gives 7919 % 256 = 239, and i = 3 gives (23757 + 1) % 256
    // = 206.
    for (int i = 0; i < 2000; ++i) soup += static_cast<char>((i * 7919 + i / 3) % 256);
    lines.push_back(soup);
    lines.push_back("\xC4\x8D\xC4\x8D\xC3\xB4  \xC4\xBE\xC4");
    for (const std::string& line : lines) {
      memo.Clear();
      memo.AppendLine(line);
      QCOMPARE(memo.LineCount(), 1);
      QCOMPARE(memo.Line(0), line);
    }
  }

  void linesOfTheBox() {
    MemoBox memo(nullptr, {0, 0, 200, 100}, "first");
    QCOMPARE(memo.LineCount(), 1);
    QCOMPARE(memo.Line(0), std::string("first"));
    memo.AppendLine(
        "\xC4\x8D"
        "druhy");
    QCOMPARE(memo.LineCount(), 2);
    QCOMPARE(memo.Line(1), std::string("\xC4\x8D"
                                       "druhy"));
    memo.Clear();
    memo.AppendLine("");
    QCOMPARE(memo.Line(0), std::string());
  }

  // Rewriting a box with what it already holds must leave it as a rewrite
  // with new content does: the line, the cursor at its end with nothing
  // selected, and the change events.
  void replacingLeavesTheBoxAsARewriteDoes_data() {
    QTest::addColumn<std::string>("before");
    QTest::addColumn<std::string>("line");
    QTest::newRow("other text") << std::string("abc\xC4\x8D def") << std::string("xyz");
    QTest::newRow("same text") << std::string("abc\xC4\x8D def") << std::string("abc\xC4\x8D def");
    QTest::newRow("same text but two lines") << std::string("abc\ndef") << std::string("abc");
    QTest::newRow("empty to empty") << std::string() << std::string();
  }
  void replacingLeavesTheBoxAsARewriteDoes() {
    QFETCH(std::string, before);
    QFETCH(std::string, line);
    MemoBox memo(nullptr, {0, 0, 200, 100}, "");
    // Starts with a one-character selection from position 1 to 2, which ReplaceWith must drop.
    memo.setPlainText(QString::fromUtf8(before));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    int changes = 0;
    // Connected after the setup, so only ReplaceWith's events are counted; the same count of 2 is
    // expected whether or not the text differs.
    connect(&memo, &QPlainTextEdit::textChanged, [&] { ++changes; });
    memo.ReplaceWith(line);
    QCOMPARE(memo.LineCount(), 1);
    QCOMPARE(memo.Line(0), line);
    // The document's character count includes the final paragraph separator, so the end position
    // is one less.
    QCOMPARE(memo.textCursor().position(), memo.document()->characterCount() - 1);
    QVERIFY(!memo.textCursor().hasSelection());
    QCOMPARE(changes, 2);
  }

  void maxLengthHoldsBackTypingAndPasting() {
    MemoBox memo(nullptr, {0, 0, 200, 100}, "abc");
    memo.SetMaxLength(5);
    memo.moveCursor(QTextCursor::End);
    // After "abc" only two characters fit, d and č, each counting as one character whatever its
    // bytes; f and g are held back.
    Type(&memo, "dčfg");
    QCOMPARE(memo.toPlainText(), QString("abcdč"));
    // At the limit, Return is refused like a letter.
    QTest::keyClick(&memo, Qt::Key_Return);
    QCOMPARE(memo.toPlainText(), QString("abcdč"));

    // A selection makes room for what replaces it.
    memo.selectAll();
    QApplication::clipboard()->setText("123456789");
    memo.paste();
    // The five selected characters go, which leaves room for only the first five pasted ones.
    QCOMPARE(memo.toPlainText(), QString("12345"));
    memo.moveCursor(QTextCursor::End);
    memo.paste();
    QCOMPARE(memo.toPlainText(), QString("12345"));
    // Backspace frees one place, so of "xy" only x fits, giving 1234x.
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QTest::keyClicks(&memo, "xy");
    QCOMPARE(memo.toPlainText(), QString("1234x"));
  }

  void maxLengthKeepsTextThatIsAlreadyThere() {
    MemoBox memo(nullptr, {0, 0, 200, 100}, "");
    memo.SetMaxLength(4);
    // AppendLine is the program's write, so the limit of 4 does not hold it back.
    memo.AppendLine("longer than four");
    QCOMPARE(memo.Line(0), std::string("longer than four"));
    memo.moveCursor(QTextCursor::End);
    QTest::keyClick(&memo, Qt::Key_Backspace);  // deleting is always allowed
    QCOMPARE(memo.Line(0), std::string("longer than fou"));
    // The text is still over the limit after the delete, so the typed r is refused.
    QTest::keyClicks(&memo, "r");
    QCOMPARE(memo.Line(0), std::string("longer than fou"));
  }

  void memoFontIsTheFixedPitchCourierFace() {
    MemoBox memo(nullptr, {0, 0, 200, 100}, "");
    // QFontInfo reports the face actually resolved, while font() keeps the requested family.
    const QFontInfo info(memo.font());
    QCOMPARE(memo.font().family(), QString("Courier New"));
    QCOMPARE(info.family(), QString("Liberation Mono"));  // Courier New's metric twin
    QCOMPARE(info.pixelSize(), 20);
    QVERIFY(info.fixedPitch());
  }
};

GRILLE_QT_TEST(TextBoxTest)
#include "ui_text_test.moc"
