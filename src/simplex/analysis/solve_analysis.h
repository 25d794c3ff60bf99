// Why a solve ended as it did: after an optimum, the analysis of its basis (basis_analysis.h) and the dual
// task's optimum; after "no solution", a smallest set of rows that cannot hold together and the Farkas
// combination that proves it; after "unbounded", the ray along which the criterion grows; in integer mode,
// the linear task with the whole variables fixed at the answer (the continuous ones of a mixed task left
// free), and the linear relaxation's optimum.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "basis_analysis.h"
#include "int_simplex.h"
#include "solve_deadline.h"

struct TConflict {
  std::vector<int32_t> Rows;  // an irreducible infeasible subset of the task's rows, in row order
  // The Farkas combination over Rows (>= 0 on "<=", <= 0 on ">="): y A >= 0 and y b < 0.
  TExtArray Multipliers;
  std::vector<mpq_class> ExactMultipliers;  // the same in rationals, when proven so
  int32_t Solves = 0;                       // the deletion filter's solves, the last one included
  bool Irreducible = true;                  // false when the deadline cut the filter short
};

struct TRayAnalysis {
  TExtArray Point;                    // a feasible point
  TExtArray Direction;                // d >= 0: Point + t d is feasible for every t >= 0
  long double Rate = 0;               // the criterion's change per unit of t
  std::vector<mpq_class> ExactPoint;  // the same in rationals, when proven so
  std::vector<mpq_class> ExactDirection;
  std::optional<mpq_class> ExactRate;
};

struct TSolveAnalysis {
  int32_t Code = -1;
  bool Integer = false;
  std::vector<bool> Marked;   // integer mode, when only some variables must be whole: which
  TTaskOf<long double> Task;  // the task as given, for the dual task's text
  // Of the linear task; in integer mode, of the task with the whole variables fixed at the answer.
  std::optional<TOptimumAnalysis<long double>> Optimum;
  std::optional<TOptimumAnalysis<mpq_class>> Exact;  // the same in rationals, where the task fits
  std::optional<TConflict> Conflict;
  std::optional<TRayAnalysis> Ray;
  std::optional<long double> LinearValue;     // integer mode: the optimum of the linear relaxation
  std::optional<mpq_class> ExactLinearValue;  // the same in rationals, when proven so
};

// Whether the analysis has something to say after a solve that returned Code.
bool IsAnalysed(int32_t Code);

// The analysis of Solved, a task that SolveLinear or, with Integer, SolveInteger ended with Code. The
// deletion filter stops at Deadline, its set then infeasible but perhaps not the smallest. Exact asks
// for the rational view where the task fits the exact proof's budget.
TSolveAnalysis AnalyseSolve(const TIntSimplex& Solved, int32_t Code, bool Integer, bool Exact,
                            const TSolveDeadline& Deadline = {});

// The deletion filter alone, over the rows of Task (Candidates when not empty, a set already infeasible):
// each row is dropped in turn and kept out while the rest stays infeasible. Nothing when Candidates are
// not infeasible to begin with.
std::optional<TConflict> FindConflict(const TTaskOf<long double>& Task, std::vector<int32_t> Candidates,
                                      bool Exact, const TSolveDeadline& Deadline = {});

// The linear solve of Task's rows Rows (all when empty) with the criterion when Criterion is set, zero
// otherwise; its verdict and certificate in Simplex.
int32_t SolveRows(const TTaskOf<long double>& Task, const std::vector<int32_t>& Rows, bool Criterion,
                  TIntSimplex& Simplex);
