/*
 * Fixes the marked variables of a mixed task at the values given and solves exactly for the rest.
 * The marked columns move into the right-hand sides, the reduced task goes to SolveExactLinear,
 * and its answer is written back through the list of free indices. The completed point is then
 * tested against the original task.
 */
#include "mixed_point.h"

#include "exact_linear.h"

std::optional<std::vector<mpq_class>> CompleteMixedPoint(const TExactTask& Task,
                                                         const std::vector<bool>& Marked,
                                                         const std::vector<mpq_class>& Point,
                                                         const TSolveDeadline& Deadline) {
  const size_t n = Task.Criterion.size();
  if (Point.size() != n || Marked.size() != n) return std::nullopt;
  std::vector<size_t> free;
  for (size_t j = 0; j < n; ++j)
    if (!Marked[j]) free.push_back(j);
  // The task over the unmarked variables alone, the marked ones' share moved to the right-hand sides.
  TExactTask rest;
  rest.Maximize = Task.Maximize;
  for (const size_t j : free) rest.Criterion.push_back(Task.Criterion[j]);
  for (const TExactRow& row : Task.Rows) {
    TExactRow reduced{{}, row.Sign, row.B};
    for (size_t j = 0; j < n; ++j) {
      // With x marked at 4, the row 2x + 3y <= 10 becomes 3y <= 2.
      if (Marked[j])
        reduced.B -= row.Coefs[j] * Point[j];
      else
        reduced.Coefs.push_back(row.Coefs[j]);
    }
    rest.Rows.push_back(std::move(reduced));
  }
  std::vector<mpq_class> point = Point;
  if (!free.empty()) {
    const TExactLinear linear = SolveExactLinear(rest, Deadline, {});
    if (linear.End != TExactLinear::TEnd::Optimal) return std::nullopt;
    // Entry 0 of the solution column is not a variable's value, so the k-th free variable sits at
    // 1 + k.
    for (size_t k = 0; k < free.size(); ++k) point[free[k]] = linear.Columns[0][1 + k];
  }
  // This also covers a task with no free variable, where nothing was solved, and marked values
  // that are negative or fractional, which the reduced task cannot notice.
  if (!CheckIntegerPoint(Task, point, Marked)) return std::nullopt;
  return point;
}
