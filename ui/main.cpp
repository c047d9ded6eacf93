// The program: the icon, the application, the main window, the event loop
// until the window has been closed.
#include <QApplication>

#include "ui/Unit1.h"
#include "ui/main_icon.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("fleissner");
  grille::ui::RegisterMainIcon();
  TForm1 form(nullptr, nullptr, grille::ui::RandomStartFromArguments(QCoreApplication::arguments()));
  form.show();
  return QApplication::exec();
}
