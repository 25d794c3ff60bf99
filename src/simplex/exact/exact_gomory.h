// Gomory's finite cutting-plane method in exact rationals: the linear optimum taken lexicographically
// smallest in (-criterion, x1, x2, ...), then a cut from the first fractional row in that order (the
// criterion first), the lexicographic dual simplex after each cut, and every cut dropped once its slack is
// basic again.
#pragma once

#include <gmpxx.h>

#include <vector>

#include "exact_linear.h"
#include "exact_task.h"
#include "solve_deadline.h"

enum class TExactOutcome {
  Solved,      // Point is an integer optimum
  NoSolution,  // proven: no whole point meets the rows, or the linear task is unbounded
  OutOfTime,
};

struct TExactResult {
  TExactOutcome Outcome = TExactOutcome::OutOfTime;
  std::vector<mpq_class> Point;  // the task's variables, when solved
};

// Task must be whole (WholeTask): then every slack and the criterion are whole at whole points. The linear
// solve starts from Basis when it is a feasible one (see SolveExactLinear).
TExactResult SolveExactGomory(const TExactTask& Task, const TSolveDeadline& Deadline,
                              const std::vector<int>& Basis = {});
