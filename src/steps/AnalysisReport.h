#pragma once
// The analysis of a solve as HTML: a section of the step report, or a page of its own.

#include <QString>
#include <vector>

#include "AnalysisText.h"
#include "StepReport.h"

// "<h2>Анализ решения</h2>" and each section under its own heading, tables as tables.
QString AnalysisSectionHtml(const std::vector<TAnalysisSection>& sections);

// A self-contained page: the task, then the analysis.
QString AnalysisReportHtml(const std::vector<TAnalysisSection>& sections, const TReportTask& task,
                           bool integer);
