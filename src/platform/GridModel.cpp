/*
 * Serves a grid to Qt's views, shifting between grid indexes and model indexes, which are one
 * lower because the fixed cells go out as header data. Edits from a view and calls from the
 * program both pass through SetCell, which stores the text, logs the old one and then either
 * announces the cell or adds it to the held block. Each HoldUpdates needs its own ReleaseUpdates.
 */
#include "GridModel.h"

#include <QColor>
#include <algorithm>
#include <stdexcept>
#include <utility>

TGridModel::TGridModel(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent), FColCount(colCount), FRowCount(rowCount) {}

void TGridModel::SetColCount(int count) { SetCount(Qt::Horizontal, count); }

void TGridModel::SetRowCount(int count) { SetCount(Qt::Vertical, count); }

void TGridModel::SetCount(Qt::Orientation orientation, int count) {
  const bool columns = orientation == Qt::Horizontal;
  if (count < 2 || count > TCellStore::kIndexLimit)
    throw std::out_of_range(columns ? "Grid column count out of range" : "Grid row count out of range");
  int& current = columns ? FColCount : FRowCount;
  if (count == current) return;
  // Inserting and removing rather than resetting keeps the current cell, the selection and the sizes of
  // the sections that stay. The store is not touched: hidden cells keep their texts.
  const bool grows = count > current;
  // These are model indexes: going from 3 grid columns to 5 inserts model columns 2 to 3, and
  // going back removes the same two.
  const int first = std::min(count, current) - 1;
  const int last = std::max(count, current) - 2;
  if (columns)
    grows ? beginInsertColumns({}, first, last) : beginRemoveColumns({}, first, last);
  else
    grows ? beginInsertRows({}, first, last) : beginRemoveRows({}, first, last);
  // The count has to change between the begin and end calls, since views read the old size before
  // and the new one after.
  current = count;
  if (columns)
    grows ? endInsertColumns() : endRemoveColumns();
  else
    grows ? endInsertRows() : endRemoveRows();
}

void TGridModel::SetCell(int col, int row, const QString& text) {
  // Copied before the store overwrites it, as Cell returns a reference into the store.
  QString before = FChangeLog ? FCells.Cell(col, row) : QString();
  if (!FCells.SetCell(col, row, text)) return;
  if (FChangeLog) FChangeLog->push_back({col, row, std::move(before)});
  // The held block is the bounding rectangle of the changes, so it can also cover cells that did
  // not change.
  if (FHolds > 0)
    FHeld |= QRect(col, row, 1, 1);
  else
    Announce(QRect(col, row, 1, 1));
}

void TGridModel::ReleaseUpdates() {
  if (--FHolds > 0) return;
  // FHeld is emptied before the signals go out, so a hold begun by a receiver starts with a clean
  // block.
  Announce(std::exchange(FHeld, QRect()));
}

void TGridModel::Announce(const QRect& block) {
  // Cells stored outside the current size have no model index, so they are clipped off. A block of
  // columns 0 to 2 in row 0 announces header sections 0 to 1 and no data; the corner cell alone
  // announces nothing.
  const QRect shown = block & QRect(0, 0, FColCount, FRowCount);
  if (shown.isEmpty()) return;
  if (shown.top() == 0 && shown.right() > 0)
    emit headerDataChanged(Qt::Horizontal, std::max(shown.left(), 1) - 1, shown.right() - 1);
  if (shown.left() == 0 && shown.bottom() > 0)
    emit headerDataChanged(Qt::Vertical, std::max(shown.top(), 1) - 1, shown.bottom() - 1);
  if (shown.right() > 0 && shown.bottom() > 0)
    emit dataChanged(index(std::max(shown.top(), 1) - 1, std::max(shown.left(), 1) - 1),
                     index(shown.bottom() - 1, shown.right() - 1));
}

int TGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FRowCount - 1; }

int TGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FColCount - 1; }

QString TGridModel::ShownText(const QString& text) {
  if (text.size() <= kShownLength) return text;
  // If the last character kept is the first half of a surrogate pair, the cut moves one back, to
  // 4095 characters.
  const qsizetype length = text[kShownLength - 1].isHighSurrogate() ? kShownLength - 1 : kShownLength;
  return text.left(length);
}

void TGridModel::SetMarkedRows(QList<int> rows) {
  if (rows == FMarkedRows) return;
  FMarkedRows = std::move(rows);
  // The whole table is announced because rows losing the tint need repainting as well as those
  // gaining it.
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

QVariant TGridModel::data(const QModelIndex& index, int role) const {
  // A warm tint that reads with dark text in light themes, and is unlike the selection's.
  if (role == Qt::BackgroundRole && index.isValid() && FMarkedRows.contains(index.row() + 1))
    return QColor(255, 214, 170);
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  const QString& text = Cell(index.column() + 1, index.row() + 1);
  // Editing gets the full text, otherwise opening and committing a long cell would cut it.
  return role == Qt::DisplayRole ? ShownText(text) : text;
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  return ShownText(orientation == Qt::Horizontal ? Cell(section + 1, 0) : Cell(0, section + 1));
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const {
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool TGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // An accepted edit returns true even when the text was the same and SetCell did nothing.
  if (!index.isValid() || role != Qt::EditRole) return false;
  SetCell(index.column() + 1, index.row() + 1, value.toString());
  return true;
}
