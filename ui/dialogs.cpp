#include "ui/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace grille::ui {

namespace {

// Every text of the boxes goes through the window's language (Slovak
// installs no translator and keeps the text as it is).
QString Text(const std::string& utf8) {
  return QCoreApplication::translate("Messages", utf8.c_str());
}

std::optional<std::string> RunFileDialog(QWidget* parent, const std::string& startFolder, bool save) {
  QFileDialog dialog(parent, Text(save ? "Uložiť ako" : "Otvoriť"), QFile::decodeName(startFolder.c_str()));
  // Qt's own dialog, so that every label can be given in Slovak.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setLabelText(QFileDialog::LookIn, Text("Hľadať v:"));
  dialog.setLabelText(QFileDialog::FileName, Text("Názov súboru:"));
  dialog.setLabelText(QFileDialog::FileType, Text("Typ súborov:"));
  dialog.setLabelText(QFileDialog::Accept, Text(save ? "Uložiť" : "Otvoriť"));
  dialog.setLabelText(QFileDialog::Reject, Text(kCancel));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), Text(text), QMessageBox::Ok, parent_);
  box.button(QMessageBox::Ok)->setText(Text(kOk));
  box.exec();
}

bool QtDialogs::Confirm(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Question, Text(caption), Text(text), QMessageBox::Yes | QMessageBox::No, parent_);
  box.button(QMessageBox::Yes)->setText(Text(kYes));
  box.button(QMessageBox::No)->setText(Text(kNo));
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
  dialog.setOkButtonText(Text(kOk));
  dialog.setCancelButtonText(Text(kCancel));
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
