#pragma once
// One task file's outcome as one line of JSON.

#include <QStringView>
#include <string>

#include "TaskFileSolve.h"

// A JSON string in UTF-8: quotes, backslashes and control characters escaped, everything else as it is.
std::string JsonString(QStringView text);

// 21 significant digits, enough to read back the same long double whatever the locale; null when not
// finite; a zero of either sign is 0.
std::string JsonNumber(long double value);

// {"file":…,"code":…,"steps":…,"status":…} ("steps", the pivots made, only when a solve ran to its end);
// when a solve ended with or without an answer, "certificate" ("exact", "bounded" or null) with the
// certificate's "row_names" (an LP or MPS file's rows), "duals", "farkas" or "ray"; then "names" (an LP or
// MPS file's variables), "x" and "value" for an optimum, or "error" for an error, in which case "code" is
// null. With an analysis: "rows" (name, value, slack, dual, rhs_from, rhs_to), "columns" (name, value,
// reduced_cost, cost_from, cost_to), "degenerate", "alternative_optima" and "dual_value" after an optimum
// ("linear_value" too in integer mode), "conflict" (rows, multipliers, irreducible, solves) after no
// solution, "ray_point" and "ray_rate" after unbounded; an infinite end of a range is null. No newline at
// the end.
std::string JsonReport(QStringView file, const TFileOutcome& outcome);
