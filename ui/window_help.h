// What the window explains about itself: a tooltip on every control, the
// help page behind F1, and the cut-out card behind Ctrl+P.
//
// The texts are Slovak, the window's language; with --lang en they come
// from the English translation like every caption. None of this changes a
// caption, a position or a handler of the window: it is laid over the
// finished window from outside.
#pragma once

#include <QString>

class QWidget;
class TForm1;

namespace grille::ui {

// Sets the tooltip of every control of the window.
void AddToolTips(TForm1& form);

// The help page as HTML, in the current language.
QString HelpPageHtml();

// F1 opens the help page; Ctrl+P prints the current grille as a card.
void AddHelpAndPrintKeys(TForm1& form);

}  // namespace grille::ui
