// Branch and bound in 80 bits on the linear optimum found in rationals: a child is its parent's final
// tableau with one more row (x_j <= floor or x_j >= ceil), restored by the dual simplex; the search dives
// and then goes on from the best bound, branching on pseudocosts (tried branches while they are few);
// every whole point found is checked exactly. In a mixed task it branches on the marked variables alone,
// and a point's other values are taken as simple fractions, or solved for in rationals, before the check.
#pragma once

#include <gmpxx.h>

#include <functional>
#include <optional>
#include <vector>

#include "exact_task.h"
#include "simplex.h"
#include "solve_deadline.h"

struct TBranchResult {
  std::optional<std::vector<mpq_class>> Point;  // the best checked whole point found
  mpq_class Value;                              // its criterion value, when there is one
  bool Complete = false;  // every node was solved to its end: Point is optimal, or there is none
  TNotProven NotProven = TNotProven::Proven;  // when not Complete: what kept the search from its end
  // When not Complete: no point of the task is better than this, in the task's own sense, as far as the
  // nodes judged in 80 bits tell; nothing when not even the linear task was solved.
  std::optional<long double> Bound;
  int64_t Nodes = 0;  // the nodes solved
};

// How far the search has come, in the task's own sense.
struct TSearchState {
  int64_t Nodes = 0;
  std::optional<long double> Best;   // the best whole point's value
  std::optional<long double> Bound;  // no point is better, as far as the nodes tell
};
using TSearchReport = std::function<void(const TSearchState&)>;

// Task is the task as given; the linear solve starts from Basis when it is a feasible one (see
// SolveExactLinear). Marked names the variables that must be whole; empty, every one. Report, when given,
// hears how far the search has come every so many nodes. The last CutRows rows of Task are cuts that every
// point of the rows before them meets.
TBranchResult BranchAndBound(const TExactTask& Task, const TSolveDeadline& Deadline,
                             const std::vector<int>& Basis = {}, const std::vector<bool>& Marked = {},
                             const TSearchReport& Report = {}, size_t CutRows = 0);
