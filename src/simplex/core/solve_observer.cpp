// The solver's side of TSolveObserver: what it tells at each event and how it hears a stop.
#include "simplex.h"

void TSimplex::SetObserver(TSolveObserver* Observer) {
  FObserver = Observer;
  FTellSteps = Observer != nullptr && Observer->WantsSteps();
}

bool TSimplex::Report(TSolveEvent Event, int32_t Cuts, int32_t Row) {
  if (FObserver == nullptr) return false;
  TSolveEventOut out;
  out.Cuts = Cuts;
  out.Row = Row;
  if (Row >= 0 && static_cast<size_t>(Row) < FBasis.size()) out.Column = FBasis[Row];
  return Report(Event, out);
}

bool TSimplex::Report(TSolveEvent Event, TSolveEventOut Out) {
  if (FObserver == nullptr) return false;
  Out.Phase = FPhaseOne ? TSolvePhase::PhaseOne : TSolvePhase::PhaseTwo;
  Out.Pivots = FStepCount;
  Out.Value = GetCriterionValue();
  Out.Tableau = this;
  TSolveEventIn in;
  FObserver->OnSolveEvent(Event, Out, in);
  // A pivot cut short by a stop must not be built on, even by an observer that forgot to interrupt.
  return in.Interrupt || FObserver->StopRequested();
}

void TSimplex::TellStep(TSolveEvent Event, TSolveEventOut& Out) {
  Out.Phase = FPhaseOne ? TSolvePhase::PhaseOne : TSolvePhase::PhaseTwo;
  Out.Pivots = FStepCount;
  Out.Value = GetCriterionValue();
  Out.Tableau = this;
  TSolveEventIn in;
  FObserver->OnSolveEvent(Event, Out, in);
}

void TSimplex::ToldPivot(int32_t Row, int32_t Column, TEnterRule Rule, bool Counted) {
  TSolveEventOut out;
  out.Row = Row;
  out.Column = Column;
  out.Rule = Rule;
  Tell(TSolveEvent::PivotChosen, out);
  Pivot(Row, Column);
  if (Counted) ++FStepCount;
  Tell(TSolveEvent::Pivoted, out);
}
