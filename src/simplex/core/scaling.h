// Powers of two that bring a task's numbers near 1, so that the solver's absolute bounds (Chop's, the
// phase-one test's) act relative to the task's own numbers.
#pragma once

#include <vector>

#include "simplex.h"

// Row i of the scaled task is row i times Rows[i], both sides; variable j of the scaled task is x_j divided
// by Columns[j], so column j and the criterion's entry j are multiplied by it; the scaled criterion is the
// task's times Criterion. Powers of two make every product exact: the scaled task has the same pivots and
// ratios as the task, up to which residues Chop removes.
struct TScaling {
  std::vector<long double> Rows;
  std::vector<long double> Columns;
  long double Criterion = 1;
  bool Active() const;
};

// No scaling for a task whose non-zero coefficients all lie between 2^-6 and 2^10 in magnitude: there the
// bounds already fit, and the task is solved exactly as it always was. Otherwise geometric-mean passes over
// rows and columns, each row then brought to a largest entry between 1/2 and 1, and the criterion likewise.
// No factor goes beyond 2^+-256: numbers further out than that are beyond help, and scaling them further
// would only move an overflow elsewhere.
TScaling ChooseScaling(const TExtArray& Criterion, const std::vector<TTaskRow>& Rows);
