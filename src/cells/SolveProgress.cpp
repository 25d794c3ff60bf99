/*
 * Passes progress from the solving thread to whoever displays it, and the stop request back. Each
 * event updates a snapshot under the mutex and answers with the interrupt flag; Snapshot hands out
 * a copy, which ProgressText turns into a line.
 */
#include "SolveProgress.h"

#include "NumberText.h"
#include "SolveOutcome.h"

void TSolveProgress::OnSolveEvent(TSolveEvent Event, const TSolveEventOut& Out, TSolveEventIn& In) {
  {
    // The lock covers only the snapshot; the stop flags are atomic and the deadline is fixed
    // before the solve, so the check below needs no lock.
    const std::lock_guard lock(FMutex);
    FSnapshot.Started = true;
    FSnapshot.Pivots = Out.Pivots;
    // Each kind of event writes only its own fields, so a cut leaves the last phase and value in
    // place.
    if (Event == TSolveEvent::Cut) {
      FSnapshot.Cuts = Out.Cuts;
    } else if (Event == TSolveEvent::Search) {
      FSnapshot.Stage = Out.Stage;
      FSnapshot.Nodes = Out.Nodes;
      FSnapshot.Best = Out.Best;
      FSnapshot.Bound = Out.Bound;
    } else {
      FSnapshot.Phase = Out.Phase;
      FSnapshot.Value = Out.Value;
    }
  }
  In.Interrupt = StopRequested();
}

bool TSolveProgress::StopRequested() const {
  if (StopAsked()) return true;
  // Once passed, the deadline stays passed, as the observer's contract asks.
  return DeadlinePassed();
}

TProgressSnapshot TSolveProgress::Snapshot() const {
  // Copied under the lock, so the reader does not see fields from two different events mixed.
  const std::lock_guard lock(FMutex);
  return FSnapshot;
}

namespace {

QString TimeText(std::chrono::milliseconds Elapsed) {
  // Whole seconds, rounded down: 67.9 s shows as 1:07. Minutes are not carried into hours.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Elapsed).count();
  return QStringLiteral("время %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

}  // namespace

QString ProgressText(const TProgressSnapshot& Progress, bool Integer, std::chrono::milliseconds Elapsed,
                     QChar Separator) {
  const QString time = TimeText(Elapsed);
  if (!Progress.Started) return QStringLiteral("Подготовка задачи, ") + time;
  // Once set, the stage takes precedence over the phase, so the pivot line does not come back.
  if (Progress.Stage) {
    QString text = *Progress.Stage == TRescueStage::BranchAndBound
                       ? QStringLiteral("Ветвление: узлов %1").arg(Progress.Nodes)
                       : QStringLiteral("Точный метод Гомори (рациональные числа)");
    if (Progress.Best) {
      text += QStringLiteral(", лучшее значение ") + NumberToDisplayText(*Progress.Best, Separator);
      if (Progress.Bound)
        text += QStringLiteral(", разрыв ") + GapText(*Progress.Best, *Progress.Bound, Separator);
    }
    return text + QStringLiteral(", ") + time;
  }
  QString text = Progress.Phase == TSolvePhase::PhaseOne
                     ? QStringLiteral("Этап 1 (поиск опорного базиса): шагов %1, невязка %2")
                     : QStringLiteral("Этап 2 (улучшение критерия): шагов %1, критерий %2");
  // Each arg call fills the lowest-numbered marker left: the pivots take %1, then the value takes
  // %2.
  text = text.arg(Progress.Pivots).arg(NumberToDisplayText(Progress.Value, Separator));
  if (Integer) text += QStringLiteral(", отсечений %1").arg(Progress.Cuts);
  return text + QStringLiteral(", ") + time;
}

QString AnalysisProgressText(bool Conflict, std::chrono::milliseconds Elapsed) {
  return (Conflict ? QStringLiteral("Анализ решения: поиск несовместных ограничений, ")
                   : QStringLiteral("Анализ решения, ")) +
         TimeText(Elapsed);
}
