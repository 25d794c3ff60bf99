#pragma once
// An LP or MPS task in the task grid: the cell texts of the rewritten task, and the grid's task as an LP
// task.

#include <QChar>
#include <QString>

#include "LpModel.h"
#include "StandardForm.h"
#include "simplex.h"

// The text of data cell (column, row), numbers with the grid's decimal separator.
QString ModelCellText(const formats::TStandardTask& task, int column, int row, QChar separator);

// The task a solver was given, with variables x1..xn and rows g1..gm, integer when `integer`.
formats::TLpModel ModelOfTask(const TSimplex& simplex, bool integer);
