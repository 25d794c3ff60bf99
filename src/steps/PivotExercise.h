#pragma once
// The exercise of the step window, without the window: a student picks the entering column and the
// leaving row of a pivot on a recorded tableau, or the source row of a Gomory cut, and is told whether that
// is the rule's choice, another valid one and where it leads, or wrong and why.

#include <QString>

#include "CutChoice.h"
#include "StepText.h"
#include "solve_record.h"

struct TPivotVerdict {
  TPivotMark Mark = TPivotMark::Wrong;
  QString Text;
};

// Before: the tableau the pivot is made on; RuleColumn, RuleRow: the pivot the solve made there.
TPivotVerdict JudgePivot(const TStepTableau& Before, int RuleColumn, int RuleRow, int Column, int Row,
                         const TNumberStyle& Style);

// The verdict on Row (a row of the tableau before cut step CutStep, or its criterion row) picked as the
// source of that Gomory cut, with the cut the pick gives and the method's cut the exercise goes on from.
TPivotVerdict JudgeCut(const TSolveRecord& Record, std::size_t CutStep, int Row, const TNumberStyle& Style);

// The tableau pivot step Index is made on: the latest one kept before it; nothing when none was kept.
const TStepTableau* TableauBefore(const TSolveRecord& Record, std::size_t Index);

// The optimal tableau cut step CutStep was read from; nothing when the record did not keep it.
const TStepTableau* TableauBeforeCut(const TSolveRecord& Record, std::size_t CutStep);
