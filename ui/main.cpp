// The program: its options, the working folder, the icon, the application,
// the language, the main window, the event loop until the window has been
// closed.
#include <QApplication>
#include <iostream>

#include "ui/Unit1.h"
#include "ui/main_icon.h"
#include "ui/program_options.h"
#include "ui/window_help.h"
#include "ui/window_language.h"
#include "ui/window_options.h"
#include "ui/working_folder.h"

int main(int argc, char** argv) {
  const auto options = grille::ui::ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::cerr << "fleissner: " << options.error << "\n";
    return 2;
  }
  if (options.help || options.version) {
    std::cout << (options.help ? grille::ui::ProgramHelp() : grille::ui::ProgramVersion());
    return 0;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName("fleissner");
  QApplication::setApplicationVersion(grille::ui::kProgramVersion);
  if (const std::string error = grille::ui::EnterWorkingFolder(QCoreApplication::applicationDirPath().toStdString());
      !error.empty())
    std::cerr << "fleissner: " << error << "\n";
  grille::ui::InstallLanguage(application, options.language);
  grille::ui::RegisterMainIcon();
  TForm1 form(nullptr, nullptr, grille::ui::RandomStartFromArguments(QCoreApplication::arguments()));
  grille::ui::TranslateCaptions(form);
  grille::ui::AddToolTips(form);
  grille::ui::AddHelpAndPrintKeys(form);
  form.show();
  return QApplication::exec();
}
