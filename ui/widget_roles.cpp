#include "ui/widget_roles.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <limits>

#include "ui/text_bytes.h"

namespace grille::ui {

QFont MemoFont() {
  QFont font("Courier New");
  font.setPixelSize(20);
  font.setFixedPitch(true);
  font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
  return font;
}

MemoBox::MemoBox(QWidget* parent, const QRect& geometry, const std::string& initialLine) : QPlainTextEdit(parent) {
  setGeometry(geometry);
  setFont(MemoFont());
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Tab moves on to the next control; a tab byte in the texts would go
  // through the grille like a letter.
  setTabChangesFocus(true);
  setPlainText(TextFromBytes(initialLine));
}

int MemoBox::LineCount() const {
  return document()->blockCount();
}

std::string MemoBox::Line(int i) const {
  QString text = document()->findBlockByNumber(i).text();
  // A soft line break typed with Shift+Enter ends a line as Enter does.
  text.remove(QChar::LineSeparator);
  return BytesFromText(text);
}

void MemoBox::Clear() {
  clear();
}

void MemoBox::AppendLine(const std::string& line) {
  appendPlainText(TextFromBytes(line));
}

// Laying the text out again costs more than a refresh's drawing, so a box
// that already holds exactly the line keeps its document; what a rewrite
// leaves behind that the window sees, the cursor at the end and the change
// events of the clearing and of the appending, happens all the same.
void MemoBox::ReplaceWith(const std::string& line) {
  const QString text = TextFromBytes(line);
  if (document()->blockCount() != 1 || document()->firstBlock().text() != text) {
    Clear();
    AppendLine(line);
    return;
  }
  // Placing the cursor lays its line out, so only when it is not there yet.
  const QTextCursor cursor = textCursor();
  if (cursor.hasSelection() || cursor.position() != document()->characterCount() - 1) moveCursor(QTextCursor::End);
  emit textChanged();
  emit textChanged();
}

qsizetype MemoBox::Room() const {
  if (maxLength_ <= 0) return std::numeric_limits<qsizetype>::max();
  const qsizetype length = document()->characterCount() - 1;  // without the final paragraph end
  const qsizetype selected = textCursor().selectionEnd() - textCursor().selectionStart();
  return maxLength_ - (length - selected);
}

namespace {
// The characters a key press would insert: its printable text, or a line
// break for Enter.
qsizetype InsertedBy(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return 1;
  qsizetype count = 0;
  for (QChar c : event.text())
    if (c.isPrint() || c == u'\t') ++count;
  return count;
}

// text cut to at most room characters, never between the halves of a pair.
QString Truncated(QString text, qsizetype room) {
  if (room <= 0) return {};
  if (text.size() <= room) return text;
  if (text.at(room).isLowSurrogate()) --room;
  return text.left(room);
}
}  // namespace

void MemoBox::keyPressEvent(QKeyEvent* event) {
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // The text control would type the tab even with tabChangesFocus set.
    const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    if (focusNextPrevChild(forward)) {
      event->accept();
      return;
    }
  }
  const qsizetype inserted = InsertedBy(*event);
  if (inserted > 0 && inserted > Room()) {
    event->accept();  // swallowed: the box is full
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (commit.size() > Room()) {
    event->setCommitString(Truncated(commit, Room()), event->replacementStart(), event->replacementLength());
  }
  QPlainTextEdit::inputMethodEvent(event);
}

// The clipboard's text is asked for once and pasted from a copy: every
// further question goes to the program that owns the clipboard, and when
// that program has gone meanwhile Qt drops the data it was handed here.
void MemoBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  const QString fitting = Truncated(source->text(), Room());
  if (fitting.isEmpty()) return;
  QMimeData copy;
  copy.setText(fitting);
  QPlainTextEdit::insertFromMimeData(&copy);
}

SpinEdit::SpinEdit(QWidget* parent, const QRect& geometry, int minimum, int maximum, int value) : QSpinBox(parent) {
  setGeometry(geometry);
  setRange(minimum, maximum);
  setValue(value);
}

TickBox::TickBox(QWidget* parent, const QRect& geometry, const QString& caption) : QCheckBox(caption, parent) {
  setGeometry(geometry);
}

}  // namespace grille::ui
