#include "FileName.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "LpModel.h"

namespace formats {

namespace {

// LP and MPS readers (this program's, glpsol's, CPLEX's) take no name longer than this.
constexpr std::size_t kMaxNameLength = 255;
constexpr char kEscape = '~';

bool IsPlainChar(unsigned char c) {
  static constexpr std::string_view kSpecial = "!\"#$%&()/,.;?@_`'{}|";
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         kSpecial.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
  return lower;
}

// Words that open a section of an LP file (for this program or another reader), or stand for a bound.
constexpr std::string_view kLpWords[] = {"maximize", "maximise", "maximum", "max",   "minimize", "minimise",
                                         "minimum",  "min",      "subject", "such",  "st",       "bounds",
                                         "bound",    "generals", "general", "gen",   "integers", "integer",
                                         "int",      "binaries", "binary",  "bin",   "end",      "free",
                                         "inf",      "infinity", "semi",    "semis", "sos",      "pwlobj"};
// Keywords that end in a point open a section even with a name right after them: "st.x" is "st." and x.
constexpr std::string_view kLpPrefixes[] = {"st.", "s.t."};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool LpNeedsEscape(const std::string& name) {
  if (!std::all_of(name.begin(), name.end(), [](unsigned char c) { return IsPlainChar(c); })) return true;
  // A number to the readers: a digit or a point first, or "e" with a digit as an exponent after a number.
  if (IsDigit(name[0]) || name[0] == '.') return true;
  if ((name[0] == 'e' || name[0] == 'E') && (name.size() == 1 || IsDigit(name[1]))) return true;
  const std::string lower = Lower(name);
  return std::find(std::begin(kLpWords), std::end(kLpWords), lower) != std::end(kLpWords) ||
         std::any_of(std::begin(kLpPrefixes), std::end(kLpPrefixes),
                     [&lower](std::string_view prefix) { return lower.starts_with(prefix); });
}

bool MpsNeedsEscape(const std::string& name) {
  // Fields part at blanks; "$" opens a comment in a row field for some readers; a row "'MARKER'" would
  // make a column line an integer marker.
  if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; }))
    return true;
  return name[0] == '$' || Lower(name) == "'marker'";
}

std::string Escaped(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text(1, kEscape);
  for (const unsigned char c : name) {
    if (IsPlainChar(c)) {
      text += static_cast<char>(c);
    } else {
      text += kEscape;
      text += kHex[c >> 4];
      text += kHex[c & 15];
    }
  }
  return text;
}

}  // namespace

std::string WrittenName(const std::string& name, TNameFormat format, const std::string& file) {
  const bool escape = name.empty() || name[0] == kEscape ||
                      (format == TNameFormat::Lp ? LpNeedsEscape(name) : MpsNeedsEscape(name));
  std::string written = escape ? Escaped(name) : name;
  if (written.size() > kMaxNameLength)
    Fail(file, 0,
         "имя '" + name.substr(0, 40) + "...' длиннее " + std::to_string(kMaxNameLength) +
             " знаков в записи формата " + (format == TNameFormat::Lp ? "LP" : "MPS"));
  return written;
}

}  // namespace formats
