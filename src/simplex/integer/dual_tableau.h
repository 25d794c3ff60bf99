// A branch-and-bound node's linear task in 80 bits: every variable of the task's equality form, and each
// branch row's slack, through the non-basic ones, as the exact stage writes them (see TExactLinear); a child
// is its parent with one more row, restored by the dual simplex.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "exact_linear.h"
#include "safe_bound.h"
#include "solve_deadline.h"

// Tableaux' storage kept for the next ones: a search makes and drops a tableau at every node, and the
// allocator would give each back to the system only to fault its pages in again.
class TTableauStore {
 public:
  std::vector<long double> Take();
  void Give(std::vector<long double> Entries);

 private:
  static constexpr size_t kKept = 8;
  std::vector<std::vector<long double>> FFree;
};

class TDualTableau {
 public:
  enum class TEnd { Optimal, Infeasible, CutOff, Failed, OutOfTime, Unfinished };

  explicit TDualTableau(const TExactLinear& Linear);
  // Parent with the branch row, its slack basic and so far negative; its storage from Store, and back to
  // it at the end.
  TDualTableau(const TDualTableau& Parent, const TBranchRow& Branch, TTableauStore& Store);
  TDualTableau(const TDualTableau&) = delete;
  TDualTableau& operator=(const TDualTableau&) = delete;
  ~TDualTableau();

  long double Value() const { return -FEntries[0]; }  // the criterion, maximised
  long double Variable(size_t V) const { return FEntries[V + 1]; }
  // What a branch on V moves: V, or V less its twin.
  long double Branched(size_t V, std::optional<size_t> Twin) const {
    return Variable(V) - (Twin ? Variable(*Twin) : 0.0L);
  }
  size_t Entries() const { return FEntries.size(); }

  const std::vector<TBranchRow>& Branches() const { return FBranches; }

  // Each variable of the equality form and each branch row's slack: basic, non-basic, or fixed at zero.
  std::vector<TNodeVariable> States() const;

  // Each variable's y A_v - w_v (see TNodeDuals): row 0, or Unit's row negated, less the basic variables'
  // rows weighted by Raise; a basic variable's is its raise.
  TExtArray Duals(std::optional<size_t> Unit, const TExtArray& Raise) const;

  // The variable whose row the dual simplex found without an entering column, after an Infeasible end.
  size_t InfeasibleVariable() const { return FInfeasibleRow - 1; }

  // The non-basic variables for which Fixed is true (every one is whole at whole points, as all here are)
  // stay at 0 in this subtree: their columns go.
  void FixAtZero(const std::vector<bool>& Fixed);

  // The dual simplex until every row holds; CutOff as soon as the value falls below Floor, Unfinished after
  // Pivots pivots where that is given (the value is then still a bound on the node's).
  TEnd Restore(long double Floor, const TSolveDeadline& Deadline,
               std::optional<int64_t> Pivots = std::nullopt);

 private:
  long double* Column(size_t J) { return FEntries.data() + J * FRows; }
  const long double* Column(size_t J) const { return FEntries.data() + J * FRows; }

  size_t EnteringColumn(size_t Row) const;
  void Pivot(size_t Row, size_t Column);

  // Column-major: column j's entry in row i at j * FRows + i; column 0 the values. Row 1 + v stays variable
  // v's for good (an identity row while it is non-basic); a branch row's slack is the variable of its row.
  size_t FRows;
  size_t FColumns;
  std::vector<long double> FEntries;
  std::vector<int> FColumnVariable;  // which variable each column stands for; -1 for the values
  std::vector<TBranchRow> FBranches;
  std::vector<size_t> FFixed;  // the variables fixed at zero, whose columns went
  size_t FInfeasibleRow = 0;
  TTableauStore* FStore = nullptr;
};

// Tableau's duals for a node's safe bound; Tableau must outlive what is returned.
TNodeDuals DualsOf(const TDualTableau& Tableau);
