#pragma once
// The main window: the task grid between a top panel (task sizes, solve button, integer flag) and a bottom
// panel (the answer), a menu and a one-text status bar. Each handler's body runs through RunGuarded, so an
// error that a command does not catch itself reaches the user as a message box and the program goes on.
// The logic the window needs (reading cells, number texts, status texts) lives below it in src/cells.

#include <QMainWindow>
#include <memory>
#include <optional>
#include <vector>

#include "AnalysisText.h"
#include "FileDialog.h"
#include "RegIniFile.h"
#include "SaveQuestion.h"
#include "ShownAnswer.h"
#include "StandardForm.h"
#include "StepReport.h"
#include "int_simplex.h"
#include "solve_analysis.h"
#include "solve_record.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPoint;
class QPushButton;
class QToolButton;
class QWidget;
class TAboutBox;
class TAnalysisWindow;
class TGraphCommand;
class TAnswerList;
class TSolveRunner;
class TSpinEdit;
class TStepWindow;
class TStatusText;
class TStringGrid;
class TTaskHistory;

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  // The About box lives as long as the program and is made after the window.
  void SetAboutBox(TAboutBox* aboutBox) { FAboutBox = aboutBox; }
  // Who answers the file dialogs: a real dialog unless a test answers instead.
  void SetFileChooser(std::unique_ptr<TFileChooser> chooser) { FFileChooser = std::move(chooser); }
  // Who answers "Сохранить изменения в задаче?" when a changed task would be dropped: the box unless a test
  // answers instead.
  void SetSaveQuestion(TSaveQuestion question) { FSaveQuestion = std::move(question); }
  // Who answers before a task with integer marks is saved to a task file: the box unless a test answers.
  void SetMarksQuestion(TMarksQuestion question) { FMarksQuestion = std::move(question); }
  // The undo history of the task: the grid, its size and the spin edits.
  TTaskHistory& History() { return *FHistory; }

  void InitGrid();
  bool ReadTask();
  // Open without the dialog: `fileName` becomes the open dialog's remembered name, as if confirmed there.
  void OpenTask(const QString& fileName);
  // Import without the dialog: an LP or MPS file (by its extension) into the grid, as if confirmed there.
  void ImportTask(const QString& fileName);
  // A file from outside the menus (the command line, a drop): an LP or MPS file is imported, any other
  // opened as a task file.
  void OpenFile(const QString& fileName);
  // Writes the grid to `fileName`, which the title then names; false when that failed (the status bar says
  // why).
  bool SaveTask(const QString& fileName);
  // The integer marks of the grid's variables, as their column headers show them; empty when none is marked.
  std::vector<bool> Marks() const;
  // The seconds an integer search may take after its cuts; "Время поиска..." asks for them.
  int SearchSeconds() const { return FSearchSeconds; }
  void SetSearchSeconds(int seconds) { FSearchSeconds = seconds; }
  // Makes variable `variable` (1-based) whole or not, as one step of the history; the header's context menu
  // does this. With the integer box ticked and no marks, the other variables stay whole.
  void MarkVariable(int variable, bool whole);
  // Keeps the record of the solve just made, with the task as the grid holds it now, for the window "Ход
  // решения", and enables the menu item that opens it.
  void SetSolveRecord(TSolveRecord Record);
  const std::optional<TSolveRecord>& SolveRecord() const { return FSolveRecord; }

  // Controls, named as the rest of the program and its tests know them.
  QWidget* Panel1;
  QLabel* Label1;
  TSpinEdit* sedVars;
  QPushButton* Button1;
  QLabel* Label2;
  TSpinEdit* sedLimits;
  QCheckBox* chbInteger;
  TStringGrid* sgData;
  QWidget* Panel2;
  QLabel* Label3;
  QLineEdit* edtAnswer;
  QToolButton* btnAnswerList;  // opens the answer one variable a line
  QLabel* Label4;
  QLineEdit* edtOptimal;
  TStatusText* status;
  QMenuBar* MainMenu1;
  QMenu* N1;
  QAction* N2;
  QAction* N3;
  QAction* N4;
  QAction* N12;
  QAction* N13;
  QAction* N5;
  QAction* N6;
  QMenu* N7;
  QAction* N8;
  QAction* N9;
  QAction* N14;
  QAction* N15;
  QAction* N16;
  QMenu* N10;
  QAction* N11;
  QAction* N17;               // "Руководство": the user guide inside the program
  QAction* N18;               // "Время поиска...": the integer search's time, kept in the settings
  TSolveRunner* SolveRunner;  // runs the solve command's solve off the user-interface thread
  TFileDialog dlgOpen;
  TFileDialog dlgSave;
  TFileDialog dlgImport;
  TFileDialog dlgExport;

  void sedVarsChange();
  void sedLimitsChange();
  void Button1Click();
  void N2Click();
  void N3Click();
  void N4Click();
  void N12Click();
  void N13Click();
  void N6Click();
  void N8Click();
  void N9Click();
  void N14Click();
  void N15Click();
  void N11Click();
  void N17Click();
  void N18Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // One dropped file opens as Open would; any other drop is refused.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateTopPanel();
  void CreateBottomPanel();
  void CreateMenu();
  // designSize: what gives the window its design size once framed, unless a size is stored.
  void FormCreate(QObject* designSize);
  void FormClose();
  // The bodies of Open (after the dialog) and Clear, each run as one step of the history.
  bool ReadTaskFile();
  void ClearTask();
  // Saves to the file the title names, asking for a name first when `askName` or when there is none (an
  // imported or a new task); true once the task is in a file.
  bool SaveCommand(bool askName);
  // Before the task in the grid gives way to another: asks "Сохранить изменения в задаче?" when it has
  // unsaved changes; true when it may go (saved or dropped), false when the user cancelled or the save
  // failed.
  bool MayDropTask();
  // The answer fields hold only an answer of the task in the grid: emptied when it changes.
  void ShowAnswer(const TShownAnswer& answer);
  void ClearAnswer();
  // The grid's headers for these marks (one per variable; fewer leave the rest unmarked).
  void WriteMarks(std::vector<bool> marks);
  // The integer box as the marks have it: partly checked for some, checked for all.
  void ShowMarksInBox();
  bool VariableWhole(int variable) const;
  void ShowHeaderMenu(const QPoint& place);
  // Writes the grid's task to the export dialog's file, asking for it first; true once written.
  bool ExportCommand();
  // The caption, after the task file's name when there is one, marked "*" while the task has changes not
  // saved.
  void UpdateTitle();

  std::unique_ptr<TRegIniFile> FIniFile;  // only while the settings are read or written
  std::unique_ptr<TIntSimplex> FSimplex;  // only while a solve command runs
  std::unique_ptr<TFileChooser> FFileChooser;
  TAboutBox* FAboutBox = nullptr;
  TTaskHistory* FHistory;                    // owned as a child of the window
  bool FCloseAfterSolve = false;             // the window was asked to close while a solve ran
  std::optional<TSolveRecord> FSolveRecord;  // the last solve's, step by step
  TReportTask FSolveTask;                    // the task that solve read
  TStepWindow* FStepWindow = nullptr;        // made when first opened, a child of the window
  TGraphCommand* FGraph = nullptr;           // "График...", a child of the window
  // Keeps the solver of a solve that reached a verdict (Code), for the window "Анализ решения".
  void KeepForAnalysis(int32_t Code);
  // The analysis, its tinted rows and its window are of the solve just made, never of a task edited since.
  void ForgetAnalysis();
  // Computes FAnalysis of the kept solve; false when the window was closed meanwhile.
  bool ComputeAnalysis();
  std::optional<int32_t> FAnalysedCode;    // the last solve's outcome, where it can be analysed
  std::unique_ptr<TIntSimplex> FAnalysed;  // its solver, kept for the analysis until the task changes
  std::optional<TSolveAnalysis> FAnalysis;
  TAnalysisNames FAnalysisNames;               // the names it shows, as the answer and the steps show them
  TAnalysisWindow* FAnalysisWindow = nullptr;  // made when first opened, a child of the window
  TSaveQuestion FSaveQuestion;
  TMarksQuestion FMarksQuestion;
  Qt::CheckState FBoxWithoutMarks =
      Qt::Unchecked;         // the integer box's state the last time no variable was marked
  TAnswerList* FAnswerList;  // a child of the window
  int FSearchSeconds = 40;
  QString FTaskFileName;                            // the file the task was last opened from or saved to
  std::optional<formats::TStandardTask> FImported;  // the grid's task as imported, until it is edited
};
