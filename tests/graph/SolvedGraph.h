// Graphs of tasks solved with a record, shared by the geometry and the drawing tests.
#pragma once

#include "TaskGraph.h"

// max 5 x1 + 8 x2; x1 + x2 <= 6; 5 x1 + 9 x2 <= 45, solved whole with its record: three cuts take the
// optimum from (9/4, 15/4) to (0, 5). Record receives the solve's record.
TTaskGraph GomoryExampleGraph(TSolveRecord& Record);
