#pragma once
// Writing a task as CPLEX LP and as free MPS text.

#include <string>

#include "LpModel.h"

namespace formats {

// Names are written as FileName.h says. A ranged row is written "name: lower <= terms <= upper" and a
// criterion constant as a plain term, as CPLEX reads them. A range whose lower limit is above its upper one
// is split into two rows, "name: terms >= lower" and "name~upper: terms <= upper" (another free name when
// that one is taken), so that every reader reads the same task without a solution. Throws TFormatError naming
// `file` for a name too long for the format and for a finite limit of 1e20 or more, which a reader would take
// as infinite.
std::string WriteLp(const TLpModel& model, const std::string& file);

// The NAME line says FREE; a maximum is written as the minimum of the negated criterion under the comment
// of MpsMaximum.h, as no OBJSENSE section reads alike in glpsol and cbc; the criterion constant is the
// negated right-hand side of the criterion row, integer columns stand between markers with their bounds
// always written, and an inverted range is split into two rows as in LP. Throws TFormatError as WriteLp
// does.
std::string WriteMps(const TLpModel& model, const std::string& file);

}  // namespace formats
