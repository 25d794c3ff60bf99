#pragma once
// A solve that runs off the user-interface thread while the window waits for it, alive but refusing input.
//
// Run starts the solve on a worker thread and returns its result when it ends, as a plain call would; the
// event loop runs meanwhile, so the window repaints and can be moved and resized. A solve over within a
// moment is waited for quietly. A longer one refuses every input to the window except the stop, shows a
// busy cursor and, after about half a second, a progress line with an "Остановить" button in the status
// bar, in place of the status text. The button and Escape stop the solve, which then returns srStopped.
// RunWork runs other work after a solve (its analysis) the same way.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "SolveProgress.h"
#include "solve_record.h"

class QLabel;
class QPushButton;
class QStatusBar;
class TIntSimplex;

class TSolveRunner : public QObject {
  Q_OBJECT

 public:
  // Window: whose input is refused; StatusText: the status bar's text, hidden while the progress shows.
  TSolveRunner(QWidget* Window, QStatusBar* Bar, QWidget* StatusText);

  // Solves Simplex (integer or continuous) on a worker thread; what the solve throws is thrown here.
  // Record: the solve step by step, with exact fractions as far as a short replay reaches.
  int32_t Run(TIntSimplex& Simplex, bool Integer, TSolveRecord& Record);
  // Runs Work on a worker thread as Run runs the solve; Work must touch no widget and stop when its
  // progress (Work's argument) asks it to. Line gives the progress line's text from the time spent.
  using TProgressLine = std::function<QString(const TSolveProgress&, std::chrono::milliseconds)>;
  void RunWork(const std::function<void(TSolveProgress&)>& Work, const TProgressLine& Line);
  bool Running() const { return FProgress != nullptr; }
  // Whether the user asked the last solve to stop (it may have ended before it heard).
  bool StopAsked() const { return FStopAsked; }
  // Asks the running solve, if any, to stop.
  void Stop();

  QLabel* const ProgressLine;
  QPushButton* const StopButton;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void ShowProgress(const TProgressLine& Line, std::chrono::milliseconds Elapsed);
  void HideProgress();

  QWidget* const FWindow;
  QWidget* const FStatusText;
  TSolveProgress* FProgress = nullptr;  // the running solve's, while it runs
  bool FStopAsked = false;
};
