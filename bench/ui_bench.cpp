// What the window costs per event, with the Qt bindings on the offscreen
// platform: the full refresh after a keystroke, a pointer move, and the
// floor that any refresh pays, the letters alone drawn into the same four
// views. Screen painting happens between iterations, outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "engine/cell_text.h"
#include "engine/geometry.h"
#include "ui/Unit1.h"
#include "ui/view_image.h"
#include "ui/widget_roles.h"

namespace {

// A shown window at size n with a random grille and a full upper box of
// Slovak text, so every cell holds a letter.
struct Window {
  TForm1 form;
  explicit Window(int n) {
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    form.SpinEdit1->setValue(n);
    form.Button5->click();
    QString text;
    const QString words = "žltý kôň úpel ďábelské ódy čučoriedka ľad ";
    while (text.size() < n * n) text += words;
    form.Memo1->setPlainText(text.left(n * n));
    QCoreApplication::processEvents();
  }
  grille::TMriezka& engine() { return *form.Mriezka; }
};

void PaintScreen(benchmark::State& state) {
  state.PauseTiming();
  QCoreApplication::processEvents();
  state.ResumeTiming();
}

void BM_FullRefresh(benchmark::State& state) {
  Window w(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.engine().ReadPlainText();
    w.engine().DrawViews();
    w.engine().ShowTexts();
    PaintScreen(state);
  }
}
BENCHMARK(BM_FullRefresh)->Arg(8)->Arg(15)->Unit(benchmark::kMicrosecond);

// The two parts of the refresh apart, to see where it spends beyond the floor.
void BM_DrawViewsOnly(benchmark::State& state) {
  Window w(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.engine().DrawViews();
    PaintScreen(state);
  }
}
BENCHMARK(BM_DrawViewsOnly)->Arg(8)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_ShowTextsOnly(benchmark::State& state) {
  Window w(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.engine().ShowTexts();
    PaintScreen(state);
  }
}
BENCHMARK(BM_ShowTextsOnly)->Arg(8)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_LettersOnly(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Window w(n);
  grille::ui::ViewImage* views[] = {w.form.Image0, w.form.Image90, w.form.Image180, w.form.Image270};
  const int side = w.engine().CellSide();
  const std::string& text = w.engine().FPlainText;
  for (auto _ : state) {
    for (grille::ui::ViewImage* view : views) {
      grille::Canvas& canvas = view->Surface();
      for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
          canvas.TextOut(x * side + 5, y * side + 2, grille::CellGlyph(text, grille::TextPosition(n, {x, y})));
    }
    PaintScreen(state);
  }
}
BENCHMARK(BM_LettersOnly)->Arg(8)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_PointerMove(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Window w(n);
  const int side = w.engine().CellSide();
  int step = 0;
  for (auto _ : state) {
    const int cell = ++step % n;
    w.form.Image0MouseMove(cell * side + 3, (n - 1 - cell) * side + 3);
    PaintScreen(state);
  }
}
BENCHMARK(BM_PointerMove)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
