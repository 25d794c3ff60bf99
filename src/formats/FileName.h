#pragma once
// Names as LP and MPS files write them. A name that a reader could take for something else (a section
// keyword, a number, an operator, a comment) or that holds characters the format has no room for is
// written escaped: "~", then the name with every byte other than letters, digits and
// !"#$%&()/,.;?@_`'{}| written as "~" and two upper-case hex digits. No name that is written as it is
// opens with "~", so an escaped name stands for exactly one name and can be turned back by hand:
// "end" -> "~end", "a-b" -> "~a~2Db", "~x" -> "~~7Ex". Other names are written unchanged.

#include <string>

namespace formats {

enum class TNameFormat { Lp, Mps };

// The name as a file of that format holds it; throws TFormatError naming `file` for one too long for it.
std::string WrittenName(const std::string& name, TNameFormat format, const std::string& file);

}  // namespace formats
