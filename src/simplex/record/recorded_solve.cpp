/*
 * Runs the solver under a recorder, then replays the record in fractions after the solve is over;
 * an exception of the solve is held back meanwhile, so that even a failed solve leaves its steps
 * in Record.
 */
#include "recorded_solve.h"

#include <exception>
#include <optional>

#include "exact_task.h"

namespace {

void Replay(TSolveRecord& Record, const TIntSimplex& Simplex, const TRecordBudget& Budget,
            const TSolveObserver* Next) {
  if (!Budget.Replay) return;
  const size_t cells = Simplex.GetTaskRows().size() * size_t(Simplex.GetTaskVarCount());
  if (cells > Budget.LargestReplayed) {
    Record.Replay = TReplayEnd::Budget;
    Record.ReplayStop = 0;
    return;
  }
  if (const std::optional<TExactTask> given = ExactTask(Simplex))
    ReplayExactly(Record, *given, Budget.ReplayCells, TSolveDeadline::In(Budget.ReplayTime).StoppedBy(Next));
}

}  // namespace

int32_t SolveRecorded(TIntSimplex& Simplex, bool Integer, const TRecordBudget& Budget, TSolveObserver* Next,
                      TSolveRecord& Record) {
  TSolveRecorder recorder(Next, Budget.KeptCells, Budget.LargestKept);
  // Record is overwritten whole after the solve, so its names go into the recorder first.
  recorder.SetNames(std::move(Record.Names));
  Simplex.SetObserver(&recorder);
  int32_t code = srStopped;
  std::exception_ptr fault;
  try {
    code = RunSolve(Simplex, Integer);
  } catch (...) {
    fault = std::current_exception();
  }
  // The recorder is local to this function, so Simplex must let go of it before the return.
  Simplex.SetObserver(nullptr);
  Record = recorder.TakeRecord();
  Replay(Record, Simplex, Budget, Next);
  if (fault) std::rethrow_exception(fault);
  return code;
}
