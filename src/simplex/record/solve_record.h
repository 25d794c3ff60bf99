// The record of one solve, step by step: every tableau the method went through, each pivot with why it was
// made, phase ends and Gomory cuts, for people who check the method's work by hand.
//
// TSolveRecorder (an observer) fills it while the solve runs; ReplayExactly then adds the exact fractions by
// making the same pivots again in rational arithmetic from the task as typed. The step window, the HTML
// report and lintabo-solve --trace only read it. No Qt here: the record is plain data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solve_observer.h"

enum class TStepKind : uint8_t {
  Start,          // the task's own tableau with its slack columns, before any pivot
  PhaseOneStart,  // the phase-one tableau with its artificial columns
  Pivot,          // one pivot of the simplex method (Tableau: the tableau after it)
  RuleSwitch,     // the value stalled, so the rule that picks the entering column changed
  ArtificialOut,  // after phase one: an artificial variable left in the basis at zero driven out
  RowDropped,     // after phase one: a redundant row dropped
  PhaseEnd,       // the end of phase one or of phase two (Result: how it ended)
  Cut,            // a Gomory cut appended (Tableau: the tableau with the cut row, before the re-solve)
  Outcome,        // the solve's final result code and answer
  PhaseTwoStart,  // after phase one: the task's tableau with its own criterion reduced against the basis
  Rescue,         // integer mode: an exact stage ran after the cuts (Stage; Result: how it ended)
  Refresh,        // the answer failed its check against the task as given: the rows of the same basis
                  // computed afresh from the task (BasisFound: their basic columns), and the solve goes on
};

// A number of the record: as the 80-bit solve had it, and as the exact replay found it ("p/q" or "p" in
// lowest terms; empty when the record was not replayed or the replay did not reach this step).
struct TStepNumber {
  long double Value = 0;
  std::string Exact;
};

// How a record names the task's columns. Empty: x1..xn, and the slack and artificial columns s1, s2, ...
// and a1, a2, ... in the order they are made. Given, for a task imported from a file: each variable's own
// name, and a row's slack and artificial columns named after the row, "s(row)" and "a(row)", a cut's row
// being "отсечение k".
struct TRecordNames {
  std::vector<std::string> Variables;  // one per task variable
  std::vector<std::string> Rows;       // one per task row
};

// A cut over named terms: the sum of Coefs times the terms, Sign (rcLessEqual or rcGreaterEqual), B.
struct TNamedCut {
  std::vector<std::string> Names;
  std::vector<TStepNumber> Coefs;
  TStepNumber B;
  uint8_t Sign = 0;
};

// An answer over named variables, with its criterion value.
struct TNamedAnswer {
  std::vector<std::string> Names;
  std::vector<TStepNumber> Values;
  TStepNumber Value;
};

// One change a task imported from a file went through before the solve.
struct TRewriteNote {
  std::string Kind;     // "shift", "mirror", "split", "bound_row", "range" or "dropped_row"
  std::string Subject;  // the file's variable or row
  std::string Text;     // the change in one sentence
};

struct TStepTableau {
  std::vector<std::string> ColumnNames;        // x1..xn, slack and cut columns s1.., artificial a1..
  std::vector<std::string> RowBasis;           // the name of each row's basic column
  std::vector<std::vector<TStepNumber>> Rows;  // each row's entries, one per column
  std::vector<TStepNumber> B;                  // each row's right-hand side
  std::vector<TStepNumber> Criterion;          // the criterion row (in phase one: the artificial sum's)
  TStepNumber Value;                           // the criterion's value in the task's own sense
};

struct TStepRatio {
  int32_t Row = -1;   // a row with a positive entry in the entering column
  TStepNumber Ratio;  // its B over that entry
};

struct TSolveStep {
  TStepKind Kind = TStepKind::Start;
  int32_t Phase = 2;   // 1 or 2: the phase the step belongs to
  int64_t Pivots = 0;  // pivots made before this step, phase one and earlier cuts included
  int32_t Cuts = 0;    // cuts appended before this step

  // Pivot, ArtificialOut: the pivot made.
  TEnterRule Rule = TEnterRule::MostNegative;
  int32_t EnteringColumn = -1;
  int32_t LeavingRow = -1;
  TStepNumber PivotElement;
  std::vector<TStepRatio> Ratios;  // the minimum is the one of LeavingRow
  // The exact replay would have chosen another entering column or leaving row here (a tie decided by
  // rounding); the replay goes on with the 80-bit run's choice.
  bool ExactDiffers = false;
  int32_t ExactEnteringColumn = -1;
  int32_t ExactLeavingRow = -1;

  // RowDropped: the row dropped.
  int32_t Row = -1;

  // Cut: the source row and its basic variable, the fractional parts of its entries and of its B, the cut
  // over the tableau's columns (Coefs . x >= B form) and in the task's own variables (TaskCoefs . x <= TaskB
  // or >= as TaskSign says, with the relation codes of the solver), and the bound it moved.
  int32_t SourceRow = -1;
  int32_t SourceColumn = -1;
  std::vector<TStepNumber> Fractions;
  TStepNumber FractionB;
  std::vector<TStepNumber> CutCoefs;
  TStepNumber CutB;
  std::vector<TStepNumber> TaskCoefs;
  TStepNumber TaskB;
  uint8_t TaskSign = 0;
  TStepNumber BoundBefore;  // the criterion's value before the cut; after the re-solve it is the next
                            // PhaseEnd's Tableau->Value
  // For a task imported from a file whose variables were shifted, mirrored or split: the cut in the file's
  // own variables (a free variable's halves stay apart where the cut weighs them unequally).
  std::optional<TNamedCut> FileCut;

  // Start, PhaseOneStart, Cut, Refresh: each row's basic column as the basis was found in the tableau (-1:
  // none).
  std::vector<int32_t> BasisFound;

  // Rescue: the stage that ran.
  TRescueStage Stage = TRescueStage::ExactGomory;
  // Rescue, Outcome: why the result is srNotProven.
  TNotProven NotProven = TNotProven::Proven;
  // Rescue: only the marked variables must be whole, so no Gomory cuts ran before the stage.
  bool Mixed = false;

  // PhaseEnd, Outcome, Rescue: the result code (srSolved, srNoBasis, ... of simplex.h).
  int32_t Result = -1;
  // Outcome: the answer shown, when there is one.
  std::vector<TStepNumber> Solution;
  TStepNumber Value;
  // Outcome: how the verdict's certificate was checked.
  TCertificateKind Certificate = TCertificateKind::None;
  // Outcome with an answer, for a task imported from a file that was rewritten: the answer in the file's
  // own variables, and the file's criterion value (its constant included).
  std::optional<TNamedAnswer> FileAnswer;

  // The tableau after the step, when kept: always for small runs; for large tableaux or long runs only the
  // first and last steps keep it, so that the record never holds more than a few tableaux.
  std::optional<TStepTableau> Tableau;
};

// How the exact replay of a record ended.
enum class TReplayEnd : uint8_t {
  NotReplayed,  // none was asked for, or the task could not be read into fractions
  Complete,     // every step has its fractions
  Budget,       // the task, or the tableau cells the next pivot would update, beyond the replay's budget
  Deadline,     // its time ran out, or the solve was stopped
  Diverged,  // the record could not be followed: a pivot on an entry 0 in truth, a tableau of another shape
};

struct TSolveRecord {
  int32_t TaskVariables = 0;
  bool Maximize = true;
  bool Integer = false;
  bool Shortened = false;  // some steps were kept without their tableau
  // How the exact replay ended; unless Complete or NotReplayed, ReplayStop is the step (index in Steps)
  // where it stopped: that step's Exact texts and all later ones are empty or partly filled.
  TReplayEnd Replay = TReplayEnd::NotReplayed;
  size_t ReplayStop = 0;
  // How the 80-bit solve scaled the task (powers of two; empty when it did not): row i times RowScale[i],
  // variable j divided by ColumnScale[j]. The tableaux are shown in the task's own numbers all the same;
  // only the entering column was chosen on the scaled criterion, and phase one's sum weighs each
  // artificial variable by its row's factor.
  std::vector<long double> RowScale;
  std::vector<long double> ColumnScale;
  std::vector<TSolveStep> Steps;
  // The names the columns were given (set before the solve), and for a task imported from a file how it
  // was rewritten for the solver.
  TRecordNames Names;
  std::vector<TRewriteNote> Rewriting;
};

// The name of the task's variable j (from 0) in the record.
inline std::string VariableName(const TSolveRecord& Record, size_t j) {
  return j < Record.Names.Variables.size() ? Record.Names.Variables[j] : "x" + std::to_string(j + 1);
}
