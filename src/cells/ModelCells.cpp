/*
 * Converts between an imported task, the grid's cell texts and the solver's task. ModelCellText
 * and ModelSimplex have to agree on every number, because the solver must get what the grid would
 * read back. ModelOfTask goes the other way, from a solver's task to an LP model.
 */
#include "ModelCells.h"

#include <algorithm>

#include "FileNumber.h"
#include "TaskModel.h"

namespace {

QString NumberCellText(long double value, QChar separator) {
  return QString::fromStdString(formats::FileNumberText(value)).replace(u'.', separator);
}

// A grid cell holds no negative zero.
long double GridNumber(long double value) { return value == 0 ? 0.0L : value; }

// Taken by value, so the task's own numbers keep their negative zeros.
TExtArray GridNumbers(TExtArray values) {
  std::transform(values.begin(), values.end(), values.begin(), GridNumber);
  return values;
}

// Anything other than the two inequalities counts as an equality.
uint8_t RelationCode(std::string_view relation) {
  if (relation == "<=") return rcLessEqual;
  if (relation == ">=") return rcGreaterEqual;
  return rcEqual;
}

}  // namespace

QString ModelCellText(const formats::TStandardTask& task, int column, int row, QChar separator) {
  const int n = int(task.ColumnCount);
  // Positions outside the grid's task give an empty text. With 3 variables and 2 rows, the valid
  // cells are columns 1 to 5 and rows 1 to 3.
  if (row < 1 || row > int(task.Rows.size()) + 1 || column < 1 || column > n + 2) return {};
  if (row == 1) {
    if (column == n + 1) return QStringLiteral("--->");
    if (column == n + 2) return task.Maximize ? QStringLiteral("max") : QStringLiteral("min");
    return NumberCellText(task.Criterion[column - 1], separator);
  }
  // Grid rows count from 1 and the first is the criterion, so grid row 2 is Rows[0].
  const formats::TStandardRow& limit = task.Rows[row - 2];
  if (column == n + 1) return QString::fromLatin1(limit.Relation.data(), qsizetype(limit.Relation.size()));
  if (column == n + 2) return NumberCellText(limit.B, separator);
  return NumberCellText(limit.Coefs[column - 1], separator);
}

std::unique_ptr<TIntSimplex> ModelSimplex(const formats::TStandardTask& task) {
  auto simplex = std::make_unique<TIntSimplex>(GridNumbers(task.Criterion), task.Maximize);
  for (const formats::TStandardRow& row : task.Rows)
    simplex->AddConstrain(GridNumbers(row.Coefs), RelationCode(row.Relation), GridNumber(row.B));
  simplex->SetMarked(task.Marked);
  return simplex;
}

formats::TLpModel ModelOfTask(const TIntSimplex& simplex, bool integer) {
  const std::size_t n = simplex.GetTaskCriterion().size();
  // The flag applies to all variables alike unless the task is mixed; then the solver's marks
  // replace it.
  std::vector<bool> whole(n, integer);
  if (integer && simplex.IsMixed()) whole = simplex.GetMarked();
  return formats::ModelFromTask(simplex.GetTaskCriterion(), simplex.GetMaximize(), simplex.GetTaskRows(),
                                whole);
}
