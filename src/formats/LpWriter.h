#pragma once
// Writing a task as CPLEX LP and as free MPS text.

#include <string>

#include "LpModel.h"

namespace formats {

// A ranged row is written "name: lower <= terms <= upper" and a criterion constant as a plain term, as
// CPLEX reads them. Throws TFormatError naming `file` for a name that LP cannot hold.
std::string WriteLp(const TLpModel& model, const std::string& file);

// Maximisation is stated in an OBJSENSE section, the criterion constant as the negated right-hand side of
// the criterion row, and integer columns stand between markers with their bounds always written. Throws
// TFormatError naming `file` for a name that MPS cannot hold.
std::string WriteMps(const TLpModel& model, const std::string& file);

}  // namespace formats
