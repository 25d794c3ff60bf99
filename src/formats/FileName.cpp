#include "FileName.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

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
  // Readers take "~" as a name character; whether a name opening with it is an escape is settled apart.
  if (!std::all_of(name.begin(), name.end(), [](unsigned char c) { return IsPlainChar(c) || c == kEscape; }))
    return true;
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

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The name `text` would be the escape of, as Escaped writes it; nothing for a text not written so.
std::optional<std::string> Unescaped(std::string_view text) {
  if (!text.starts_with(kEscape)) return std::nullopt;
  std::string name;
  for (std::size_t i = 1; i < text.size();) {
    const unsigned char c = text[i];
    if (IsPlainChar(c)) {
      name += static_cast<char>(c);
      ++i;
      continue;
    }
    if (c != kEscape || text.size() - i < 3) return std::nullopt;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0 || IsPlainChar(static_cast<unsigned char>(high * 16 + low))) return std::nullopt;
    name += static_cast<char>(high * 16 + low);
    i += 3;
  }
  return name;
}

bool NeedsEscape(const std::string& name, TNameFormat format);

// Whether the writer would write the name `text` unescapes to as exactly `text`.
bool IsWrittenEscape(std::string_view text, TNameFormat format) {
  const std::optional<std::string> name = Unescaped(text);
  return name && NeedsEscape(*name, format);
}

// The unescaped name is shorter than the text, so the two functions call each other only so many times.
bool NeedsEscape(const std::string& name, TNameFormat format) {
  if (name.empty() || (format == TNameFormat::Lp ? LpNeedsEscape(name) : MpsNeedsEscape(name))) return true;
  return name[0] == kEscape && IsWrittenEscape(name, format);
}

}  // namespace

std::string ReadName(std::string_view written, TNameFormat format) {
  std::optional<std::string> name = Unescaped(written);
  if (name && NeedsEscape(*name, format)) return std::move(*name);
  return std::string(written);
}

std::string WrittenName(const std::string& name, TNameFormat format, const std::string& file) {
  std::string written = NeedsEscape(name, format) ? Escaped(name) : name;
  if (written.size() > kMaxNameLength)
    Fail(file, 0,
         "имя '" + name.substr(0, 40) + "...' длиннее " + std::to_string(kMaxNameLength) +
             " знаков в записи формата " + (format == TNameFormat::Lp ? "LP" : "MPS"));
  return written;
}

}  // namespace formats
