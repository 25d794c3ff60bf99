#pragma once
// How a maximum travels in MPS. glpsol reads no OBJSENSE section and cbc reads OBJSENSE MAX as a minimum,
// so a maximum is written as the minimum of the negated criterion, its constant negated with it, under this
// comment line. Other readers skip the comment and find the same optimum with its sign turned; this
// program's reader takes the line to turn the sense and negate the criterion back.

#include <string_view>

namespace formats {

inline constexpr std::string_view kNegatedMaximumComment =
    "* Lintabo: a maximum, written as the minimum of the negated objective";

}  // namespace formats
