#pragma once
// Names as LP and MPS files write them. A name that a reader could take for something else (a section
// keyword, a number, an operator, a comment) or that holds characters the format has no room for is
// written escaped: "~", then the name with every byte other than letters, digits and
// !"#$%&()/,.;?@_`'{}| written as "~" and two upper-case hex digits: "end" -> "~end", "a-b" -> "~a~2Db".
// Other names are written unchanged, "~" in them too, except a name that would read as an escape: that one
// is escaped in turn ("~end" -> "~~7Eend").
//
// Reading turns back only what the writer makes: a text that opens with "~", holds nothing but plain bytes
// and "~HH" escapes of bytes that are not plain, and whose name the writer would escape. Any other text
// is a name as it stands, so a name such as glpsol's "~r_8" (which unescaped would be "r_8", a name written
// plainly) survives a round trip through either program unchanged.

#include <string>
#include <string_view>

namespace formats {

enum class TNameFormat { Lp, Mps };

// The name as a file of that format holds it; throws TFormatError naming `file` for one too long for it.
std::string WrittenName(const std::string& name, TNameFormat format, const std::string& file);
// The name a file of that format means by `written`.
std::string ReadName(std::string_view written, TNameFormat format);

}  // namespace formats
