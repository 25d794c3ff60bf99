#pragma once
// Reading a task from the texts of the task grid: the only place where what the user typed is validated.

#include <QChar>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "int_simplex.h"

// Text of the grid cell at (column, row); cells never set read as empty.
using TCellText = std::function<QString(int column, int row)>;

struct TReadTaskResult {
  std::unique_ptr<TIntSimplex> Simplex;  // set exactly when the whole grid was read
  QString Error;                         // the status text of the first bad cell otherwise
  // Why that cell is bad, by the grid's headers: "g2, x3: пустая ячейка"; empty where the text says it all.
  QString Reason;
  std::optional<QPoint> BadCell;  // that cell's column (x) and row (y), when a cell was at fault
};

// Reads n variables and m constraints laid out as the task grid holds them: the criterion in row 1 (kind in
// column n+2), constraint i in row i+1 (relation in column n+1, right-hand side in column n+2). Stops at the
// first bad cell; no solver survives a failed read.
TReadTaskResult ReadTaskFromCells(const TCellText& cell, int n, int m, QChar separator);

// The window's status text of a failed read: the error, then why: "Ячейка (2,3): ошибка преобразования в
// число! (g2, x2: пустая ячейка)".
QString ReadErrorText(const TReadTaskResult& result);
