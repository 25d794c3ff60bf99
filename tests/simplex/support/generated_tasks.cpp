/*
 * Draws linear tasks from a seed and makes rescaled copies of them. A feasible point is picked
 * first and each drawn row's right-hand side is set from it, so the kind of outcome is known
 * without solving. A last change then makes the task infeasible or unbounded if asked.
 */
#include "generated_tasks.h"

#include <cmath>
#include <random>

namespace {

int Uniform(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace

// The row count includes the bounding row and must be at least 1, because the infeasible case
// draws an index up to rows - 1.
TGeneratedLp GenerateLp(int variables, int rows, bool mixed, TTaskKind kind, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<int> point(variables);
  for (int& x : point) x = Uniform(random, 0, 3) == 0 ? 0 : Uniform(random, 1, 10);
  TGeneratedLp task;
  task.Maximize = Uniform(random, 0, 1) == 1;
  for (int j = 0; j < variables; ++j) task.Criterion.push_back(Uniform(random, -100, 100));
  // One row with positive coefficients bounds every variable.
  {
    TTaskRow bound{TExtArray(variables), rcLessEqual, 0};
    for (int j = 0; j < variables; ++j) {
      bound.Coefs[j] = Uniform(random, 1, 100);
      bound.B += bound.Coefs[j] * point[j];
    }
    bound.B += Uniform(random, 0, 500);
    task.Rows.push_back(bound);
  }
  while (static_cast<int>(task.Rows.size()) < rows) {
    TTaskRow row{TExtArray(variables), rcLessEqual, 0};
    long double lhs = 0;
    for (int j = 0; j < variables; ++j) {
      if (Uniform(random, 0, 9) < 6) row.Coefs[j] = Uniform(random, -100, 100);
      lhs += row.Coefs[j] * point[j];
    }
    // Of the six values one gives "=", two give ">=" and three "<="; an unmixed task takes 5
    // without using up a draw.
    const int relation = mixed ? Uniform(random, 0, 5) : 5;
    if (relation == 0) {
      row.Sign = rcEqual;
      row.B = lhs;
    } else if (relation <= 2) {
      row.Sign = rcGreaterEqual;
      row.B = lhs - Uniform(random, 0, 50);
    } else {
      row.B = lhs + Uniform(random, 0, 50);
    }
    task.Rows.push_back(row);
  }
  if (kind == TTaskKind::Infeasible) {
    // The first row's left-hand side can be neither above nor below its bound by more than 1.
    TTaskRow contradiction = task.Rows[Uniform(random, 0, rows - 1)];
    // An "=" row also turns into ">=": a . x = 30 gains a . x >= 37 when 7 is drawn. A ">=" row
    // gains a "<=" with a smaller bound.
    contradiction.Sign = contradiction.Sign == rcGreaterEqual ? rcLessEqual : rcGreaterEqual;
    contradiction.B +=
        contradiction.Sign == rcGreaterEqual ? Uniform(random, 1, 20) : -Uniform(random, 1, 20);
    task.Rows.push_back(contradiction);
  } else if (kind == TTaskKind::Unbounded) {
    // A new variable that improves the criterion and that every "<=" row lets grow.
    task.Criterion.push_back(task.Maximize ? Uniform(random, 1, 100) : -Uniform(random, 1, 100));
    // Starting from the feasible point, the new variable can grow without end: it never raises a
    // "<=" left-hand side and has coefficient 0 in the other rows.
    for (TTaskRow& row : task.Rows)
      row.Coefs.push_back(row.Sign == rcLessEqual ? -Uniform(random, 0, 100) : 0);
  }
  return task;
}

TGeneratedLp ScaledLp(const TGeneratedLp& task, TScaleTarget target, int index, int power) {
  const long double factor = std::pow(10.0L, power);
  TGeneratedLp scaled = task;
  switch (target) {
    case TScaleTarget::Row:
      for (long double& a : scaled.Rows[index].Coefs) a *= factor;
      scaled.Rows[index].B *= factor;
      break;
    case TScaleTarget::Criterion:
      for (long double& c : scaled.Criterion) c *= factor;
      break;
    case TScaleTarget::Column:
      // The criterion entry must scale with the rows: the variable's value then shrinks by the
      // factor and the optimal criterion value stays the same.
      scaled.Criterion[index] *= factor;
      for (TTaskRow& row : scaled.Rows) row.Coefs[index] *= factor;
      break;
  }
  return scaled;
}
