/*
 * Carries out the grid's clear and paste requests, which arrive as signals and run under
 * RunGuarded. Both make their changes inside a callback given to FHistory.Record, so that one
 * command is one history step, however many cells it touches. Paste reads and parses the clipboard
 * before that, so a paste with nothing to insert never reaches the history.
 */
#include "GridCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <optional>

#include "CellBlockText.h"
#include "DecimalSeparator.h"
#include "ErrorReport.h"
#include "PastedCells.h"
#include "SpinEdit.h"
#include "StatusText.h"
#include "StringGrid.h"
#include "TaskHistory.h"

TGridCommands::TGridCommands(TStringGrid& grid, TSpinEdit& varCount, TSpinEdit& limitCount,
                             TStatusText& status, TTaskHistory& history, QObject* parent)
    : QObject(parent),
      FGrid(grid),
      FVarCount(varCount),
      FLimitCount(limitCount),
      FStatus(status),
      FHistory(history) {
  connect(&FGrid, &TStringGrid::ClearRequested, this,
          [this](const QRect& block) { RunGuarded([this, block] { Clear(block); }); });
  connect(&FGrid, &TStringGrid::PasteRequested, this, [this] { RunGuarded([this] { Paste(); }); });
}

void TGridCommands::Clear(const QRect& block) {
  FHistory.Record(TTaskHistory::TSource::Command, [&] { FGrid.ClearBlock(block); });
}

void TGridCommands::Paste() {
  const int left = FGrid.CurrentCol();
  const int top = FGrid.CurrentRow();
  // Row 0 and column 0 hold headings, not data.
  if (left < 1 || top < 1) return;
  TCellBlock block = ParseCellBlock(QGuiApplication::clipboard()->text());
  if (block.isEmpty()) return;
  const QChar separator = DecimalSeparator();
  for (QStringList& row : block)
    for (QString& text : row) text = PastedCellText(text, separator);
  // A block is tested as a whole task only at the first data cell; elsewhere it never changes the
  // counts.
  const std::optional<TTaskSize> task = left == 1 && top == 1 ? WholeTaskSize(block) : std::nullopt;

  FHistory.Record(TTaskHistory::TSource::Command, [&] {
    if (task) {
      // Through the spin edits, whose change handlers lay the grid out, as opening a task file does.
      FVarCount.SetValue(task->VarCount);
      FLimitCount.SetValue(task->LimitCount);
    }
    const auto blockRows = static_cast<int>(block.size());
    const auto blockCols = static_cast<int>(block.front().size());
    // The grid's size is read after the counts are set, so a whole task is measured against the
    // new layout. A block of 5 rows pasted at row 3 of a 6-row grid keeps min(5, 6 - 3) = 3 rows,
    // and the status text reports 3 of 5.
    const int rows = std::min(blockRows, FGrid.RowCount() - top);
    const int cols = std::min(blockCols, FGrid.ColCount() - left);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const QString& text = block[r][c];
        // A spreadsheet has no marker: an empty cell in its place leaves the grid's own.
        const bool markerCell = task && r == 0 && c == task->VarCount;
        // With 2 variables the marker is block cell (0, 2), which lands in column 3 of row 1.
        if (!(markerCell && text.isEmpty())) FGrid.SetCell(left + c, top + r, text);
      }
    }
    if (rows < blockRows || cols < blockCols)
      FStatus.SetText(QStringLiteral("Вставлен не весь блок: строк %1 из %2, столбцов %3 из %4.")
                          .arg(rows)
                          .arg(blockRows)
                          .arg(cols)
                          .arg(blockCols));
  });
}
