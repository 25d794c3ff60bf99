#pragma once
// The analysis of a solve (solve_analysis.h) in words and tables, in Russian: for the "Анализ решения"
// window, its HTML report and lintabo-solve's text report. Numbers in the window's form or as exact
// fractions, "≈" marking a window number where the fractions are not known.

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "StandardForm.h"
#include "solve_analysis.h"

struct TAnalysisTable {
  QStringList Header;
  std::vector<QStringList> Rows;
};

// One titled part: its lines, then its table when it has one, then the lines after it.
struct TAnalysisSection {
  QString Title;
  QStringList Lines;
  std::optional<TAnalysisTable> Table;
  QStringList After;
};

// The rows' and variables' names; an empty list names them g1..gm and x1..xn.
struct TAnalysisNames {
  std::vector<QString> Rows;
  std::vector<QString> Columns;
};

struct TAnalysisStyle {
  bool Exact = false;  // exact fractions where the analysis has them
  QChar Separator = u'.';
};

// An imported task's names as the file gives them: its rows where they are the file's own (a row the
// rewriting added has none), and its variables.
TAnalysisNames ImportedAnalysisNames(const formats::TStandardTask& task);

std::vector<TAnalysisSection> AnalysisSections(const TSolveAnalysis& analysis, const TAnalysisNames& names,
                                               const TAnalysisStyle& style);

// The sections as plain text: titles underlined, tables in aligned columns.
QString AnalysisPlainText(const std::vector<TAnalysisSection>& sections);
