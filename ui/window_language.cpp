/*
 * Switches the window to a language other than Slovak and relabels it. InstallLanguage does
 * nothing for "sk"; otherwise it loads the compiled translation from the program's resources and
 * installs it. TranslateCaptions must then run on the built window, looking each title and caption
 * up by its current Slovak text in the "TForm1" context. The two arrays are never read; they only
 * make lupdate list the keys.
 */
#include "ui/window_language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTranslator>

#include "ui/Unit1.h"
#include "ui/dialogs.h"

namespace grille::ui {

namespace {

// The keys that the window and the message boxes look up at run time; they
// are listed here so that lupdate finds them. The captions are the window's,
// the messages those of the files and the solver exchange.
[[maybe_unused]] constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("TForm1", "Fleissner Tolvak :)"),
    QT_TRANSLATE_NOOP("TForm1", "Ulož"),
    QT_TRANSLATE_NOOP("TForm1", "Načítaj"),
    QT_TRANSLATE_NOOP("TForm1", "Doprava"),
    QT_TRANSLATE_NOOP("TForm1", "Doľava"),
    QT_TRANSLATE_NOOP("TForm1", "Nahodne"),
    QT_TRANSLATE_NOOP("TForm1", "Zruš"),
    QT_TRANSLATE_NOOP("TForm1", "Pevný stred"),
    QT_TRANSLATE_NOOP("TForm1", "Koniec"),
    QT_TRANSLATE_NOOP("TForm1", "Zväčšiť"),
    QT_TRANSLATE_NOOP("TForm1", "Šifrujem"),
    QT_TRANSLATE_NOOP("TForm1", "Dešifrujem"),
    QT_TRANSLATE_NOOP("TForm1", "Automatika"),
    QT_TRANSLATE_NOOP("TForm1", "ohodnot"),
    QT_TRANSLATE_NOOP("TForm1", "Slovnik"),
    QT_TRANSLATE_NOOP("TForm1", "Trigramy"),
    QT_TRANSLATE_NOOP("TForm1", "prechadzaj"),
    QT_TRANSLATE_NOOP("TForm1", "BF"),
    QT_TRANSLATE_NOOP("TForm1", "HC"),
    QT_TRANSLATE_NOOP("TForm1", "Vyber slovnik"),
    QT_TRANSLATE_NOOP("TForm1", "Vyber trigramy"),
};
// The "Messages" context is separate from "TForm1"; a lookup finds these only under that same
// context.
[[maybe_unused]] constexpr const char* kMessages[] = {
    QT_TRANSLATE_NOOP("Messages", "Úspešne uložené"),
    QT_TRANSLATE_NOOP("Messages", "Nepodarilo sa ulozit :("),
    QT_TRANSLATE_NOOP("Messages", "Nepodarilo sa nacitat zo suboru"),
    QT_TRANSLATE_NOOP("Messages", "Nepodarilo sa spojit :("),
    QT_TRANSLATE_NOOP("Messages", "Nepodarilo sa spojit citat:("),
    QT_TRANSLATE_NOOP("Messages", "Error starting desifrovaci tool!"),
    QT_TRANSLATE_NOOP("Messages", "Otázočka"),
    QT_TRANSLATE_NOOP("Messages",
                      "tento proces bude bezat dlhsie ako 10 hodin v zavislosti od hardweru chces naozaj pokracovat?"),
    QT_TRANSLATE_NOOP("Messages", "dotaz"),
    QT_TRANSLATE_NOOP("Messages", "Zadaj čas behu algoritmu v sekundách"),
    QT_TRANSLATE_NOOP("Messages", "Chceš ukončiť aplikáciu?"),
    QT_TRANSLATE_NOOP("Messages", "Áno"),
    QT_TRANSLATE_NOOP("Messages", "Nie"),
    QT_TRANSLATE_NOOP("Messages", "Zrušiť"),
    QT_TRANSLATE_NOOP("Messages", "Uložiť ako"),
    QT_TRANSLATE_NOOP("Messages", "Otvoriť"),
    QT_TRANSLATE_NOOP("Messages", "Uložiť"),
    QT_TRANSLATE_NOOP("Messages", "Hľadať v:"),
    QT_TRANSLATE_NOOP("Messages", "Názov súboru:"),
    QT_TRANSLATE_NOOP("Messages", "Typ súborov:"),
};

// The key is matched as UTF-8 bytes against the literals above. The temporary byte array lives to
// the end of the full expression, so the pointer stays valid during the lookup. A text with no
// entry comes back unchanged.
QString Caption(const QString& slovak) {
  return QCoreApplication::translate("TForm1", slovak.toUtf8().constData());
}

}  // namespace

bool InstallLanguage(QCoreApplication& application, const std::string& language) {
  // Qt's own Slovak texts (the print dialog's too) come with the window's
  // dialogs, which install Debian's Qt translation for Slovak.
  if (language == "sk") return true;
  KeepQtOwnTextsInEnglish();
  // Parented to the application, the translator lives as long as the application does. When
  // loading fails, the translator is not installed but stays owned by the application.
  auto* translator = new QTranslator(&application);
  // For "en" the path is ":/i18n/fleissner_en.qm". Any other code without a compiled file in the
  // resources fails here.
  if (!translator->load(QString(":/i18n/fleissner_%1.qm").arg(QString::fromStdString(language)))) return false;
  return QCoreApplication::installTranslator(translator);
}

void TranslateCaptions(TForm1& form) {
  form.setWindowTitle(Caption(form.windowTitle()));
  for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) button->setText(Caption(button->text()));
  for (QGroupBox* group : form.findChildren<QGroupBox*>()) group->setTitle(Caption(group->title()));
}

}  // namespace grille::ui
