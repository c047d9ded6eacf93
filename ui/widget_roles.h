// The engine's text box, spin box and check box roles on Qt widgets.
//
// MemoBox converts between the engine's byte strings and the text on screen
// with the lossless conversion of text_bytes.h, and holds back typing and
// pasting beyond its maximum length while leaving longer text that the
// program wrote untouched. The spin box and the check box are Qt's own; their
// change signals fire on program-made changes too, and not when the value
// stays the same, which the window's handlers rely on.
#pragma once

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "engine/roles.h"

namespace grille::ui {

class MemoBox : public QPlainTextEdit, public TextBox {
  Q_OBJECT

 public:
  MemoBox(QWidget* parent, const QRect& geometry, const std::string& initialLine);

  int LineCount() const override;
  std::string Line(int i) const override;
  void Clear() override;
  void AppendLine(const std::string& line) override;
  void ReplaceWith(const std::string& line) override;
  void SetMaxLength(int characters) override { maxLength_ = characters; }

  int maxLength() const { return maxLength_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // How many more characters the user may add in place of the selection.
  qsizetype Room() const;

  int maxLength_ = 0;  // 0: no limit
};

class SpinEdit : public QSpinBox, public SpinBox {
  Q_OBJECT

 public:
  SpinEdit(QWidget* parent, const QRect& geometry, int minimum, int maximum, int value);
  void SetValue(int value) override { setValue(value); }
};

class TickBox : public QCheckBox, public CheckBox {
  Q_OBJECT

 public:
  TickBox(QWidget* parent, const QRect& geometry, const QString& caption);
  bool Checked() const override { return isChecked(); }
};

// The memo font: "Courier New" at a character height of 20 pixels, fixed
// pitch. Where Courier New is missing the font configuration substitutes
// Liberation Mono, which has the same metrics.
QFont MemoFont();

}  // namespace grille::ui
