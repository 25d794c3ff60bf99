// The inverse of an optimal basis read off the solver's final tableau instead of factored afresh from the
// task: the tableau is B^-1 times the rows as the solve held them, so its slack columns are columns of
// B^-1, up to the slack's sign and the scaling of the solve. Rows without a slack ("=") have no such
// column; only that part is factored, from the rest of the inverse.
#pragma once

#include <optional>
#include <vector>

#include "basis_analysis.h"

// The inverse of Basis (columns as in basis_analysis.h) in the units of Task, the task Solved was given
// (ExtendedTask of it), read off Solved's tableau; nothing when that tableau is not the one of Basis (an
// answer found otherwise, rows dropped as repeats of others), so that the caller factors it instead.
std::optional<TBasisInverse<long double>> TableauInverse(const TSimplex& Solved,
                                                         const TTaskOf<long double>& Task,
                                                         const std::vector<int32_t>& Basis);
