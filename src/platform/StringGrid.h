#pragma once

#include <QRect>
#include <QString>
#include <QTableView>

#include "CellChange.h"

class TGridCorner;
class TGridModel;

// A grid of texts with one fixed row and one fixed column, edited in place.
//
// Texts are stored by (column, row) apart from the grid's size: cells outside the current size keep
// their texts, hidden, and show again when the grid grows over them. Row 0 and column 0 are the fixed
// cells, shaded, not editable and always in view; they are drawn as the view's header sections, and the
// model behind the view holds the other cells. Every keystroke in the cell editor is stored at once, and a
// character typed while a cell is selected opens its editor with that character, however soon after a
// click. Ctrl+Tab and Ctrl+Shift+Tab move the focus out of the grid.
// Enter opens the editor; while the editor is open the grid leaves Enter to the window (see
// SetDefaultButton).
//
// Ctrl+C copies the selected block as tab-separated lines. The grid changes no texts of its own accord
// beyond what is typed into a cell: cut (Ctrl+X, after copying), Delete and Backspace on a selection of
// more than one cell, and paste (Ctrl+V, also of a block into an open editor) are asked of the owner, who
// decides what they write and records them.
class TStringGrid : public QTableView {
  Q_OBJECT

 public:
  explicit TStringGrid(QWidget* parent = nullptr);

  int ColCount() const;
  int RowCount() const;
  // Counts below 2 or above 65536 throw std::out_of_range.
  void SetColCount(int count);
  void SetRowCount(int count);

  // The empty text for a cell never set and for any index outside the store.
  QString Cell(int col, int row) const;
  // Throws std::out_of_range for a negative index or one of 65536 and above.
  void SetCell(int col, int row, const QString& text);
  // Rows 0 .. StoredRows() - 1 may hold texts, inside the size or outside it; the rows after them are empty.
  int StoredRows() const;

  // The current (focused) cell; -1, -1 when there is none. Only cells outside the fixed row and column
  // can be current.
  int CurrentCol() const;
  int CurrentRow() const;
  void SetCurrentCell(int col, int row);
  // Makes the cell current and scrolls it into view.
  void ShowCell(int col, int row);
  bool EditorOpen() const;
  // Grid rows (1 and above) shown tinted, until the next call; an empty list for none.
  void SetMarkedRows(const QList<int>& rows);

  // The selected cells as columns left() to right() of rows top() to bottom(); the current cell when
  // nothing is selected; an empty rectangle when there is no current cell either.
  QRect SelectedBlock() const;
  // Copies the cells of a block to the clipboard as tab-separated lines.
  void CopyBlock(const QRect& block) const;
  void ClearBlock(const QRect& block);
  // Cells changed while a hold lasts are shown when the last hold ends, all at once (see
  // TGridModel::HoldUpdates).
  void HoldUpdates();
  void ReleaseUpdates();
  // While a log is set, every cell whose text changes is appended to it (see TGridModel::SetChangeLog).
  void SetChangeLog(TCellChanges* log);

 signals:
  // A change typed into the cell editor, already stored; `session` tells one opening of an editor from the
  // next.
  void CellTyped(int col, int row, const QString& before, int session);
  void ClearRequested(const QRect& block);
  void PasteRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyboardSearch(const QString& search) override;
  void updateGeometries() override;

 private:
  // Copy, cut, paste and erasing a selection; returns whether the key was one of them.
  bool BlockCommandKey(QKeyEvent* event);
  void StoreTyped(const QModelIndex& index, const QString& text, int session);
  // Closes an open cell editor, keeping its text, and asks for a paste.
  void PasteIntoGrid();

  TGridModel* FModel;
  TGridCorner* FCorner;
};
