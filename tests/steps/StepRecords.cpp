/*
 * Builds solve records by running a small simplex tableau in exact fractions. The builder's
 * methods are chained in the order of a solve: each changes the shared tableau where needed, and
 * all but the switch to phase two append a step with a snapshot of the result. The caller picks
 * the pivots, and nothing here checks that they are the method's choice. Two ready records at the
 * end run a solve with integer cuts and a two-phase solve.
 */
#include "StepRecords.h"

#include <algorithm>

#include "simplex.h"

namespace {

// Takes a copy because canonicalize reduces the fraction in place; 18/8 becomes "9/4", and a whole
// value prints without a denominator.
std::string ExactText(mpq_class value) {
  value.canonicalize();
  return value.get_str();
}

std::vector<TStepNumber> Numbers(const std::vector<mpq_class>& values) {
  std::vector<TStepNumber> numbers;
  for (const mpq_class& value : values) numbers.push_back(Number(value));
  return numbers;
}

// Rounds the quotient down rather than towards zero, so the result lies in [0, 1) for negative
// values too: -1/4 has floor -1 and gives 3/4.
mpq_class Fraction(const mpq_class& value) {
  mpz_class floor;
  mpz_fdiv_q(floor.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
  return value - floor;
}

}  // namespace

TStepNumber Number(const mpq_class& value) {
  return {value.get_num().get_d() / static_cast<long double>(value.get_den().get_d()), ExactText(value)};
}

TRecordBuilder::TRecordBuilder(int32_t variables, bool maximize, std::vector<std::string> columns,
                               std::vector<std::string> basis, std::vector<std::vector<mpq_class>> rows,
                               std::vector<mpq_class> b, std::vector<mpq_class> criterion)
    : FColumns(std::move(columns)),
      FBasis(std::move(basis)),
      FRows(std::move(rows)),
      FB(std::move(b)),
      FCriterion(std::move(criterion)) {
  Record.TaskVariables = variables;
  Record.Maximize = maximize;
  Record.Replay = TReplayEnd::Complete;
}

// The step carries the counts of pivots and cuts made before it, so callers raise their counter
// only after this call. The reference is good only until the next step is added, since the vector
// may reallocate.
TSolveStep& TRecordBuilder::Add(TStepKind kind, int phase) {
  TSolveStep& step = Record.Steps.emplace_back();
  step.Kind = kind;
  step.Phase = phase;
  step.Pivots = FPivots;
  step.Cuts = FCuts;
  return step;
}

TStepTableau TRecordBuilder::Snapshot() const {
  TStepTableau tableau{FColumns, FBasis, {}, Numbers(FB), Numbers(FCriterion), Number(FValue)};
  for (const auto& row : FRows) tableau.Rows.push_back(Numbers(row));
  return tableau;
}

TRecordBuilder& TRecordBuilder::Start() {
  Add(TStepKind::Start, FPhase).Tableau = Snapshot();
  return *this;
}

TRecordBuilder& TRecordBuilder::PhaseOneStart(const std::vector<int>& rows) {
  FPhase = 1;
  std::fill(FCriterion.begin(), FCriterion.end(), mpq_class(0));
  FValue = 0;
  for (const int row : rows) {
    FColumns.push_back("a" + std::to_string(++FArtificials));
    for (std::size_t i = 0; i < FRows.size(); ++i) FRows[i].push_back(int(i) == row ? 1 : 0);
    FCriterion.push_back(0);
    FBasis[std::size_t(row)] = FColumns.back();
    // The sum of the artificials, priced out: minus the sum of their rows.
    for (std::size_t j = 0; j + 1 < FColumns.size(); ++j)
      if (FColumns[j][0] != 'a') FCriterion[j] -= FRows[std::size_t(row)][j];
    FValue += FB[std::size_t(row)];
  }
  Add(TStepKind::PhaseOneStart, 1).Tableau = Snapshot();
  return *this;
}

TRecordBuilder& TRecordBuilder::Pivot(int column, int row, int phase, TEnterRule rule) {
  const auto c = std::size_t(column);
  const auto r = std::size_t(row);
  TSolveStep step;
  step.Rule = rule;
  step.EnteringColumn = column;
  step.LeavingRow = row;
  step.PivotElement = Number(FRows[r][c]);
  // Ratios belong to the tableau before the pivot, so they are taken before any row changes; rows
  // with a zero or negative entry set no limit.
  if (rule != TEnterRule::DualStep)
    for (std::size_t i = 0; i < FRows.size(); ++i)
      if (FRows[i][c] > 0) step.Ratios.push_back({int32_t(i), Number(FB[i] / FRows[i][c])});

  // A copy is needed: the loop below divides the pivot entry itself, and later entries would then
  // be divided by 1. The entry must not be zero.
  const mpq_class pivot = FRows[r][c];
  for (auto& entry : FRows[r]) entry /= pivot;
  FB[r] /= pivot;
  for (std::size_t i = 0; i < FRows.size(); ++i) {
    if (i == r || FRows[i][c] == 0) continue;
    const mpq_class factor = FRows[i][c];
    for (std::size_t j = 0; j < FRows[i].size(); ++j) FRows[i][j] -= factor * FRows[r][j];
    FB[i] -= factor * FB[r];
  }
  const mpq_class factor = FCriterion[c];
  for (std::size_t j = 0; j < FCriterion.size(); ++j) FCriterion[j] -= factor * FRows[r][j];
  // A negative entry entering raises a maximum and lowers a minimum (phase one minimises).
  const bool maximize = phase == 2 && Record.Maximize;
  // FB[r] is already divided by the pivot here. With criterion entry -8 and 45/9 = 5, a maximum
  // rises by 40; in phase one, entry -4 and 6/3 = 2 lower the sum by 8.
  FValue += (maximize ? -1 : 1) * factor * FB[r];
  FBasis[r] = FColumns[c];

  TSolveStep& added = Add(TStepKind::Pivot, phase);
  ++FPivots;
  // The assignment below replaces the whole added step, so the fields set by Add are copied over
  // first.
  step.Kind = added.Kind;
  step.Phase = added.Phase;
  step.Pivots = added.Pivots;
  step.Cuts = added.Cuts;
  step.Tableau = Snapshot();
  added = std::move(step);
  return *this;
}

TRecordBuilder& TRecordBuilder::PhaseEnd(int phase, int32_t result) {
  TSolveStep& step = Add(TStepKind::PhaseEnd, phase);
  step.Result = result;
  step.Tableau = Snapshot();
  return *this;
}

TRecordBuilder& TRecordBuilder::PhaseTwo(std::vector<mpq_class> criterion) {
  FPhase = 2;
  // Artificial columns were appended last, so cutting the tail removes exactly them. None may
  // still be basic, or the search below finds no column for its row. The counter is not reset, so
  // call this once.
  const std::size_t kept = FColumns.size() - std::size_t(FArtificials);
  FColumns.resize(kept);
  for (auto& row : FRows) row.resize(kept);
  FCriterion = std::move(criterion);
  FValue = 0;
  for (std::size_t i = 0; i < FRows.size(); ++i) {
    const auto basic = std::size_t(std::find(FColumns.begin(), FColumns.end(), FBasis[i]) - FColumns.begin());
    // Copied because the loop brings this very entry to zero. For basic x1 = 3 and x2 = 1 with
    // costs 2 and 3, the value adds up to 6 + 3 = 9.
    const mpq_class factor = FCriterion[basic];
    for (std::size_t j = 0; j < kept; ++j) FCriterion[j] -= factor * FRows[i][j];
    FValue += (Record.Maximize ? -1 : 1) * factor * FB[i];
  }
  return *this;
}

// The fractions and the bound are read from the tableau before it grows by a column and a row. The
// new row makes the current point infeasible, so a dual step on it should follow.
TRecordBuilder& TRecordBuilder::Cut(int row, std::vector<mpq_class> taskCoefs, mpq_class taskB) {
  const auto r = std::size_t(row);
  TSolveStep& step = Add(TStepKind::Cut, 2);
  step.SourceRow = row;
  step.SourceColumn = int32_t(std::find(FColumns.begin(), FColumns.end(), FBasis[r]) - FColumns.begin());
  std::vector<mpq_class> fractions;
  for (std::size_t j = 0; j < FColumns.size(); ++j) {
    const bool basic = std::find(FBasis.begin(), FBasis.end(), FColumns[j]) != FBasis.end();
    fractions.push_back(basic ? mpq_class(0) : Fraction(FRows[r][j]));
  }
  const mpq_class fractionB = Fraction(FB[r]);
  step.Fractions = Numbers(fractions);
  step.FractionB = Number(fractionB);
  step.CutCoefs = step.Fractions;
  step.CutB = step.FractionB;
  step.TaskCoefs = Numbers(taskCoefs);
  step.TaskB = Number(taskB);
  step.TaskSign = 1;
  step.BoundBefore = Number(FValue);

  // With two task variables and four columns the new one is s3; the numbering relies on artificial
  // columns being gone.
  FColumns.push_back("s" + std::to_string(FColumns.size() - std::size_t(Record.TaskVariables) + 1));
  for (auto& entries : FRows) entries.push_back(0);
  FCriterion.push_back(0);
  std::vector<mpq_class> cut;
  // The cut 1/4 s1 + 3/4 s2 >= 1/4 is stored negated as -1/4 s1 - 3/4 s2 + s3 = -1/4, which makes
  // s3 basic at a negative value.
  for (const mpq_class& fraction : fractions) cut.push_back(-fraction);
  cut.push_back(1);
  FRows.push_back(cut);
  FB.push_back(-fractionB);
  FBasis.push_back(FColumns.back());
  step.Tableau = Snapshot();
  ++FCuts;
  return *this;
}

TRecordBuilder& TRecordBuilder::Outcome(int32_t result) {
  TSolveStep& step = Add(TStepKind::Outcome, 2);
  step.Result = result;
  // Task variables must be the first columns; one outside the basis is zero, and a basic one takes
  // its row's right-hand side.
  for (int32_t j = 0; j < Record.TaskVariables; ++j) {
    const auto basic = std::find(FBasis.begin(), FBasis.end(), FColumns[std::size_t(j)]);
    step.Solution.push_back(
        Number(basic == FBasis.end() ? mpq_class(0) : FB[std::size_t(basic - FBasis.begin())]));
  }
  step.Value = Number(FValue);
  step.Tableau = Snapshot();
  return *this;
}

TSolveRecord GomoryRecord() {
  TRecordBuilder builder(2, true, {"x1", "x2", "s1", "s2"}, {"s1", "s2"}, {{1, 1, 1, 0}, {5, 9, 0, 1}},
                         {6, 45}, {-5, -8, 0, 0});
  builder.Record.Integer = true;
  builder.Start().Pivot(1, 1, 2).Pivot(0, 0, 2).PhaseEnd(2, srSolved);
  // Each cut is appended as the last row, here row 2, and the dual step takes that same row out;
  // the value falls from 165/4 to 41.
  builder.Cut(0, {4, 7}, 35).Pivot(3, 2, 2, TEnterRule::DualStep).PhaseEnd(2, srSolved);
  builder.Cut(0, {3, 5}, 25).Pivot(4, 3, 2, TEnterRule::DualStep).PhaseEnd(2, srSolved);
  builder.Cut(0, {2, 3}, 15).Pivot(2, 4, 2, TEnterRule::DualStep).PhaseEnd(2, srSolved);
  return builder.Outcome(srSolved).Record;
}

TSolveRecord TwoPhaseRecord() {
  TRecordBuilder builder(2, false, {"x1", "x2", "s1", "s2", "s3"}, {"", "", "s3"},
                         {{1, 1, -1, 0, 0}, {1, 3, 0, -1, 0}, {1, 0, 0, 0, 1}}, {4, 6, 5}, {2, 3, 0, 0, 0});
  // The artificial sum starts at 4 + 6 = 10, drops to 2 when x2 enters and to 0 when x1 does, so
  // phase two can begin.
  builder.Start().PhaseOneStart({0, 1}).Pivot(1, 1, 1).Pivot(0, 0, 1).PhaseEnd(1, srSolved);
  builder.PhaseTwo({2, 3, 0, 0, 0}).PhaseEnd(2, srSolved);
  return builder.Outcome(srSolved).Record;
}
