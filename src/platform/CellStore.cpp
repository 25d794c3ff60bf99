/*
 * Rows and their cells are allocated on demand, and reads beyond them yield one shared empty text.
 */
#include "CellStore.h"

#include <stdexcept>

const QString& TCellStore::Cell(int col, int row) const {
  // Static because the function returns a reference, which has to outlive the call.
  static const QString kEmpty;
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= FRows.size()) return kEmpty;
  const std::vector<QString>& cells = FRows[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < cells.size() ? cells[static_cast<size_t>(col)] : kEmpty;
}

bool TCellStore::SetCell(int col, int row, const QString& text) {
  if (col < 0 || row < 0 || col >= kIndexLimit || row >= kIndexLimit)
    throw std::out_of_range("Grid index out of range");
  if (Cell(col, row) == text) return false;
  // Only a non-empty text makes the store grow; an empty one outside it is already there.
  const auto r = static_cast<size_t>(row);
  const auto c = static_cast<size_t>(col);
  // In an empty store, setting column 5 of row 3 makes four rows; only the last gets cells, six of
  // them.
  if (r >= FRows.size()) FRows.resize(r + 1);
  std::vector<QString>& cells = FRows[r];
  if (c >= cells.size()) cells.resize(c + 1);
  cells[c] = text;
  return true;
}
