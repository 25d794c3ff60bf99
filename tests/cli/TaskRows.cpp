/*
 * Writes a grid of texts as a task file, taking the counts from its sizes: 3 rows of 4 cells give
 * 2 variables and 2 constraints. Cells past a row's end are empty.
 */
#include "TaskRows.h"

#include <cstdint>

#include "TaskFile.h"

void SaveTaskRows(const std::filesystem::path& path, const TTaskRows& rows) {
  const auto varCount = static_cast<std::int32_t>(rows.front().size()) - 2;
  const auto limitCount = static_cast<std::int32_t>(rows.size()) - 1;
  taskfile::SaveTaskFile(path, varCount, limitCount, [&rows](int column, int row) {
    const auto& texts = rows.at(row - 1);
    return column <= static_cast<int>(texts.size()) ? texts[column - 1] : std::u16string();
  });
}
