// In-memory stand-ins for the widget roles, for tests without a toolkit.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/mriezka.h"
#include "engine/roles.h"

namespace grille::testing {

class FakeTextBox : public TextBox {
 public:
  explicit FakeTextBox(std::vector<std::string> lines = {}) : lines(std::move(lines)) {}
  int LineCount() const override { return static_cast<int>(lines.size()); }
  std::string Line(int i) const override { return lines[i]; }
  void Clear() override {
    lines.clear();
    Changed();
  }
  void AppendLine(const std::string& line) override {
    lines.push_back(line);
    Changed();
  }
  void SetMaxLength(int characters) override { maxLength = characters; }

  std::vector<std::string> lines;
  int maxLength = 0;
  // Raised on every write, as a real text box raises its change event.
  std::function<void()> onChange;

 private:
  void Changed() {
    if (onChange) onChange();
  }
};

// Records the canvas calls as text, one call a line, for checks on what a
// drawing did without a bitmap.
class RecordingCanvas : public Canvas {
 public:
  void SetPenColor(Color c) override { penColor = c; }
  void SetPenWidth(int w) override { penWidth = w; }
  void SetBrushColor(Color c) override { brushColor = c; }
  void SetFontSize(int points) override { fontSize = points; }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    rectangles.push_back({x1, y1, x2, y2, penColor, brushColor, penWidth});
  }
  void Line(int x1, int y1, int x2, int y2) override {
    lines.push_back({x1, y1, x2, y2, penColor, brushColor, penWidth});
  }
  void TextOut(int x, int y, std::string_view text) override { texts.push_back({x, y, std::string(text), brushColor}); }
  void Forget() {
    rectangles.clear();
    lines.clear();
    texts.clear();
  }

  struct Shape {
    int x1, y1, x2, y2;
    Color pen, brush;
    int penWidth;
  };
  struct Text {
    int x, y;
    std::string text;
    Color brush;
  };
  Color penColor, brushColor;
  int penWidth = 1;
  int fontSize = 0;
  std::vector<Shape> rectangles, lines;
  std::vector<Text> texts;
};

class FakeImage : public Image {
 public:
  explicit FakeImage(int side) : side(side) {}
  Canvas& Surface() override { return canvas; }
  int Width() const override { return side; }
  int Height() const override { return side; }
  void SetVisible(bool v) override { visible = v; }

  int side;
  bool visible = true;
  RecordingCanvas canvas;
};

class FakeSpinBox : public SpinBox {
 public:
  void SetValue(int v) override {
    value = v;
    if (onChange) onChange();
  }
  int value = 0;
  std::function<void()> onChange;
};

class FakeCheckBox : public CheckBox {
 public:
  bool Checked() const override { return checked; }
  bool checked = false;
};

// Answers the modal boxes from a script and remembers what they showed.
class ScriptedMessages : public Messages {
 public:
  void ShowMessage(const std::string& text) override { shown.push_back(text); }
  bool Confirm(const std::string& caption, const std::string& text) override {
    shown.push_back(caption + ": " + text);
    return confirmAnswer;
  }
  std::optional<std::string> InputBox(const std::string&, const std::string& prompt, const std::string&) override {
    shown.push_back(prompt);
    return inputAnswer;
  }
  std::vector<std::string> shown;
  bool confirmAnswer = true;
  std::optional<std::string> inputAnswer;
};

// The widgets of the window around one engine, as the window creates it:
// four 250-pixel views, a 530-pixel enlarged view, the two text boxes.
struct EngineFixture {
  FakeImage image0{250}, image90{250}, image180{250}, image270{250}, imageLarge{530};
  FakeTextBox plainMemo{{"textzadajvkuseww"}}, cipherMemo{{"Vystupny text"}};
  FakeCheckBox fixedCentreBox, enlargeBox;
  FakeSpinBox sizeEdit;
  ScriptedMessages messages;
  TMriezka engine{&image0,     &image90, &image180,       &image270,   &imageLarge, &plainMemo,
                  &cipherMemo, 8,        &fixedCentreBox, &enlargeBox, &sizeEdit,   &messages};

  // The start-up of the window: encrypting, size 8, the upper box read.
  void StartUp() {
    engine.FEncrypting = true;
    engine.SetSize(8);
    engine.FUpdating = false;
    engine.ReadPlainText();
    engine.DrawViews();
  }
  void Refresh() { engine.Refresh(); }
};

}  // namespace grille::testing
