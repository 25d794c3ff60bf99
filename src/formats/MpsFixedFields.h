#pragma once
// Fixed-format MPS, the form netlib, MIPLIB and most older tools write: the fields of a data line stand in
// fixed columns (2-3, 5-12, 15-22, 25-36, 40-47 and 50-61, counted from 1), so that a name may hold blanks.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace formats {

// Nothing past this column belongs to a field.
inline constexpr std::size_t kFixedLineWidth = 61;

// Field 1 is a row or bound type, fields 2, 3 and 5 names, fields 4 and 6 numbers.
using TFixedFields = std::array<std::string, 6>;

// The fields of a data line, of which `start` is the first kFixedLineWidth bytes (CR as a blank) and
// `textPastEnd` says whether anything but blanks follows them. A name keeps its blanks but the trailing
// ones; a type or a number loses those around it; a field left blank is empty. Nothing for a line with a
// character between the fields or past them, or a tab anywhere in them: it cannot be read by columns.
std::optional<TFixedFields> FixedFields(std::string_view start, bool textPastEnd);

// The data lines whose fields have a shape to check.
enum class TFixedShape { Rows, Columns, Values, Bounds };  // Values: RHS and RANGES

// Whether the fields fit a data line of that shape: names where a name must be, numbers where a number
// must be, blank where nothing may stand.
bool FitsFixedShape(const TFixedFields& fields, TFixedShape shape);

}  // namespace formats
