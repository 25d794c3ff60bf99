// The integer solve: Gomory fractional cuts in 80 bits on the solver's tableau, then, when they end without
// a checked answer, the exact stages (branch and bound, Gomory's finite method in rationals) within budgets.
#pragma once

#include <gmpxx.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "certificate.h"
#include "simplex.h"
#include "solve_deadline.h"

struct TExactTask;

// How long the integer solve's stages may take. Each stage gets its own share, and none runs beyond
// Deadline, which a caller may bring forward (a time limit of its own).
struct TIntegerBudget {
  TSolveDeadline Deadline;
  std::chrono::milliseconds Cuts{1000};     // the 80-bit Gomory cuts
  std::chrono::milliseconds Exact{10000};   // Gomory's finite method in exact rationals
  std::chrono::milliseconds Branch{30000};  // branch and bound
};

// The budget of a search that may take SearchTime after the 80-bit cuts: three quarters of it for branch
// and bound, the rest for the exact method. The default budget is that of 40 s.
TIntegerBudget SearchBudget(std::chrono::milliseconds SearchTime);

class TIntSimplex : public TSimplex {
 public:
  using TSimplex::TSimplex;
  // Rows with decimals are made whole, then Gomory cuts in 80 bits; their answer is checked exactly
  // against the task as given. When the cuts end without a checked answer, branch and bound and then
  // Gomory's finite method in exact rationals take over, each within its budget: srSolved for a proven
  // optimum, srNoBasis when there is proven to be none, srUnbounded for a whole point on an unbounded
  // relaxation (a whole point plus the relaxation's ray, made whole, gives whole points without end),
  // srNotProven for a checked whole point whose
  // optimality the budget left unproven, srCutLimit when there is not even that.
  // In a mixed task (see SetMarked) the linear task's verdict comes first, shown with its certificate when
  // there is no point at all or none bounded; then branch and bound on the marked variables, the others of
  // each point it finds solved for in rationals and the whole point checked exactly. It finding none proves
  // nothing (its nodes are judged in 80 bits): srCutLimit.
  int32_t SolveInteger();  // within the budget SetSearchTime gave, the default one unless it was called
  int32_t SolveInteger(const TIntegerBudget& Budget);
  // The 80-bit cuts alone: srCutLimit once MaxCuts cuts have not made every task variable whole. An
  // unbounded relaxation is srUnbounded once its ray is proven and a whole point found (as SolveInteger
  // does), srNoBasis comes only with the relaxation's proven Farkas combination, and any other end without
  // a whole point is srCutLimit.
  int32_t SolveInteger(int32_t MaxCuts);
  // The linear task, its verdict shown only with a certificate that holds (see certificate.h): proven in
  // rationals where the task is small enough, else with bounded rounding. A certificate that fails sends
  // the solve on from its basis with rows computed afresh from the task, then, where the task fits, to the
  // exact solve from that basis; srPrecisionLost when neither gives a verdict that holds.
  int32_t SolveLinear();
  // The task variables that must be whole in integer mode, one mark each; empty (the default) or all marked:
  // every one.
  void SetMarked(std::vector<bool> Marked);
  const std::vector<bool>& GetMarked() const { return FMarked; }
  // The time SolveInteger() gives the search after the cuts (see SearchBudget).
  void SetSearchTime(std::chrono::milliseconds SearchTime) { FBudget = SearchBudget(SearchTime); }
  // Some task variables must be whole, and not all.
  bool IsMixed() const;
  // After srNotProven: no point of the task is better than this, as far as the search could tell (in the
  // task's own sense); nothing when it could not tell.
  std::optional<long double> GetBound() const { return FBound; }
  // The certificate of the last SolveLinear's verdict; Kind None when it gave none.
  const TCertificate& GetCertificate() const { return FCertificate; }
  static bool IsInteger(long double Value);
  // The row of the first task variable that is not whole, or -1 when every one is.
  int32_t FindCutRow() const;
  // The Gomory cut from that row: over the non-basic columns j, frac(a_rj) x_j >= frac(b_r).
  TConstrain MakeCut(int32_t Row) const;

 private:
  int32_t SolveInStages(const TIntegerBudget& Budget);
  // The integer optimum Point (checked whole where marked and in every row of the task as given, worth Value
  // there) shown with its certificate, the point itself; srSolved.
  int32_t ShowWholeOptimum(const std::vector<mpq_class>& Point, const mpq_class& Value);
  int32_t SolveMixed(const TExactTask& Task, const TIntegerBudget& Budget);
  // After the mixed task's relaxation was proven unbounded: srUnbounded once a point is found.
  int32_t MixedUnbounded(const TExactTask& Task, const TIntegerBudget& Budget);
  // Tells the observer that Stage is under way, as far as State says; the reporter of branch and bound.
  void TellSearch(TRescueStage Stage, const struct TSearchState& State);
  std::function<void(const TSearchState&)> SearchReport();
  // Tells the observer how branch and bound ended, keeping why its point is unproven; the event told.
  TSolveEventOut TellBranchEnd(const struct TBranchResult& Branch);
  // srCutLimit, or srStopped when the observer asked for the stop.
  int32_t NoPoint() const;
  // Tells the observer that the solve returns Code, and returns it.
  int32_t Told(int32_t Code);
  // The 80-bit cuts, stopping with srCutLimit at MaxCuts or at Deadline; Cuts counts those made.
  int32_t RunCuts(int32_t MaxCuts, const TSolveDeadline& Deadline, int32_t& Cuts);
  void MakeRowsWhole(const TExactTask& Task, const TExactTask& Whole);
  // After the cuts ended without a checked answer: the exact method, then branch and bound from Root.
  int32_t Rescue(const TExactTask& Task, const TExactTask& Whole, const TSimplex& Root,
                 const TIntegerBudget& Budget);
  void ShowPoint(TExtArray Solution, long double Value);

  TNotProven FNotProven = TNotProven::Proven;  // why branch and bound's point is unproven, when it is
  int32_t Certify(int32_t Code);
  // Reads the certificate of Code and checks it, in whole numbers against the task's decimals when Exactly
  // (with bounded rounding where that runs out of time); true, with it kept, when it holds.
  bool Proven(int32_t Code, bool Exactly, const TSolveDeadline& Deadline);
  // The verdict of the exact solve from the current basis, its certificate kept; -1 when it ran out of time.
  int32_t SolveExactly(const TExactTask& Task, const TSolveDeadline& Deadline);
  // After the relaxation ended unbounded: srUnbounded, with its ray and a whole point, when the ray is
  // proven and Gomory's finite method finds a whole point; srNoBasis when it proves there is none.
  int32_t UnboundedVerdict(const TExactTask& Task, const TExactTask& Whole, const TIntegerBudget& Budget);
  // After the cuts' first solve ended with no point: true, with its certificate kept, when the linear
  // task's Farkas combination holds for the rows as solved (made whole); it is kept for the rows of Task,
  // the task as given.
  bool RelaxationInfeasible(const TExactTask& Task, const TIntegerBudget& Budget);

  TCertificate FCertificate;
  std::vector<bool> FMarked;
  std::optional<long double> FBound;
  TIntegerBudget FBudget;
};

// Runs the integer or the continuous solve (SolveLinear), as Integer asks.
int32_t RunSolve(TIntSimplex& Simplex, bool Integer);
