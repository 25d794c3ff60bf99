#pragma once
// Cell texts pasted into the task grid from a spreadsheet.

#include <QChar>
#include <QString>
#include <optional>

#include "CellBlockText.h"

// A number written with '.' or ',' as its decimal separator comes out with `separator` in its place, so
// that a task copied under one locale reads under another; any other text comes out as it is.
QString PastedCellText(const QString& text, QChar separator);

struct TTaskSize {
  int VarCount;
  int LimitCount;
};

// The counts of a block shaped as a whole task, or nothing: at least three columns and two rows, at most a
// task of 999 by 999, the criterion row ending with the marker "--->" (or an empty cell) and the kind
// "max" or "min". The relation and right-hand side columns are not judged here: reading the task does.
std::optional<TTaskSize> WholeTaskSize(const TCellBlock& block);
