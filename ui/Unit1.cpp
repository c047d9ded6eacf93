/*
 * Builds the main window's controls at fixed pixel places, names them, orders their tab stops,
 * creates the grille engine over them, and only then connects their signals to the handlers. Each
 * handler runs engine operations and then redraws, either through Refresh or with DrawViews and
 * one of the Show calls. The two text-box handlers share the engine's FUpdating flag, so writes
 * the engine makes into one box do not re-enter the other. Tab and Shift+Tab walk TabStops, where
 * each radio group counts as one stop. The solver exchange is refused while one is still running,
 * and its button is disabled for the duration.
 */
#include "ui/Unit1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>

#include "engine/editing.h"
#include "files/grille_file.h"
#include "files/solver_exchange.h"
#include "ui/dialogs.h"
#include "ui/solver_launcher.h"
#include "ui/view_image.h"
#include "ui/widget_roles.h"

using grille::ui::MemoBox;
using grille::ui::SpinEdit;
using grille::ui::TickBox;
using grille::ui::ViewImage;

namespace {

// Start value of the size box, also passed to SetSize in FormCreate; the engine is built with
// SpinEdit1->value(), which starts at this same number.
constexpr int kStartSize = 8;

// The button is a Qt child of parent, so it is deleted with the window; geometry is absolute
// within parent.
QPushButton* MakeButton(QWidget* parent, const QRect& geometry, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(geometry);
  return button;
}

// A radio button in a group box is placed relative to the box's client area.
QRadioButton* MakeRadio(QWidget* parent, QPoint origin, const QRect& geometry, const QString& caption, bool selected) {
  auto* radio = new QRadioButton(caption, parent);
  // A default origin of {} leaves buttons placed directly on the window unshifted.
  radio->setGeometry(geometry.translated(origin));
  radio->setChecked(selected);
  // As on the system the layout comes from, only the selected button of a
  // group is a tab stop; arrow keys move within the group.
  auto followSelection = [radio](bool on) { radio->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); };
  // Applied once by hand: toggled fires only on a change, and the setChecked above ran before the
  // connection existed.
  followSelection(selected);
  QObject::connect(radio, &QRadioButton::toggled, radio, followSelection);
  return radio;
}

// Radio buttons exclude each other only within their own group: Qt's
// automatic exclusion looks at every radio button below a parent, the group
// boxes' included, so the direction pair would share one group with the
// solver's options and clicking the selected one could clear it.
void ExclusiveGroup(QObject* owner, std::initializer_list<QRadioButton*> radios) {
  // The group is a QObject child of owner, so it lives as long as that widget; being exclusive,
  // checking one button unchecks the others, and clicking the checked one leaves it checked.
  auto* group = new QButtonGroup(owner);
  group->setExclusive(true);
  for (QRadioButton* radio : radios) group->addButton(radio);
}

QGroupBox* MakeGroup(QWidget* parent, const QRect& geometry, const QString& caption) {
  auto* group = new QGroupBox(caption, parent);
  group->setGeometry(geometry);
  return group;
}

}  // namespace

// Order matters here: controls must exist before the tab order and FormCreate use them, and the
// engine must exist before ConnectEvents lets any handler run.
TForm1::TForm1(grille::ui::Dialogs* dialogs, QWidget* parent, grille::ui::RandomStart random)
    : QWidget(parent), randomStart_(random), dialogs_(dialogs), solver_(new grille::ui::SolverLauncher(this)) {
  // With no Dialogs passed in, the window makes and owns its own, and dialogs_ points at it for
  // the window's lifetime.
  if (!dialogs_) {
    ownDialogs_ = std::make_unique<grille::ui::QtDialogs>(this);
    dialogs_ = ownDialogs_.get();
  }
  setObjectName("Form1");
  setWindowTitle(grille::ui::kWindowCaption);
  // The captions were laid out for an 8-point face; Arial's metrics
  // (Liberation Sans) fit them into the fixed widths of the layout.
  QFont captions("Liberation Sans");
  captions.setPixelSize(11);
  setFont(captions);
  resize(951, 572);
  move(261, 106);
  CreateControls();
  SetTabOrder();
  FormCreate();
  // Wired after the start-up: making the controls runs no handler before
  // the engine exists.
  ConnectEvents();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
  // The four quarter views form a 2 x 2 grid; Image1 spans about the same area (264..794 by
  // 24..554) for the enlarged mode and starts hidden.
  Image0 = new ViewImage(this, {264, 24, 250, 250});
  Image90 = new ViewImage(this, {552, 24, 250, 250});
  Image180 = new ViewImage(this, {264, 304, 250, 250});
  Image270 = new ViewImage(this, {552, 304, 250, 250});
  Image1 = new ViewImage(this, {264, 24, 530, 530});
  Image1->hide();
  // The grid size is bounded by the engine's kMinSize and kMaxSize.
  SpinEdit1 = new SpinEdit(this, {840, 152, 66, 23}, grille::kMinSize, grille::kMaxSize, kStartSize);
  Memo1 = new MemoBox(this, {16, 24, 224, 192}, "textzadajvkuseww");
  Memo2 = new MemoBox(this, {16, 362, 224, 192}, "Vystupny text");
  Button1 = MakeButton(this, {840, 472, 75, 25}, "Ulož");
  Button2 = MakeButton(this, {840, 424, 75, 25}, "Načítaj");
  Button3 = MakeButton(this, {840, 112, 75, 25}, "Doprava");
  Button4 = MakeButton(this, {840, 191, 75, 25}, "Doľava");
  Button5 = MakeButton(this, {840, 24, 75, 25}, "Nahodne");
  Button6 = MakeButton(this, {840, 64, 75, 25}, "Zruš");
  CheckBox1 = new TickBox(this, {840, 320, 81, 19}, "Pevný stred");
  Button7 = MakeButton(this, {840, 529, 75, 25}, "Koniec");
  CheckBox2 = new TickBox(this, {840, 352, 58, 19}, "Zväčšiť");
  // Chooses which view is enlarged, 1 to 4; view indices 0..3 map onto it by adding one.
  SpinEdit2 = new SpinEdit(this, {840, 384, 66, 23}, 1, 4, 1);
  RadioButton1 = MakeRadio(this, {}, {16, 224, 64, 19}, "Šifrujem", true);
  RadioButton2 = MakeRadio(this, {}, {16, 336, 77, 19}, "Dešifrujem", false);
  Button8 = MakeButton(this, {184, 272, 75, 25}, "Automatika");
  GroupBox1 = MakeGroup(this, {16, 256, 80, 65}, "ohodnot");
  // Box-relative geometry shifted by kGroupClientOrigin: {6, 24} lands at {8, 40} inside the box.
  RadioButton3 = MakeRadio(GroupBox1, kGroupClientOrigin, {6, 0, 58, 19}, "Slovnik", false);
  RadioButton4 = MakeRadio(GroupBox1, kGroupClientOrigin, {6, 24, 68, 19}, "Trigramy", true);
  GroupBox2 = MakeGroup(this, {96, 256, 81, 65}, "prechadzaj");
  RadioButton5 = MakeRadio(GroupBox2, kGroupClientOrigin, {6, 0, 33, 19}, "BF", true);
  RadioButton6 = MakeRadio(GroupBox2, kGroupClientOrigin, {6, 24, 37, 19}, "HC", false);
  Button9 = MakeButton(this, {832, 240, 96, 25}, "Vyber slovnik");
  Button10 = MakeButton(this, {832, 280, 96, 25}, "Vyber trigramy");
  // Three separate exclusive pairs: direction, scoring and search.
  ExclusiveGroup(this, {RadioButton1, RadioButton2});
  ExclusiveGroup(GroupBox1, {RadioButton3, RadioButton4});
  ExclusiveGroup(GroupBox2, {RadioButton5, RadioButton6});

  const std::pair<QWidget*, const char*> names[] = {{Image0, "Image0"},
                                                    {Image90, "Image90"},
                                                    {Image180, "Image180"},
                                                    {Image270, "Image270"},
                                                    {Image1, "Image1"},
                                                    {SpinEdit1, "SpinEdit1"},
                                                    {Memo1, "Memo1"},
                                                    {Memo2, "Memo2"},
                                                    {Button1, "Button1"},
                                                    {Button2, "Button2"},
                                                    {Button3, "Button3"},
                                                    {Button4, "Button4"},
                                                    {Button5, "Button5"},
                                                    {Button6, "Button6"},
                                                    {CheckBox1, "CheckBox1"},
                                                    {Button7, "Button7"},
                                                    {CheckBox2, "CheckBox2"},
                                                    {SpinEdit2, "SpinEdit2"},
                                                    {RadioButton1, "RadioButton1"},
                                                    {RadioButton2, "RadioButton2"},
                                                    {Button8, "Button8"},
                                                    {GroupBox1, "GroupBox1"},
                                                    {RadioButton3, "RadioButton3"},
                                                    {RadioButton4, "RadioButton4"},
                                                    {GroupBox2, "GroupBox2"},
                                                    {RadioButton5, "RadioButton5"},
                                                    {RadioButton6, "RadioButton6"},
                                                    {Button9, "Button9"},
                                                    {Button10, "Button10"}};
  // Each control's objectName becomes its member's name, so a lookup by name finds the same widget
  // the member points to.
  for (const auto& [widget, name] : names) widget->setObjectName(name);
}

void TForm1::SetTabOrder() {
  // Group boxes take no focus themselves; their radio buttons stand in their
  // place, in the order they have within the box.
  QWidget* const order[] = {SpinEdit1,    Memo1,        Memo2,        Button1,   Button2,      Button3,
                            Button4,      Button5,      Button6,      CheckBox1, Button7,      CheckBox2,
                            SpinEdit2,    RadioButton1, RadioButton2, Button8,   RadioButton4, RadioButton3,
                            RadioButton5, RadioButton6, Button9,      Button10};
  // Chains neighbouring pairs: 22 entries give 21 setTabOrder calls. RadioButton4 precedes
  // RadioButton3, the same order TabStops uses for that group.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// The stops of Tab and Shift+Tab, in the window's tab order. A radio group
// is one stop, its selected button; a control hidden or disabled for the
// moment is passed over.
std::vector<QWidget*> TForm1::TabStops() const {
  // Returns b when it is checked, otherwise a, so a group with neither button checked still yields
  // a stop.
  const auto selected = [](QRadioButton* a, QRadioButton* b) -> QWidget* { return b->isChecked() ? b : a; };
  QWidget* const direction = selected(RadioButton1, RadioButton2);
  QWidget* const scoring = selected(RadioButton4, RadioButton3);
  QWidget* const search = selected(RadioButton5, RadioButton6);
  const std::vector<QWidget*> order = {SpinEdit1, Memo1,   Memo2,     Button1, Button2,   Button3,   Button4,
                                       Button5,   Button6, CheckBox1, Button7, CheckBox2, SpinEdit2, direction,
                                       Button8,   scoring, search,    Button9, Button10};
  std::vector<QWidget*> stops;
  // isVisibleTo(this) judges visibility relative to the window, so the list is correct even before
  // the window is shown.
  for (QWidget* w : order)
    if (w->isVisibleTo(this) && w->isEnabled()) stops.push_back(w);
  return stops;
}

// Walks TabStops rather than Qt's focus chain: that chain knows nothing of
// radio groups, and its order across the group boxes is not the window's.
bool TForm1::focusNextPrevChild(bool next) {
  const std::vector<QWidget*> stops = TabStops();
  // With no stop available, returning false reports that focus did not move.
  if (stops.empty()) return false;
  QWidget* focused = QApplication::focusWidget();
  // A radio button that is not selected (focused by a click) stands at its group's stop.
  if (auto* radio = qobject_cast<QRadioButton*>(focused); radio && radio->group())
    if (QAbstractButton* chosen = radio->group()->checkedButton()) focused = chosen;
  const auto at = std::find_if(stops.begin(), stops.end(),
                               [focused](QWidget* stop) { return stop == focused || stop->isAncestorOf(focused); });
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  // When focus is on none of the stops, forward starts from -1 so the first stop is chosen, and
  // backward starts from 0 so the last is chosen.
  std::ptrdiff_t index = at == stops.end() ? (next ? -1 : 0) : at - stops.begin();
  // Backward adds count - 1 rather than subtracting 1, which keeps the operand of % non-negative.
  // With 19 stops, going back from 0 gives (0 + 18) % 19 = 18, and going forward from 18 gives 19
  // % 19 = 0.
  index = (index + (next ? 1 : count - 1)) % count;
  stops[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void TForm1::ConnectEvents() {
  const std::pair<QPushButton*, void (TForm1::*)()> clicks[] = {
      {Button1, &TForm1::Button1Click},  {Button2, &TForm1::Button2Click}, {Button3, &TForm1::Button3Click},
      {Button4, &TForm1::Button4Click},  {Button5, &TForm1::Button5Click}, {Button6, &TForm1::Button6Click},
      {Button7, &TForm1::Button7Click},  {Button8, &TForm1::Button8Click}, {Button9, &TForm1::Button9Click},
      {Button10, &TForm1::Button10Click}};
  // clicked(bool) connects to the void handlers because Qt drops the extra argument.
  for (const auto& [button, handler] : clicks) connect(button, &QPushButton::clicked, this, handler);

  connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Change);
  connect(CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Change);
  // valueChanged also fires on a program-side setValue, so the one in ImageMouseDown runs
  // SpinEdit2Change as well.
  connect(SpinEdit1, &QSpinBox::valueChanged, this, &TForm1::SpinEdit1Change);
  connect(SpinEdit2, &QSpinBox::valueChanged, this, &TForm1::SpinEdit2Change);
  // A switch of the direction pair toggles both buttons, so both handlers run. Each reads
  // RadioButton1, which means the views are drawn twice per switch.
  connect(RadioButton1, &QRadioButton::toggled, this, &TForm1::RadioButton1Change);
  connect(RadioButton2, &QRadioButton::toggled, this, &TForm1::RadioButton2Change);
  // textChanged fires for the engine's own writes too; the handlers filter those with FUpdating.
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm1::Memo1Change);
  connect(Memo2, &QPlainTextEdit::textChanged, this, &TForm1::Memo2Change);

  const std::tuple<ViewImage*, void (TForm1::*)(Qt::MouseButton, int, int), void (TForm1::*)(int, int)> images[] = {
      {Image0, &TForm1::Image0MouseDown, &TForm1::Image0MouseMove},
      {Image90, &TForm1::Image90MouseDown, &TForm1::Image90MouseMove},
      {Image180, &TForm1::Image180MouseDown, &TForm1::Image180MouseMove},
      {Image270, &TForm1::Image270MouseDown, &TForm1::Image270MouseMove},
      {Image1, &TForm1::Image1MouseDown, &TForm1::Image1MouseMove}};
  // All five views forward both press and move. The quarter views differ only in the view index
  // their press handler passes.
  for (const auto& [image, down, move] : images) {
    connect(image, &ViewImage::mouseDown, this, down);
    connect(image, &ViewImage::mouseMove, this, move);
  }
}

void TForm1::FormCreate() {
  // The program's folder with a trailing native separator, in the local 8-bit file-name encoding;
  // both file dialogs open there.
  const std::string programFolder =
      QFile::encodeName(QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QDir::separator()))
          .toStdString();
  OpenDialog1.InitialDir = programFolder;
  SaveDialog1.InitialDir = programFolder;
  // The engine keeps the widgets it reads from and draws on, along with the Dialogs.
  Mriezka = std::make_unique<grille::TMriezka>(Image0, Image90, Image180, Image270, Image1, Memo1, Memo2,
                                               SpinEdit1->value(), CheckBox1, CheckBox2, SpinEdit1, dialogs_);
  // Only the Entropy start replaces the engine's random source.
  if (randomStart_ == grille::ui::RandomStart::Entropy) Mriezka->SetRandomSource(grille::EntropySeededRandomSource());
  // Matches RadioButton1, which starts checked.
  Mriezka->FEncrypting = true;
  Mriezka->SetSize(kStartSize);
  // Cleared before the first read so that later text-box edits are processed.
  Mriezka->FUpdating = false;
  Mriezka->ReadPlainText();
  Mriezka->DrawViews();
  // Qt paints every widget double-buffered already.
}

// Vetoes any close, whether from Button7 or the window frame, unless the confirmation answers yes.
void TForm1::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  if (canClose)
    event->accept();
  else
    event->ignore();
}

void TForm1::FormCloseQuery(bool& CanClose) {
  CanClose = dialogs_->Confirm("Otázočka", "Chceš ukončiť aplikáciu?");
}

// Hands the full redraw to the engine; the handlers that change the grid, its orientation or the
// view mode call it after their engine operation.
void TForm1::Refresh() {
  Mriezka->Refresh();
}

void TForm1::Button1Click() {
  // When no file name comes back, nothing is saved.
  if (const auto name = dialogs_->SaveFileName(SaveDialog1.InitialDir)) grille::SaveToFile(*Mriezka, *name);
}

void TForm1::Button2Click() {
  if (const auto name = dialogs_->OpenFileName(OpenDialog1.InitialDir)) grille::LoadFromFile(*Mriezka, *name);
}

void TForm1::Button3Click() {
  Mriezka->TurnRight();
  Refresh();
}

void TForm1::Button4Click() {
  Mriezka->TurnLeft();
  Refresh();
}

void TForm1::Button5Click() {
  Mriezka->RandomGrille();
  Refresh();
}

void TForm1::Button6Click() {
  Mriezka->ClearGrille();
  Refresh();
}

void TForm1::Button7Click() {
  close();
}

// "Automatika": the query goes into out.txt, the solver runs while the
// window stays alive, and its answer is checked before it replaces the
// grille and the plain text.
void TForm1::Button8Click() {
  // A second exchange would share out.txt with the one still running.
  if (solver_->running()) return;
  // Switches the direction to decrypting first. Its toggled handlers set FEncrypting to false
  // before the query is written.
  RadioButton2->setChecked(true);
  // Combines the search choice (HC or not) and the scoring choice (trigrams or not) into one mode.
  const int mode = grille::SolverMode(RadioButton6->isChecked(), RadioButton4->isChecked());
  // Asks only when the mode and grid size call for a long search; a no returns before anything is
  // written.
  if (grille::NeedsLongSearchConfirmation(mode, SpinEdit1->value()) &&
      !dialogs_->Confirm(grille::kLongSearchCaption, grille::kLongSearchQuestion))
    return;
  // The result is read back against the query only when the solver started; a failed write skips
  // both the run and the message.
  if (const auto query = grille::WriteSolverQuery(*Mriezka, mode)) {
    if (RunSolver())
      grille::ReadSolverResult(*Mriezka, *query);
    else
      dialogs_->ShowMessage(grille::kSolverStartFailedMessage);
  }
  // Runs on every path past the confirmation, so the views and texts show the decrypting mode set
  // above.
  Mriezka->DrawViews();
  Mriezka->ShowTexts();
}

bool TForm1::RunSolver() {
  // The button stays disabled and the cursor busy for the whole blocking run, and both are
  // restored whatever the outcome.
  Button8->setEnabled(false);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  const bool started = solver_->RunAndWait();
  QApplication::restoreOverrideCursor();
  Button8->setEnabled(true);
  return started;
}

void TForm1::Button9Click() {
  // Only stores the path in the engine; nothing is loaded here.
  if (const auto path = dialogs_->OpenFileName(OpenDialog1.InitialDir)) Mriezka->FDictionaryFile = *path;
}

void TForm1::Button10Click() {
  if (const auto path = dialogs_->OpenFileName(OpenDialog1.InitialDir)) Mriezka->FTrigramFile = *path;
}

void TForm1::CheckBox1Change() {
  // Changes no grid size or orientation, so only the views and texts are redrawn.
  Mriezka->FFixedCentre = CheckBox1->isChecked();
  Mriezka->DrawViews();
  Mriezka->ShowTexts();
}

void TForm1::CheckBox2Change() {
  Mriezka->SetEnlarged(CheckBox2->isChecked());
  Refresh();
}

void TForm1::SpinEdit1Change() {
  Mriezka->SetSize(SpinEdit1->value());
  Refresh();
}

void TForm1::SpinEdit2Change() {
  // Only the views are redrawn; the texts stay as they are.
  Mriezka->SetEnlargedView(SpinEdit2->value());
  Mriezka->DrawViews();
}

void TForm1::RadioButton1Change() {
  // Both direction buttons end here, and RadioButton1's state alone sets FEncrypting.
  Mriezka->FEncrypting = RadioButton1->isChecked();
  Mriezka->DrawViews();
  Mriezka->ShowTexts();
}

// Reads RadioButton1 as well: the two buttons exclude each other.
void TForm1::RadioButton2Change() {
  RadioButton1Change();
}

void TForm1::Memo1Change() {
  // While FUpdating is set the call returns at once. Editing Memo1 while encrypting writes the
  // cipher text into Memo2, and the flag turns Memo2Change into a no-op.
  if (Mriezka->FUpdating) return;
  Mriezka->FUpdating = true;
  // The plain text is read only while encrypting; while decrypting, an edit here is not read, but
  // the cipher text is still written back.
  if (Mriezka->FEncrypting) Mriezka->ReadPlainText();
  Mriezka->DrawViews();
  Mriezka->ShowCipherText();
  Mriezka->FUpdating = false;
}

void TForm1::Memo2Change() {
  if (Mriezka->FUpdating) return;
  Mriezka->FUpdating = true;
  // The mirror of Memo1Change: the cipher text is read only while decrypting, and the plain text
  // is written back.
  if (!Mriezka->FEncrypting) Mriezka->ReadCipherText();
  Mriezka->DrawViews();
  Mriezka->ShowPlainText();
  Mriezka->FUpdating = false;
}

// A right click toggles CheckBox2, whose handler switches the enlarged mode. From a quarter view
// it also selects that view for enlargement; from the enlarged view it only toggles back. Any
// other button clicks the cell at X, Y of the given view.
void TForm1::ImageMouseDown(bool enlargedImage, int view, Qt::MouseButton Button, int X, int Y) {
  if (Button == Qt::RightButton) {
    CheckBox2->setChecked(!CheckBox2->isChecked());
    if (enlargedImage) return;
    // View 0..3 becomes 1..4; this setValue also runs SpinEdit2Change.
    SpinEdit2->setValue(view + 1);
    Mriezka->SetEnlargedView(view + 1);
    Mriezka->DrawViews();
    return;
  }
  Mriezka->ClickCell(X, Y, view);
  Refresh();
}

void TForm1::Image0MouseDown(Qt::MouseButton Button, int X, int Y) {
  ImageMouseDown(false, 0, Button, X, Y);
}
void TForm1::Image90MouseDown(Qt::MouseButton Button, int X, int Y) {
  ImageMouseDown(false, 1, Button, X, Y);
}
void TForm1::Image180MouseDown(Qt::MouseButton Button, int X, int Y) {
  ImageMouseDown(false, 2, Button, X, Y);
}
void TForm1::Image270MouseDown(Qt::MouseButton Button, int X, int Y) {
  ImageMouseDown(false, 3, Button, X, Y);
}
void TForm1::Image1MouseDown(Qt::MouseButton Button, int X, int Y) {
  // Image1 shows the view chosen in SpinEdit2, so its 1..4 maps back to 0..3.
  ImageMouseDown(true, SpinEdit2->value() - 1, Button, X, Y);
}

// Every move erases and redraws the marks, even within one cell; only an
// image of the mode on show moves the hover cell.
void TForm1::ImageMouseMove(bool enlargedImage, int X, int Y) {
  Mriezka->EraseHoverMarks();
  // A quarter view moves the hover cell only while CheckBox2 is off, and Image1 only while it is
  // on.
  if (enlargedImage == CheckBox2->isChecked()) Mriezka->SetHoverCell(X, Y);
  Mriezka->DrawHoverMarks();
}

void TForm1::Image0MouseMove(int X, int Y) {
  ImageMouseMove(false, X, Y);
}
void TForm1::Image90MouseMove(int X, int Y) {
  ImageMouseMove(false, X, Y);
}
void TForm1::Image180MouseMove(int X, int Y) {
  ImageMouseMove(false, X, Y);
}
void TForm1::Image270MouseMove(int X, int Y) {
  ImageMouseMove(false, X, Y);
}
void TForm1::Image1MouseMove(int X, int Y) {
  ImageMouseMove(true, X, Y);
}
