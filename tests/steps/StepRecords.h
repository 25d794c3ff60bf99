#pragma once
// Solve records made by hand for the tests of the step texts, the step window and the report. The
// tableaux come from pivots made here in exact fractions, so every number carries its 80-bit value and its
// exact text as a replayed record does, and each test names the pivots the method chose.

#include <gmpxx.h>

#include <string>
#include <vector>

#include "solve_record.h"

TStepNumber Number(const mpq_class& value);

class TRecordBuilder {
 public:
  // The task's own tableau: the criterion row in the form where the most negative entry enters.
  TRecordBuilder(int32_t variables, bool maximize, std::vector<std::string> columns,
                 std::vector<std::string> basis, std::vector<std::vector<mpq_class>> rows,
                 std::vector<mpq_class> b, std::vector<mpq_class> criterion);

  TRecordBuilder& Start();
  // Artificial columns a1.. for the rows given; the criterion becomes their sum's.
  TRecordBuilder& PhaseOneStart(const std::vector<int>& rows);
  TRecordBuilder& Pivot(int column, int row, int phase, TEnterRule rule = TEnterRule::MostNegative);
  TRecordBuilder& PhaseEnd(int phase, int32_t result);
  // Drops the artificial columns and prices out the task's criterion row against the basis.
  TRecordBuilder& PhaseTwo(std::vector<mpq_class> criterion);
  // A Gomory cut from `row`, appended as a row of its own surplus column for a dual step; the cut written
  // in the task's variables is the caller's (a <= row).
  TRecordBuilder& Cut(int row, std::vector<mpq_class> taskCoefs, mpq_class taskB);
  TRecordBuilder& Outcome(int32_t result);

  TSolveRecord Record;

 private:
  TSolveStep& Add(TStepKind kind, int phase);
  TStepTableau Snapshot() const;

  std::vector<std::string> FColumns;
  std::vector<std::string> FBasis;
  std::vector<std::vector<mpq_class>> FRows;
  std::vector<mpq_class> FB;
  std::vector<mpq_class> FCriterion;
  mpq_class FValue;
  int FPhase = 2;
  int64_t FPivots = 0;
  int32_t FCuts = 0;
  int32_t FArtificials = 0;
};

// max 5·x1 + 8·x2; x1 + x2 <= 6; 5·x1 + 9·x2 <= 45 in integers: two pivots to (9/4; 15/4), then three cuts
// from x1's row, each followed by one dual step, to (0; 5) with value 40.
TSolveRecord GomoryRecord();

// min 2·x1 + 3·x2; x1 + x2 >= 4; x1 + 3·x2 >= 6; x1 <= 5: phase one with two artificials and two pivots,
// then phase two optimal at once at (3; 1) with value 9.
TSolveRecord TwoPhaseRecord();
