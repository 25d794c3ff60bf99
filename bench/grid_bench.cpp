// The window's grid at the largest task, 999 variables and 999 constraints (about a million cells): laying
// it out from the spin edits, opening a task file into it, saving it, one keystroke typed into a cell of
// the full grid, clearing the full grid and undoing that, each with the event processing (painting
// included) that follows it; and the memory the undo history holds for a cleared full grid, beside the
// memory of the grid itself; and a text of ten million characters pasted into one cell and painted.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>
#include <optional>

#include "SpinEdit.h"
#include "StringGrid.h"
#include "TaskHistory.h"
#include "Unit1.h"
#include "task_generator.h"

namespace {

constexpr int kSize = 999;

class TAnswer final : public TFileChooser {
 public:
  explicit TAnswer(QString path) : FPath(std::move(path)) {}
  std::optional<QString> Choose(QWidget*, const TFileDialogRequest&) override { return FPath; }

 private:
  QString FPath;
};

struct TBench {
  QTemporaryDir Folder;
  QString TaskFile = Folder.filePath(QStringLiteral("dense.ltb"));
  QString SavedFile = Folder.filePath(QStringLiteral("saved.ltb"));
  std::unique_ptr<TfrmMain> Window;
};

TBench* gBench = nullptr;

TfrmMain& Window() { return *gBench->Window; }

void ShowNewWindow() {
  gBench->Window = std::make_unique<TfrmMain>();
  Window().show();
  Window().activateWindow();
  // The undo key is a shortcut of the active window.
  if (!QTest::qWaitForWindowActive(&Window())) std::fputs("grid_bench: the window is not active\n", stderr);
}

// A 999 x 999 task file in the window, ready for the next benchmark.
void OpenFullTask() {
  Window().SetFileChooser(std::make_unique<TAnswer>(gBench->TaskFile));
  Window().N2Click();
  QApplication::processEvents();
}

void LayOutGrid(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Window().sedVars->SetValue(1);
    Window().sedLimits->SetValue(1);
    QApplication::processEvents();
    state.ResumeTiming();
    Window().sedVars->SetValue(kSize);
    Window().sedLimits->SetValue(kSize);
    QApplication::processEvents();
  }
}

void OpenTask(benchmark::State& state) {
  for (auto _ : state) OpenFullTask();
  if (Window().sgData->Cell(kSize + 2, kSize + 1).isEmpty()) state.SkipWithError("the task did not open");
}

void SaveTaskAs(benchmark::State& state) {
  OpenFullTask();
  Window().SetFileChooser(std::make_unique<TAnswer>(gBench->SavedFile));
  for (auto _ : state) {
    Window().N4Click();
    QApplication::processEvents();
  }
}

// The user types digits into a cell in the middle of the full grid; each one is stored and repainted.
void TypeInFullGrid(benchmark::State& state) {
  OpenFullTask();
  TStringGrid& grid = *Window().sgData;
  grid.SetCurrentCell(kSize / 2, kSize / 2);
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_F2);
  QApplication::processEvents();
  QWidget* editor = QApplication::focusWidget();
  if (editor == nullptr || !grid.EditorOpen()) {
    state.SkipWithError("no cell editor opened");
    return;
  }
  for (auto _ : state) {
    QTest::keyClick(editor, Qt::Key_7);
    QApplication::processEvents();
  }
  if (!grid.Cell(kSize / 2, kSize / 2).endsWith(QLatin1Char('7')))
    state.SkipWithError("the keystrokes were lost");
}

// The full task with no history behind it, the grid focused for the undo key.
void OpenFullTaskAfresh() {
  OpenFullTask();
  Window().History().Forget();
  Window().sgData->setFocus();
}

// Ctrl+V of a 10 MB text into the current cell of a small task, with the painting that follows.
void PasteLongText(benchmark::State& state) {
  const QString text = QString(10'000'000, u'7');
  TStringGrid& grid = *Window().sgData;
  for (auto _ : state) {
    state.PauseTiming();
    Window().N9Click();
    Window().sedVars->SetValue(3);
    Window().sedLimits->SetValue(3);
    QGuiApplication::clipboard()->setText(text);
    grid.SetCurrentCell(1, 1);
    grid.setFocus();
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
  }
  if (grid.Cell(1, 1).size() != text.size()) state.SkipWithError("the text was not pasted");
}

void ClearFullGrid(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    OpenFullTaskAfresh();
    state.ResumeTiming();
    Window().N9Click();
    QApplication::processEvents();
  }
  if (!Window().sgData->Cell(1, 1).isEmpty()) state.SkipWithError("the grid was not cleared");
}

void UndoClearOfFullGrid(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    OpenFullTaskAfresh();
    Window().N9Click();
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(Window().sgData, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
  }
  if (Window().sgData->Cell(kSize + 2, kSize + 1).isEmpty()) state.SkipWithError("the clear was not undone");
}

// Bytes allocated on the heap and not freed, large blocks included.
double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// What a fresh window's grid takes on for the full task, and what the history of clearing it holds: the
// history keeps the cleared texts themselves, so it can be no smaller than they are.
void HistoryMemoryOfClear(benchmark::State& state) {
  ShowNewWindow();
  const double empty = HeapBytes();
  OpenFullTaskAfresh();
  QApplication::processEvents();
  const double grid = HeapBytes() - empty;
  double history = 0;
  for (auto _ : state) {
    Window().N9Click();
    QApplication::processEvents();
    const double held = HeapBytes();
    Window().History().Forget();
    history = held - HeapBytes();
  }
  state.counters["grid_MB"] = grid / 1e6;
  state.counters["history_MB"] = history / 1e6;
  state.counters["history_per_grid"] = history / grid;
}

}  // namespace

BENCHMARK(PasteLongText)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HistoryMemoryOfClear)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LayOutGrid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenTask)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveTaskAs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TypeInFullGrid)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ClearFullGrid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UndoClearOfFullGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());  // the bench never touches the user's settings
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TBench bench;
  SaveTaskFile(GenerateTask(TTaskFamily::Dense, kSize, 1), bench.TaskFile.toStdString());
  gBench = &bench;
  ShowNewWindow();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gBench = nullptr;
  return 0;
}
