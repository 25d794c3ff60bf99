#pragma once
// An LP or MPS task and the task grid: the cell texts of the rewritten task, the solver's task made from
// its numbers as the grid would hold them, and the grid's task as an LP task.

#include <QChar>
#include <QString>
#include <memory>

#include "LpModel.h"
#include "StandardForm.h"
#include "int_simplex.h"

// The text of data cell (column, row) of the grid that holds the task (columns 1..n+2, rows 1..m+1):
// the criterion in row 1, constraint i in row i+1, relation and right-hand side in columns n+1 and n+2;
// numbers with the grid's decimal separator.
QString ModelCellText(const formats::TStandardTask& task, int column, int row, QChar separator);

// The solver's task, exactly as reading ModelCellText's texts back would give it: the texts read back bit
// for bit, except that a negative zero, written "0", reads as zero.
std::unique_ptr<TIntSimplex> ModelSimplex(const formats::TStandardTask& task);

// The task a solver was given, with variables x1..xn and rows g1..gm; when `integer`, the variables it
// marks are integer ones (every one when it marks none).
formats::TLpModel ModelOfTask(const TIntSimplex& simplex, bool integer);
