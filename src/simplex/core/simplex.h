// The solver: a dense simplex tableau in 80-bit extended reals, with no user interface.
//
// TSimplex keeps one task as a criterion row (always maximised) and constraint rows over one common set of
// columns, each row with its basic column. Step is one pivot, Solve the two-phase method (a temporary
// phase-one tableau built by CreateArtificial when the rows give no basis); the integer solve builds on it
// elsewhere (int_simplex.h). Every outcome is a result code; only a floating-point fault of the arithmetic
// (invalid operation, division by zero, overflow) throws, as EMathError.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "solve_deadline.h"
#include "solve_observer.h"

class TRowPool;

using TExtArray = std::vector<long double>;
static_assert(std::numeric_limits<long double>::digits == 64, "the solver needs 80-bit extended long double");

enum : int32_t {
  srSolved = 0,
  srNoBasis = 1,
  srUnbounded = 2,
  srContinue = 3,
  srIterationLimit = 4,  // Solve gave up after its bound on steps (see TSimplex::GetStepLimit)
  srCutLimit = 5,        // SolveInteger gave up after its bound on cuts
  srPrecisionLost = 6,   // the answer failed its check against the task as given, and could not be recovered
  srNotProven = 7,       // SolveInteger: a whole point that passed the exact check, its optimality not proven
  srStopped = 8,         // the solve was asked to stop before it ended
};

// Whether a result code comes with a point to show: an optimum, or a whole point not proven optimal.
inline bool HasAnswer(int32_t Code) { return Code == srSolved || Code == srNotProven; }

// Relation codes of a constraint row.
enum : uint8_t { rcEqual = 0, rcLessEqual = 1, rcGreaterEqual = 2 };

// Values of smaller magnitude are residue of the pivot arithmetic and become exactly 0.
inline constexpr long double kChopBound = 1e-13L;

// A floating-point fault in the solver's arithmetic; what() is the platform's English message.
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One constraint row.
struct TConstrain {
  TExtArray Coefs;
  long double B = 0;
  uint8_t Sign = rcEqual;
  bool Artificial = false;
  // Every coefficient is known to come out of Chop bit for bit as it goes in (so no -0 and nothing below
  // the bound), which lets a pivot skip the entries it would not change. Set by the pivot; anything else that
  // writes the row may clear it.
  bool Chopped = false;
};

// One row of the task as it was given to AddConstrain before the first solve.
struct TTaskRow {
  TExtArray Coefs;
  uint8_t Sign = rcEqual;
  long double B = 0;
};

class TSimplex {
 public:
  TSimplex(const TExtArray& Criterion, bool Maximize);
  // The phase-one tableau of Source, which has had AddSlackVars and an unsuccessful FindBasis.
  static TSimplex CreateArtificial(const TSimplex& Source);

  void AddConstrain(const TExtArray& Coefs, uint8_t Sign, long double B);
  int32_t Solve();
  TExtArray GetSolution() const;
  long double GetCriterionValue() const;

  static long double Chop(long double Value);
  void SetVarCount(int32_t Count);
  void MulRow(int32_t Row, long double Factor);
  void AddSlackVars();
  bool FindBasis();
  int32_t FindBasisRow(int32_t Column) const;
  int32_t Step();

  // Read-only view of the tableau; row accessors throw std::out_of_range for a bad index.
  int32_t GetLimitsCount() const;
  int32_t GetVarCount() const;
  int32_t GetTaskVarCount() const;
  TExtArray GetCoefs(int32_t Row) const;
  long double GetCoef(int32_t Row, int32_t Column) const { return FLimits.at(Row).Coefs.at(Column); }
  long double GetB(int32_t Row) const;
  uint8_t GetSign(int32_t Row) const;
  bool GetArtificial(int32_t Row) const;
  TExtArray GetCriterion() const;
  long double GetCriterionTerm() const;  // the stored running term, negated value of the maximised criterion
  std::vector<int32_t> GetBasis() const;
  bool GetMaximize() const;
  // The task as given, for checking an answer against it: the criterion in the task's own sense and the rows
  // added before the first solve (cuts and other rows added later are not part of it).
  const TExtArray& GetTaskCriterion() const;
  const std::vector<TTaskRow>& GetTaskRows() const;
  // After Solve returned srNoBasis: the final basis of its phase-one tableau, whose artificial columns
  // follow the task's, one per row that had no basis column (FBasis -1), in row order. Empty otherwise.
  const std::vector<int32_t>& GetPhaseOneBasis() const { return FPhaseOneBasis; }
  // The task rows that the last solve dropped as combinations of the others, in row order: the basis has no
  // column of theirs, and their multipliers may be 0.
  const std::vector<int32_t>& GetDroppedRows() const { return FDroppedRows; }
  // Pivots made by the last Solve or SolveInteger, phase one included (and by direct Step calls since).
  int64_t GetStepCount() const;
  // The most steps one Solve may make on this tableau before it returns srIterationLimit.
  int64_t GetStepLimit() const;

  // Every later pivot shares its row updates among Pool's threads; the caller keeps Pool alive meanwhile.
  // Without one (nullptr, the default) Solve and SolveInteger keep a pool of their own for a tableau large
  // enough to gain from it, and smaller ones stay on one thread. The results are the same to the bit.
  void SetRowPool(TRowPool* Pool);

  // Every later solve tells Observer its progress and stops when it asks (see TSolveObserver); the caller
  // keeps Observer alive meanwhile. Without one (nullptr, the default) a solve runs to its end.
  void SetObserver(TSolveObserver* Observer);

  // How the task was scaled for the solve (see scaling.h): empty, and 1, when it was not.
  const std::vector<long double>& GetRowScale() const { return FRowScale; }
  const std::vector<long double>& GetColumnScale() const { return FColumnScale; }
  long double GetCriterionScale() const { return FCriterionScale; }
  // Later solves tell the observer no step events, only their progress (for copies solved on the side).
  void KeepStepsQuiet() { FTellSteps = false; }

 protected:
  // Solve, with Scale false keeping the task's numbers as they are (integer mode: a scaled row or column
  // would no longer be whole) and its answer unchecked against the task as given.
  int32_t SolveTask(bool Scale);
  // Solve without resetting the step count, for callers that solve the same tableau again.
  int32_t SolvePhases();
  // srSolved when the answer holds for the task as given, solving on from the same basis with rows
  // computed afresh from the task when it does not; srPrecisionLost when that fails too.
  int32_t CheckedAnswer();
  // Solves on from the current basis with its rows computed afresh from the task as given: srPrecisionLost
  // when they no longer make a basis with a feasible solution.
  int32_t SolveFromTask();
  const TSolveObserver* GetObserver() const { return FObserver; }
  // Tells the observer, if there is one, of Event; true when the solve is to stop.
  bool Report(TSolveEvent Event, int32_t Cuts = 0, int32_t Row = -1);
  // Tells the observer, if there is one, of Event with Out's event data, whatever steps it wants; true when
  // the solve is to stop.
  bool Report(TSolveEvent Event, TSolveEventOut Out);
  // Tells an observer that wants every step of Event, with Out's event data; the common fields are filled
  // in here. Without such an observer it costs one test.
  void Tell(TSolveEvent Event, TSolveEventOut Out = {}) {
    if (FTellSteps) TellStep(Event, Out);
  }
  // Before the first solve: new coefficients and right-hand side for row Row, its relation kept.
  void ReplaceRow(int32_t Row, const TExtArray& Coefs, long double B);
  // What GetSolution and GetCriterionValue give from now on in place of the tableau's answer, until the
  // next Solve: an answer found other than on this tableau.
  void SetAnswer(TExtArray Solution, long double Value);

 private:
  friend class TPoolLoan;
  void Pivot(int32_t Row, int32_t Column);
  // Pivot with the events around it, for an observer that records the steps; Counted pivots add to the
  // step count.
  void ToldPivot(int32_t Row, int32_t Column, TEnterRule Rule, bool Counted);
  void TellStep(TSolveEvent Event, TSolveEventOut& Out);
  bool HasPositiveEntry(int32_t Column) const;
  int32_t DantzigPivotRow(int32_t Column) const;
  int32_t SteepestEdgeColumn() const;
  bool ResidueOfCriterion(long double Entry) const;
  void CarryShift(int32_t Row, int32_t Column, long double PivotElement);
  void LoadTask();
  bool RefreshBasis(const std::vector<int32_t>& Basis);
  void FlipNegativeRows();
  int32_t RunPhaseOne();
  bool PivotOutArtificial(int32_t Row, int32_t TaskColumns);
  void PriceOut();
  int32_t RunSteps(int64_t Budget);
  void Perturb();
  void RemovePerturbation();
  int32_t RestoreFeasibility(int64_t& Budget);

  struct TAnswer {
    TExtArray Solution;
    long double Value;
  };

  int32_t FTaskVarCount;
  TExtArray FTaskCriterion;
  std::vector<TTaskRow> FTaskRows;
  bool FSolveStarted = false;  // rows added from now on are not the task's own
  // How the task was scaled for the solve (see scaling.h); empty and 1 when it was not.
  std::vector<long double> FRowScale;
  std::vector<long double> FColumnScale;
  long double FCriterionScale = 1;
  std::vector<TConstrain> FLimits;
  TExtArray FCriterion;  // its size is the column count
  long double FCriterionValue = 0;
  std::vector<int32_t> FBasis;
  bool FMaximize;
  bool FCriterionChopped = false;  // as TConstrain::Chopped, for the criterion row
  int64_t FStepCount = 0;
  TRowPool* FPool = nullptr;
  TSolveObserver* FObserver = nullptr;
  bool FTellSteps = false;             // FObserver wants every step told
  bool FPhaseOne = false;              // the temporary tableau of phase one
  std::vector<int32_t> FPivotColumns;  // scratch of Pivot, kept to spare an allocation per pivot
  // While the value stalls, every B is shifted by a small amount that the pivots carry along like a column:
  // FShift holds each row's shift, FCriterionShift what the shifts have added to FCriterionValue.
  std::vector<long double> FShift;
  long double FCriterionShift = 0;
  std::optional<TAnswer> FAnswer;
  std::vector<int32_t> FPhaseOneBasis;
  std::vector<int32_t> FDroppedRows;
};

// One comparison of the magnitude instead of two of the value: the same verdict (NaN fails both), and the
// pivot's inner loop runs about a fifth faster.
inline long double TSimplex::Chop(long double Value) { return std::fabs(Value) < kChopBound ? 0.0L : Value; }
