#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QRect>

#include "CellChange.h"
#include "CellStore.h"

// The cells of a string grid as a table model. Row 0 and column 0 are the grid's fixed cells: the model
// shows them as header data, so its own rows and columns are the grid's rows and columns from 1 on.
class TGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TGridModel(int colCount, int rowCount, QObject* parent);

  int ColCount() const { return FColCount; }
  int RowCount() const { return FRowCount; }
  // Throws std::out_of_range unless 2 <= count <= TCellStore::kIndexLimit.
  void SetColCount(int count);
  void SetRowCount(int count);

  const QString& Cell(int col, int row) const { return FCells.Cell(col, row); }
  void SetCell(int col, int row, const QString& text);
  int StoredRows() const { return FCells.StoredRows(); }
  // While a hold lasts, changed cells are not announced one by one: when the last hold ends, one
  // announcement covers the block they lie in. A change of a whole grid then costs no more than its texts.
  void HoldUpdates() { ++FHolds; }
  void ReleaseUpdates();
  // While a log is set, every cell whose text changes is appended to it; nullptr stops the logging.
  void SetChangeLog(TCellChanges* log) { FChangeLog = log; }

  // The longest text a cell shows: more than the widest screen has room for. A longer one is painted and
  // measured in this cut form, so that a cell holding megabytes of text shapes no more than this.
  static constexpr qsizetype kShownLength = 4096;
  // The cell's text as it is shown: itself, or its first kShownLength characters (a character pair is
  // never split).
  static QString ShownText(const QString& text);

  // Grid rows shown with a tint (the rows an analysis names, say); an empty list for none.
  void SetMarkedRows(QList<int> rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  // Qt::Horizontal sets the column count, Qt::Vertical the row count.
  void SetCount(Qt::Orientation orientation, int count);
  // Tells the view about the cells of a block that lie inside the grid's size.
  void Announce(const QRect& block);

  TCellStore FCells;
  TCellChanges* FChangeLog = nullptr;
  int FHolds = 0;
  QRect FHeld;  // the changed cells under a hold, by grid column and row
  int FColCount;
  int FRowCount;
  QList<int> FMarkedRows;
};
