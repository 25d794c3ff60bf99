#pragma once
// The CPLEX LP format: a criterion section (Maximize or Minimize), Subject To, Bounds, General, Binary,
// End; "\" comments to the end of the line and "\* ... *\" block comments.

#include <string>
#include <string_view>

#include "LpModel.h"

namespace formats {

// Throws TFormatError naming `file` and the line for text that is not LP or a construct this program does
// not solve (quadratic terms, SOS, semi-continuous variables and the like).
TLpModel ReadLp(std::string_view text, const std::string& file);

}  // namespace formats
