// Branch and bound on the 80-bit tableau: a child is its parent's final tableau with one more row
// (x_j <= floor or x_j >= ceil), searched depth first; every whole point found is checked exactly.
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
};

// Root is the task's tableau before its first solve; Task is the same task in exact form.
TBranchResult BranchAndBound(const TSimplex& Root, const TExactTask& Task, const TSolveDeadline& Deadline);
