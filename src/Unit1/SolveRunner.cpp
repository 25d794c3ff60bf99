#include "SolveRunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <exception>
#include <memory>

#include "DecimalSeparator.h"
#include "ScopeExit.h"
#include "SolveOutcome.h"
#include "recorded_solve.h"

namespace {

// A solve over within this time is waited for without running the event loop: nothing of the window
// changes and nothing can happen meanwhile, as with a solve on the user-interface thread.
constexpr int kQuietWaitMs = 40;
// The progress line shows after this time and is brought up to date at this interval.
constexpr std::chrono::milliseconds kProgressDelay(450);
constexpr int kProgressIntervalMs = 250;
const QString kStoppingText = QStringLiteral("Решение прерывается пользователем...");
// The most a solve's answer waits for the exact fractions of its record (1 s), and the largest task (its
// coefficients) read into fractions for them; no larger tableau is kept in the record either, which keeps
// a large solve's record to its step lines.
TRecordBudget WindowRecordBudget() {
  TRecordBudget budget;
  budget.LargestKept = 250'000;
  budget.LargestReplayed = budget.LargestKept;
  budget.ReplayTime = std::chrono::seconds(1);
  return budget;
}

// Input that would change the window or start a command; refused while a solve runs.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

}  // namespace

TSolveRunner::TSolveRunner(QWidget* Window, QStatusBar* Bar, QWidget* StatusText)
    : QObject(Window),
      ProgressLine(new QLabel(Bar)),
      StopButton(new QPushButton(QStringLiteral("Остановить"), Bar)),
      FWindow(Window),
      FStatusText(StatusText) {
  ProgressLine->setObjectName(QStringLiteral("ProgressLine"));
  ProgressLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  ProgressLine->hide();
  Bar->addWidget(ProgressLine, 1);
  StopButton->setObjectName(QStringLiteral("StopButton"));
  // A click on it must not take the focus from a control whose leaving would change the grid.
  StopButton->setFocusPolicy(Qt::NoFocus);
  StopButton->setAutoDefault(false);
  StopButton->hide();
  Bar->addPermanentWidget(StopButton);
  connect(StopButton, &QPushButton::clicked, this, &TSolveRunner::Stop);
}

void TSolveRunner::Stop() {
  if (FProgress == nullptr) return;
  FProgress->RequestStop();
  // The solver hears the stop at its next step, which may be a while inside an exact stage: the line says
  // at once that the stop was heard, and no later stage's name takes its place.
  ProgressLine->setText(kStoppingText);
  StopButton->setEnabled(false);
}

int32_t TSolveRunner::Run(TIntSimplex& Simplex, bool Integer, TSolveRecord& Record) {
  int32_t code = srStopped;
  RunWork(
      // The record is written along the way; the progress line and the stop go on through it. The exact
      // fractions of the steps come within a short time so that the answer is not held up by them: a long
      // run keeps them for its first steps, and the stop ends the replay as it ends the solve.
      [&Simplex, Integer, &code, &Record](TSolveProgress& progress) {
        code = SolveRecorded(Simplex, Integer, WindowRecordBudget(), &progress, Record);
      },
      [Integer](const TSolveProgress& progress, std::chrono::milliseconds elapsed) {
        return ProgressText(progress.Snapshot(), Integer, elapsed, DecimalSeparator());
      });
  return code;
}

void TSolveRunner::RunWork(const std::function<void(TSolveProgress&)>& Work, const TProgressLine& Line) {
  TSolveProgress progress;
  FProgress = &progress;
  const TScopeExit detach([this] { FProgress = nullptr; });

  std::exception_ptr error;
  // Released by the worker once Work's results and error are written; acquired before they are read.
  std::atomic<bool> handedOver{false};
  const std::unique_ptr<QThread> worker(QThread::create([&Work, &error, &progress, &handedOver] {
    try {
      Work(progress);
    } catch (...) {
      error = std::current_exception();
    }
    handedOver.store(true, std::memory_order_release);
  }));
  // However this function is left, the work stops and its thread ends before what it uses can go.
  const TScopeExit join([&progress, &worker] {
    progress.RequestStop();
    worker->wait();
  });
  QEventLoop waiting;
  connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
  QElapsedTimer clock;
  clock.start();
  worker->start();

  if (!worker->wait(QDeadlineTimer(kQuietWaitMs))) {
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const TScopeExit restore([this] {
      qApp->removeEventFilter(this);
      QApplication::restoreOverrideCursor();
      HideProgress();
    });
    QTimer ticker;
    ticker.setInterval(kProgressIntervalMs);
    connect(&ticker, &QTimer::timeout, this, [this, &clock, &Line] {
      const std::chrono::milliseconds elapsed(clock.elapsed());
      if (elapsed >= kProgressDelay) ShowProgress(Line, elapsed);
    });
    ticker.start();
    if (!worker->isFinished()) waiting.exec();
  }
  worker->wait();
  FStopAsked = progress.StopAsked();
  // QThread::wait orders the worker's writes before this point too, but on futexes of Qt's own that
  // ThreadSanitizer cannot follow; the hand-off it checks is this one. The flag is set by now.
  handedOver.wait(false, std::memory_order_acquire);
  if (error) std::rethrow_exception(error);
}

void TSolveRunner::ShowProgress(const TProgressLine& Line, std::chrono::milliseconds Elapsed) {
  ProgressLine->setText(FProgress->StopAsked() ? kStoppingText : Line(*FProgress, Elapsed));
  if (ProgressLine->isVisible()) return;
  FStatusText->hide();
  ProgressLine->show();
  StopButton->show();
}

void TSolveRunner::HideProgress() {
  ProgressLine->hide();
  StopButton->hide();
  StopButton->setEnabled(true);
  FStatusText->show();
}

bool TSolveRunner::eventFilter(QObject* Watched, QEvent* Event) {
  if (!IsInput(Event->type())) return false;
  // Shortcuts go to their QShortcut objects, none of which may act meanwhile.
  if (!Watched->isWidgetType()) return Event->type() == QEvent::Shortcut;
  const auto* widget = static_cast<QWidget*>(Watched);
  if (widget->window() != FWindow) return false;
  // The stop button stops; the size grip only resizes the window, which stays allowed.
  if (widget == StopButton || qobject_cast<const QSizeGrip*>(widget) != nullptr) return false;
  if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) Stop();
  return true;
}
