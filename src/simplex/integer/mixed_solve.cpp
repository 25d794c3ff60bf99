// The integer solve of a mixed task: some variables whole, the others not.
#include <algorithm>

#include "branch_bound.h"
#include "exact_task.h"
#include "int_simplex.h"

void TIntSimplex::SetMarked(std::vector<bool> Marked) { FMarked = std::move(Marked); }

bool TIntSimplex::IsMixed() const {
  return FMarked.size() == static_cast<size_t>(GetTaskVarCount()) &&
         std::find(FMarked.begin(), FMarked.end(), false) != FMarked.end() &&
         std::find(FMarked.begin(), FMarked.end(), true) != FMarked.end();
}

int32_t TIntSimplex::SolveMixed(const TExactTask& Task, const TIntegerBudget& Budget) {
  // No point at all, or a relaxation without bound, is told as the linear solve proves it.
  const int32_t relaxed = Certify(SolveTask(true));
  if (relaxed == srUnbounded) return MixedUnbounded(Task, Budget);
  if (relaxed != srSolved) return relaxed;
  // The relaxation's duals prove nothing of the whole point.
  FCertificate = {};
  const std::vector<int32_t> basis = GetBasis();
  TellSearch(TRescueStage::BranchAndBound, {});
  // The cuts and the exact method have no part here: their shares go to the search.
  const TBranchResult branch =
      BranchAndBound(Task, Budget.Deadline.Within(Budget.Cuts + Budget.Branch + Budget.Exact),
                     std::vector<int>(basis.begin(), basis.end()), FMarked, SearchReport());
  TellBranchEnd(branch);
  if (!branch.Point) return branch.Complete ? srNoBasis : NoPoint();
  if (branch.Complete) return ShowWholeOptimum(*branch.Point, branch.Value);
  ShowPoint(Extended(*branch.Point), ToExtended(branch.Value));
  FBound = branch.Bound;
  return srNotProven;
}

void TIntSimplex::TellSearch(TRescueStage Stage, const TSearchState& State) {
  TSolveEventOut out;
  out.Stage = Stage;
  out.Nodes = State.Nodes;
  out.Best = State.Best;
  out.Bound = State.Bound;
  Report(TSolveEvent::Search, out);
}

std::function<void(const TSearchState&)> TIntSimplex::SearchReport() {
  return [this](const TSearchState& State) { TellSearch(TRescueStage::BranchAndBound, State); };
}

// With rational data, a point and the relaxation's ray give points without end whose marked values are
// whole: the ray, times the common denominator of its marked entries, keeps them whole.
int32_t TIntSimplex::MixedUnbounded(const TExactTask& Task, const TIntegerBudget& Budget) {
  TExactTask feasibility = Task;
  for (mpq_class& c : feasibility.Criterion) c = 0;
  const TBranchResult found = BranchAndBound(feasibility, Budget.Deadline.Within(Budget.Branch), {}, FMarked);
  if (!found.Point) {
    FCertificate = {};
    return found.Complete ? srNoBasis : NoPoint();
  }
  FCertificate.Point = Extended(*found.Point);
  return srUnbounded;
}
