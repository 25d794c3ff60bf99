#include "branch_bound.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "dual_tableau.h"
#include "exact_linear.h"
#include "mixed_point.h"
#include "safe_bound.h"

namespace {

// A node's value within this (relative above 1) of a whole number is taken as that number; the point is
// checked exactly before it counts, so a looser test than the cuts' costs nothing in soundness.
constexpr long double kWholeTolerance = 1e-9L;
// Node bounds are 80-bit values: a node is taken for cut off when its bound is below what it must beat by
// more than this (relative above 1), and then cut off only once its safe bound proves it.
constexpr long double kBoundTolerance = 1e-6L;
// Where the criterion does not move in whole steps (a mixed task whose criterion has an unmarked variable)
// a node must promise more than this (relative above 1) over the best point: smaller gains are the size of
// the nodes' rounding.
constexpr long double kMixedGain = 1e-9L;
// Whole values from here on are beyond what the search rounds to.
constexpr long double kLargestWhole = 0x1p62L;
// Waiting nodes share their parents' tableaux; past this many entries held the search takes the deepest
// node instead of the best one, which frees tableaux soonest.
constexpr size_t kMaxHeldEntries = size_t{1} << 23;
// A variable's pseudocosts are trusted once each direction has been measured this many times; before, its
// branches are tried (strong branching), for at most this many pivots each.
constexpr int64_t kReliableCount = 4;
constexpr int64_t kStrongPivots = 20;
// Strong branching stops after this many tried candidates that do not beat the best so far.
constexpr int kLookahead = 8;
// The search tells how far it has come after every this many nodes.
constexpr int64_t kReportNodes = 64;

long double Scale(long double Value) { return std::max(1.0L, std::fabs(Value)); }

bool IsMixed(const std::vector<bool>& Marked, size_t Variables) {
  return Marked.size() == Variables && std::find(Marked.begin(), Marked.end(), false) != Marked.end();
}

struct TNode {
  std::shared_ptr<const TDualTableau> Parent;
  TBranchRow Branch;
  long double ParentValue = 0;
  long double Fraction = 0;  // how far the branch moves the variable
};

// The mean gain of the criterion per unit the branches moved a variable, in each direction.
class TPseudocosts {
 public:
  explicit TPseudocosts(size_t Variables) : FSum(2 * Variables, 0.0L), FCount(2 * Variables, 0) {}

  void Record(size_t Variable, bool Upper, long double Loss, long double Moved) {
    const size_t k = 2 * Variable + (Upper ? 1 : 0);
    FSum[k] += Loss / Moved;
    ++FCount[k];
    FTotal += Loss / Moved;
    ++FTotalCount;
  }

  // Both directions of Variable measured often enough to be trusted.
  bool Reliable(size_t Variable) const {
    return std::min(FCount[2 * Variable], FCount[2 * Variable + 1]) >= kReliableCount;
  }

  long double Estimate(size_t Variable, bool Upper) const {
    const size_t k = 2 * Variable + (Upper ? 1 : 0);
    if (FCount[k] > 0) return FSum[k] / static_cast<long double>(FCount[k]);
    return FTotalCount > 0 ? FTotal / static_cast<long double>(FTotalCount) : 1.0L;
  }

 private:
  std::vector<long double> FSum;
  std::vector<int64_t> FCount;
  long double FTotal = 0;
  int64_t FTotalCount = 0;
};

// Each marked variable's twin: another marked one whose column (criterion and rows) is its own negated, as
// the two columns of a free whole variable are. Branching on each half alone lets the linear task raise both
// without end; on their difference, the two columns stay each other's negated in every node, so no basis
// holds both and the one not basic is 0.
std::vector<std::optional<size_t>> Twins(const TExactTask& Task, const std::vector<bool>& Marked) {
  const size_t n = Task.Criterion.size();
  const auto marked = [&](size_t j) { return Marked.empty() || Marked[j]; };
  const auto entry = [&](size_t i, size_t j) -> const mpq_class& {
    return i == 0 ? Task.Criterion[j] : Task.Rows[i - 1].Coefs[j];
  };
  // A weighted sum of the column rounds alike for the negated column, to the negated sum: only columns
  // whose sums are each other's negated are compared exactly.
  std::multimap<double, size_t> sums;
  std::vector<double> sum(n, 0.0);
  for (size_t j = 0; j < n; ++j) {
    if (!marked(j)) continue;
    bool zero = true;
    for (size_t i = 0; i <= Task.Rows.size(); ++i) {
      if (entry(i, j) == 0) continue;
      zero = false;
      sum[j] += (1.0 + 0.618034 * static_cast<double>(i)) * entry(i, j).get_d();
    }
    if (!zero) sums.emplace(sum[j], j);
  }
  std::vector<std::optional<size_t>> twins(n);
  for (const auto& [value, j] : sums) {
    if (twins[j]) continue;
    const auto [first, last] = sums.equal_range(-value);
    for (auto k = first; k != last && !twins[j]; ++k) {
      if (k->second == j || twins[k->second]) continue;
      bool negated = true;
      for (size_t i = 0; i <= Task.Rows.size() && negated; ++i) negated = entry(i, j) == -entry(i, k->second);
      if (!negated) continue;
      twins[j] = k->second;
      twins[k->second] = j;
    }
  }
  return twins;
}

std::optional<TExactTask> Uncut(const TExactTask& Task, size_t CutRows) {
  if (CutRows == 0 || CutRows > Task.Rows.size()) return std::nullopt;
  TExactTask uncut = Task;
  uncut.Rows.resize(Task.Rows.size() - CutRows);
  return uncut;
}

class TSearch {
 public:
  TSearch(const TExactTask& Task, const TSolveDeadline& Deadline, const std::vector<bool>& Marked,
          const TSearchReport& Report, size_t CutRows)
      : FReport(Report),
        FTask(Task),
        FUncut(Uncut(Task, CutRows)),
        FWhole(WholeTask(Task)),
        FBounds(FWhole),
        FDeadline(Deadline),
        FCosts(Task.Criterion.size()),
        FMarked(IsMixed(Marked, Task.Criterion.size()) ? Marked : std::vector<bool>{}),
        FTwins(Twins(Task, FMarked)) {
    for (size_t j = 0; j < FWhole.Criterion.size(); ++j)
      if (FWhole.Criterion[j] != 0 && !IsMarked(j)) FWholeSteps = false;
    for (size_t j = 0; j < FTask.Criterion.size() && FCriterionScale == 0; ++j)
      if (FTask.Criterion[j] != 0) FCriterionScale = ToExtended(FWhole.Criterion[j] / FTask.Criterion[j]);
  }

  TBranchResult Run(const std::vector<int>& Basis) {
    const TExactLinear linear = SolveExactLinear(FWhole, FDeadline, Basis);
    if (linear.End == TExactLinear::TEnd::OutOfTime) return OutOfTime();
    if (linear.End == TExactLinear::TEnd::NoSolution || linear.End == TExactLinear::TEnd::Unbounded)
      return Result();
    FRooted = true;
    auto root = std::make_unique<TDualTableau>(linear);
    std::optional<TNode> next = Visit(std::move(root));
    for (;;) {
      while (next) {
        if (FDeadline.Passed()) {
          Lose(next->ParentValue);
          return OutOfTime();
        }
        next = Solve(std::move(*next));
        if (++FNodes % kReportNodes == 0 && FReport) FReport(State());
      }
      if (FOpen.empty()) return Result();
      next = TakeOpen();
    }
  }

 private:
  // The child's tableau solved; the child to dive into next, when it branches.
  std::optional<TNode> Solve(TNode Node) {
    if (Node.ParentValue < Floor() && ProvenCutOff(*Node.Parent)) return std::nullopt;
    auto tableau = std::make_unique<TDualTableau>(*Node.Parent, Node.Branch, FStore);
    Node.Parent.reset();
    TDualTableau::TEnd end = tableau->Restore(Floor(), FDeadline);
    // A cut-off that its safe bound does not prove is solved on to its end.
    if (end == TDualTableau::TEnd::CutOff && !ProvenCutOff(*tableau))
      end = tableau->Restore(-INFINITY, FDeadline);
    switch (end) {
      case TDualTableau::TEnd::Infeasible:
        if (!ProvenInfeasible(*tableau)) Spoil(TNotProven::NodeFailed);
        return std::nullopt;
      case TDualTableau::TEnd::CutOff:
        return std::nullopt;
      case TDualTableau::TEnd::Failed:
      case TDualTableau::TEnd::Unfinished:
        Spoil(TNotProven::NodeFailed);
        Lose(Node.ParentValue);
        return std::nullopt;
      case TDualTableau::TEnd::OutOfTime:
        Spoil(TNotProven::Time);
        Lose(Node.ParentValue);
        return std::nullopt;
      case TDualTableau::TEnd::Optimal:
        break;
    }
    FCosts.Record(Node.Branch.Variable, Node.Branch.Upper,
                  std::max(0.0L, Node.ParentValue - tableau->Value()), Node.Fraction);
    // A column of an unmarked variable may rise by less than 1, so only a task all whole fixes columns.
    if (FIncumbent && FMarked.empty() && !FixProvenAtZero(*tableau)) return std::nullopt;
    return Visit(std::move(tableau));
  }

  // A solved node: its point offered when whole, else its two children made, one returned to dive into.
  std::optional<TNode> Visit(std::unique_ptr<TDualTableau> Tableau) {
    const int branch = BranchVariable(*Tableau);
    if (branch < 0) {
      // Nothing in the node beats its whole point by a whole unit, once its safe bound says so.
      Offer(*Tableau);
      if (FIncumbent && !ProvenCutOff(*Tableau)) Spoil(TNotProven::NodeFailed);
      return std::nullopt;
    }
    const auto variable = static_cast<size_t>(branch);
    const std::optional<size_t> twin = FTwins[variable];
    const long double x = Tableau->Branched(variable, twin);
    const long double down = std::floor(x);
    const long double value = Tableau->Value();
    std::shared_ptr<const TDualTableau> parent(std::move(Tableau));
    TNode lower{parent, {variable, true, down, twin}, value, x - down};
    TNode upper{parent, {variable, false, down + 1, twin}, value, down + 1 - x};
    // The side the value rounds to is searched first.
    const bool upFirst = x - down > 0.5L;
    Hold(upFirst ? std::move(lower) : std::move(upper));
    return upFirst ? std::move(upper) : std::move(lower);
  }

  // The variable to branch on, -1 when every marked one is whole: the best product of the two sides'
  // gains, as their pseudocosts estimate them or, while those are not yet trusted, as trying the two
  // branches shows.
  int BranchVariable(const TDualTableau& Tableau) {
    struct TCandidate {
      size_t Variable;
      long double X;  // what a branch on it moves, now
      long double Score;
    };
    std::vector<TCandidate> candidates;
    for (size_t j = 0; j < FTask.Criterion.size(); ++j) {
      // A pair of twins is branched on once, by its first column.
      if (!IsMarked(j) || (FTwins[j] && *FTwins[j] < j)) continue;
      const long double x = Tableau.Branched(j, FTwins[j]);
      const long double f = x - std::floor(x);
      if (std::fabs(x - std::round(x)) <= kWholeTolerance * Scale(x)) continue;
      candidates.push_back({j, x, Score(f * FCosts.Estimate(j, true), (1 - f) * FCosts.Estimate(j, false))});
    }
    if (candidates.empty()) return -1;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TCandidate& a, const TCandidate& b) { return a.Score > b.Score; });
    size_t best = 0;
    int unchanged = 0;
    for (size_t k = 0; k < candidates.size() && unchanged < kLookahead; ++k) {
      TCandidate& candidate = candidates[k];
      if (FCosts.Reliable(candidate.Variable)) continue;
      const std::optional<long double> tried = TryBranches(Tableau, candidate.Variable, candidate.X);
      if (!tried) break;
      candidate.Score = *tried;
      if (k == 0 || candidate.Score > candidates[best].Score) {
        best = k;
        unchanged = 0;
      } else {
        ++unchanged;
      }
    }
    return static_cast<int>(candidates[best].Variable);
  }

  static long double Score(long double Down, long double Up) {
    return std::max(Down, 1e-6L) * std::max(Up, 1e-6L);
  }

  // Both branches on Variable solved for a few pivots: the score of their losses, which the pseudocosts
  // learn where a branch ends optimal; nothing when time ran out.
  std::optional<long double> TryBranches(const TDualTableau& Tableau, size_t Variable, long double X) {
    const std::optional<size_t> twin = FTwins[Variable];
    const long double down = std::floor(X);
    long double losses[2] = {0, 0};
    for (const bool upper : {true, false}) {
      TDualTableau child(Tableau, {Variable, upper, upper ? down : down + 1, twin}, FStore);
      const TDualTableau::TEnd end = child.Restore(-INFINITY, FDeadline, kStrongPivots);
      if (end == TDualTableau::TEnd::OutOfTime) return std::nullopt;
      const long double moved = upper ? X - down : down + 1 - X;
      long double& loss = losses[upper ? 0 : 1];
      if (end == TDualTableau::TEnd::Infeasible)
        loss = INFINITY;
      else if (end == TDualTableau::TEnd::Optimal || end == TDualTableau::TEnd::Unfinished)
        loss = std::max(0.0L, Tableau.Value() - child.Value());
      if (end == TDualTableau::TEnd::Optimal) FCosts.Record(Variable, upper, loss, moved);
    }
    return Score(std::min(losses[0], 1e30L), std::min(losses[1], 1e30L));
  }

  // Whole criteria (the whole task's always are, over whole variables) move in whole steps: a node must
  // promise a whole unit more.
  long double Floor() const {
    if (!FIncumbent) return -INFINITY;
    if (!FWholeSteps) return FIncumbentValue + kMixedGain * Scale(FIncumbentValue);
    return FIncumbentValue + 1 - kBoundTolerance * Scale(FIncumbentValue);
  }

  bool IsMarked(size_t Variable) const { return FMarked.empty() || FMarked[Variable]; }

  void Hold(TNode Node) {
    const int64_t key = FNextKey++;
    FHeld += Node.Parent->Entries();
    FByBound.insert({Node.ParentValue, key});
    FOpen.emplace(key, std::move(Node));
  }

  // The node with the best bound, or the latest while many tableaux are held or no point is known yet.
  TNode TakeOpen() {
    const bool deepest = !FIncumbent || FHeld > kMaxHeldEntries;
    const auto at = deepest ? std::prev(FOpen.end()) : FOpen.find(std::prev(FByBound.end())->second);
    TNode node = std::move(at->second);
    FByBound.erase({node.ParentValue, at->first});
    FOpen.erase(at);
    FHeld -= node.Parent->Entries();
    return node;
  }

  void Offer(const TDualTableau& Tableau) {
    TExtArray x;
    for (size_t j = 0; j < FTask.Criterion.size(); ++j) {
      x.push_back(IsMarked(j) ? Tableau.Variable(j) : 0.0L);
      if (!(std::fabs(x.back()) < kLargestWhole)) {
        Spoil(TNotProven::NodeFailed);
        Lose(Tableau.Value());
        return;
      }
    }
    std::vector<mpq_class> point = NearestWhole(x);
    // The other values are first taken in their simplest fractions, which are the exact ones where the
    // basis is small; only where that point breaks a row are they solved for in rationals.
    for (size_t j = 0; j < point.size(); ++j)
      if (!IsMarked(j) && std::isfinite(Tableau.Variable(j)))
        point[j] = SimplestFraction(Tableau.Variable(j));
    std::optional<mpq_class> value = CheckIntegerPoint(FTask, point, FMarked);
    if (!value && !FMarked.empty()) {
      if (std::optional<std::vector<mpq_class>> completed =
              CompleteMixedPoint(FUncut ? *FUncut : FTask, FMarked, point, FDeadline)) {
        point = std::move(*completed);
        value = CheckIntegerPoint(FTask, point, FMarked);
      }
    }
    const std::optional<mpq_class> whole = CheckIntegerPoint(FWhole, point, FMarked);
    if (!value || !whole) {
      Spoil(TNotProven::PointRefused);
      Lose(Tableau.Value());
      return;
    }
    const mpq_class maximised = FTask.Maximize ? *whole : mpq_class(-*whole);
    if (FIncumbent && maximised <= FIncumbentExact) return;
    FIncumbent = std::move(point);
    FIncumbentExact = maximised;
    FIncumbentValue = ToExtended(maximised);
    FValue = *value;
  }

  // What a node must promise above the best point: a whole unit where the criterion is whole at every
  // point; in a mixed task the same small relative gain that Floor asks for.
  mpq_class Gain() const {
    if (FWholeSteps) return 1;
    return mpq_class(double(kMixedGain * Scale(FIncumbentValue)));
  }

  // A node is cut off only by a bound that rounding cannot have lowered (see safe_bound.h): below the gain
  // above the best point.
  std::optional<mpq_class> Room(const TDualTableau& Tableau, TSafeBound* Bound = nullptr) const {
    std::optional<TSafeBound> bound =
        FBounds.Bound(Tableau.States(), Tableau.Branches(), std::nullopt, DualsOf(Tableau));
    if (!bound) return std::nullopt;
    mpq_class room = bound->Value - FIncumbentExact - Gain();
    if (Bound != nullptr) *Bound = std::move(*bound);
    return room;
  }

  bool ProvenCutOff(const TDualTableau& Tableau) const {
    if (!FIncumbent) return false;
    const std::optional<mpq_class> room = Room(Tableau);
    return room && *room < 0;
  }

  // Rows with no point: the variable of the row the dual simplex stopped at is below zero at every point
  // of the other rows.
  bool ProvenInfeasible(const TDualTableau& Tableau) const {
    const std::optional<TSafeBound> bound =
        FBounds.Bound(Tableau.States(), Tableau.Branches(), Tableau.InfeasibleVariable(), DualsOf(Tableau));
    return bound && bound->Value < 0;
  }

  // Reduced-cost fixing: a non-basic variable whose rise to 1 would take the safe bound below what the node
  // must beat stays at 0 in this subtree. False when the bound cuts the node off as a whole.
  bool FixProvenAtZero(TDualTableau& Tableau) const {
    TSafeBound bound;
    const std::optional<mpq_class> room = Room(Tableau, &bound);
    if (!room) return true;
    if (*room < 0) return false;
    std::vector<bool> fixed(bound.Costs.size());
    for (size_t v = 0; v < fixed.size(); ++v) fixed[v] = bound.Costs[v] + *room < 0;
    Tableau.FixAtZero(fixed);
    return true;
  }

  // The first thing that kept the search from proving its point is the one told.
  void Spoil(TNotProven Cause) {
    if (FNotProven == TNotProven::Proven) FNotProven = Cause;
  }

  TSearchState State() const {
    TSearchState state;
    state.Nodes = FNodes;
    if (FIncumbent) state.Best = ToExtended(FValue);
    long double best = FLost;
    if (!FByBound.empty()) best = std::max(best, std::prev(FByBound.end())->first);
    if (FIncumbent) best = std::max(best, FIncumbentValue);
    if (std::isfinite(best)) state.Bound = TaskValue(best);
    return state;
  }

  // A value of the whole task, maximised, in the task's own sense.
  long double TaskValue(long double Value) const {
    return FCriterionScale == 0 ? 0.0L : (FTask.Maximize ? Value : -Value) / FCriterionScale;
  }

  // A node dropped unsolved: what it could still hold counts in the bound.
  void Lose(long double Value) { FLost = std::max(FLost, Value); }

  TBranchResult OutOfTime() {
    Spoil(TNotProven::Time);
    return Result();
  }

  TBranchResult Result() const {
    TBranchResult result;
    result.Point = FIncumbent;
    if (FIncumbent) result.Value = FValue;
    result.Complete = FNotProven == TNotProven::Proven;
    result.NotProven = FNotProven;
    result.Nodes = FNodes;
    if (!result.Complete && FRooted) result.Bound = State().Bound;
    return result;
  }

  // Before the open nodes, so that it outlives their tableaux.
  TTableauStore FStore;
  const TSearchReport& FReport;
  int64_t FNodes = 0;
  const TExactTask& FTask;
  // The task without its cut rows, when it has some: a point's unmarked values are solved for in it, as
  // every point of it meets the cuts and their large numbers make the exact solve dear.
  const std::optional<TExactTask> FUncut;
  const TExactTask FWhole;
  const TNodeBounds FBounds;
  const TSolveDeadline& FDeadline;
  TPseudocosts FCosts;
  const std::vector<bool> FMarked;  // empty: every variable must be whole
  // Per variable, the marked one whose column is its own negated (the two halves of a free variable).
  const std::vector<std::optional<size_t>> FTwins;
  bool FWholeSteps = true;          // every point's value in the whole task is whole
  long double FCriterionScale = 0;  // the whole task's criterion over the task's; 0 for no criterion
  bool FRooted = false;             // the linear task was solved
  long double FLost = -INFINITY;    // the best bound of the nodes dropped unsolved
  std::map<int64_t, TNode> FOpen;   // by the order they were made in
  std::set<std::pair<long double, int64_t>> FByBound;
  int64_t FNextKey = 0;
  size_t FHeld = 0;
  TNotProven FNotProven = TNotProven::Proven;
  std::optional<std::vector<mpq_class>> FIncumbent;
  mpq_class FIncumbentExact;        // in the whole task, maximised
  long double FIncumbentValue = 0;  // the same in 80 bits
  mpq_class FValue;                 // in the task as given
};

}  // namespace

TBranchResult BranchAndBound(const TExactTask& Task, const TSolveDeadline& Deadline,
                             const std::vector<int>& Basis, const std::vector<bool>& Marked,
                             const TSearchReport& Report, size_t CutRows) {
  return TSearch(Task, Deadline, Marked, Report, CutRows).Run(Basis);
}
