// A point of a mixed task (some variables whole, the others not) made exact: the whole values a search in
// 80 bits found, the others solved for in rationals.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <vector>

#include "exact_task.h"
#include "solve_deadline.h"

// With every Marked variable fixed at its (whole) value in Point, the best values of the others, solved in
// rationals: the whole point, which meets every row exactly, or nothing when these whole values leave no
// such point (or the time ran out). Point's unmarked values are not read.
std::optional<std::vector<mpq_class>> CompleteMixedPoint(const TExactTask& Task,
                                                         const std::vector<bool>& Marked,
                                                         const std::vector<mpq_class>& Point,
                                                         const TSolveDeadline& Deadline);
