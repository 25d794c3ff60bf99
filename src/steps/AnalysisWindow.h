#pragma once
// The window "Анализ решения": the analysis of the last solve (shadow prices and ranges, the dual task,
// the conflicting rows, the ray) as one page, a switch to exact fractions, and the page saved as HTML or
// printed. Its texts come from AnalysisText.h; the analysis and task stay the main window's, which calls
// SetAnalysis again whenever they change.

#include <QDialog>
#include <functional>

#include "AnalysisText.h"
#include "FileDialog.h"
#include "StepReport.h"

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QTextBrowser;

class TAnalysisWindow : public QDialog {
  Q_OBJECT

 public:
  // `chooser` answers the report's save dialog.
  TAnalysisWindow(std::function<TFileChooser&()> chooser, QWidget* parent);

  // `names` name the rows and variables as the rest of the window does (an imported file's own names).
  void SetAnalysis(const TSolveAnalysis& analysis, const TAnalysisNames& names, const TReportTask& task);
  // The page in the number view now chosen.
  QString ReportHtml() const;
  bool SaveReport(const QString& fileName);
  void PrintReport(QPrinter& printer) const;

  QTextBrowser* txtAnalysis;
  QCheckBox* chbExact;
  QPushButton* btnSave;
  QPushButton* btnPrint;
  QLabel* lblMessage;
  TFileDialog dlgReport;

 private:
  std::vector<TAnalysisSection> Sections() const;
  void ShowAnalysis();

  std::function<TFileChooser&()> FChooser;
  const TSolveAnalysis* FAnalysis = nullptr;
  const TAnalysisNames* FNames = nullptr;
  const TReportTask* FTask = nullptr;
};
