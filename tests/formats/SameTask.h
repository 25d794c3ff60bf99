#pragma once
// Whether a task read back from a written file is the task that was written: the same variables under the
// same names, bounds, integer marks and criterion, and the same relations whatever the rows
// are called or however a range is split.

#include <string>

#include "LpModel.h"

// The first difference found, or an empty text when there is none.
std::string TaskDifference(const formats::TLpModel& written, const formats::TLpModel& read);
