#pragma once
// The command "График...": the graphical method for the grid's task, offered for a task of two variables
// only (the menu item says why otherwise). Its window follows the grid, the integer box and the last solve,
// and shows the cuts made up to the step the step window shows.

#include <QObject>
#include <QTimer>
#include <functional>

#include "FileDialog.h"
#include "StepReport.h"
#include "solve_record.h"

class QAction;
class QCheckBox;
class QWidget;
class TGraphWindow;
class TStringGrid;

class TGraphCommand : public QObject {
  Q_OBJECT

 public:
  // `names` gives the names of the grid's task: an imported file's, or none.
  TGraphCommand(QAction& action, TStringGrid& grid, QCheckBox& integer,
                std::function<TFileChooser&()> chooser, std::function<TRecordNames()> names, QWidget* window);

  // The last solve's record and the task it solved (both the main window's); its cuts are drawn while the
  // grid holds that task.
  void SetRecord(const TSolveRecord& record, const TReportTask& task);
  // The step the step window shows: the cuts made up to it are drawn.
  void ShowStep(int index);
  void Open();
  TGraphWindow* Window() const { return FWindow; }

 private:
  void GridChanged();
  void Redraw();
  int VarCount() const;

  QAction& FAction;
  TStringGrid& FGrid;
  QCheckBox& FInteger;
  std::function<TFileChooser&()> FChooser;
  std::function<TRecordNames()> FNames;
  QWidget* FParent;
  TGraphWindow* FWindow = nullptr;  // made when first opened, a child of the main window
  const TSolveRecord* FRecord = nullptr;
  const TReportTask* FTask = nullptr;
  int FStep = -1;        // the step window's step; -1: none shown, all cuts drawn
  bool FSolved = false;  // the graph drawn has the record's cuts
  QTimer FRedraw;        // a burst of cell changes redraws once
};
