#include "ui/dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace grille::ui {

namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// Qt's own texts (the file dialog's tool tips, columns and menus, the text
// boxes' context menus) from Qt's Slovak translation, where it is installed;
// the labels set below are Slovak either way.
void InstallSlovakQtTexts() {
  static const bool installed = [] {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The file dialog's dates and file types follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    const bool loaded = translator->load("qtbase_sk", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                        QCoreApplication::installTranslator(translator);
    // Delivered now: a dialog opened before the posted change would take it
    // later and put Qt's default labels back over the ones set here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return loaded;
  }();
  (void)installed;
}

// The file list's type column: Qt's Slovak translation lacks the word for
// a folder, and the types of files come from the system's MIME database in
// the language of the default locale.
class SlovakFileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    return info.isDir() ? QString("Priečinok") : QFileIconProvider::type(info);
  }
};

// The dialogs ask nothing themselves: the open dialog hands on a name that
// does not exist, for the loader to report, and the save dialog replaces a
// file without a question, as the grille file's own save does.
std::optional<std::string> RunFileDialog(QWidget* parent, const std::string& startFolder, bool save) {
  QFileDialog dialog(parent, save ? QString("Uložiť ako") : QString("Otvoriť"), QFile::decodeName(startFolder.c_str()));
  // Qt's own dialog, so that every label can be given in Slovak.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  SlovakFileTypes types;
  dialog.setIconProvider(&types);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(kAllFilesFilter);
  dialog.setLabelText(QFileDialog::LookIn, "Hľadať v:");
  dialog.setLabelText(QFileDialog::FileName, "Názov súboru:");
  dialog.setLabelText(QFileDialog::FileType, "Typ súborov:");
  dialog.setLabelText(QFileDialog::Accept, save ? "Uložiť" : "Otvoriť");
  dialog.setLabelText(QFileDialog::Reject, kCancel);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {
  InstallSlovakQtTexts();
}

// An information box carries the window's caption.
void QtDialogs::ShowMessage(const std::string& text) {
  const QString caption = parent_ ? parent_->window()->windowTitle() : QString(kWindowCaption);
  QMessageBox box(QMessageBox::NoIcon, caption, Text(text), QMessageBox::Ok, parent_);
  box.button(QMessageBox::Ok)->setText(kOk);
  box.exec();
}

bool QtDialogs::Confirm(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Question, Text(caption), Text(text), QMessageBox::Yes | QMessageBox::No, parent_);
  box.button(QMessageBox::Yes)->setText(kYes);
  box.button(QMessageBox::No)->setText(kNo);
  box.setDefaultButton(QMessageBox::Yes);
  // Escape and the box's close button both answer No.
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                               const std::string& defaultText) {
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(Text(caption));
  dialog.setLabelText(Text(prompt));
  dialog.setTextValue(Text(defaultText));
  dialog.setOkButtonText(kOk);
  dialog.setCancelButtonText(kCancel);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtDialogs::OpenFileName(const std::string& startFolder) {
  return RunFileDialog(parent_, startFolder, false);
}

std::optional<std::string> QtDialogs::SaveFileName(const std::string& startFolder) {
  return RunFileDialog(parent_, startFolder, true);
}

}  // namespace grille::ui
