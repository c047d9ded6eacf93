// The roles that the engine plays its widgets through. The window binds them
// to its toolkit; tests bind them to plain in-memory fakes. The engine holds
// pointers to them and owns none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grille {

// A colour of the views: a plain RGB value, or one of the two system colours
// the views use, which the toolkit resolves.
struct Color {
  enum class Kind : std::uint8_t { Rgb, ButtonFace, WindowText };
  Kind kind = Kind::Rgb;
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return {Color::Kind::Rgb, r, g, b};
}

namespace colors {
inline constexpr Color kCream = Rgb(255, 251, 240);
inline constexpr Color kMoneyGreen = Rgb(192, 220, 192);
inline constexpr Color kGreen = Rgb(0, 128, 0);
inline constexpr Color kLightRed = Rgb(255, 200, 200);
inline constexpr Color kRed = Rgb(255, 0, 0);
inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kSkyBlue = Rgb(166, 202, 240);
inline constexpr Color kButtonFace = {Color::Kind::ButtonFace};
inline constexpr Color kWindowText = {Color::Kind::WindowText};
}  // namespace colors

// A multi-line text box. Lines travel as UTF-8 byte strings; a box must hand
// back, byte for byte, whatever byte string was appended to it.
class TextBox {
 public:
  virtual ~TextBox() = default;
  virtual int LineCount() const = 0;
  virtual std::string Line(int i) const = 0;
  virtual void Clear() = 0;
  virtual void AppendLine(const std::string& line) = 0;
  // The box's whole content becomes the one line; a box may skip the work
  // when it already holds exactly that.
  virtual void ReplaceWith(const std::string& line) {
    Clear();
    AppendLine(line);
  }
  // Limits what the user may type or paste; text already in the box stays.
  virtual void SetMaxLength(int characters) = 0;
};

// The drawing surface of a view, with these meanings:
// - Rectangle(x1, y1, x2, y2) fills the inside with the brush and outlines it
//   with the pen; right and bottom are exclusive, so a 1-pixel outline runs on
//   columns x1 and x2-1 and rows y1 and y2-1; a 2-pixel outline straddles that
//   frame and so also covers the grid lines around the cell.
// - Line(x1, y1, x2, y2) is one pixel wide and leaves the end point out.
// - TextOut(x, y, text): (x, y) is the top-left corner of the text's box, and
//   the box behind the glyphs is filled with the brush colour.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void SetPenColor(Color color) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetBrushColor(Color color) = 0;
  virtual void SetFontSize(int points) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void TextOut(int x, int y, std::string_view utf8) = 0;
};

// A view: a bitmap of the image's own size with its canvas.
class Image {
 public:
  virtual ~Image() = default;
  virtual Canvas& Surface() = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

class SpinBox {
 public:
  virtual ~SpinBox() = default;
  virtual void SetValue(int value) = 0;
};

class CheckBox {
 public:
  virtual ~CheckBox() = default;
  virtual bool Checked() const = 0;
};

// The modal boxes that the file operations and the solver exchange show.
class Messages {
 public:
  virtual ~Messages() = default;
  // An information box with OK.
  virtual void ShowMessage(const std::string& text) = 0;
  // A confirmation box with a question icon, Yes (the default) and No;
  // Escape and closing the box answer No.
  virtual bool Confirm(const std::string& caption, const std::string& text) = 0;
  // An input box with OK and Cancel; Cancel gives nullopt.
  virtual std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                              const std::string& defaultText) = 0;
};

}  // namespace grille
