// Gomory mixed-integer cuts read in exact rationals from a basis of a task. Any basis of the task's
// equality form A x = b, x >= 0 (numbered as in TExactLinear) gives, for each basic variable x_r, the row
// x_r + sum over the non-basic j of a_j x_j = beta at every point. Where x_r must be whole and beta is not,
// with f = frac(beta), every point whose marked variables are whole meets
//   sum over the whole j of min(f_j / f, (1 - f_j) / (1 - f)) x_j, f_j = frac(a_j),
//   + sum over the other j of max(a_j / f, -a_j / (1 - f)) x_j >= 1.
// A slack counts as whole where its row has only marked variables (then a multiple of it is whole at whole
// points); it is written out by its row, so each cut is over the task's variables. The cuts hold whatever
// basis they come from; the basic solution meets none of them.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "exact_task.h"

struct TMixedCuts {
  std::vector<TExactRow> Cuts;   // each "Coefs x >= B"
  std::vector<mpq_class> Point;  // the basis's basic solution, the task's variables; empty with no basis
};

// At most MaxCuts cuts, from the rows whose basic variable is marked (Marked empty: every task variable)
// and fractional, those whose fractional part is nearest to a half first. No cuts when Basis (one variable
// per row) is not a basis of the rows.
TMixedCuts GomoryMixedCuts(const TExactTask& Task, const std::vector<bool>& Marked, const std::vector<int>& Basis,
                           size_t MaxCuts);
