/*
 * Cuts an MPS line into six fields by character position, then tells whether they suit a given
 * section. FixedFields comes first and gives nothing when text stands in the gaps between fields;
 * FitsFixedShape then checks which fields are filled and whether numbers parse. Whether a type
 * code or name is known is not checked here.
 */
#include "MpsFixedFields.h"

#include <algorithm>

#include "FileNumber.h"

namespace formats {

namespace {

struct TColumns {
  std::size_t First;  // from 0
  std::size_t Width;
};
// Offsets count from 0: {4, 8} covers indexes 4 to 11, the fifth to twelfth characters. Entries
// must ascend without overlap, because FixedFields subtracts the end of one from the start of the
// next in unsigned arithmetic.
constexpr std::array<TColumns, 6> kFieldColumns{TColumns{1, 2},   TColumns{4, 8},  TColumns{14, 8},
                                                TColumns{24, 12}, TColumns{39, 8}, TColumns{49, 12}};

constexpr bool IsNameField(std::size_t field) { return field == 1 || field == 2 || field == 4; }

std::string_view TrimmedEnd(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view Trimmed(std::string_view text) {
  text = TrimmedEnd(text);
  // For a blank text the search gives npos; the min turns it into the size, since substr throws
  // beyond that.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

bool IsNumber(const std::string& field) { return ParseFileNumber(field).has_value(); }

// Both fields of a pair blank, or a name with its number.
bool IsOptionalEntry(const TFixedFields& fields, std::size_t name) {
  return fields[name].empty() ? fields[name + 1].empty() : IsNumber(fields[name + 1]);
}

}  // namespace

std::optional<TFixedFields> FixedFields(std::string_view start, bool textPastEnd) {
  if (textPastEnd || start.find('\t') != std::string_view::npos) return std::nullopt;
  TFixedFields fields;
  std::size_t column = 0;
  for (std::size_t i = 0; i < kFieldColumns.size(); ++i) {
    const TColumns columns = kFieldColumns[i];
    // Column 1 of a data line is blank, or it would be a header.
    const std::string_view between = start.substr(std::min(column, start.size()), columns.First - column);
    if (between.find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
    // Clamping the start lets a line that ends early yield empty fields.
    const std::string_view text = start.substr(std::min(columns.First, start.size()), columns.Width);
    // Names keep leading and inner blanks, so " X1" and "X1" stay different.
    fields[i] = IsNameField(i) ? TrimmedEnd(text) : Trimmed(text);
    column = columns.First + columns.Width;
  }
  return fields;
}

bool FitsFixedShape(const TFixedFields& fields, TFixedShape shape) {
  switch (shape) {
    case TFixedShape::Rows:
      return !fields[0].empty() && !fields[1].empty() && fields[2].empty() && fields[3].empty() &&
             fields[4].empty() && fields[5].empty();
    case TFixedShape::Columns:
    case TFixedShape::Values:
      // A COLUMNS line names its column; RHS and RANGES may leave the set blank.
      return fields[0].empty() && (shape == TFixedShape::Values || !fields[1].empty()) &&
             !fields[2].empty() && IsNumber(fields[3]) && IsOptionalEntry(fields, 4);
    case TFixedShape::Bounds:
      // The set name may be blank, and so may the number, which FR, MI and PL bounds do not need.
      return !fields[0].empty() && !fields[2].empty() && (fields[3].empty() || IsNumber(fields[3])) &&
             fields[4].empty() && fields[5].empty();
  }
  return false;
}

}  // namespace formats
