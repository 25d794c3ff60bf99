#pragma once
// The record of a solve as one self-contained HTML page: the task, every step with its sentence and its
// tableau with the next pivot marked, and the answer. Inline CSS only, so the file reads in any browser
// and prints as it shows.

#include <QChar>
#include <QString>
#include <QStringList>

#include "StepText.h"
#include "TaskFromCells.h"
#include "solve_record.h"

// The task as typed, one line for the criterion and one per constraint.
struct TReportTask {
  QString Criterion;
  QStringList Rows;
  QStringList Whole = {};  // the integer variables when only some are, by name; empty when all or none are
  bool operator==(const TReportTask&) const = default;
};

// The task of the grid's cells (n variables, m constraints laid out as the grid holds them), written as
// "5·x1 + 8·x2 → max" and "x1 + x2 <= 6"; coefficients keep their typed texts, empty cells are left out.
// Names, when given (an imported task's), name the variables and head each row: "c1: x + y <= 6".
TReportTask TaskTextFromCells(const TCellText& cell, int n, int m, const TRecordNames& names = {});

// The page's head with its style, the title as its heading, and the task (integer: "x целые" too; a task
// with only some whole variables names them, "x1, x3 целые"); the
// caller closes the page with "</body></html>".
QString ReportPageStart(const QString& title, const TReportTask& task, bool integer);

// LastSection, HTML of the page's body, comes after the answer (the analysis of the solve, say).
QString StepReportHtml(const TSolveRecord& record, const TReportTask& task, const TNumberStyle& style,
                       const QString& lastSection = {});
