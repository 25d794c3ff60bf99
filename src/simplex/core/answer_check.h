// The last word on an answer: the point is put into the task as it was given.
#pragma once

#include <vector>

#include "simplex.h"

// Relative to the size of its terms, how far a row may miss its bound and the value its recomputation.
inline constexpr long double kAnswerTolerance = 1e-9L;

// True when Point is non-negative, satisfies every row within kAnswerTolerance of the row's own size (the
// larger of its right-hand side and its terms at the point), and Value is the criterion at the point
// within the same tolerance.
bool AnswerHolds(const TExtArray& Criterion, const std::vector<TTaskRow>& Rows, const TExtArray& Point,
                 long double Value);
