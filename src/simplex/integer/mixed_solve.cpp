// The integer solve of a mixed task: some variables whole, the others not.
#include <algorithm>
#include <utility>

#include "branch_bound.h"
#include "exact_task.h"
#include "int_simplex.h"
#include "root_cuts.h"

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
  const std::vector<int32_t> found = GetBasis();
  const std::vector<int> basis(found.begin(), found.end());
  // The exact method has no part here: its share goes to the search, and what the cuts leave of theirs.
  const TSolveDeadline deadline = Budget.Deadline.Within(Budget.Cuts + Budget.Branch + Budget.Exact);
  // Mixed-integer cuts at the root, within the cuts' share; every cut holds at every point of the task, so
  // the search's points and bound are the task's.
  const TRootCuts root = CutRoot(Task, FMarked, basis, GetCriterionValue(), deadline.Within(Budget.Cuts));
  TellSearch(TRescueStage::BranchAndBound, {});
  TBranchResult branch = BranchAndBound(root.Task, deadline, root.Basis, FMarked, SearchReport(), root.Cuts);
  // The cut rows can leave a node's bound too loose for 80 bits to prove what the task without them
  // proves: then the search runs again without them, in the time left.
  if (root.Cuts > 0 && !branch.Complete && branch.NotProven != TNotProven::Time) {
    TBranchResult plain = BranchAndBound(Task, deadline, basis, FMarked, SearchReport());
    if (plain.Complete) branch = std::move(plain);
  }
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
