/*
 * Implements the grille model, the transposition of the two text boxes and the grille edits of
 * TMriezka, handing most work to the shared functions. Every transposition rebuilds the hole
 * sequence from FCells, so an edit takes effect at the next Refresh, which reads the source box,
 * redraws the views and only then writes both boxes back.
 */
#include "engine/mriezka.h"

#include "engine/transposition.h"

namespace grille {

TMriezka::TMriezka(Image* image0, Image* image90, Image* image180, Image* image270, Image* imageLarge,
                   TextBox* plainMemo, TextBox* cipherMemo, int size, const CheckBox* fixedCentreBox,
                   const CheckBox* enlargeBox, SpinBox* sizeEdit, Messages* messages)
    : FDictionaryFile(kDefaultDictionaryFile),
      FTrigramFile(kDefaultTrigramFile),
      FSize(size),
      FFixedCentre(fixedCentreBox->Checked()),
      FEnlarged(enlargeBox->Checked()),
      FCells(size, kClosed),
      FImage0(image0),
      FImage90(image90),
      FImage180(image180),
      FImage270(image270),
      FImageLarge(imageLarge),
      FPlainMemo(plainMemo),
      FCipherMemo(cipherMemo),
      FSizeEdit(sizeEdit),
      FMessages(messages) {
  // The four small views are left as they are; only the enlarged one follows
  // the option. The centre of an odd grid stays closed until SetSize.
  FImageLarge->SetVisible(FEnlarged);
}

void TMriezka::SetSize(int n) {
  FSize = n;
  FCells = CellMap(n, kClosed);
  // A fresh odd grid opens its centre at position 0; ClickCell may later close or reopen it.
  if (HasCentre(n)) FCells[n / 2][n / 2] = 0;
  UpdateFontSize();
  FPlainMemo->SetMaxLength(n * n);
  FCipherMemo->SetMaxLength(n * n);
}

void TMriezka::RotateCell(int& x, int& y) const {
  grille::RotateCell(FSize, x, y);
}

void TMriezka::ClearGrille() {
  FCells.Fill(kClosed);
}

std::string TMriezka::ReadLines(const TextBox& box) const {
  std::string text;
  // Lines are joined with no separator, so a line break takes no cell.
  for (int i = 0; i < box.LineCount(); ++i) text += box.Line(i);
  return text;
}

void TMriezka::ReadPlainText() {
  FPlainText = PadToGrid(ReadLines(*FPlainMemo), FSize);
  Encipher();
}

void TMriezka::ReadCipherText() {
  FCipherText = PadToGrid(ReadLines(*FCipherMemo), FSize);
  Decipher();
}

void TMriezka::Encipher() {
  FCipherText = grille::Encipher(FPlainText, HoleSequence(FCells), FSize);
}

void TMriezka::Decipher() {
  FPlainText = grille::Decipher(FCipherText, HoleSequence(FCells), FSize);
}

void TMriezka::ShowTexts() {
  FUpdating = true;
  FPlainMemo->ReplaceWith(Trim(FPlainText));
  FCipherMemo->ReplaceWith(Trim(FCipherText));
  FUpdating = false;
}

void TMriezka::ShowPlainText() {
  FUpdating = true;
  FPlainMemo->ReplaceWith(Trim(FPlainText));
  FUpdating = false;
}

void TMriezka::ShowCipherText() {
  FUpdating = true;
  FCipherMemo->ReplaceWith(Trim(FCipherText));
  FUpdating = false;
}

void TMriezka::Refresh() {
  // Only one box is read and the other text is derived from it, so whatever was typed into the
  // other box is overwritten by ShowTexts.
  if (FEncrypting)
    ReadPlainText();
  else
    ReadCipherText();
  DrawViews();
  ShowTexts();
}

int TMriezka::CellSide() const {
  const int width = FEnlarged ? FImageLarge->Width() : FImage0->Width();
  // Integer division: a 300-pixel view of an 11 x 11 grid gives 27-pixel cells, leaving 3 spare
  // pixels at right and bottom.
  return width / FSize;
}

void TMriezka::ClickCell(int X, int Y, int view) {
  const int side = CellSide();
  const Cell c{X / side, Y / side};
  if (c.x < 0 || c.y < 0 || c.x >= FSize || c.y >= FSize) return;
  const bool centre = IsCentre(FSize, c);
  // A closed cell opens its whole orbit with the clicked view as its position, and an open one
  // closes the whole orbit; the centre is an orbit by itself, and a fixed centre can be closed
  // here but never reopened.
  if (FCells.at(c) == kClosed) {
    if (centre) {
      if (!FFixedCentre) FCells.at(c) = view;
    } else {
      SetOrbit(FCells, c, view);
    }
  } else if (centre) {
    FCells.at(c) = kClosed;
  } else {
    CloseOrbit(FCells, c);
  }
}

void TMriezka::RandomGrille() {
  grille::RandomGrille(FCells, FFixedCentre, FRandom);
}

void TMriezka::TurnRight() {
  grille::TurnRight(FCells);
}

void TMriezka::TurnLeft() {
  grille::TurnLeft(FCells);
}

}  // namespace grille
