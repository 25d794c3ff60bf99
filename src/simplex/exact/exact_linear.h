// The linear task of an exact task solved in rationals, its optimum written the way the integer stages
// work on it: every variable of the task's equality form through the non-basic ones.
#pragma once

#include <gmpxx.h>

#include <vector>

#include "exact_task.h"
#include "solve_deadline.h"

// Variables are numbered: the task's own, then one slack per inequality in row order (a "<=" row's slack
// added, a ">=" row's subtracted).
struct TExactLinear {
  enum class TEnd { Optimal, NoSolution, Unbounded, OutOfTime };
  TEnd End = TEnd::OutOfTime;
  // Columns[0] holds the values, Columns[j] for j >= 1 the entries of non-basic variable ColumnVariable[j]:
  // row 0 is -criterion (maximised), row 1 + v variable v, v = Columns[0][1 + v] + sum Columns[j][1 + v] t_j.
  std::vector<std::vector<mpq_class>> Columns;
  std::vector<int> ColumnVariable;  // -1 for the values
  size_t Variables = 0;
  // The basis the proof of NoSolution or Unbounded is read from: phase one's, whose artificial variables
  // follow the others, one for each of ArtificialRows in turn; or the last one, where variable RayColumn
  // grows without bound.
  std::vector<int> Basis;
  std::vector<int> ArtificialRows;
  int RayColumn = -1;
};

// Basis, one variable per row, is where the solve starts when it is a basis of the rows whose basic
// solution meets them (the 80-bit solve's final basis, say); otherwise, and when it is empty, it starts
// from the slacks with a phase one.
TExactLinear SolveExactLinear(const TExactTask& Task, const TSolveDeadline& Deadline,
                              const std::vector<int>& Basis);

// The final basis of the 80-bit solve of Root (the task before its first solve) in the numbering above, or
// nothing when that solve does not end optimal with one.
std::vector<int> LinearBasis(const TSimplex& Root);
