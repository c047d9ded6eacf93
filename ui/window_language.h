// The window's language: Slovak, as the window has always been, or English
// through Qt's translation system.
//
// How data flows: the captions, the boxes' texts and the tooltips are
// written in Slovak in the code and serve as the keys of the translation
// file translations/fleissner_en.ts, which the build compiles into the
// program. Slovak installs no translator of the window's texts, so every
// Slovak text stays byte for byte as written. The captions are made by the window itself; they are
// looked up once the window exists, by their Slovak text.
#pragma once

#include <string>

class QCoreApplication;
class TForm1;

namespace grille::ui {

// Installs the translator for language ("sk" or "en"). Returns false when
// the compiled translation is missing from the program.
bool InstallLanguage(QCoreApplication& application, const std::string& language);

// Translates the window's caption and the captions of its buttons, check
// boxes, radio buttons and group boxes.
void TranslateCaptions(TForm1& form);

}  // namespace grille::ui
