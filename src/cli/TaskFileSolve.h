#pragma once
// Solving one task file as the window would: Open reads the file into the grid's cells, Solve reads the task
// from those cells and runs the solver.

#include <QChar>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "AnalysisText.h"
#include "ModelFile.h"
#include "SolveProgress.h"
#include "certificate.h"
#include "simplex.h"
#include "solve_record.h"

enum class TOutcomeKind {
  Solved,      // the solver found an optimum, or in integer mode a whole point not proven optimal
  NoSolution,  // the solver ended with any other result code: no basis, unbounded, a limit
  Stopped,     // the solve was stopped, by Ctrl+C or by the time limit
  FileError,   // the file could not be opened or read
  CellError,   // a cell of the task is bad
  Fault,       // the solve raised a floating-point fault or ran out of memory, or the program failed itself
};

struct TFileOutcome {
  TOutcomeKind Kind = TOutcomeKind::FileError;
  std::optional<int32_t> Code;  // the solver's result code, when a solve ran to its end
  int64_t Steps = 0;            // pivots the solve made, phase one included, when Code is set
  std::optional<int32_t> Cuts;  // cuts appended before an integer solve was stopped
  QString Status;               // the status text the window would show
  QString Error;                // the error's own message, for the three error kinds
  TExtArray Solution;           // when solved: in the file's own variables
  long double Value = 0;        // when solved: the optimal criterion value, the file's constant included
  // With a whole point not proven optimal: no point is better than this, as far as the search could tell
  std::optional<long double> Bound;
  std::vector<QString> Names;  // the variables' names, for an LP or MPS file
  // The verdict's certificate (see certificate.h), in the file's own rows and variables: None where the
  // verdict has none (a limit, a stop, an integer point whose optimality is not proven).
  TCertificateKind Certificate = TCertificateKind::None;
  TExtArray Duals;                  // after an optimum, one per row
  TExtArray Farkas;                 // after no solution, one per solver row (a ranged row's sides, bounds)
  std::vector<QString> FarkasRows;  // for an LP or MPS file, the names of Farkas's rows
  TExtArray Ray;                    // after unbounded, one per variable
  TExtArray Point;                  // after unbounded, a point of the task (a whole one in integer mode)
  std::vector<QString> RowNames;    // the rows' names, for an LP or MPS file with duals or a combination
  // When asked for, after a verdict: why the solve ended so, in the rows and columns of the task as the
  // solver holds it (an LP or MPS file's rows by their names where a row is the file's own).
  std::optional<TSolveAnalysis> Analysis;
  TAnalysisNames AnalysisNames;
};

// An LP or MPS file is rewritten into the task the solver knows (its integer marks switch the integer mode
// on), which is solved as the grid would hold it; the answer comes back in the file's own variables.
// Progress, when given, watches the solve and may stop it. Trace, when given, gets the record of the
// solve step by step, its exact fractions filled in when exact is set. Analysis adds the analysis of the
// verdict (with its exact view when exact is set).
TFileOutcome SolveTaskFile(const std::filesystem::path& path, formats::TFileFormat format, bool integer,
                           QChar separator, TSolveProgress* progress = nullptr, TSolveRecord* trace = nullptr,
                           bool exact = false, bool analysis = false);

// Writes the task of `path` (read in `format`; a task file's cells with `separator`, its variables integer
// when `integer`) to `output` as LP or MPS. Progress, when given, may stop the reading of an LP or MPS file
// and the writing, by Ctrl+C or its time limit, which counts from the start. Solved once written; else a
// file or cell error, or a stop, with the message in Status.
TFileOutcome ExportTaskFile(const std::filesystem::path& path, formats::TFileFormat format, bool integer,
                            QChar separator, const std::filesystem::path& output,
                            formats::TFileFormat outputFormat, TSolveProgress* progress = nullptr);

// 0 solved, 1 no solution, 2 an error, 3 stopped. A fault counts as an error: the task was not solved nor
// proved to have no solution.
int ExitStatusFor(TOutcomeKind kind);
