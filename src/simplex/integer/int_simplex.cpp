// Integer solve by Gomory fractional cuts: while a task variable is fractional, append a cut derived from
// its row and solve the same tableau again. Kept as a loop so that a long run of cuts needs no stack.
// Their answer is checked in exact rationals; where they end without one, the exact stages take over.
#include "int_simplex.h"

#include <algorithm>
#include <cmath>

#include "branch_bound.h"
#include "exact_gomory.h"
#include "exact_task.h"
#include "pool_loan.h"

namespace {

// The bound on cuts is max(20, rows + task variables). Each cut adds a row for good and every solve copies
// the tableau, so a long run of cuts costs ever more per cut, and the 80-bit cuts that do reach an answer
// mostly reach it early: past the bound the exact stages do better.
constexpr int32_t kMinCutLimit = 20;

// More decimal places than a typed number of the extended range plausibly has.
constexpr int kMaxTypedPlaces = 40;

// The floor is taken in extended, exact at every magnitude, where a 32-bit one would overflow above 2^31.
long double FractionalPart(long double Value) { return Value - std::floor(Value); }

// A cut that leaves no basis ends the cuts with no whole point; a step limit or a stop proves nothing.
// An unbounded relaxation is passed on: whether the task is unbounded depends on a whole point.
int32_t IntegerVerdict(int32_t LinearCode) {
  return LinearCode == srIterationLimit || LinearCode == srStopped || LinearCode == srUnbounded ? LinearCode
                                                                                                : srNoBasis;
}

}  // namespace

// Rounding leaves residue in values that are whole in truth; such a value must not produce a cut, which
// would cut off the integer optimum. The tolerance is the one Chop uses, relative above 1.
bool TIntSimplex::IsInteger(long double Value) {
  return std::fabs(Value - std::round(Value)) < kChopBound * std::max(1.0L, std::fabs(Value));
}

TIntegerBudget SearchBudget(std::chrono::milliseconds SearchTime) {
  TIntegerBudget budget;
  budget.Branch = SearchTime * 3 / 4;
  budget.Exact = SearchTime - budget.Branch;
  return budget;
}

int32_t TIntSimplex::SolveInteger() { return SolveInteger(FBudget); }

int32_t TIntSimplex::SolveInteger(const TIntegerBudget& Given) {
  FCertificate = {};
  FBound.reset();
  return Told(SolveInStages(Given));
}

int32_t TIntSimplex::Told(int32_t Code) {
  TSolveEventOut out;
  out.Code = Code;
  if (Code == srNotProven) out.NotProven = FNotProven;
  if (FCertificate.Code == Code) out.Certificate = FCertificate.Kind;
  Tell(TSolveEvent::Outcome, out);
  return Code;
}

int32_t TIntSimplex::SolveInStages(const TIntegerBudget& Given) {
  // A stop asked for by the observer ends every stage as its time running out would.
  TIntegerBudget Budget = Given;
  Budget.Deadline = Given.Deadline.StoppedBy(GetObserver());
  const int32_t maxCuts = std::max(kMinCutLimit, GetLimitsCount() + GetTaskVarCount());
  const std::optional<TExactTask> task = ExactTask(*this);
  if (IsMixed() && task) return SolveMixed(*task, Budget);
  int32_t cuts = 0;
  // A row reaching beyond the task's variables has columns the exact stages do not know.
  if (!task) return RunCuts(maxCuts, Budget.Deadline, cuts);
  const TExactTask whole = WholeTask(*task);
  MakeRowsWhole(*task, whole);
  TSimplex root = *this;
  root.KeepStepsQuiet();  // its copies are branch and bound's nodes, which the record does not follow
  const int32_t code = RunCuts(maxCuts, Budget.Deadline.Within(Budget.Cuts), cuts);
  if (code == srSolved) {
    const TExtArray x = GetSolution();
    if (std::all_of(x.begin(), x.end(),
                    [](long double v) { return IsInteger(v) && std::fabs(v) < 0x1p62L; })) {
      const std::vector<mpq_class> point = NearestWhole(x);
      if (const std::optional<mpq_class> value = CheckIntegerPoint(*task, point))
        return ShowWholeOptimum(point, *value);
    }
  } else if (code == srNoBasis && cuts == 0) {
    // The linear task is infeasible, once its certificate says so; else the exact stages decide.
    if (RelaxationInfeasible(*task, Budget)) return srNoBasis;
  } else if (code == srUnbounded) {
    return UnboundedVerdict(*task, whole, Budget);
  } else if (code == srStopped) {
    return code;
  }
  const int32_t rescued = Rescue(*task, whole, root, Budget);
  // Stopped without a checked point: nothing was shown to hold.
  return rescued == srCutLimit ? NoPoint() : rescued;
}

TSolveEventOut TIntSimplex::TellBranchEnd(const TBranchResult& Branch) {
  TSolveEventOut stage;
  stage.Stage = TRescueStage::BranchAndBound;
  stage.Mixed = IsMixed();
  stage.Code = !Branch.Point     ? (Branch.Complete ? srNoBasis : srCutLimit)
               : Branch.Complete ? srSolved
                                 : srNotProven;
  FNotProven = Branch.NotProven;
  if (stage.Code == srNotProven) stage.NotProven = FNotProven;
  Tell(TSolveEvent::Rescue, stage);
  return stage;
}

int32_t TIntSimplex::NoPoint() const {
  const bool stopped = GetObserver() != nullptr && GetObserver()->StopRequested();
  return stopped ? srStopped : srCutLimit;
}

int32_t TIntSimplex::Rescue(const TExactTask& Task, const TExactTask& Whole, const TSimplex& Root,
                            const TIntegerBudget& Budget) {
  // Both stages start their linear solve from the 80-bit one's basis, which spares them most of its steps.
  // Branch and bound goes first: it ends sooner on most tasks. The exact method then proves what it could
  // not (that there is no whole point, or the optimum when its budget ran out).
  const std::vector<int> basis = LinearBasis(Root);
  TellSearch(TRescueStage::BranchAndBound, {});
  const TBranchResult branch =
      BranchAndBound(Task, Budget.Deadline.Within(Budget.Branch), basis, {}, SearchReport());
  // Should the exact method not prove the optimum either, the point shown is this one, unproven for this
  // cause.
  TSolveEventOut stage = TellBranchEnd(branch);
  if (branch.Point && branch.Complete) return ShowWholeOptimum(*branch.Point, branch.Value);
  TSearchState searched;
  if (branch.Point) searched.Best = ToExtended(branch.Value);
  searched.Bound = branch.Bound;
  TellSearch(TRescueStage::ExactGomory, searched);
  const TExactResult exact = SolveExactGomory(Whole, Budget.Deadline.Within(Budget.Exact), basis);
  stage.Stage = TRescueStage::ExactGomory;
  stage.NotProven = TNotProven::Proven;
  stage.Code = exact.Outcome == TExactOutcome::Solved       ? srSolved
               : exact.Outcome == TExactOutcome::NoSolution ? srNoBasis
                                                            : srCutLimit;
  Tell(TSolveEvent::Rescue, stage);
  if (exact.Outcome == TExactOutcome::NoSolution) return srNoBasis;
  if (exact.Outcome == TExactOutcome::Solved) {
    if (const std::optional<mpq_class> value = CheckIntegerPoint(Task, exact.Point))
      return ShowWholeOptimum(exact.Point, *value);
    FNotProven = TNotProven::PointRefused;
  }
  // A search that ran to its end without a point proves there is none: every node it left was shown
  // empty by a safe bound. One that stopped early proves nothing.
  if (!branch.Point) return branch.Complete ? srNoBasis : srCutLimit;
  ShowPoint(Extended(*branch.Point), ToExtended(branch.Value));
  FBound = branch.Bound;
  return srNotProven;
}

// Every row with decimals becomes whole in the tableau as well, when its whole numbers are exact there,
// so that the cuts' slacks are whole at whole points. A row that needs more places than any typed decimal
// has magnitudes at the edge of the range, which the scaling would hide from the 80-bit solve; it stays.
void TIntSimplex::MakeRowsWhole(const TExactTask& Task, const TExactTask& Whole) {
  const auto extended = [](const mpq_class& value) -> std::optional<long double> {
    if (value.get_den() != 1 || mpz_sizeinbase(value.get_num_mpz_t(), 2) > 64) return std::nullopt;
    return ToExtended(value);
  };
  const std::vector<TTaskRow>& given = GetTaskRows();
  for (size_t i = 0; i < given.size(); ++i) {
    std::vector<mpq_class> values = Task.Rows[i].Coefs;
    values.push_back(Task.Rows[i].B);
    if (DecimalPlaces(values) > kMaxTypedPlaces) continue;
    TExtArray coefs;
    bool exact = true;
    for (const mpq_class& a : Whole.Rows[i].Coefs) {
      const std::optional<long double> value = extended(a);
      exact = exact && value.has_value();
      coefs.push_back(value.value_or(0));
    }
    const std::optional<long double> b = extended(Whole.Rows[i].B);
    if (!exact || !b) continue;
    coefs.resize(given[i].Coefs.size(), 0.0L);
    if (coefs != given[i].Coefs || *b != given[i].B) ReplaceRow(static_cast<int32_t>(i), coefs, *b);
  }
}

int32_t TIntSimplex::ShowWholeOptimum(const std::vector<mpq_class>& Point, const mpq_class& Value) {
  FCertificate = {};
  FCertificate.Kind = TCertificateKind::Exact;
  FCertificate.Code = srSolved;
  FCertificate.Point = Extended(Point);
  ShowPoint(FCertificate.Point, ToExtended(Value));
  return srSolved;
}

// The tableau's answer stays when it is the checked one to the bit; otherwise the checked one takes its
// place.
void TIntSimplex::ShowPoint(TExtArray Solution, long double Value) {
  if (Solution != GetSolution() || Value != GetCriterionValue()) SetAnswer(std::move(Solution), Value);
}

int32_t TIntSimplex::SolveInteger(int32_t MaxCuts) {
  FCertificate = {};
  const std::optional<TExactTask> task = ExactTask(*this);
  int32_t cuts = 0;
  const int32_t code = RunCuts(MaxCuts, TSolveDeadline{}, cuts);
  if (code != srUnbounded && code != srNoBasis) return Told(code);
  // Neither verdict stands on 80 bits alone: an unbounded relaxation needs its ray proven and a whole
  // point, and no point needs the relaxation's Farkas combination (a cut's empty tableau proves nothing).
  if (!task) return Told(srCutLimit);
  if (code == srUnbounded) return Told(UnboundedVerdict(*task, WholeTask(*task), TIntegerBudget{}));
  return Told(cuts == 0 && RelaxationInfeasible(*task, TIntegerBudget{}) ? srNoBasis : srCutLimit);
}

int32_t TIntSimplex::RunCuts(int32_t MaxCuts, const TSolveDeadline& Deadline, int32_t& Cuts) {
  const TPoolLoan pool(*this);
  const int32_t first = SolveTask(false);
  if (first != srSolved) return IntegerVerdict(first);
  // Each cut's surplus column is needed only while later cuts are solved.
  const int32_t solvedVarCount = GetVarCount();
  int32_t code = srSolved;
  for (Cuts = 0;; ++Cuts) {
    const int32_t row = FindCutRow();
    if (row < 0) break;
    if (Cuts == MaxCuts || Deadline.Passed()) {
      code = srCutLimit;
      break;
    }
    const TConstrain cut = MakeCut(row);
    AddConstrain(cut.Coefs, cut.Sign, cut.B);
    if (Report(TSolveEvent::Cut, Cuts + 1, row)) {
      code = srStopped;
      break;
    }
    code = SolvePhases();
    if (code != srSolved) {
      code = IntegerVerdict(code);
      break;
    }
  }
  SetVarCount(solvedVarCount);
  return code;
}

int32_t TIntSimplex::FindCutRow() const {
  const TExtArray solution = GetSolution();
  for (size_t i = 0; i < solution.size(); ++i) {
    // A value that is not whole is not 0, so its variable is basic in some row.
    if (!IsInteger(solution[i])) return FindBasisRow(static_cast<int32_t>(i));
  }
  return -1;
}

TConstrain TIntSimplex::MakeCut(int32_t Row) const {
  TConstrain cut{GetCoefs(Row), FractionalPart(GetB(Row)), rcGreaterEqual, false};
  std::vector<bool> basic(cut.Coefs.size(), false);
  for (const int32_t column : GetBasis()) {
    if (column >= 0 && static_cast<size_t>(column) < basic.size()) basic[column] = true;
  }
  for (size_t j = 0; j < cut.Coefs.size(); ++j) cut.Coefs[j] = basic[j] ? 0.0L : FractionalPart(cut.Coefs[j]);
  return cut;
}

int32_t RunSolve(TIntSimplex& Simplex, bool Integer) {
  return Integer ? Simplex.SolveInteger() : Simplex.SolveLinear();
}
