#include "branch_bound.h"

#include <cmath>
#include <utility>

namespace {

// A node's value within this (relative above 1) of a whole number is taken as that number; the point is
// checked exactly before it counts, so a looser test than the cuts' costs nothing in soundness.
constexpr long double kWholeTolerance = 1e-9L;
// Node bounds are 80-bit values: a node is cut off only when its bound is below what it must beat by more
// than this (relative above 1), so rounding never cuts off a better point.
constexpr long double kBoundTolerance = 1e-6L;

// Whole values from here on are beyond what the search rounds to.
constexpr long double kLargestWhole = 0x1p62L;

long double Scale(long double Value) { return std::max(1.0L, std::fabs(Value)); }

bool NearlyWhole(long double Value) {
  return std::fabs(Value - std::round(Value)) <= kWholeTolerance * Scale(Value);
}

bool WholeCriterion(const TExactTask& Task) {
  for (const mpq_class& c : Task.Criterion)
    if (c.get_den() != 1) return false;
  return true;
}

struct TNode {
  TSimplex Tableau;
  int32_t Column = -1;  // the branch row's variable and bound, added when the node is solved
  uint8_t Sign = rcLessEqual;
  long double Bound = 0;
};

class TSearch {
 public:
  TSearch(const TExactTask& Task, const TSolveDeadline& Deadline)
      : FTask(Task), FDeadline(Deadline), FWholeCriterion(WholeCriterion(Task)) {}

  TBranchResult Run(const TSimplex& Root) {
    FStack.push_back({Root});
    while (!FStack.empty()) {
      if (FDeadline.Passed()) return Result(false);
      TNode node = std::move(FStack.back());
      FStack.pop_back();
      Visit(std::move(node));
    }
    return Result(FComplete);
  }

 private:
  void Visit(TNode Node) {
    TSimplex& tableau = Node.Tableau;
    if (Node.Column >= 0) {
      TExtArray row(static_cast<size_t>(Node.Column) + 1, 0.0L);
      row[Node.Column] = 1;
      tableau.AddConstrain(row, Node.Sign, Node.Bound);
    }
    int32_t code = srIterationLimit;
    try {
      code = tableau.Solve();
    } catch (const EMathError&) {
      // A fault in this node leaves its subtree unsearched.
    }
    if (code == srNoBasis) return;
    if (code != srSolved) {
      FComplete = false;
      return;
    }
    const long double value = tableau.GetMaximize() ? tableau.GetCriterionValue() : -tableau.GetCriterionValue();
    if (CutOff(value)) return;
    const TExtArray x = tableau.GetSolution();
    int32_t branch = -1;
    long double fraction = 0;
    for (size_t j = 0; j < x.size(); ++j) {
      if (NearlyWhole(x[j])) continue;
      const long double f = std::fabs(x[j] - std::round(x[j]));
      if (f > fraction) {
        fraction = f;
        branch = static_cast<int32_t>(j);
      }
    }
    if (branch < 0) {
      Offer(x);
      return;
    }
    // The side the value rounds to is searched first, so it goes on the stack last.
    const long double down = std::floor(x[branch]);
    const bool upFirst = x[branch] - down > 0.5L;
    TNode lower{tableau, branch, rcLessEqual, down};
    TNode upper{std::move(tableau), branch, rcGreaterEqual, down + 1};
    if (upFirst) {
      FStack.push_back(std::move(lower));
      FStack.push_back(std::move(upper));
    } else {
      FStack.push_back(std::move(upper));
      FStack.push_back(std::move(lower));
    }
  }

  // Value is a node's linear optimum, maximised: can its subtree hold a point better than the incumbent?
  bool CutOff(long double Value) const {
    if (!FIncumbent) return false;
    const long double step = FWholeCriterion ? 1.0L : 0.0L;
    return Value < FIncumbentValue + step - kBoundTolerance * Scale(FIncumbentValue);
  }

  void Offer(const TExtArray& X) {
    for (const long double x : X) {
      if (!(std::fabs(x) < kLargestWhole)) {
        FComplete = false;
        return;
      }
    }
    std::vector<mpq_class> point = NearestWhole(X);
    const std::optional<mpq_class> value = CheckIntegerPoint(FTask, point);
    if (!value) {
      FComplete = false;
      return;
    }
    const mpq_class maximised = FTask.Maximize ? *value : mpq_class(-*value);
    if (FIncumbent && maximised <= FIncumbentExact) return;
    FIncumbent = std::move(point);
    FIncumbentExact = maximised;
    FIncumbentValue = ToExtended(maximised);
  }

  TBranchResult Result(bool Complete) const {
    TBranchResult result;
    result.Point = FIncumbent;
    if (FIncumbent) result.Value = FTask.Maximize ? FIncumbentExact : mpq_class(-FIncumbentExact);
    result.Complete = Complete;
    return result;
  }

  const TExactTask& FTask;
  const TSolveDeadline& FDeadline;
  const bool FWholeCriterion;
  std::vector<TNode> FStack;
  bool FComplete = true;
  std::optional<std::vector<mpq_class>> FIncumbent;
  mpq_class FIncumbentExact;       // maximised
  long double FIncumbentValue = 0;  // maximised
};

}  // namespace

TBranchResult BranchAndBound(const TSimplex& Root, const TExactTask& Task, const TSolveDeadline& Deadline) {
  return TSearch(Task, Deadline).Run(Root);
}
