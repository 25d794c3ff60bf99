// Branch and bound in 80 bits on the linear optimum found in rationals: a child is its parent's final
// tableau with one more row (x_j <= floor or x_j >= ceil), restored by the dual simplex; the search dives
// and then goes on from the best bound, branching on pseudocosts; every whole point found is checked exactly.
#pragma once

#include <gmpxx.h>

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
};

// Task is the task as given; the linear solve starts from Basis when it is a feasible one (see
// SolveExactLinear).
TBranchResult BranchAndBound(const TExactTask& Task, const TSolveDeadline& Deadline,
                             const std::vector<int>& Basis = {});
