#pragma once
// The CPLEX LP format: a criterion section (Maximize or Minimize), Subject To, Bounds, General, Binary,
// End; "\" comments to the end of the line and "\* ... *\" block comments. Names this program's writer
// escaped are read back as the names they stand for (see FileName.h).

#include <string>
#include <string_view>

#include "LpModel.h"
#include "TextSource.h"

namespace formats {

// Throws TFormatError naming `file` and the line for text that is not LP or a construct this program does
// not solve (quadratic terms, SOS, semi-continuous variables and the like), or more variables or rows than
// `limits` allow, at the line that passes the limit; throws TReadStopped when limits.Stop asks for a stop.
// A file without End, with nothing after the criterion or with a block comment left open is refused: it
// is most likely cut short.
TLpModel ReadLp(TTextSource& source, const std::string& file, const TReadLimits& limits = {});
TLpModel ReadLp(std::string_view text, const std::string& file, const TReadLimits& limits = {});

}  // namespace formats
