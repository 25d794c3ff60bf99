#pragma once
// Free-format MPS: NAME, OBJSENSE, ROWS, COLUMNS (with integer markers), RHS, RANGES, BOUNDS, ENDATA; lines
// that start with "*" are comments, but for the one of MpsMaximum.h, which turns the criterion. Fields are
// separated by blanks, so names hold no blanks. Names this program's writer escaped are read back as the
// names they stand for (see FileName.h).

#include <string>
#include <string_view>

#include "LpModel.h"
#include "TextSource.h"

namespace formats {

// Throws TFormatError naming `file` and the line for text that is not free MPS or a construct this program
// does not solve (quadratic sections, SOS, semi-continuous bounds and the like), or more variables or rows
// than `limits` allow, at the line that passes the limit; throws TReadStopped when limits.Stop asks for a
// stop.
TLpModel ReadMps(TTextSource& source, const std::string& file, const TReadLimits& limits = {});
TLpModel ReadMps(std::string_view text, const std::string& file, const TReadLimits& limits = {});

}  // namespace formats
