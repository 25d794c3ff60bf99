#pragma once
// The task of the grid as an LP task: variables x1..xn (non-negative), rows g1..gm, the criterion "obj".

#include <vector>

#include "LpModel.h"
#include "simplex.h"

namespace formats {

// Whole: per variable, whether it is an integer one (missing entries are not).
TLpModel ModelFromTask(const TExtArray& criterion, bool maximize, const std::vector<TTaskRow>& rows,
                       const std::vector<bool>& whole);

}  // namespace formats
