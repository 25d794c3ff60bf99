#pragma once
// Solving one task file as the window would: Open reads the file into the grid's cells, Solve reads the task
// from those cells and runs the solver.

#include <QChar>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "SolveProgress.h"
#include "simplex.h"

enum class TOutcomeKind {
  Solved,      // the solver found an optimum
  NoSolution,  // the solver ended with any other result code: no basis, unbounded, a limit
  Stopped,     // the solve was stopped, by Ctrl+C or by the time limit
  FileError,   // the file could not be opened or read
  CellError,   // a cell of the task is bad
  Fault,       // the solve itself raised an error, such as a floating-point fault
};

struct TFileOutcome {
  TOutcomeKind Kind = TOutcomeKind::FileError;
  std::optional<int32_t> Code;  // the solver's result code, when a solve ran to its end
  int64_t Steps = 0;            // pivots the solve made, phase one included, when Code is set
  std::optional<int32_t> Cuts;  // cuts appended before an integer solve was stopped
  QString Status;               // the status text the window would show
  QString Error;                // the error's own message, for the three error kinds
  TExtArray Solution;           // when solved
  long double Value = 0;        // when solved: the optimal criterion value
};

// Progress, when given, watches the solve and may stop it.
TFileOutcome SolveTaskFile(const std::filesystem::path& path, bool integer, QChar separator,
                           TSolveProgress* progress = nullptr);

// 0 solved, 1 no solution, 2 an error, 3 stopped. A fault counts as an error: the task was not solved nor
// proved to have no solution.
int ExitStatusFor(TOutcomeKind kind);
