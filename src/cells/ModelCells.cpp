#include "ModelCells.h"

#include "TaskModel.h"

QString ModelCellText(const formats::TStandardTask& task, int column, int row, QChar separator) {
  return QString::fromStdString(formats::GridCellText(task, column, row)).replace(u'.', separator);
}

formats::TLpModel ModelOfTask(const TSimplex& simplex, bool integer) {
  return formats::ModelFromTask(simplex.GetTaskCriterion(), simplex.GetMaximize(), simplex.GetTaskRows(),
                                integer);
}
