#pragma once
// lintabo-solve --trace: a solve's record as JSON lines, one step per line.

#include <string>

#include "solve_record.h"

// One step of Record as one JSON object, without a newline: "event" (its kind), "phase", "pivots",
// "cuts", the kind's own fields and "tableau" when the record kept it. Numbers are JSON numbers as
// --json prints them; with Exact, each number is a pair [number, "p/q"] (null where the replay did not
// reach), and the start line says how the replay ended ("exact_replay", with "exact_replay_step", the
// index from 0 of the step it stopped at, unless complete or not replayed). A rescue or outcome line with
// result 7 says why the point is not proven ("not_proven"). For a task imported from a file the start line
// has "rewriting", one object a change made to it ("kind", "subject": the file's variable or row, "text"),
// a cut line "file_cut", the cut in the file's own variables, and the outcome "file_answer", the answer in
// them with the file's criterion value, where they were rewritten.
std::string TraceStepJson(const TSolveRecord& Record, const TSolveStep& Step, bool Exact);
