// The observer that writes down a solve step by step (see solve_record.h), passing every event on to the
// observer it is chained to, so that a window's progress line and its stop keep working meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solve_observer.h"
#include "solve_record.h"
#include "task_terms.h"

class TSolveRecorder final : public TSolveObserver {
 public:
  // KeptCells: the bound on the cells of the tableaux kept in full, before only the first and the newest are.
  // LargestKept: a tableau of more cells than this is not kept at all, not even the first or the last; its
  // steps keep their lines.
  explicit TSolveRecorder(TSolveObserver* Next = nullptr, size_t KeptCells = kKeptCells,
                          size_t LargestKept = SIZE_MAX)
      : FNext(Next), FKeptCellsBound(KeptCells), FLargestKept(LargestKept) {}

  void OnSolveEvent(TSolveEvent Event, const TSolveEventOut& Out, TSolveEventIn& In) override;
  bool StopRequested() const override { return FNext != nullptr && FNext->StopRequested(); }
  bool WantsSteps() const override { return true; }

  // Names the columns by Names from the next solve on (see TRecordNames).
  void SetNames(TRecordNames Names);

  const TSolveRecord& Record() const { return FRecord; }
  // The record, handed over once the solve has ended; the recorder is empty afterwards.
  TSolveRecord TakeRecord() { return std::move(FRecord); }

  // Full tableaux are kept while each has at most this many cells and all of them together at most
  // KeptCells (about 12 MB by default); past that only the first and the newest keep theirs.
  static constexpr size_t kSmallTableauCells = 32 * 32;
  static constexpr size_t kKeptCells = 256 * 1024;

 private:
  // How the columns of one tableau are named and scaled.
  struct TColumns {
    std::vector<std::string> Names;
    std::vector<long double> Scale;
  };

  void Start(const TSimplex& Tableau);
  void StartPhaseOne(const TSimplex& Tableau);
  void AddSurplusColumns(const TSimplex& Tableau);
  void ChoosePivot(const TSolveEventOut& Out);
  void RecordCut(const TSolveEventOut& Out);
  void PricedOut(const TSolveEventOut& Out);
  void Outcome(const TSolveEventOut& Out);

  // Appends Step, with a snapshot of Tableau when given.
  TSolveStep& Add(TSolveStep Step, const TSimplex* Tableau = nullptr,
                  TSolvePhase Phase = TSolvePhase::PhaseTwo);
  TSolveStep StepOf(TStepKind Kind, const TSolveEventOut& Out) const;
  // True from the first tableau beyond the bounds on: only the first and the newest are kept.
  bool Sparing(const TSimplex& Tableau);
  void Shorten(TSolveStep& Step);
  // Snapshots Tableau into step Index, dropping an earlier tableau when the bounds say so.
  void Keep(size_t Index, const TSimplex& Tableau, TSolvePhase Phase);
  void Snapshot(const TSimplex& Tableau, TSolvePhase Phase, TStepTableau& Into) const;
  const TColumns& ColumnsOf(TSolvePhase Phase) const {
    return Phase == TSolvePhase::PhaseOne ? FPhaseOne : FTask;
  }
  long double RowScale(size_t Row) const {
    return Row < FRecord.RowScale.size() ? FRecord.RowScale[Row] : 1.0L;
  }
  // The factor that brings row Row of Tableau back to the task's own numbers (see scaling.h).
  long double RowFactor(const TColumns& Columns, const std::vector<int32_t>& Basis, size_t Row) const;
  std::string NextSlackName() { return "s" + std::to_string(++FSlacks); }
  // The slack or artificial column ("s" or "a") of the tableau's row Row, or the cut's surplus column.
  std::string RowColumnName(const char* Prefix, size_t Row) const;

  TSolveObserver* FNext;
  size_t FKeptCellsBound;
  size_t FLargestKept;
  TSolveRecord FRecord;
  TColumns FTask;
  TColumns FPhaseOne;
  std::vector<TTaskTerms<long double>> FTerms;  // each column of the task's tableau in x1..xn
  bool FScaled = false;
  long double FCriterionScale = 1;
  int32_t FSlacks = 0;
  std::vector<std::string> FRowNames;  // the tableau's rows by name, when the names are given
  size_t FDropped = 0;                 // rows dropped since phase one ended
  int32_t FCuts = 0;
  std::optional<size_t> FCutWaiting;  // a Cut step whose tableau comes with the next TableauReady
  std::optional<TSolveStep> FChosen;  // a pivot told before it was made
  size_t FKeptCells = 0;
  bool FThrifty = false;
  std::optional<size_t> FNewest;   // in thrifty mode: the step whose tableau the next one replaces
  std::optional<size_t> FWaiting;  // in thrifty mode: a pivot whose tableau is taken if its phase ends now
};
