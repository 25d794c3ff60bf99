// What a caller can learn of a solve while it runs, and how it asks the solve to stop.
//
// The solver asks, the caller answers: at each event the solver hands the observer what it is doing (Out)
// and reads back whether to stop (In). Events are told on the thread that runs the solve; a solve that
// is told to stop returns srStopped at once, and its tableau is then no tableau to read anything from.
// New kinds of event (a record of every tableau and pivot, say) come as new TSolveEvent values with their
// data in Out, so that observers that do not know them keep working.
#pragma once

#include <cstdint>
#include <optional>

class TSimplex;

// The integer solve's stages after the 80-bit cuts, recorded only by their outcome.
enum class TRescueStage : uint8_t {
  ExactGomory,     // Gomory's finite method in exact rationals
  BranchAndBound,  // branch and bound on the 80-bit tableau
};

// Why a whole point's optimality was not proven (srNotProven).
enum class TNotProven : uint8_t {
  Proven,        // not srNotProven
  Time,          // the search ran out of time, or was stopped
  NodeFailed,    // a node of branch and bound could not be judged in 80 bits (no finite value, no end within
                 // its step limit, a value beyond 2^62)
  PointRefused,  // a point found whole in 80 bits failed the exact check
};

// How a verdict's certificate was checked (see certificate.h).
enum class TCertificateKind : uint8_t {
  None,     // no verdict, or none that was checked
  Exact,    // checked in rationals against the task's decimals, with no tolerance
  Bounded,  // checked in floating point with proven error bounds, within kCertificateTolerance
};

// Why the entering column entered.
enum class TEnterRule : uint8_t {
  MostNegative,  // the most negative entry of the criterion row
  SteepestEdge,  // the steepest edge, while the value stalled
  DriveOut,      // any non-zero entry of an artificial's row, to drive the artificial out
  DualStep,      // a dual simplex step: the leaving row came first, the column by the dual ratio
};

enum class TSolveEvent : uint8_t {
  Progress,  // before each step of the simplex method, with the tableau as it stands
  Cut,       // after a cut was appended, before the tableau is solved again (Row: the row it came from)
  // A stage of the integer solve after the cuts (Stage) under way: at its start, then now and then, with the
  // Nodes branch and bound has solved, the Best whole point's value and the Bound no point beats so far.
  Search,
  // The events below are told only to an observer whose WantsSteps says true. They only inform: a stop
  // asked for in them is heard at the next Progress event.
  TableauReady,  // slack columns added and a basis looked for; in phase one, the artificial tableau
  PivotChosen,   // before a pivot on Row and Column, chosen by Rule
  Pivoted,       // after that pivot
  RuleSwitch,    // the value stalled and the rule changed to Rule (or stopped stalling and changed back)
  RowDropped,    // after phase one: Row of the phase-one tableau is redundant and goes
  PhaseEnd,      // Code: how the phase ended (phase one: srSolved when a basis was found)
  PricedOut,     // phase two's criterion reduced against the basis that phase one found
  Rescue,        // an exact integer stage (Stage) ended with Code (and NotProven)
  Outcome,       // the solve returns Code (and NotProven); the tableau's answer is the solve's
  Refreshed,  // the answer failed its check against the task: its basis's rows computed afresh from the task
};

enum class TSolvePhase : uint8_t {
  PhaseOne,  // looking for a basis: Value is the sum of the artificial variables
  PhaseTwo,  // improving the criterion: Value is the criterion in the task's own sense
};

struct TSolveEventOut {
  TSolvePhase Phase = TSolvePhase::PhaseTwo;
  int64_t Pivots = 0;                 // made so far by this solve, phase one and earlier cuts included
  long double Value = 0;              // see TSolvePhase
  int32_t Cuts = 0;                   // appended so far; set in Cut events only
  const TSimplex* Tableau = nullptr;  // the tableau being stepped, only for reading during the call
  int32_t Row = -1;                   // see TSolveEvent
  int32_t Column = -1;
  TEnterRule Rule = TEnterRule::MostNegative;
  int32_t Code = -1;
  TRescueStage Stage = TRescueStage::ExactGomory;
  TNotProven NotProven = TNotProven::Proven;              // Rescue, Outcome: why Code is srNotProven
  bool Mixed = false;  // Rescue: only the marked variables must be whole, so no Gomory cuts ran before
  TCertificateKind Certificate = TCertificateKind::None;  // Outcome: how its verdict was proven
  int64_t Nodes = 0;                                      // Search
  std::optional<long double> Best = std::nullopt;         // Search, in the task's own sense
  std::optional<long double> Bound = std::nullopt;        // Search, in the task's own sense
};

struct TSolveEventIn {
  bool Interrupt = false;  // set to end the solve with srStopped
};

class TSolveObserver {
 public:
  virtual ~TSolveObserver() = default;
  virtual void OnSolveEvent(TSolveEvent Event, const TSolveEventOut& Out, TSolveEventIn& In) = 0;
  // Asked inside a long pivot, between its rows, from any of the threads that share the pivot, so it must
  // be cheap and thread-safe. Once it has said true it must keep saying true for the rest of the solve.
  virtual bool StopRequested() const = 0;
  // True to be told the events after Progress and Cut as well, which let an observer record every step.
  virtual bool WantsSteps() const { return false; }
};
