#pragma once

#include "TaskRows.h"

// A maximisation of n variables under m dense constraints with coefficients from 1 to 99. Every fifth
// constraint is ">=" with the row sum on the right and the others "<=" with at least twice the row sum, so
// x = (1, ..., 1) is feasible, x = 0 is not (the solve needs phase one), and the optimum is bounded.
// The same seed gives the same task.
TTaskRows DenseTask(int n, int m, unsigned seed);
