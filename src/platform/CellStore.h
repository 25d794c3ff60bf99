#pragma once

#include <QString>
#include <vector>

// The texts of a string grid by (column, row), kept apart from the grid's size: cells outside the current
// size keep their texts. Each row holds only the columns up to its last text ever set.
class TCellStore {
 public:
  // Columns and rows from 0 to kIndexLimit - 1 can hold a text; the limit keeps a bad index from
  // taking all memory.
  static constexpr int kIndexLimit = 1 << 16;

  // The empty text for a cell never set, and for any index outside the store.
  const QString& Cell(int col, int row) const;
  // Returns whether the text changed. Throws std::out_of_range for an index outside 0 .. kIndexLimit - 1.
  bool SetCell(int col, int row, const QString& text);
  // Rows 0 .. StoredRows() - 1 may hold texts; the rows after them are all empty.
  int StoredRows() const { return static_cast<int>(FRows.size()); }

 private:
  std::vector<std::vector<QString>> FRows;
};
