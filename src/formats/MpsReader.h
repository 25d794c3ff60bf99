#pragma once
// MPS: NAME, OBJSENSE, ROWS, COLUMNS (with integer markers), RHS, RANGES, BOUNDS, ENDATA; lines that start
// with "*" are comments, but for the one of MpsMaximum.h, which turns the criterion. In free format fields
// are separated by blanks, so names hold no blanks; in fixed format they stand in fixed columns (see
// MpsFixedFields.h) and names may hold blanks. Names this program's writer escaped are read back as the
// names they stand for (see FileName.h).

#include <string>
#include <string_view>

#include "LpModel.h"
#include "TextSource.h"

namespace formats {

// Detect: free format, unless a data line reads right only by the fixed columns (a name in it holds a
// blank); the rest of the file is then read by columns. Fixed: every data line by columns.
enum class TMpsForm { Detect, Fixed };

// Throws TFormatError naming `file` and the line for text that is not MPS or a construct this program
// does not solve (quadratic sections, SOS, semi-continuous bounds and the like), or more variables or rows
// than `limits` allow, at the line that passes the limit; throws TReadStopped when limits.Stop asks for a
// stop.
TLpModel ReadMps(TTextSource& source, const std::string& file, const TReadLimits& limits = {},
                 TMpsForm form = TMpsForm::Detect);
TLpModel ReadMps(std::string_view text, const std::string& file, const TReadLimits& limits = {},
                 TMpsForm form = TMpsForm::Detect);

}  // namespace formats
