// Bounds on a branch-and-bound node's linear optimum that rounding cannot have lowered (the safe dual bound
// of Neumaier and Shcherbina): multipliers y for the node's rows come in 80 bits from its tableau or its
// basis, in their simplest fractions or with each basic reduced cost pushed a little below zero, and the
// rest is exact. For any y and any point x of the rows A x = b with 0 <= x <= u,
// w x = y b + (w - y A) x <= y b + the sum of the reduced costs above zero times u.
// The upper bounds u come from rows that bound a variable on their own (all coefficients of one sign) and
// from the branch rows; a reduced cost above zero on a variable without one leaves the node without a bound.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "exact_task.h"

// A branch row: Variable <= Bound (Upper) or Variable >= Bound, its slack numbered after the variables of
// the task's equality form and the branch rows before it. For the two columns of a free variable the row is
// on Variable less Twin.
struct TBranchRow {
  size_t Variable = 0;
  bool Upper = true;
  long double Bound = 0;  // whole
  std::optional<size_t> Twin;
};

enum class TNodeVariable : uint8_t { Basic, NonBasic, FixedAtZero };

struct TSafeBound {
  mpq_class Value;               // no point of the node does better
  std::vector<mpq_class> Costs;  // w - y A, one per variable
};

// What a node's tableau tells of its multipliers: for the weights w (the criterion, or the one variable Unit
// alone) raised by Raise on the basic variables (by variable, 0 on the others), each variable's y A_v - w_v
// in 80 bits, where B^T y = w_B + Raise_B; NaN for a variable whose column the tableau no longer holds.
using TNodeDuals = std::function<TExtArray(std::optional<size_t> Unit, const TExtArray& Raise)>;

class TNodeBounds {
 public:
  // Whole is the task the search runs on, in the equality form of TExactLinear.
  explicit TNodeBounds(const TExactTask& Whole);

  // The bound on w over the node whose variables (the equality form's, then the branch rows' slacks) are as
  // States says: w is the criterion maximised, or with Unit the one variable Unit alone. Nothing where the
  // basis does not fit the rows or a reduced cost above zero has no upper bound to go with it. Duals, when
  // given, spares the factoring of the basis where every row has a slack: y is read at the slacks.
  std::optional<TSafeBound> Bound(const std::vector<TNodeVariable>& States,
                                  const std::vector<TBranchRow>& Branches,
                                  std::optional<size_t> Unit = std::nullopt,
                                  const TNodeDuals& Duals = {}) const;

 private:
  struct TEntry {
    size_t Row;
    mpq_class Value;
    long double Extended;  // Value in 80 bits
  };
  struct TSlack {
    size_t Variable;
    int Sign;  // its entry in its row
  };
  std::vector<std::vector<TEntry>> FColumns;   // the equality form's, by variable
  std::vector<std::optional<TSlack>> FSlacks;  // by row; none for an equation
  std::vector<mpq_class> FB;
  std::vector<mpq_class> FCriterion;             // maximised, by variable
  TExtArray FCriterionExtended;                  // the same in 80 bits
  std::vector<std::optional<mpq_class>> FUpper;  // by variable, where the task's rows give one
};
