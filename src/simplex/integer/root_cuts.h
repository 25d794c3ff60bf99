// Rounds of Gomory mixed-integer cuts at the root of a mixed task's search, each round's cuts read from the
// linear optimum of the task with the rounds before. The cuts are exact; each is then put in small whole
// numbers, in a form that can only weaken it, so the 80-bit search reads it as written, and kept only where
// it cuts the linear optimum off by a margin.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "exact_task.h"
#include "solve_deadline.h"

struct TRootCuts {
  TExactTask Task;          // the task, then the cuts kept as ">=" rows
  std::vector<int> Basis;   // Task's final linear basis, in the numbering of TExactLinear
  int Rounds = 0;           // the rounds whose cuts were added
  size_t Cuts = 0;          // the rows added
  long double Moved = 0;    // how far the rounds lowered the linear bound, relative to it
};

// Cuts that lower the linear bound by less than this share of it are not worth the dearer nodes of the
// search (measured on the generated mixed tasks: fixed-charge transport gains, scheduling with big-M rows
// moves its bound by under 4% and loses).
constexpr long double kPayingMove = 0.05L;

// Basis is the task's linear optimum (as the 80-bit solve found it), Value its criterion value in the
// task's own sense. When the rounds lower the bound by less than PayingMove of it, the task and Basis come
// back as they were.
TRootCuts CutRoot(const TExactTask& Task, const std::vector<bool>& Marked, const std::vector<int>& Basis,
                  long double Value, const TSolveDeadline& Deadline, long double PayingMove = kPayingMove);

// Cut in whole numbers without a common divisor where they are small; else scaled so its largest
// coefficient is a hundred, each coefficient then rounded up and the right-hand side down to whole numbers
// (the variables being non-negative, every point that meets the cut meets the short one). Nothing when
// that keeps less than half of how far the cut cuts Point off, or when the short cut falls short of Point
// by too little to count.
std::optional<TExactRow> ShortCut(const TExactRow& Cut, const std::vector<mpq_class>& Point);
