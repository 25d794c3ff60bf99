/*
 * Converts between file tokens and long double whatever the user's locale. Parsing checks the
 * shape of the whole token before converting it, so strtold_l never gets forms it would accept but
 * the files do not allow, such as hex, "inf" or "nan".
 */
#include "FileNumber.h"

#include <locale.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace formats {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasNumberForm(std::string_view token) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  bool digits = false;
  while (i < token.size() && IsDigit(token[i])) ++i, digits = true;
  if (i < token.size() && token[i] == '.') {
    ++i;
    while (i < token.size() && IsDigit(token[i])) ++i, digits = true;
  }
  // Refuses an empty token, a lone sign and a lone point.
  if (!digits) return false;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    // "2e" and "2e+" are refused whole, not read as 2.
    if (i == token.size() || !IsDigit(token[i])) return false;
    while (i < token.size() && IsDigit(token[i])) ++i;
  }
  return i == token.size();
}

}  // namespace

std::optional<long double> ParseFileNumber(std::string_view token) {
  if (!HasNumberForm(token)) return std::nullopt;
  // strtold in the "C" locale rounds correctly; a value too small for the range reads as 0 or a denormal.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  // A string_view need not end in a null, which strtold_l relies on.
  const std::string text(token);
  errno = 0;
  const long double value = strtold_l(text.c_str(), nullptr, cLocale);
  // The form check lets no "inf" through, so infinity here means overflow, as with 1e5000.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

long double FileLimit(long double value) {
  // 9e19 stays as it is, while -1e20 becomes minus infinity.
  if (std::fabs(value) < kFileInfinity) return value;
  return std::signbit(value) ? -std::numeric_limits<long double>::infinity()
                             : std::numeric_limits<long double>::infinity();
}

std::string FileNumberText(long double value) {
  if (value == 0) return "0";  // no "-0"
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace formats
