#pragma once
// The variables of the grid that must be whole when only some must. Each mark is in its variable's column
// header ("x3 ∈ ℤ"), a cell text like the task's others: the undo history keeps it, it moves with its column
// when the number of variables changes (see VariableCountWrites) and goes with the grid when it is cleared.
// The integer box means every variable; marks are for a task where it cannot say which.

#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>
#include <vector>

#include "CountChange.h"
#include "StandardForm.h"

// "x3", or "x3 ∈ ℤ" for a marked variable.
QString VariableHeader(int variable, bool marked);
bool HeaderMarked(const QString& header);

// The marks of variables 1..n as their headers hold them; empty when none is marked.
std::vector<bool> MarksOfCells(const TCellText& cell, int n);
// The headers of variables 1..Marks.size() for these marks, where they change.
TCellWrites MarkWrites(const TCellText& cell, const std::vector<bool>& marks);

// The integer box's state for the marks: partly checked when some variables are marked, checked when all
// are; nothing (the box says it alone) when none is.
std::optional<Qt::CheckState> IntegerBoxState(const std::vector<bool>& marks);

// The marks of n variables once `variable` (1-based) is made whole or not. AllWhole: the integer box says
// every variable is whole and no variable is marked; the others then keep being whole.
std::vector<bool> MarksWith(std::vector<bool> marks, int n, bool allWhole, int variable, bool whole);

// The names of the marked variables: the file's (those of `imported` made of a marked column) when the
// task is an imported one, else x1..xn. Empty unless some variables are marked and others not.
QStringList MarkedNames(const std::vector<bool>& marks, const formats::TStandardTask* imported);
// "Целочисленные переменные: x1, x3." for those names; empty for none.
QString MarkedNamesLine(const QStringList& names);
// The question before a task with such names is saved to a task file, which cannot hold them.
QString MarksQuestionText(const QStringList& names);
