#pragma once

#include "TaskRows.h"

// A maximisation of n variables under m dense constraints with coefficients from 1 to 99. Every
// atLeastEvery-th constraint (none for 0) is ">=" with the row sum on the right and the others "<=" with at
// least twice the row sum, so x = (1, ..., 1) is feasible, the optimum is bounded, and with any ">=" row
// x = 0 is not feasible: the solve needs phase one. The same seed gives the same task.
TTaskRows DenseTask(int n, int m, unsigned seed, int atLeastEvery);
