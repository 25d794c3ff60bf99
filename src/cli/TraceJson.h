#pragma once
// lintabo-solve --trace: a solve's record as JSON lines, one step per line.

#include <string>

#include "solve_record.h"

// One step of Record as one JSON object, without a newline: "event" (its kind), "phase", "pivots",
// "cuts", the kind's own fields and "tableau" when the record kept it. Numbers are JSON numbers as
// --json prints them; with Exact, each number is a pair [number, "p/q"] (null where the replay did not
// reach).
std::string TraceStepJson(const TSolveRecord& Record, const TSolveStep& Step, bool Exact);
