#pragma once
// Solving one task file as the window would: Open reads the file into the grid's cells, Solve reads the task
// from those cells and runs the solver.

#include <QChar>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "simplex.h"

enum class TOutcomeKind {
  Solved,      // the solver found an optimum, or in integer mode a whole point not proven optimal
  NoSolution,  // the solver ended with any other result code: no basis, unbounded, a limit
  FileError,   // the file could not be opened or read
  CellError,   // a cell of the task is bad
  Fault,       // the solve itself raised an error, such as a floating-point fault
};

struct TFileOutcome {
  TOutcomeKind Kind = TOutcomeKind::FileError;
  std::optional<int32_t> Code;  // the solver's result code, when a solve ran to its end
  int64_t Steps = 0;            // pivots the solve made, phase one included, when Code is set
  QString Status;               // the status text the window would show
  QString Error;                // the error's own message, for the three error kinds
  TExtArray Solution;           // when solved
  long double Value = 0;        // when solved: the point's criterion value
};

TFileOutcome SolveTaskFile(const std::filesystem::path& path, bool integer, QChar separator);

// 0 solved, 1 no solution, 2 an error. A fault counts as an error: the task was not solved nor proved
// to have no solution.
int ExitStatusFor(TOutcomeKind kind);
