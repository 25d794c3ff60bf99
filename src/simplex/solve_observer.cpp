// The solver's side of TSolveObserver: what it tells at each event and how it hears a stop.
#include "simplex.h"

void TSimplex::SetObserver(TSolveObserver* Observer) { FObserver = Observer; }

bool TSimplex::Report(TSolveEvent Event, int32_t Cuts) {
  if (FObserver == nullptr) return false;
  const TSolveEventOut out{FPhaseOne ? TSolvePhase::PhaseOne : TSolvePhase::PhaseTwo, FStepCount,
                           GetCriterionValue(), Cuts, this};
  TSolveEventIn in;
  FObserver->OnSolveEvent(Event, out, in);
  // A pivot cut short by a stop must not be built on, even by an observer that forgot to interrupt.
  return in.Interrupt || FObserver->StopRequested();
}
