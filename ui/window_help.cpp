/*
 * Lays help over the finished window: AddToolTips gives each listed control a tooltip,
 * HelpPageHtml supplies the help text, and AddHelpAndPrintKeys binds the help and print keys to a
 * dialog and to card printing. Every text is written in Slovak and marked with QT_TRANSLATE_NOOP
 * in the "WindowHelp" context, which only lists it for lupdate. The real lookup happens at run
 * time through QCoreApplication::translate in that same context. So the tooltips and the page come
 * out in the chosen language only when these are called after the translator is installed.
 */
#include "ui/window_help.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/Unit1.h"
#include "ui/card_printing.h"
#include "ui/view_image.h"
#include "ui/widget_roles.h"

namespace grille::ui {

namespace {

// Looks a marked text up at run time. The context must stay "WindowHelp", the one under which
// QT_TRANSLATE_NOOP listed it, or no translation is ever found and the Slovak key comes back
// unchanged.
QString Tr(const char* text) {
  return QCoreApplication::translate("WindowHelp", text);
}

// Builds a modal dialog on the stack on each call. The layout, the browser and the button box are
// children of page, so they are destroyed with it when the function ends. exec blocks until the
// dialog is rejected.
void ShowHelpPage(QWidget* parent) {
  QDialog page(parent);
  page.setWindowTitle(QCoreApplication::translate("WindowHelp", "Fleissner – pomocník"));
  page.resize(620, 560);
  auto* layout = new QVBoxLayout(&page);
  auto* text = new QTextBrowser(&page);
  // The page text is translated anew on every opening, so it follows whatever translator is
  // installed at that moment.
  text->setHtml(HelpPageHtml());
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &page);
  // The standard Close button's caption is set explicitly so that it reads in the window's
  // language through the same translation context as the rest of the page.
  buttons->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("WindowHelp", "Zavrieť"));
  // Close reports rejected; without this connection the button would not end exec.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &page, &QDialog::reject);
  layout->addWidget(buttons);
  page.exec();
}

}  // namespace

void AddToolTips(TForm1& form) {
  // Each entry pairs a control with its untranslated Slovak key; QT_TRANSLATE_NOOP yields the
  // literal unchanged, and the translation happens in the loop below. Every pointer is
  // dereferenced without a check, so each listed control must already exist on form. The
  // translated text is HTML-escaped before the paragraph tags wrap it, so a quotation mark, "<" or
  // "&" in a translation shows as a character rather than as markup.
  const std::pair<QWidget*, const char*> tips[] = {
      {form.Memo1,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Otvorený text. Pri šifrovaní sa každá jeho zmena hneď prečíta cez mriežku do dolného poľa.")},
      {form.Memo2,
       QT_TRANSLATE_NOOP(
           "WindowHelp",
           "Šifrovaný text. Pri dešifrovaní sa každá jeho zmena hneď zapíše cez mriežku späť do horného poľa.")},
      {form.RadioButton1,
       QT_TRANSLATE_NOOP(
           "WindowHelp",
           "Šifrovanie: horný text sa položí na mriežku po riadkoch a čítajú sa písmená pod otvormi polôh 1 až 4.")},
      {form.RadioButton2,
       QT_TRANSLATE_NOOP(
           "WindowHelp",
           "Dešifrovanie: dolný šifrovaný text sa zapíše cez otvory mriežky späť a horné pole ukáže otvorený text.")},
      {form.GroupBox1,
       QT_TRANSLATE_NOOP("WindowHelp", "Ako riešič hodnotí, či je kandidát na otvorený text zmysluplný.")},
      {form.RadioButton3,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Hodnotenie slovníkom: počíta slová zo slovníka (súbor z tlačidla „Vyber slovnik“).")},
      {form.RadioButton4,
       QT_TRANSLATE_NOOP(
           "WindowHelp",
           "Hodnotenie trigramami: štatistika trojíc písmen jazyka (súbor z tlačidla „Vyber trigramy“).")},
      {form.GroupBox2, QT_TRANSLATE_NOOP("WindowHelp", "Ako riešič prechádza možné mriežky.")},
      {form.RadioButton5,
       QT_TRANSLATE_NOOP(
           "WindowHelp",
           "BF, hrubá sila: skúsi všetky mriežky. Nájde najlepšiu, no od veľkosti 8 môže bežať celé hodiny.")},
      {form.RadioButton6,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "HC, horolezec (hill climbing): zlepšuje mriežku krok po kroku počas zadaného počtu sekúnd.")},
      {form.Button8, QT_TRANSLATE_NOOP("WindowHelp",
                                       "Pošle šifrovaný text z dolného poľa riešiču (zelm.jar), počká na neho a načíta "
                                       "nájdenú mriežku a otvorený text.")},
      {form.Image0, QT_TRANSLATE_NOOP("WindowHelp",
                                      "Mriežka v polohe 1; zelené políčka sú jej otvory. Ľavý klik otvorí alebo zavrie "
                                      "otvor, pravý klik ukáže jeden zväčšený pohľad.")},
      {form.Image90, QT_TRANSLATE_NOOP("WindowHelp",
                                       "Mriežka v polohe 2, otočená o štvrť otáčky doprava. Ľavý klik otvorí alebo "
                                       "zavrie otvor, pravý klik ukáže jeden zväčšený pohľad.")},
      {form.Image180, QT_TRANSLATE_NOOP("WindowHelp",
                                        "Mriežka v polohe 3, otočená o pol otáčky. Ľavý klik otvorí alebo zavrie "
                                        "otvor, pravý klik ukáže jeden zväčšený pohľad.")},
      {form.Image270, QT_TRANSLATE_NOOP("WindowHelp",
                                        "Mriežka v polohe 4, otočená o tri štvrte otáčky. Ľavý klik otvorí alebo "
                                        "zavrie otvor, pravý klik ukáže jeden zväčšený pohľad.")},
      {form.Image1, QT_TRANSLATE_NOOP("WindowHelp",
                                      "Zväčšený pohľad na polohu zvolenú pod „Zväčšiť“. Ľavý klik otvorí alebo zavrie "
                                      "otvor, pravý klik vráti štyri pohľady.")},
      {form.Button5,
       QT_TRANSLATE_NOOP(
           "WindowHelp",
           "Nakreslí náhodnú úplnú mriežku: každé políčko mriežky bude pod otvorom práve v jednej polohe.")},
      {form.Button6, QT_TRANSLATE_NOOP("WindowHelp", "Zavrie všetky otvory mriežky.")},
      {form.Button3, QT_TRANSLATE_NOOP("WindowHelp", "Otočí mriežku o štvrť otáčky doprava.")},
      {form.SpinEdit1,
       QT_TRANSLATE_NOOP("WindowHelp", "Veľkosť mriežky N × N, od 4 do 15. Zmena veľkosti mriežku zmaže.")},
      {form.Button4, QT_TRANSLATE_NOOP("WindowHelp", "Otočí mriežku o štvrť otáčky doľava.")},
      {form.Button9,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Vyberie slovník pre hodnotenie „Slovnik“, jedno slovo na riadok (inak data/slovnikSK.txt).")},
      {form.Button10,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Vyberie štatistiku písmen pre hodnotenie „Trigramy“ (inak data/analyzaSK.txt).")},
      {form.CheckBox1, QT_TRANSLATE_NOOP("WindowHelp",
                                         "Pri nepárnej veľkosti ostane stredové políčko mimo návrhu: klik ho neotvorí "
                                         "a náhodná mriežka ho nezmení.")},
      {form.CheckBox2,
       QT_TRANSLATE_NOOP(
           "WindowHelp",
           "Namiesto štyroch malých pohľadov ukáže jeden veľký pohľad polohy zvolenej pod týmto políčkom.")},
      {form.SpinEdit2, QT_TRANSLATE_NOOP("WindowHelp", "Poloha mriežky 1 až 4, ktorú ukazuje zväčšený pohľad.")},
      {form.Button2, QT_TRANSLATE_NOOP("WindowHelp", "Načíta mriežku zo súboru, ktorý uložilo tlačidlo „Ulož“.")},
      {form.Button1,
       QT_TRANSLATE_NOOP("WindowHelp", "Uloží mriežku do malého textového súboru; k zadanému názvu pridá „.txt“.")},
      {form.Button7, QT_TRANSLATE_NOOP("WindowHelp", "Ukončí program; najprv sa opýta.")},
  };
  // As rich text a tooltip wraps its lines instead of running across the
  // whole screen.
  for (const auto& [widget, text] : tips) widget->setToolTip("<p>" + Tr(text).toHtmlEscaped() + "</p>");
}

// The whole page is one translation key, markup included, so a translation must carry the same
// tags. The result goes to QTextBrowser::setHtml in ShowHelpPage.
QString HelpPageHtml() {
  return QCoreApplication::translate(
      "WindowHelp",
      "<h2>Fleissnerova mriežka</h2>"
      "<p>Fleissnerova otočná mriežka je štvorcová karta N × N s otvormi, ktorá leží na mriežke písmen. "
      "Text sa píše po riadkoch; pri šifrovaní sa čítajú písmená pod otvormi, potom sa karta otočí o štvrť "
      "otáčky doprava a číta sa ďalej, spolu v štyroch polohách. Dobrá mriežka ukáže každé políčko práve raz.</p>"
      "<h3>Návrh mriežky</h3>"
      "<p>Štyri pohľady ukazujú polohy 1 až 4; zelené políčka sú otvory. Ľavý klik na políčko otvorí otvor "
      "v tejto polohe a zároveň zavrie jeho otočené kópie v ostatných polohách; ďalší klik ho zavrie. "
      "„Nahodne“ nakreslí celú náhodnú mriežku, „Zruš“ ju vymaže, „Doprava“ a „Doľava“ ju otočia. "
      "Pravý klik prepne jeden zväčšený pohľad („Zväčšiť“ a poloha pod ním). Pri nepárnom N je stred "
      "samostatné políčko; „Pevný stred“ ho vyradí z návrhu.</p>"
      "<h3>Dva smery</h3>"
      "<p>„Šifrujem“: čo napíšete do horného poľa, hneď sa cez mriežku prečíta do dolného. "
      "„Dešifrujem“: šifrovaný text v dolnom poli sa hneď zapíše cez mriežku späť a horné pole ukáže "
      "otvorený text. Text má N × N znakov; písmeno s diakritikou zaberie dve políčka.</p>"
      "<h3>Automatika: riešič</h3>"
      "<p>„Automatika“ hľadá mriežku k šifrovanému textu v dolnom poli. „prechadzaj“ volí spôsob: "
      "<b>BF</b> (brute force, hrubá sila) skúsi všetky mriežky, pri N od 8 to môže trvať hodiny; "
      "<b>HC</b> (hill climbing, horolezec) zlepšuje mriežku počas zadaného počtu sekúnd. "
      "„ohodnot“ volí, podľa čoho sa text posudzuje: <b>Slovnik</b> hľadá slová zo slovníka, "
      "<b>Trigramy</b> porovnáva trojice písmen so štatistikou jazyka. Súbory vyberú tlačidlá "
      "„Vyber slovnik“ a „Vyber trigramy“.</p>"
      "<h3>Súbory</h3>"
      "<p>„Ulož“ zapíše mriežku do textového súboru (k názvu pridá .txt), „Načítaj“ ju z neho prečíta. "
      "Pre riešič program zapíše otázku do súboru out.txt v pracovnom priečinku, spustí zelm.jar "
      "a z out.txt prečíta odpoveď. Slovník a štatistika sú predvolene data/slovnikSK.txt a "
      "data/analyzaSK.txt. Nainštalovaný program pracuje v priečinku ~/.local/share/fleissner.</p>"
      "<h3>Klávesy</h3>"
      "<p><b>F1</b> otvorí túto stránku. <b>Ctrl+P</b> vytlačí mriežku ako kartu na vystrihnutie v skutočnej "
      "veľkosti (políčko 1 cm), alebo ju uloží ako PDF; sivé políčka vystrihnite, číslo 1 patrí hore.</p>");
}

// Both shortcuts are children of form and live and die with it. form is also each connection's
// context object, so the lambdas, which hold form by reference, are disconnected once it is
// destroyed. The standard key sequences are resolved per platform.
void AddHelpAndPrintKeys(TForm1& form) {
  auto* help = new QShortcut(QKeySequence::HelpContents, &form);
  QObject::connect(help, &QShortcut::activated, &form, [&form] { ShowHelpPage(&form); });
  auto* print = new QShortcut(QKeySequence::Print, &form);
  // The cells are read when the key is pressed, so the card shows the grille as it stands then,
  // not as it was when the key was bound.
  QObject::connect(print, &QShortcut::activated, &form, [&form] { PrintCardWithDialog(&form, form.Mriezka->FCells); });
}

}  // namespace grille::ui
