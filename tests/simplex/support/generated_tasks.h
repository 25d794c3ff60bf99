// Seeded tasks of ordinary size with a known kind of outcome, and the same tasks with one row, the
// criterion or one variable's column multiplied by a power of ten.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "int_simplex.h"

enum class TTaskKind { Optimal, Infeasible, Unbounded };

struct TGeneratedLp {
  TExtArray Criterion;
  bool Maximize = true;
  std::vector<TTaskRow> Rows;
};

// Whole coefficients from -100 to 100 around a whole feasible point, "<=" rows only or "<=", ">=" and "="
// rows mixed; an infeasible task gets a row that contradicts another, an unbounded one a variable that
// the "<=" rows only ever loosen.
TGeneratedLp GenerateLp(int variables, int rows, bool mixed, TTaskKind kind, uint32_t seed);

enum class TScaleTarget { Row, Criterion, Column };

// The task with Target (row or column Index) multiplied by 10^Power; a row on both sides.
TGeneratedLp ScaledLp(const TGeneratedLp& task, TScaleTarget target, int index, int power);

template <class TSolver = TIntSimplex>
TSolver MakeSolver(const TGeneratedLp& task) {
  TSolver solver(task.Criterion, task.Maximize);
  for (const TTaskRow& row : task.Rows) solver.AddConstrain(row.Coefs, row.Sign, row.B);
  return solver;
}
