// TForm1, the main window: the controls at their fixed places and the
// handlers that wire every event to the one grille engine.
//
// How data flows: a control raises its event; the handler of that name calls
// engine operations and then the refresh (read the source text box and
// transpose it, draw the views, write both text boxes back). The engine reads
// and draws through the widgets handed to it in FormCreate: the five
// ViewImages, the two MemoBoxes, the size box and the two check boxes. The
// engine's writes into the text boxes raise their change events, which
// FUpdating turns into no-ops. Modal boxes and file dialogs go through the
// Dialogs interface, which tests replace with scripted answers.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/mriezka.h"
#include "ui/window_options.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace grille::ui {
class Dialogs;
class MemoBox;
class SolverLauncher;
class SpinEdit;
class TickBox;
class ViewImage;
}  // namespace grille::ui

// A file dialog of the window: the folder it opens in. The Dialogs
// interface runs it.
struct TFileDialog {
  std::string InitialDir;
};

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // dialogs answers the window's boxes; without one the real boxes are used.
  // random says where "Nahodne" starts its draws.
  explicit TForm1(grille::ui::Dialogs* dialogs = nullptr, QWidget* parent = nullptr,
                  grille::ui::RandomStart random = grille::ui::RandomStart::Entropy);
  ~TForm1() override;

  // Handlers, named by control and event.
  void FormCreate();
  void FormCloseQuery(bool& CanClose);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void CheckBox1Change();
  void CheckBox2Change();
  void SpinEdit1Change();
  void SpinEdit2Change();
  void RadioButton1Change();
  void RadioButton2Change();
  void Memo1Change();
  void Memo2Change();
  void Image0MouseDown(Qt::MouseButton Button, int X, int Y);
  void Image90MouseDown(Qt::MouseButton Button, int X, int Y);
  void Image180MouseDown(Qt::MouseButton Button, int X, int Y);
  void Image270MouseDown(Qt::MouseButton Button, int X, int Y);
  void Image1MouseDown(Qt::MouseButton Button, int X, int Y);
  void Image0MouseMove(int X, int Y);
  void Image90MouseMove(int X, int Y);
  void Image180MouseMove(int X, int Y);
  void Image270MouseMove(int X, int Y);
  void Image1MouseMove(int X, int Y);

  // Controls; the window owns them as their Qt parent.
  grille::ui::ViewImage* Image0;
  grille::ui::ViewImage* Image90;
  grille::ui::ViewImage* Image180;
  grille::ui::ViewImage* Image270;
  grille::ui::ViewImage* Image1;
  grille::ui::SpinEdit* SpinEdit1;
  grille::ui::MemoBox* Memo1;
  grille::ui::MemoBox* Memo2;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button6;
  grille::ui::TickBox* CheckBox1;
  QPushButton* Button7;
  grille::ui::TickBox* CheckBox2;
  grille::ui::SpinEdit* SpinEdit2;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QPushButton* Button8;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QGroupBox* GroupBox2;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  QPushButton* Button9;
  QPushButton* Button10;
  TFileDialog OpenDialog1;
  TFileDialog SaveDialog1;

  // The one grille engine, from FormCreate until the window goes.
  std::unique_ptr<grille::TMriezka> Mriezka;

  grille::ui::Dialogs& dialogs() { return *dialogs_; }

  // Where the client area of a group box begins inside the box, below its
  // caption; radio buttons in a group box are placed relative to it.
  static constexpr QPoint kGroupClientOrigin{2, 16};

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void CreateControls();
  void SetTabOrder();
  std::vector<QWidget*> TabStops() const;
  void ConnectEvents();
  void Refresh();
  void ImageMouseDown(bool enlargedImage, int view, Qt::MouseButton Button, int X, int Y);
  void ImageMouseMove(bool enlargedImage, int X, int Y);
  bool RunSolver();

  grille::ui::RandomStart randomStart_;
  std::unique_ptr<grille::ui::Dialogs> ownDialogs_;
  grille::ui::Dialogs* dialogs_;
  grille::ui::SolverLauncher* solver_;
};
