/*
 * Clamps stored counts to the range a task may have, and fills the cells from a reader, one list
 * per row, leaving out header row 0 and column 0.
 */
#include "TaskFileCells.h"

#include <algorithm>

int HeldTaskCount(std::int32_t stored) { return std::clamp<std::int32_t>(stored, kMinTaskCount, kMaxTaskCount); }

void ReadTaskRows(taskfile::TTaskReader& reader, int columns, int rows, const TSetCellText& setCell) {
  for (int row = 1; row < rows; ++row) {
    reader.ReadListBegin();
    for (int column = 1; column < columns; ++column)
      setCell(column, row, QString::fromStdU16String(reader.ReadString()));
    reader.ReadListEnd();
  }
}
