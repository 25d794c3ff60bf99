/*
 * Keeps the graph window in step with the grid, the integer box and the last solve. Model and
 * check box signals reach GridChanged, which updates the menu action and, for a visible window,
 * starts a short timer; the timer, Open and SetRecord lead to Redraw, which reads the cells
 * afresh. FSolved, set there, tells whether the stored record fits the grid, and ShowStep changes
 * the cuts only while it holds. Redraw uses FWindow unchecked, so its callers make sure that the
 * window exists.
 */
#include "GraphCommand.h"

#include <QAction>
#include <QCheckBox>

#include "DecimalSeparator.h"
#include "ErrorReport.h"
#include "GraphWindow.h"
#include "StringGrid.h"
#include "TaskFromCells.h"
#include "TaskGraph.h"
#include "WindowBeside.h"
#include "exact_task.h"

namespace {

const QString kTwoVariablesOnly = QStringLiteral("График строится только для задачи с двумя переменными");

// An imported task's names on the axes and the rows; x1, x2 and g1, g2, ... otherwise.
TPlotNames PlotNames(const TRecordNames& names) {
  TPlotNames plot;
  // With any other number of names both axis names stay as TPlotNames sets them, so one axis never
  // gets an imported name without the other.
  if (names.Variables.size() == 2) {
    plot.First = QString::fromStdString(names.Variables[0]);
    plot.Second = QString::fromStdString(names.Variables[1]);
  }
  for (const std::string& row : names.Rows) plot.Rows << QString::fromStdString(row);
  return plot;
}

}  // namespace

TGraphCommand::TGraphCommand(QAction& action, TStringGrid& grid, QCheckBox& integer,
                             std::function<TFileChooser&()> chooser, std::function<TRecordNames()> names,
                             QWidget* window)
    : QObject(window),
      FAction(action),
      FGrid(grid),
      FInteger(integer),
      FChooser(std::move(chooser)),
      FNames(std::move(names)),
      FParent(window) {
  FRedraw.setSingleShot(true);
  FRedraw.setInterval(100);
  connect(&FRedraw, &QTimer::timeout, this, [this] { RunGuarded([this] { Redraw(); }); });
  QAbstractItemModel* model = FGrid.model();
  for (const auto signal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved,
                            &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(model, signal, this, &TGraphCommand::GridChanged);
  connect(model, &QAbstractItemModel::dataChanged, this, &TGraphCommand::GridChanged);
  connect(model, &QAbstractItemModel::headerDataChanged, this, &TGraphCommand::GridChanged);
  connect(&FInteger, &QCheckBox::stateChanged, this, &TGraphCommand::GridChanged);
  connect(&FAction, &QAction::triggered, this, &TGraphCommand::Open);
  // No signal has arrived yet, so this call gives the action its first enabled state and tooltip.
  GridChanged();
}

// Data start at column 1 and two columns follow the variables, the first of them the marker's: 5
// columns mean 2 variables.
int TGraphCommand::VarCount() const { return FGrid.ColCount() - 3; }

void TGraphCommand::GridChanged() {
  const bool two = VarCount() == 2;
  FAction.setEnabled(two);
  FAction.setToolTip(two ? QStringLiteral("Графический метод для задачи с двумя переменными")
                         : kTwoVariablesOnly + QStringLiteral(" (в задаче их %1)").arg(VarCount()));
  // Starting a running timer restarts it, so the redraw comes 100 ms after the last change of a
  // burst. A hidden window is skipped, because Open redraws before showing it.
  if (FWindow && FWindow->isVisible()) FRedraw.start();
}

void TGraphCommand::SetRecord(const TSolveRecord& record, const TReportTask& task) {
  // Only the addresses are kept, and later redraws read through them, so both objects must stay
  // alive until another call replaces them.
  FRecord = &record;
  FTask = &task;
  if (FWindow) Redraw();
}

void TGraphCommand::ShowStep(int index) {
  // Stored even when there is no window or no matching record, so that a later Redraw can apply
  // it.
  FStep = index;
  if (FWindow && FSolved && FRecord)
    FWindow->SetCuts(index < 0 ? FWindow->View->Graph()->Cuts.size() : CutsAtStep(*FRecord, size_t(index)));
}

void TGraphCommand::Open() {
  RunGuarded([this] {
    if (!FWindow) {
      FWindow = new TGraphWindow(FChooser, FParent);
      PlaceBesideWindow(*FWindow, *FParent);
    }
    Redraw();
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
  });
}

void TGraphCommand::Redraw() {
  // A direct call from Open or SetRecord makes a pending timed redraw needless.
  FRedraw.stop();
  FSolved = false;
  const int n = VarCount();
  // The heading row and the criterion row are not constraints: 5 rows mean 3 constraints.
  const int m = FGrid.RowCount() - 2;
  if (n != 2) {
    FWindow->SetGraph(std::nullopt, kTwoVariablesOnly + QStringLiteral(" (в задаче их %1).").arg(n));
    return;
  }
  const TCellText cell = [this](int column, int row) { return FGrid.Cell(column, row); };
  const TReadTaskResult read = ReadTaskFromCells(cell, n, m, DecimalSeparator());
  const std::optional<TExactTask> task = read.Simplex ? ExactTask(*read.Simplex) : std::nullopt;
  if (!task) {
    FWindow->SetGraph(std::nullopt, QStringLiteral("График не построен: ") + read.Error);
    return;
  }
  // A task with only some variables whole is drawn as its linear task, with no solve's steps over it.
  const bool integer = FInteger.checkState() == Qt::Checked;
  const TRecordNames names = FNames();
  // The record's cuts belong to the task it solved; after an edit they would slice another region.
  FSolved = FRecord && FTask && FRecord->Integer == integer && *FTask == TaskTextFromCells(cell, n, m, names);
  // Unticking the integer box after an integer solve makes FSolved false, and the graph is built
  // without the record; ticking it again brings the record back if the cells still match.
  FWindow->SetGraph(BuildTaskGraph(*task, integer, FSolved ? FRecord : nullptr), QString(), PlotNames(names));
  // The graph is new, so the remembered step has to be applied to it again.
  if (FSolved) ShowStep(FStep);
}
