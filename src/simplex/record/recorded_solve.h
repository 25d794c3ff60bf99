// A solve with its record: a recorder watches it, and the record is then replayed in exact fractions
// within a budget. The window and lintabo-solve each give their own budget.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "exact_replay.h"
#include "int_simplex.h"
#include "solve_record.h"
#include "solve_recorder.h"

struct TRecordBudget {
  size_t KeptCells = TSolveRecorder::kKeptCells;  // the tableaux kept in full (see TSolveRecorder)
  size_t LargestKept = SIZE_MAX;                  // no tableau of more cells is kept at all
  bool Replay = true;                             // false: the record goes without exact fractions
  size_t LargestReplayed = SIZE_MAX;   // a task of more coefficients (rows x variables) is not replayed
  int64_t ReplayCells = kReplayCells;  // the tableau cell updates the replay may make
  std::chrono::milliseconds ReplayTime = kReplayTime;
};

// RunSolve(Simplex, Integer) with a recorder watching, chained to Next (which sees every event and may stop
// the solve, and then the replay too). Whatever way the solve ends, its steps go into Record and are
// replayed within Budget (Record.Replay says how far); an exception of the solve passes on after that.
// The names set in Record.Names before the call name the record's columns.
// Simplex is left without an observer.
int32_t SolveRecorded(TIntSimplex& Simplex, bool Integer, const TRecordBudget& Budget, TSolveObserver* Next,
                      TSolveRecord& Record);
