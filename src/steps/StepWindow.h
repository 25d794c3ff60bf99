#pragma once
// The window "Ход решения": the steps of the last solve in a list, the selected step's tableau with the
// pivot made next on it marked, the sentence that says what the step did and why, a switch between the
// window's number texts and exact fractions, and the whole record saved as an HTML report or printed.
// It shows the main window's record and task, which stay the main window's; SetRecord is called again
// whenever they change. The saved report ends with the analysis of the solve when it has one.

#include <QDialog>
#include <functional>

#include "AnalysisText.h"
#include "FileDialog.h"
#include "StepReport.h"
#include "solve_analysis.h"
#include "solve_record.h"

class QCheckBox;
class TExerciseWindow;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTableWidget;

class TStepWindow : public QDialog {
  Q_OBJECT

 public:
  // `chooser` answers the report's save dialog.
  TStepWindow(std::function<TFileChooser&()> chooser, QWidget* parent);

  // Not stale: the record is of the task in the main window.
  void SetRecord(const TSolveRecord& record, const TReportTask& task);
  // The main window's task changed since this record was made: the window says that it shows the earlier
  // task (which its report names) until the next record comes.
  void SetStale(bool stale);
  // The analysis of the same solve, the report's last section; nullptr for none. The caller keeps it.
  void SetAnalysis(const TSolveAnalysis* analysis, const TAnalysisNames* names);
  // Asked for the analysis (which it then gives through SetAnalysis) when a report is saved or printed
  // without one: the analysis is made when first wanted, and the report must not go without it.
  void SetAnalysisRequest(std::function<void()> request) { FAnalysisRequest = std::move(request); }
  void SelectStep(int index);
  // The report in the number view now chosen.
  QString ReportHtml() const;
  // Writes the report; the line below the buttons tells how it went.
  bool SaveReport(const QString& fileName);
  void PrintReport(QPrinter& printer) const;

  QPlainTextEdit* txtRewriting;  // how an imported task was rewritten; hidden for any other
  QListWidget* lstSteps;
  QLabel* lblSentence;
  QTableWidget* tblTableau;
  QCheckBox* chbExact;
  QPushButton* btnSave;
  QPushButton* btnPrint;
  QPushButton* btnExercise;  // opens the exercise on the same record
  QLabel* lblMessage;
  QLabel* lblStale;  // shown while the record is of an earlier task
  TFileDialog dlgReport;

 signals:
  // The step now shown (-1: none), whenever it or the record changes.
  void StepShown(int index);

 private:
  void ShowStep();
  void btnSaveClick();
  void btnPrintClick();
  TNumberStyle Style() const;
  void RequestAnalysis();

  std::function<TFileChooser&()> FChooser;
  const TSolveRecord* FRecord = nullptr;
  const TReportTask* FTask = nullptr;
  TExerciseWindow* FExercise = nullptr;  // made when first opened
  const TSolveAnalysis* FAnalysis = nullptr;
  const TAnalysisNames* FAnalysisNames = nullptr;
  std::function<void()> FAnalysisRequest;
};
