// What the window costs per event, with the Qt bindings on the offscreen
// platform: the full refresh after a keystroke, a pointer move, and the
// floor that any refresh pays, the letters alone drawn into the same four
// views. Screen painting happens between iterations, outside the timing,
// except for a long text reaching a text box, where the painting is part
// of what the user waits for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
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
  TForm1 form{nullptr, nullptr, grille::ui::RandomStart::Fixed};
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

// A long line of Slovak text, bytes in UTF-8.
std::string LongLine(std::size_t bytes) {
  const std::string_view words = "žltý kôň úpel ďábelské ódy čučoriedka ľad ";
  std::string text(bytes, ' ');
  // May end inside a letter, as a cut text does.
  for (std::size_t i = 0; i < bytes; ++i) text[i] = words[i % words.size()];
  return text;
}

// A long text reaching the upper box as the engine writes an answer's
// plain text, until the box is laid out and painted: what the user waits
// for. Written over a one-letter box each time. Bytes per second: the
// window may not stall for more than 0.1 s per 100 KB (1 MB/s).
void BM_LongTextIntoBox(benchmark::State& state) {
  Window w(15);
  const std::string text = LongLine(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    w.engine().FPlainText.assign(1, 'x');
    w.engine().ShowPlainText();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    w.engine().FPlainText = text;
    w.engine().ShowPlainText();
    QCoreApplication::processEvents();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LongTextIntoBox)->Arg(100'000)->Arg(500'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A long text pasted into the upper box (Ctrl+V), which takes what fits.
void BM_LongPaste(benchmark::State& state) {
  Window w(15);
  QApplication::clipboard()->setText(QString::fromStdString(LongLine(static_cast<std::size_t>(state.range(0)))));
  for (auto _ : state) {
    state.PauseTiming();
    w.form.Memo1->ReplaceWith("x");
    w.form.Memo1->setFocus();
    w.form.Memo1->selectAll();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(w.form.Memo1, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LongPaste)->Arg(100'000)->Arg(500'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
