#pragma once

#include <QString>
#include <QTableView>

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

  // The current (focused) cell; -1, -1 when there is none. Only cells outside the fixed row and column
  // can be current.
  int CurrentCol() const;
  int CurrentRow() const;
  void SetCurrentCell(int col, int row);
  bool EditorOpen() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyboardSearch(const QString& search) override;
  void updateGeometries() override;

 private:
  TGridModel* FModel;
  TGridCorner* FCorner;
};
