#include "exact_replay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "exact_tableau.h"
#include "task_terms.h"

namespace {

using TRationals = std::vector<mpq_class>;

// A scale factor of the 80-bit solve: a power of two, so exactly a rational.
mpq_class PowerOfTwo(long double Value) {
  int exponent = 0;
  std::frexp(Value, &exponent);  // Value is 0.5 x 2^exponent
  mpz_class power = 1;
  const int shift = exponent - 1;
  mpz_mul_2exp(power.get_mpz_t(), power.get_mpz_t(), static_cast<mp_bitcnt_t>(std::abs(shift)));
  return shift >= 0 ? mpq_class(power) : mpq_class(1, power);
}

// One tableau, laid out as TSimplex lays it out.
struct TReplayTableau : TExactTableau {
  std::vector<bool> Artificial;
  bool Maximize = true;
  TRationals Scale;  // each column's scale in the 80-bit solve (1 when it was not scaled)

  mpq_class Value() const { return Maximize ? mpq_class(-Term) : Term; }

  void AddColumn(const mpq_class& ColumnScale) {
    for (TRationals& row : Rows) row.emplace_back(0);
    Criterion.emplace_back(0);
    Scale.push_back(ColumnScale);
  }
};

class TReplay {
 public:
  TReplay(TSolveRecord& Record, const TExactTask& Task, int64_t Budget, const TSolveDeadline& Deadline)
      : FRecord(Record), FTaskGiven(Task), FBudget(Budget), FDeadline(Deadline) {}

  void Run() {
    for (size_t k = 0; k < FRecord.Steps.size(); ++k) {
      if (!Follow(FRecord.Steps[k])) {
        FRecord.Replay = FStopped.value_or(TReplayEnd::Diverged);
        FRecord.ReplayStop = k;
        return;
      }
    }
    FRecord.Replay = TReplayEnd::Complete;
  }

 private:
  TReplayTableau& Current() { return FPhaseOne ? FArtificial : FTask; }

  static void Fill(TStepNumber& Number, const mpq_class& Value) { Number.Exact = FractionText(Value); }

  // False where the replay stops.
  bool Follow(TSolveStep& Step) {
    switch (Step.Kind) {
      case TStepKind::Start:
        Start();
        if (!TakeBasis(FTask, Step)) return false;
        break;
      case TStepKind::PhaseOneStart:
        StartPhaseOne();
        if (!TakeBasis(FArtificial, Step)) return false;
        break;
      case TStepKind::Pivot:
      case TStepKind::ArtificialOut:
        if (Step.Phase == 2 && !PricedOut()) return false;
        if (!Pivot(Step)) return false;
        break;
      case TStepKind::RowDropped:
        if (Step.Row < 0 || static_cast<size_t>(Step.Row) >= FDropped.size()) return false;
        FDropped[Step.Row] = true;
        break;
      case TStepKind::PhaseTwoStart:
        if (!PricedOut()) return false;
        break;
      case TStepKind::PhaseEnd:
        if (Step.Phase == 2 && !PricedOut()) return false;
        break;
      case TStepKind::Cut:
        if (!Cut(Step) || !TakeBasis(FTask, Step)) return false;
        break;
      case TStepKind::Rescue:
        FAnswerElsewhere = true;
        break;
      case TStepKind::RuleSwitch:
        break;
      case TStepKind::Refresh:
        if (!PricedOut() || !Refresh(Step)) return false;
        break;
      case TStepKind::Outcome:
        Outcome(Step);
        break;
    }
    return !Step.Tableau || Fill(*Step.Tableau, Current());
  }

  // The basis the 80-bit run found: its unit columns are those that came out exactly 1, which exact
  // numbers may have more of.
  static bool TakeBasis(TReplayTableau& Tableau, const TSolveStep& Step) {
    if (Step.BasisFound.size() != Tableau.Rows.size()) return false;
    for (const int32_t column : Step.BasisFound)
      if (column >= static_cast<int32_t>(Tableau.Width())) return false;
    Tableau.Basis = Step.BasisFound;
    return true;
  }

  void Start() {
    const TExactTask task = FRecord.Integer ? WholeTask(FTaskGiven) : FTaskGiven;
    const size_t variables = FTaskGiven.Criterion.size();
    FTask.Maximize = FTaskGiven.Maximize;
    FTask.Criterion = FTaskGiven.Criterion;  // the integer solve makes only the rows whole
    if (!FTask.Maximize)
      for (mpq_class& c : FTask.Criterion) c = -c;
    for (size_t j = 0; j < variables; ++j) {
      FTask.Scale.push_back(j < FRecord.ColumnScale.size() ? PowerOfTwo(FRecord.ColumnScale[j])
                                                           : mpq_class(1));
      FTerms.push_back(VariableTerms<mpq_class>(variables, j));
    }
    std::vector<uint8_t> signs;
    for (const TExactRow& row : task.Rows) {
      FTask.Rows.push_back(row.Coefs);
      FTask.B.push_back(row.B);
      uint8_t sign = row.Sign;
      // As the solve does: a negative right-hand side is the row times -1, its relation turned.
      if (row.B < 0) {
        for (mpq_class& a : FTask.Rows.back()) a = -a;
        FTask.B.back() = -row.B;
        if (sign == rcLessEqual) {
          sign = rcGreaterEqual;
        } else if (sign == rcGreaterEqual) {
          sign = rcLessEqual;
        }
      }
      signs.push_back(sign);
    }
    FTask.Artificial.assign(FTask.Rows.size(), false);
    for (size_t i = 0; i < FTask.Rows.size(); ++i) {
      if (signs[i] == rcEqual) continue;
      const mpq_class entry = signs[i] == rcLessEqual ? 1 : -1;
      FTerms.push_back(SlackTerms(FTask.Rows[i], FTask.B[i], entry));
      FTask.AddColumn(mpq_class(1) / RowScale(i));
      FTask.Rows[i].back() = entry;
    }
    FPriceDue = true;
  }

  mpq_class RowScale(size_t Row) const {
    return Row < FRecord.RowScale.size() ? PowerOfTwo(FRecord.RowScale[Row]) : mpq_class(1);
  }

  // As CreateArtificial, with phase one's sum weighted as the scaled solve weighed it.
  void StartPhaseOne() {
    FArtificial = FTask;
    FArtificial.Maximize = false;
    FArtificial.Criterion.assign(FTask.Width(), 0);
    FArtificial.Term = 0;
    for (size_t i = 0; i < FTask.Rows.size(); ++i) {
      if (FTask.Basis[i] >= 0) continue;
      const mpq_class weight = RowScale(i);
      for (size_t j = 0; j < FTask.Width(); ++j) FArtificial.Criterion[j] += weight * FTask.Rows[i][j];
      FArtificial.Term += weight * FTask.B[i];
    }
    for (size_t i = 0; i < FTask.Rows.size(); ++i) {
      if (FTask.Basis[i] >= 0) continue;
      FArtificial.AddColumn(mpq_class(1) / RowScale(i));
      FArtificial.Rows[i].back() = 1;
      FArtificial.Artificial[i] = true;
    }
    FDropped.assign(FTask.Rows.size(), false);
    FPhaseOne = true;
  }

  // Phase two begins: the phase-one rows carried back, when there was a phase one, and the task's
  // criterion reduced against the basis.
  bool PricedOut() {
    if (FPhaseOne) {
      const size_t width = FTask.Width();
      TReplayTableau task = FTask;
      task.Rows.clear();
      task.B.clear();
      task.Basis.clear();
      for (size_t i = 0; i < FArtificial.Rows.size(); ++i) {
        if (FDropped[i]) continue;
        if (FArtificial.Basis[i] < 0 || static_cast<size_t>(FArtificial.Basis[i]) >= width) return false;
        task.Rows.emplace_back(FArtificial.Rows[i].begin(), FArtificial.Rows[i].begin() + width);
        task.B.push_back(FArtificial.B[i]);
        task.Basis.push_back(FArtificial.Basis[i]);
      }
      task.Artificial.assign(task.Rows.size(), false);
      FTask = std::move(task);
      FPhaseOne = false;
      FPriceDue = true;
    }
    if (FPriceDue) FTask.PriceOut();
    FPriceDue = false;
    return true;
  }

  bool Pivot(TSolveStep& Step) {
    TReplayTableau& tableau = Current();
    const size_t rows = tableau.Rows.size();
    if (Step.LeavingRow < 0 || static_cast<size_t>(Step.LeavingRow) >= rows || Step.EnteringColumn < 0 ||
        static_cast<size_t>(Step.EnteringColumn) >= tableau.Width())
      return false;
    const size_t row = static_cast<size_t>(Step.LeavingRow);
    const size_t column = static_cast<size_t>(Step.EnteringColumn);
    FBudget -= static_cast<int64_t>((rows + 1) * (tableau.Width() + 1));
    if (FBudget < 0)
      FStopped = TReplayEnd::Budget;
    else if (FDeadline.Passed())
      FStopped = TReplayEnd::Deadline;
    if (FStopped) return false;
    if (Step.Kind == TStepKind::Pivot) Compare(Step, tableau);
    for (TStepRatio& ratio : Step.Ratios) {
      const size_t i = static_cast<size_t>(ratio.Row);
      if (i < rows && tableau.Rows[i][column] > 0) Fill(ratio.Ratio, tableau.B[i] / tableau.Rows[i][column]);
    }
    const mpq_class element = tableau.Rows[row][column];
    if (element == 0) return false;
    Fill(Step.PivotElement, element);
    tableau.Pivot(row, column);
    return true;
  }

  // The choices exact numbers make where the 80-bit run chose by the most negative entry and the ratios:
  // a steepest edge or a ratio test on shifted right-hand sides is the run's own.
  void Compare(TSolveStep& Step, const TReplayTableau& Tableau) const {
    if (Step.Rule != TEnterRule::MostNegative) return;
    int32_t entering = -1;
    mpq_class best;
    for (size_t j = 0; j < Tableau.Width(); ++j) {
      if (Tableau.Criterion[j] <= 0) continue;
      bool positive = false;
      for (const TRationals& row : Tableau.Rows) positive = positive || row[j] > 0;
      // The 80-bit solve chose on its scaled criterion.
      const mpq_class score = Tableau.Criterion[j] * Tableau.Scale[j];
      if (positive && (entering < 0 || score > best)) {
        entering = static_cast<int32_t>(j);
        best = score;
      }
    }
    const size_t column = static_cast<size_t>(Step.EnteringColumn);
    int32_t leaving = -1;
    mpq_class least;
    for (size_t i = 0; i < Tableau.Rows.size(); ++i) {
      const mpq_class& a = Tableau.Rows[i][column];
      if (a <= 0) continue;
      const mpq_class ratio = Tableau.B[i] / a;
      // Ties go to the first row, or to a later row whose artificial variable the pivot drives out.
      if (leaving < 0 || ratio < least || (ratio == least && Tableau.Artificial[i])) {
        leaving = static_cast<int32_t>(i);
        least = ratio;
      }
    }
    if (entering == Step.EnteringColumn && leaving == Step.LeavingRow) return;
    Step.ExactDiffers = true;
    Step.ExactEnteringColumn = entering;
    Step.ExactLeavingRow = leaving;
  }

  bool Cut(TSolveStep& Step) {
    if (!PricedOut()) return false;
    TReplayTableau& tableau = FTask;
    if (Step.SourceRow < 0 || static_cast<size_t>(Step.SourceRow) >= tableau.Rows.size()) return false;
    const size_t source = static_cast<size_t>(Step.SourceRow);
    Fill(Step.BoundBefore, tableau.Value());
    std::vector<bool> basic(tableau.Width(), false);
    for (const int32_t column : tableau.Basis)
      if (column >= 0 && static_cast<size_t>(column) < basic.size()) basic[column] = true;
    TRationals cut(tableau.Width());
    for (size_t j = 0; j < tableau.Width(); ++j) {
      const mpq_class fraction = FractionalPart(tableau.Rows[source][j]);
      if (j < Step.Fractions.size()) Fill(Step.Fractions[j], fraction);
      cut[j] = basic[j] ? mpq_class(0) : fraction;
      if (j < Step.CutCoefs.size()) Fill(Step.CutCoefs[j], cut[j]);
    }
    const mpq_class cutB = FractionalPart(tableau.B[source]);
    Fill(Step.FractionB, cutB);
    Fill(Step.CutB, cutB);
    const size_t variables = FTaskGiven.Criterion.size();
    const TTaskCut<mpq_class> inTask = CutInTaskTerms(cut, cutB, FTerms, variables);
    for (size_t j = 0; j < Step.TaskCoefs.size() && j < variables; ++j)
      Fill(Step.TaskCoefs[j], inTask.Coefs[j]);
    Fill(Step.TaskB, inTask.B);
    // The cut row with its surplus column, and a basis looked for again, as the next solve begins.
    FTerms.push_back(CombinedTerms(cut, cutB, FTerms, variables));
    tableau.Rows.push_back(std::move(cut));
    tableau.B.push_back(cutB);
    tableau.Artificial.push_back(false);
    tableau.AddColumn(1);
    tableau.Rows.back().back() = -1;
    FPriceDue = true;
    return true;
  }

  // The rows of the same basis, in the order the refreshed tableau has them; exact rows never drift, so
  // they are the replay's own, and the criterion reduced against the same basis is the same.
  bool Refresh(const TSolveStep& Step) {
    TReplayTableau refreshed = FTask;
    refreshed.Rows.clear();
    refreshed.B.clear();
    for (const int32_t column : Step.BasisFound) {
      const auto row = std::find(FTask.Basis.begin(), FTask.Basis.end(), column);
      if (column < 0 || row == FTask.Basis.end()) return false;
      const auto i = static_cast<size_t>(row - FTask.Basis.begin());
      refreshed.Rows.push_back(FTask.Rows[i]);
      refreshed.B.push_back(FTask.B[i]);
    }
    refreshed.Basis = Step.BasisFound;
    refreshed.Artificial.assign(refreshed.Rows.size(), false);
    FTask = std::move(refreshed);
    return true;
  }

  void Outcome(TSolveStep& Step) {
    if (FAnswerElsewhere || FPhaseOne || Step.Solution.empty()) return;
    // As GetSolution: the lowest row basic in a column is the one that counts.
    TRationals x(Step.Solution.size());
    for (size_t i = FTask.Rows.size(); i-- > 0;) {
      const int32_t column = FTask.Basis[i];
      if (column >= 0 && static_cast<size_t>(column) < x.size()) x[column] = FTask.B[i];
    }
    for (size_t j = 0; j < x.size(); ++j) Fill(Step.Solution[j], x[j]);
    Fill(Step.Value, FTask.Value());
  }

  // False when the record's tableau has another shape than the replay's.
  static bool Fill(TStepTableau& Into, TReplayTableau& From) {
    if (Into.Rows.size() != From.Rows.size() || Into.Criterion.size() != From.Width()) return false;
    for (size_t i = 0; i < From.Rows.size(); ++i) {
      if (Into.Rows[i].size() != From.Width()) return false;
      for (size_t j = 0; j < From.Width(); ++j) Fill(Into.Rows[i][j], From.Rows[i][j]);
      Fill(Into.B[i], From.B[i]);
    }
    for (size_t j = 0; j < From.Width(); ++j) Fill(Into.Criterion[j], -From.Criterion[j]);
    Fill(Into.Value, From.Value());
    return true;
  }

  TSolveRecord& FRecord;
  const TExactTask& FTaskGiven;
  int64_t FBudget;
  TSolveDeadline FDeadline;
  TReplayTableau FTask;
  TReplayTableau FArtificial;
  bool FPhaseOne = false;
  bool FPriceDue = false;
  bool FAnswerElsewhere = false;       // an exact stage found the answer, not this tableau
  std::optional<TReplayEnd> FStopped;  // the budget or the deadline stopped the replay
  std::vector<bool> FDropped;
  std::vector<TTaskTerms<mpq_class>> FTerms;
};

}  // namespace

std::string FractionText(const mpq_class& Value) { return Value.get_str(); }

mpq_class ExactValue(const TStepNumber& Number) {
  if (Number.Exact.empty()) return ExactDecimal(Number.Value);
  mpq_class value(Number.Exact);
  value.canonicalize();
  return value;
}

void ReplayExactly(TSolveRecord& Record, const TExactTask& Task, int64_t Budget,
                   const TSolveDeadline& Deadline) {
  if (Record.Steps.empty() || Task.Criterion.size() != static_cast<size_t>(Record.TaskVariables)) return;
  TReplay(Record, Task, Budget, Deadline).Run();
}
