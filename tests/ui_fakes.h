// A stand-in for the window's dialogs: scripted answers, and a record of
// every box shown. A fresh window per test: WindowFixture.
#pragma once

#include <QRgb>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/roles.h"
#include "ui/Unit1.h"
#include "ui/bitmap_canvas.h"
#include "ui/dialogs.h"

namespace grille::testing {

// The pixel value an engine colour leaves in a view's bitmap.
inline QRgb Rgb(Color c) {
  return ui::ToQColor(c).rgb();
}

class ScriptedDialogs : public ui::Dialogs {
 public:
  void ShowMessage(const std::string& text) override { shown.push_back(text); }
  bool Confirm(const std::string& caption, const std::string& text) override {
    shown.push_back(caption + ": " + text);
    if (confirmAnswers.empty()) return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> InputBox(const std::string&, const std::string& prompt, const std::string&) override {
    shown.push_back(prompt);
    return inputAnswer;
  }
  std::optional<std::string> OpenFileName(const std::string& startFolder) override {
    openFolders.push_back(startFolder);
    return openAnswer;
  }
  std::optional<std::string> SaveFileName(const std::string& startFolder) override {
    saveFolders.push_back(startFolder);
    return saveAnswer;
  }

  std::vector<std::string> shown;
  std::deque<bool> confirmAnswers;  // unscripted questions are answered No
  std::optional<std::string> inputAnswer, openAnswer, saveAnswer;
  std::vector<std::string> openFolders, saveFolders;
};

struct WindowFixture {
  ScriptedDialogs dialogs;
  TForm1 form{&dialogs, nullptr, ui::RandomStart::Fixed};
  TMriezka& engine() { return *form.Mriezka; }
};

}  // namespace grille::testing
