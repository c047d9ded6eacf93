// The modal boxes and file dialogs of the window behind one small interface,
// so that tests script the user's answers. The engine sees the message boxes
// through its Messages role; the window's handlers also ask for file names.
#pragma once

#include <optional>
#include <string>

#include "engine/roles.h"

class QWidget;

namespace grille::ui {

class Dialogs : public Messages {
 public:
  // The chosen file's full path (bytes as the file system takes them), or
  // nothing when the user cancels. The dialogs have no filter and open in
  // startFolder.
  virtual std::optional<std::string> OpenFileName(const std::string& startFolder) = 0;
  virtual std::optional<std::string> SaveFileName(const std::string& startFolder) = 0;
};

// The real boxes, modal over parent, every text and button label in Slovak.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent);

  void ShowMessage(const std::string& text) override;
  bool Confirm(const std::string& caption, const std::string& text) override;
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& defaultText) override;
  std::optional<std::string> OpenFileName(const std::string& startFolder) override;
  std::optional<std::string> SaveFileName(const std::string& startFolder) override;

 private:
  QWidget* parent_;
};

// Slovak labels of the standard buttons.
inline constexpr const char* kYes = "Áno";
inline constexpr const char* kNo = "Nie";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Zrušiť";

inline constexpr const char* kWindowCaption = "Fleissner Tolvak :)";
// The file dialogs filter nothing; the one entry names that in Slovak.
inline constexpr const char* kAllFilesFilter = "Všetky súbory (*)";

}  // namespace grille::ui
