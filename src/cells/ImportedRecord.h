#pragma once
// The record of a solve of a task imported from an LP or MPS file, in the file's terms: its columns and rows
// named after the file's (see StandardNames.h), the rewriting told one sentence a change, and each Gomory
// cut given in the file's own variables as well.

#include <QChar>

#include "StandardForm.h"
#include "solve_record.h"

// The names to set in a record before the solve.
TRecordNames ImportedRecordNames(const formats::TStandardTask& task);

// After the solve (and its exact replay): the rewriting's sentences, numbers with `separator`, and the cuts
// and the answer in the file's variables where they differ from the columns'.
void DescribeImport(TSolveRecord& record, const formats::TStandardTask& task, QChar separator);
