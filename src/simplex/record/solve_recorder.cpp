/*
 * Turns the solver's events into the steps of a record. A chosen pivot is held until the Pivoted
 * event brings the tableau it led to, while a cut's step is added at once and gets its tableau
 * from the next TableauReady. The first tableau lays down a name, a scale and an expression in the
 * task's variables for each column; phase one extends a copy of the names and scales, and cuts add
 * to the originals. Snapshots use them to show a scaled tableau in the task's own numbers. Once
 * tableaux grow large or many, new ones take the place of the newest kept before.
 */
#include "solve_recorder.h"

#include <cmath>
#include <utility>

#include "simplex.h"

namespace {

// Floor rounds down, so a negative value gets its distance from the integer below: -1.25 gives
// 0.75, not -0.25.
long double FractionalPart(long double Value) { return Value - std::floor(Value); }

std::vector<TStepNumber> Numbers(const TExtArray& Values) {
  std::vector<TStepNumber> numbers(Values.size());
  for (size_t j = 0; j < Values.size(); ++j) numbers[j].Value = Values[j];
  return numbers;
}

// The added row is the criterion and the added column is B: 3 rows over 5 columns count as 4 x 6 =
// 24 cells. The casts come before the additions, so the product is not made in 32 bits.
size_t CellsOf(const TSimplex& Tableau) {
  return (static_cast<size_t>(Tableau.GetLimitsCount()) + 1) *
         (static_cast<size_t>(Tableau.GetVarCount()) + 1);
}

}  // namespace

void TSolveRecorder::OnSolveEvent(TSolveEvent Event, const TSolveEventOut& Out, TSolveEventIn& In) {
  // The next observer is called first with the same In; the recorder writes nothing there itself,
  // so whatever the solver reads back is the chained observer's answer.
  if (FNext != nullptr) FNext->OnSolveEvent(Event, Out, In);
  const TSimplex& tableau = *Out.Tableau;
  // A pivot whose tableau waits: at a phase's end it is the last tableau of the phase and is kept; any
  // other step after it leaves it a one-line step.
  if (FWaiting && Event != TSolveEvent::Progress && Event != TSolveEvent::RuleSwitch &&
      Event != TSolveEvent::Search) {
    if (Event == TSolveEvent::PhaseEnd) {
      Keep(*FWaiting, tableau, Out.Phase);
    } else {
      Shorten(FRecord.Steps[*FWaiting]);
    }
    FWaiting.reset();
  }
  switch (Event) {
    case TSolveEvent::Progress:
    case TSolveEvent::Search:
      break;
    case TSolveEvent::TableauReady:
      if (Out.Phase == TSolvePhase::PhaseOne) {
        // The artificial columns need their names and scales before Add, whose snapshot reads
        // them.
        StartPhaseOne(tableau);
        Add(StepOf(TStepKind::PhaseOneStart, Out), &tableau, Out.Phase).BasisFound = tableau.GetBasis();
      } else if (FRecord.Steps.empty()) {
        Start(tableau);
        Add(StepOf(TStepKind::Start, Out), &tableau, Out.Phase).BasisFound = tableau.GetBasis();
      } else if (FCutWaiting) {
        // The cut's step has been in the record since the Cut event. Its new column must be named
        // before Keep takes the snapshot, and FCutWaiting must stay set until both are done, as
        // both read it.
        AddSurplusColumns(tableau);
        Keep(*FCutWaiting, tableau, Out.Phase);
        FRecord.Steps[*FCutWaiting].BasisFound = tableau.GetBasis();
        FCutWaiting.reset();
      }
      break;
    case TSolveEvent::PivotChosen:
      ChoosePivot(Out);
      break;
    case TSolveEvent::Pivoted:
      // The step was filled before the pivot, when the entry and the ratios could still be read;
      // only the tableau is taken after it.
      if (FChosen) {
        Add(std::move(*FChosen), &tableau, Out.Phase);
        FChosen.reset();
      }
      break;
    case TSolveEvent::RuleSwitch:
      Add(StepOf(TStepKind::RuleSwitch, Out)).Rule = Out.Rule;
      break;
    case TSolveEvent::RowDropped:
      // With rows 1 and 3 dropped in that order, the second is found in FRowNames at 3 - 1 = 2,
      // since one name before it is already gone.
      Add(StepOf(TStepKind::RowDropped, Out)).Row = Out.Row;
      // The rows are told by their places before any was dropped.
      if (const size_t row = size_t(Out.Row) - FDropped++; row < FRowNames.size())
        FRowNames.erase(FRowNames.begin() + std::ptrdiff_t(row));
      break;
    case TSolveEvent::PhaseEnd:
      Add(StepOf(TStepKind::PhaseEnd, Out)).Result = Out.Code;
      FDropped = 0;
      break;
    case TSolveEvent::PricedOut:
      PricedOut(Out);
      break;
    case TSolveEvent::Cut:
      RecordCut(Out);
      break;
    case TSolveEvent::Rescue: {
      TSolveStep& step = Add(StepOf(TStepKind::Rescue, Out));
      step.Stage = Out.Stage;
      step.Result = Out.Code;
      step.NotProven = Out.NotProven;
      step.Mixed = Out.Mixed;
      break;
    }
    case TSolveEvent::Outcome:
      Outcome(Out);
      break;
    case TSolveEvent::Refreshed:
      Add(StepOf(TStepKind::Refresh, Out), &tableau, Out.Phase).BasisFound = tableau.GetBasis();
      break;
  }
}

// Cuts comes from the recorder's own count, which RecordCut moves on, so the steps of a re-solve
// already include the cut that caused it.
TSolveStep TSolveRecorder::StepOf(TStepKind Kind, const TSolveEventOut& Out) const {
  TSolveStep step;
  step.Kind = Kind;
  step.Phase = Out.Phase == TSolvePhase::PhaseOne ? 1 : 2;
  step.Pivots = Out.Pivots;
  step.Cuts = FCuts;
  return step;
}

// The reference returned points into FRecord.Steps and lasts only until the next step is added, so
// callers fill in their fields at once. Without a tableau, Phase is not used.
TSolveStep& TSolveRecorder::Add(TSolveStep Step, const TSimplex* Tableau, TSolvePhase Phase) {
  FRecord.Steps.push_back(std::move(Step));
  const size_t index = FRecord.Steps.size() - 1;
  if (Tableau == nullptr) return FRecord.Steps[index];
  // Sparing: a pivot's tableau is taken only if it turns out to be the last of its phase.
  if (Sparing(*Tableau) && FRecord.Steps[index].Kind == TStepKind::Pivot) {
    // OnSolveEvent settles this at the next event that can change or end the phase's tableau: kept
    // at a phase end, shortened otherwise.
    FWaiting = index;
  } else {
    Keep(index, *Tableau, Phase);
  }
  return FRecord.Steps[index];
}

void TSolveRecorder::Shorten(TSolveStep& Step) {
  // The ratio of the leaving row is all that is left of its ratio test.
  std::erase_if(Step.Ratios, [&Step](const TStepRatio& Ratio) { return Ratio.Row != Step.LeavingRow; });
  FRecord.Shortened = true;
}

// The answer sticks: after the first true, later tableaux are spared too, however small. With a
// bound of 1000 cells and 900 kept, a small tableau of 24 cells is still stored in full, but one
// of 120 would pass the bound and turn sparing on. The call itself adds nothing to FKeptCells;
// Keep does that.
bool TSolveRecorder::Sparing(const TSimplex& Tableau) {
  const size_t cells = CellsOf(Tableau);
  FThrifty = FThrifty || cells > kSmallTableauCells || FKeptCells + cells > FKeptCellsBound;
  return FThrifty;
}

// Gives the step its tableau, or shortens the step when the tableau is larger than the limit for a
// single one. While sparing, at most one tableau is held besides the first and those stored before
// sparing began.
void TSolveRecorder::Keep(size_t Index, const TSimplex& Tableau, TSolvePhase Phase) {
  if (CellsOf(Tableau) > FLargestKept) {
    Shorten(FRecord.Steps[Index]);
    return;
  }
  TStepTableau storage;
  if (Sparing(Tableau)) {
    // The newest tableau so far gives way, and its storage is used again.
    if (FNewest && *FNewest != Index) {
      TSolveStep& older = FRecord.Steps[*FNewest];
      // FNewest only names a step that was given its tableau below, so there is one to move out.
      // Its vectors keep their memory for the snapshot that follows.
      storage = std::move(*older.Tableau);
      older.Tableau.reset();
      Shorten(older);
    }
    // The very first tableau stays.
    FNewest = Index == 0 ? std::optional<size_t>() : std::optional<size_t>(Index);
  } else {
    FKeptCells += CellsOf(Tableau);
  }
  Snapshot(Tableau, Phase, storage);
  FRecord.Steps[Index].Tableau = std::move(storage);
}

// A scaled column stands for its variable divided by Scale. Multiplying a solved row by the scale
// of its basic column therefore brings the row back to the task's units, with the basic entry
// still 1. A row with no known basic column has only its own row scale undone.
long double TSolveRecorder::RowFactor(const TColumns& Columns, const std::vector<int32_t>& Basis,
                                      size_t Row) const {
  const int32_t basic = Row < Basis.size() ? Basis[Row] : -1;
  if (basic >= 0 && static_cast<size_t>(basic) < Columns.Scale.size()) return Columns.Scale[basic];
  return 1.0L / RowScale(Row);
}

// Writes only to Into, which may be storage taken from an older step, so each value in it is set
// anew. Rows and columns are sized from the tableau, and a column beyond the known names gets no
// name and scale 1.
void TSolveRecorder::Snapshot(const TSimplex& Tableau, TSolvePhase Phase, TStepTableau& Into) const {
  const TColumns& columns = ColumnsOf(Phase);
  const size_t rows = static_cast<size_t>(Tableau.GetLimitsCount());
  const size_t width = static_cast<size_t>(Tableau.GetVarCount());
  const std::vector<int32_t> basis = Tableau.GetBasis();
  const auto scale = [&columns](size_t Column) {
    return Column < columns.Scale.size() ? columns.Scale[Column] : 1.0L;
  };
  Into.ColumnNames.assign(columns.Names.begin(),
                          columns.Names.begin() + std::min(width, columns.Names.size()));
  Into.RowBasis.resize(rows);
  Into.Rows.resize(rows);
  Into.B.resize(rows);
  for (size_t i = 0; i < rows; ++i) {
    const int32_t basic = i < basis.size() ? basis[i] : -1;
    Into.RowBasis[i] =
        basic >= 0 && static_cast<size_t>(basic) < columns.Names.size() ? columns.Names[basic] : "";
    const TExtArray coefs = Tableau.GetCoefs(static_cast<int32_t>(i));
    // With a basic column of scale 4, an entry 3 in a column of scale 2 is shown as 3 * 4 / 2 = 6,
    // and a B of 5 as 5 * 4 = 20.
    const long double factor = FScaled ? RowFactor(columns, basis, i) : 1.0L;
    std::vector<TStepNumber>& row = Into.Rows[i];
    row.resize(width);
    // Only the values: the exact texts are empty until a replay fills them.
    for (size_t j = 0; j < width; ++j) row[j].Value = FScaled ? coefs[j] * factor / scale(j) : coefs[j];
    Into.B[i].Value = Tableau.GetB(static_cast<int32_t>(i)) * factor;
  }
  // Written as by hand: the criterion row's entries with the sign that makes the most negative one enter.
  const TExtArray criterion = Tableau.GetCriterion();
  // Phase one's criterion is the sum of the artificial variables, so the scale of the task's
  // criterion does not apply to it. In phase two an entry 6 with column scale 2 and criterion
  // scale 3 is shown as -6 / (2 * 3) = -1.
  const long double criterionScale = Phase == TSolvePhase::PhaseOne ? 1.0L : FCriterionScale;
  Into.Criterion.resize(width);
  for (size_t j = 0; j < width; ++j)
    Into.Criterion[j].Value = FScaled ? -criterion[j] / (scale(j) * criterionScale) : -criterion[j];
  Into.Value.Value = Tableau.GetCriterionValue();
}

void TSolveRecorder::SetNames(TRecordNames Names) {
  // A working copy: dropped rows leave it and cuts are added to it, while the record keeps the
  // names of the task's rows as given.
  FRowNames = Names.Rows;
  FRecord.Names = std::move(Names);
}

// Row must be below FRowNames.size(); callers check that or that the list is not empty.
std::string TSolveRecorder::RowColumnName(const char* Prefix, size_t Row) const {
  return std::string(Prefix) + "(" + FRowNames[Row] + ")";
}

// Needs the tableau before any pivot, when a slack column still has its entry in its own row
// alone. FTask.Names, FTask.Scale and FTerms grow together, so one column index serves all three.
void TSolveRecorder::Start(const TSimplex& Tableau) {
  const int32_t variables = Tableau.GetTaskVarCount();
  FRecord.TaskVariables = variables;
  FRecord.Maximize = Tableau.GetMaximize();
  FRecord.RowScale = Tableau.GetRowScale();
  FRecord.ColumnScale = Tableau.GetColumnScale();
  FCriterionScale = Tableau.GetCriterionScale();
  FScaled = !FRecord.RowScale.empty() || !FRecord.ColumnScale.empty() || FCriterionScale != 1.0L;
  for (int32_t j = 0; j < variables; ++j) {
    FTask.Names.push_back(VariableName(FRecord, static_cast<size_t>(j)));
    FTask.Scale.push_back(static_cast<size_t>(j) < FRecord.ColumnScale.size() ? FRecord.ColumnScale[j]
                                                                              : 1.0L);
    FTerms.push_back(VariableTerms<long double>(static_cast<size_t>(variables), static_cast<size_t>(j)));
  }
  // Each slack column is its row's, in the order of the rows.
  const int32_t width = Tableau.GetVarCount();
  // The next unnamed slack column j moves on only when a row has an entry in it. With 2 variables
  // and an equality as the middle of 3 rows, row 0 takes column 2, row 1 has 0 in column 3 and is
  // passed over, and row 2 takes column 3.
  for (int32_t i = 0, j = variables; i < Tableau.GetLimitsCount() && j < width; ++i) {
    const TExtArray coefs = Tableau.GetCoefs(i);
    if (coefs[j] == 0.0L) continue;
    const long double rowScale = RowScale(static_cast<size_t>(i));
    TExtArray own(coefs.begin(), coefs.begin() + variables);
    // Undoes both scales: an entry 12 with row scale 2 and column scale 3 was 12 / (2 * 3) = 2 in
    // the task.
    for (int32_t k = 0; k < variables; ++k) own[k] = own[k] / (rowScale * FTask.Scale[k]);
    FTask.Names.push_back(static_cast<size_t>(i) < FRowNames.size() ? RowColumnName("s", size_t(i))
                                                                    : NextSlackName());
    // Multiplying a row by its scale multiplies its slack too, so the column's scale is the
    // inverse: 0.25 for a row scaled by 4.
    FTask.Scale.push_back(1.0L / rowScale);
    FTerms.push_back(SlackTerms(own, Tableau.GetB(i) / rowScale, coefs[j]));
    ++j;
  }
}

void TSolveRecorder::StartPhaseOne(const TSimplex& Tableau) {
  const size_t width = static_cast<size_t>(Tableau.GetVarCount());
  // Works on a copy, so that the artificial columns never enter FTask, which phase two's snapshots
  // and later cuts go by.
  FPhaseOne = FTask;
  FPhaseOne.Names.resize(std::min(width, FTask.Names.size()));
  FPhaseOne.Scale.resize(FPhaseOne.Names.size());
  int32_t artificial = 0;
  for (int32_t i = 0; i < Tableau.GetLimitsCount() && FPhaseOne.Names.size() < width; ++i) {
    if (!Tableau.GetArtificial(i)) continue;
    // Counts artificial columns, not rows: if only rows 0 and 2 have one, they are a1 and a2.
    ++artificial;
    FPhaseOne.Names.push_back(static_cast<size_t>(i) < FRowNames.size() ? RowColumnName("a", size_t(i))
                                                                        : "a" + std::to_string(artificial));
    FPhaseOne.Scale.push_back(1.0L / RowScale(static_cast<size_t>(i)));
  }
}

// Called only while a cut waits for its tableau. The new column is expressed through the terms of
// the columns before it, so that a later cut with an entry in it can still be written in the
// task's variables. When rows are named, the last name is the cut's own, put there by RecordCut.
void TSolveRecorder::AddSurplusColumns(const TSimplex& Tableau) {
  const TSolveStep& cut = FRecord.Steps[*FCutWaiting];
  TExtArray coefs(cut.CutCoefs.size());
  for (size_t j = 0; j < coefs.size(); ++j) coefs[j] = cut.CutCoefs[j].Value;
  const size_t variables = static_cast<size_t>(FRecord.TaskVariables);
  while (FTask.Names.size() < static_cast<size_t>(Tableau.GetVarCount())) {
    FTask.Names.push_back(FRowNames.empty() ? NextSlackName() : RowColumnName("s", FRowNames.size() - 1));
    FTask.Scale.push_back(1.0L);
    FTerms.push_back(CombinedTerms(coefs, cut.CutB.Value, FTerms, variables));
  }
}

// Reads the tableau before the pivot, so the basis still has the leaving variable in its row, and
// the pivot element is unscaled by that variable's factor as in Snapshot. The step waits in
// FChosen and enters the record only if the pivot is made.
void TSolveRecorder::ChoosePivot(const TSolveEventOut& Out) {
  const TSimplex& tableau = *Out.Tableau;
  TSolveStep step =
      StepOf(Out.Rule == TEnterRule::DriveOut ? TStepKind::ArtificialOut : TStepKind::Pivot, Out);
  step.Rule = Out.Rule;
  step.EnteringColumn = Out.Column;
  step.LeavingRow = Out.Row;
  const TColumns& columns = ColumnsOf(Out.Phase);
  const std::vector<int32_t> basis = tableau.GetBasis();
  const size_t column = static_cast<size_t>(Out.Column);
  const long double columnScale = FScaled && column < columns.Scale.size() ? columns.Scale[column] : 1.0L;
  const long double factor = FScaled ? RowFactor(columns, basis, static_cast<size_t>(Out.Row)) : 1.0L;
  step.PivotElement.Value = tableau.GetCoef(Out.Row, Out.Column) * factor / columnScale;
  // The ratio test of the primal steps; a dual step and a drive-out choose no row by ratios.
  if (Out.Rule == TEnterRule::MostNegative || Out.Rule == TEnterRule::SteepestEdge) {
    for (int32_t i = 0; i < tableau.GetLimitsCount(); ++i) {
      const long double a = tableau.GetCoef(i, Out.Column);
      // The row's factor cancels between B and the entry, so only the entering column's scale is
      // left: B 6 over 3 with scale 4 gives 6 / 3 * 4 = 8. Entries of 0 or less do not limit the
      // step and are left out.
      if (a > 0.0L) step.Ratios.push_back({i, {tableau.GetB(i) / a * columnScale, {}}});
    }
  }
  FChosen = std::move(step);
}

void TSolveRecorder::RecordCut(const TSolveEventOut& Out) {
  const TSimplex& tableau = *Out.Tableau;
  TSolveStep step = StepOf(TStepKind::Cut, Out);
  // The event's count already includes this cut, while a step counts the cuts before it.
  step.Cuts = Out.Cuts - 1;
  FCuts = Out.Cuts;
  step.SourceRow = Out.Row;
  step.SourceColumn = Out.Column;
  TExtArray source = tableau.GetCoefs(Out.Row);
  for (long double& a : source) a = FractionalPart(a);
  step.Fractions = Numbers(source);
  step.FractionB.Value = FractionalPart(tableau.GetB(Out.Row));
  // The cut is already in the tableau as its last row.
  const int32_t cutRow = tableau.GetLimitsCount() - 1;
  const TExtArray cutCoefs = tableau.GetCoefs(cutRow);
  step.CutCoefs = Numbers(cutCoefs);
  step.CutB.Value = tableau.GetB(cutRow);
  // FTerms does not have the cut's own surplus column yet; AddSurplusColumns adds it from the
  // coefficients stored here.
  const TTaskCut<long double> cut =
      CutInTaskTerms(cutCoefs, step.CutB.Value, FTerms, static_cast<size_t>(FRecord.TaskVariables));
  step.TaskCoefs = Numbers(cut.Coefs);
  step.TaskB.Value = cut.B;
  step.TaskSign = cut.Sign;
  step.BoundBefore.Value = Out.Value;
  if (!FRowNames.empty()) FRowNames.push_back("отсечение " + std::to_string(FCuts));
  FRecord.Integer = true;
  Add(std::move(step));
  // Set after Add, so that it is the index of the cut's step; the tableau follows with the next
  // TableauReady.
  FCutWaiting = FRecord.Steps.size() - 1;
}

// Needs at least one step in the record. Right after a phase-one step the new criterion is
// recorded without a comparison; otherwise it is compared with the last step's tableau, and
// nothing is added if that step has none.
void TSolveRecorder::PricedOut(const TSolveEventOut& Out) {
  // After phase one the criterion is the task's again; without phase one only when pricing changed it.
  const TSolveStep& last = FRecord.Steps.back();
  if (last.Phase != 1) {
    if (!last.Tableau) return;
    // Both tableaux are made by the same snapshot arithmetic, so an unchanged criterion gives
    // equal numbers and exact comparison is enough.
    TStepTableau priced;
    Snapshot(*Out.Tableau, Out.Phase, priced);
    bool changed = false;
    for (size_t j = 0; j < priced.Criterion.size() && j < last.Tableau->Criterion.size(); ++j)
      changed = changed || priced.Criterion[j].Value != last.Tableau->Criterion[j].Value;
    if (!changed && priced.Value.Value == last.Tableau->Value.Value) return;
  }
  Add(StepOf(TStepKind::PhaseTwoStart, Out), Out.Tableau, Out.Phase);
}

// Without an answer, Solution stays empty and Value stays 0, so a reader must look at Result
// before showing them.
void TSolveRecorder::Outcome(const TSolveEventOut& Out) {
  TSolveStep& step = Add(StepOf(TStepKind::Outcome, Out));
  step.Result = Out.Code;
  step.NotProven = Out.NotProven;
  step.Certificate = Out.Certificate;
  if (!HasAnswer(Out.Code)) return;
  step.Solution = Numbers(Out.Tableau->GetSolution());
  step.Value.Value = Out.Tableau->GetCriterionValue();
}
