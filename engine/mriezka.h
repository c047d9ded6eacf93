// TMriezka, the grille engine: one object for the whole run of the window.
//
// How data flows: the window hands the engine its widgets through the roles
// of roles.h. A change of the source text box, of the grille or of the size
// ends in the refresh: ReadPlainText (encrypting) or ReadCipherText
// (decrypting) reads the source box and transposes it through the grille,
// DrawViews paints the letters and holes into the views, and ShowTexts writes
// both texts back, trimmed. FUpdating turns the change events that the text
// boxes raise during those writes into no-ops.
//
// The geometry and the transposition live in plain functions (geometry.h,
// transposition.h, editing.h) that the command line and the solver share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/cell_map.h"
#include "engine/editing.h"
#include "engine/roles.h"

namespace grille {

// The word list and letter statistics that a fresh window names in its
// solver query, and that grille solve reads unless told otherwise.
inline constexpr const char* kDefaultDictionaryFile = "data/slovnikSK.txt";
inline constexpr const char* kDefaultTrigramFile = "data/analyzaSK.txt";

class TMriezka {
 public:
  TMriezka(Image* image0, Image* image90, Image* image180, Image* image270, Image* imageLarge, TextBox* plainMemo,
           TextBox* cipherMemo, int size, const CheckBox* fixedCentreBox, const CheckBox* enlargeBox, SpinBox* sizeEdit,
           Messages* messages);

  // Grille model.
  void SetSize(int n);
  void RotateCell(int& x, int& y) const;
  void ClearGrille();

  // Text transposition.
  void ReadPlainText();
  void ReadCipherText();
  void Encipher();
  void Decipher();
  void ShowTexts();
  void ShowPlainText();
  void ShowCipherText();
  // After a change of the grille, the size or the mode: the source box of
  // the current direction read and transposed again, the views redrawn,
  // both boxes written back.
  void Refresh();

  // Grille editing.
  void ClickCell(int X, int Y, int view);
  void RandomGrille();
  // The generator RandomGrille draws from; it starts in the fixed state.
  void SetRandomSource(const RandomSource& source) { FRandom = source; }
  void TurnRight();
  void TurnLeft();

  // Views.
  void DrawView(Image& image, int v);
  void DrawViews();
  void DrawHoverMark(Image& image);
  void DrawHoverMarks();
  void EraseHoverMark(Image& image, int v);
  void EraseHoverMarks();
  void UpdateFontSize();
  void SetEnlarged(bool on);
  void SetEnlargedView(int k);

  // Pointer.
  void SetHoverCell(int X, int Y);

  // The side of a cell in pixels in the views of the current mode.
  int CellSide() const;
  // The images of the current mode with their view indexes.
  template <typename F>
  void ForEachShownView(F&& f);

  bool FUpdating = false;
  bool FEncrypting = false;
  std::string FDictionaryFile;
  std::string FTrigramFile;
  std::int32_t FSize = 0;
  std::int32_t FEnlargedView = 0;
  std::int32_t FFontSize = 0;
  bool FFixedCentre = false;
  bool FEnlarged = false;
  CellMap FCells;
  Image* FImage0 = nullptr;
  Image* FImage90 = nullptr;
  Image* FImage180 = nullptr;
  Image* FImage270 = nullptr;
  Image* FImageLarge = nullptr;
  TextBox* FPlainMemo = nullptr;
  TextBox* FCipherMemo = nullptr;
  std::string FPlainText;
  std::string FCipherText;
  std::string FSolverGrille;
  SpinBox* FSizeEdit = nullptr;
  std::int32_t FHoverX = 0;
  std::int32_t FHoverY = 0;
  Messages* FMessages = nullptr;

 private:
  std::string ReadLines(const TextBox& box) const;
  void DrawCellLetter(Canvas& canvas, int x, int y);
  void DrawCentre(Canvas& canvas, int v, int inset);
  void RedrawBorder(Canvas& canvas, int nx, int ny, int v, int x1, int y1, int x2, int y2);

  RandomSource FRandom;
};

template <typename F>
void TMriezka::ForEachShownView(F&& f) {
  if (FEnlarged) {
    f(*FImageLarge, FEnlargedView);
  } else {
    f(*FImage0, 0);
    f(*FImage90, 1);
    f(*FImage180, 2);
    f(*FImage270, 3);
  }
}

}  // namespace grille
