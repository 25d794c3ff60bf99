#pragma once
// The words of a solve's record: a number in either view, the line of each step in the step list and the
// sentences that say what a step did and why. The step window and the HTML report show these texts.

#include <QChar>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "NumberText.h"
#include "solve_record.h"

// How numbers of the record are shown: as the window shows results, or as exact fractions.
enum class TNumberView { Window, Exact };

struct TNumberStyle {
  TNumberView View = TNumberView::Window;
  QChar Separator = u'.';
};

// The number in the style's view. In the exact view a number without its exact text shows its window text
// after kInexactMark.
QString StepNumberText(const TStepNumber& number, const TNumberStyle& style);

// "≤", "≥" or "=" for the solver's relation code.
QString RelationText(uint8_t sign);

// "a·x1 + b·x2 - c·x3" over the non-zero coefficients; "0" when all are zero.
QString LinearText(const std::vector<TStepNumber>& coefs, const std::function<QString(std::size_t)>& name,
                   const TNumberStyle& style);

// The name of column `column` as the step's tableau, or else the nearest earlier tableau, names it;
// "столбец N" (N counted from 1) when no tableau kept names it.
QString StepColumnName(const TSolveRecord& record, std::size_t index, int32_t column);

// One line of the step list: the step's number from 1, its phase and in a few words what happened; steps
// whose exact replay chose otherwise begin with a warning mark.
QString StepListLine(const TSolveRecord& record, std::size_t index);

// What happened at the step and why.
QString StepSentence(const TSolveRecord& record, std::size_t index, const TNumberStyle& style);

// Why an integer point's optimality was not proven, as a clause ("не хватило отведённого времени").
QString NotProvenText(TNotProven cause);

// How the exact replay of the record ended, and from which step the exact view falls back on the window's
// numbers; empty when it was complete.
QString ReplayEndText(const TSolveRecord& record);

// What the exact view must say of the record as a whole: how its replay ended, and why its answer is not
// proven optimal when it is not; one line each, empty when there is nothing to say.
QString RecordNotes(const TSolveRecord& record);

// How a task imported from a file was rewritten for the solver, one sentence a line; empty for any other.
QString RewritingText(const TSolveRecord& record);

// "x = (v1; v2; ...), L(X) = v" of an outcome with an answer, empty without one; for a rewritten imported
// task the answer in the file's variables after it.
QString StepAnswerText(const TSolveStep& step, const TNumberStyle& style);
// How the outcome step's verdict was proven, as a sentence; empty when it has no certificate.
QString CertificateSentence(const TSolveStep& step);
