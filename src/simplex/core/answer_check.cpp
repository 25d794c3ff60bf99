/*
 * Recomputes every row and the criterion at a point and accepts it only if all agree within a
 * tolerance scaled to the numbers involved.
 */
#include "answer_check.h"

#include <algorithm>
#include <cmath>

namespace {

struct TSum {
  long double Value = 0;
  long double Size = 0;  // the sum of the terms' magnitudes
};

TSum Product(const TExtArray& Coefs, const TExtArray& Point) {
  TSum sum;
  for (size_t j = 0; j < Coefs.size() && j < Point.size(); ++j) {
    const long double term = Coefs[j] * Point[j];
    sum.Value += term;
    sum.Size += std::fabs(term);
  }
  return sum;
}

}  // namespace

bool AnswerHolds(const TExtArray& Criterion, const std::vector<TTaskRow>& Rows, const TExtArray& Point,
                 long double Value) {
  long double largest = 1;
  for (const long double x : Point) largest = std::max(largest, std::fabs(x));
  // The negated comparison also rejects NaN, for which every ordering test is false.
  for (const long double x : Point)
    if (!(x >= -kAnswerTolerance * largest)) return false;
  for (const TTaskRow& row : Rows) {
    const TSum lhs = Product(row.Coefs, Point);
    // Scaling by the terms allows for cancellation: 1e6 - 1e6 against B = 0 has Size 2e6, so it
    // may miss by 2e-3. A row with only zero terms and B = 0 gets no slack.
    const long double slack = kAnswerTolerance * std::max(lhs.Size, std::fabs(row.B));
    const long double excess = lhs.Value - row.B;
    const bool holds = row.Sign == rcLessEqual      ? excess <= slack
                       : row.Sign == rcGreaterEqual ? excess >= -slack
                                                    : std::fabs(excess) <= slack;
    if (!holds) return false;
  }
  const TSum value = Product(Criterion, Point);
  return std::fabs(value.Value - Value) <= kAnswerTolerance * std::max(value.Size, std::fabs(Value));
}
