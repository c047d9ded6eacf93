// The cut-out card of the current grille on a printer, from the same
// drawing that `grille card` writes as SVG and PDF.
#pragma once

#include "files/card.h"

class QPainter;
class QPrinter;
class QWidget;

namespace grille::ui {

// Paints the card with the painter in device pixels, at pixelsPerMm.
void PaintCard(QPainter& painter, const CardDrawing& card, double pixelsPerMm);

// Sets the printer's page to the card's page, full page, and prints it.
// Returns false when the printer could not be painted on.
bool PrintCard(QPrinter& printer, const CardDrawing& card);

// The system's print dialog (its "Print to File" writes the same card as
// PDF) and, when confirmed, the card of cells at the default cell size.
void PrintCardWithDialog(QWidget* parent, const CellMap& cells);

}  // namespace grille::ui
