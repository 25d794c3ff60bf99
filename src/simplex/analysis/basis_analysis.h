// What an optimal basis says beyond the point: each row's value, slack, shadow price and the range of its
// right-hand side within which the shadow price holds; each column's reduced cost and the range of its
// criterion coefficient within which the point stays optimal. Computed in 80-bit reals or in rationals
// from the task and the basis alone, so that both views come from the same code.
//
// Columns are numbered as in certificate.h: the task's variables, then one slack per inequality row.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "exact_task.h"
#include "simplex.h"

// A task in numbers of type T, laid out as TExactTask.
template <class T>
struct TTaskOf {
  struct TRow {
    std::vector<T> Coefs;
    uint8_t Sign = rcEqual;
    T B{};
  };
  std::vector<T> Criterion;
  bool Maximize = true;
  std::vector<TRow> Rows;
};

// The task Simplex was given, in its own extended reals (rows padded to the variables).
TTaskOf<long double> ExtendedTask(const TSimplex& Simplex);
// The same task as TExactTask holds it.
TTaskOf<mpq_class> RationalTask(const TExactTask& Task);

// Nothing for an infinite end of a range.
template <class T>
struct TRange {
  std::optional<T> From;  // -inf when empty
  std::optional<T> To;    // +inf when empty
};

template <class T>
struct TRowAnalysis {
  T Value{};  // the row's left-hand side at the optimum
  T Slack{};  // how far it stays from its right-hand side, >= 0 (0 for "=")
  T Dual{};   // the shadow price: the criterion's change per unit of the right-hand side
  TRange<T> Rhs;
  bool Binding = false;  // its slack is not basic (always for "=")
};

template <class T>
struct TColumnAnalysis {
  T Value{};
  T ReducedCost{};  // c_j - y A_j in the task's own sense
  TRange<T> Cost;
  bool Basic = false;
};

template <class T>
struct TOptimumAnalysis {
  std::vector<TRowAnalysis<T>> Rows;
  std::vector<TColumnAnalysis<T>> Columns;
  T Value{};      // the criterion at the point
  T DualValue{};  // b y, the dual task's optimum
  // A basic variable at 0: the basis is one of several for the same point, and the shadow prices one
  // choice among several.
  bool Degenerate = false;
  // A non-basic column with reduced cost 0: the point is one of several optimal points.
  bool AlternativeOptima = false;
  // The basis needed a unit column of its own for a row the others leave out (rows that repeat others).
  bool RedundantRows = false;
};

// The inverse of a basis in the task's units, one row per position of the basis, and each position's column.
template <class T>
struct TBasisInverse {
  std::vector<std::vector<T>> Rows;
  std::vector<size_t> Basic;
};

// The analysis of the optimal basis Basis (columns as above; others are ignored, missing ones made up) of
// Task, or nothing when Basis does not give a feasible optimal point of Task.
std::optional<TOptimumAnalysis<long double>> AnalyseBasis(const TTaskOf<long double>& Task,
                                                          const std::vector<int32_t>& Basis);
std::optional<TOptimumAnalysis<mpq_class>> AnalyseBasis(const TTaskOf<mpq_class>& Task,
                                                        const std::vector<int32_t>& Basis);
// The same from the inverse of a basis already at hand (tableau_inverse.h), not factored again.
std::optional<TOptimumAnalysis<long double>> AnalyseBasis(const TTaskOf<long double>& Task,
                                                          TBasisInverse<long double> Inverse);
