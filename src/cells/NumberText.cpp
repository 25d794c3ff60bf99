#include "NumberText.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// strtold_l in the "C" locale: correctly rounded, and unlike from_chars it gives the denormal or zero on
// underflow instead of failing.
long double ConvertNormalised(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  errno = 0;
  return strtold_l(text.c_str(), nullptr, cLocale);
}

}  // namespace

std::optional<long double> CellTextToNumber(const QString& text, QChar separator) {
  const qsizetype size = text.size();
  qsizetype i = 0;
  while (i < size && text[i] == u' ') ++i;

  std::string normalised;
  if (i < size && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') normalised += '-';
    ++i;
  }
  normalised += '0';  // so that a lone separator, or a mantissa without integer digits, still reads
  bool mantissa = false;
  while (i < size && IsDigit(text[i])) {
    normalised += char(text[i].unicode());
    ++i;
    mantissa = true;
  }
  if (i < size && text[i] == separator) {
    normalised += '.';
    ++i;
    mantissa = true;
    while (i < size && IsDigit(text[i])) {
      normalised += char(text[i].unicode());
      ++i;
    }
  }
  if (!mantissa) return std::nullopt;

  if (i < size && (text[i] == u'E' || text[i] == u'e')) {
    ++i;
    std::string exponent = "e";
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
      exponent += char(text[i].unicode());
      ++i;
    }
    bool digits = false;
    while (i < size && IsDigit(text[i])) {
      exponent += char(text[i].unicode());
      ++i;
      digits = true;
    }
    if (digits) normalised += exponent;
  }
  while (i < size && text[i] == u' ') ++i;
  if (i != size) return std::nullopt;

  const long double value = ConvertNormalised(normalised);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

namespace {

// The first sixteen significant digits of |value| exactly (truncated, not rounded) and the decimal exponent X
// of the first one (|value| = d1.d2d3... x 10^X).
struct TLeadingDigits {
  std::string Digits;
  int Exponent;
};

TLeadingDigits LeadingDigits(long double magnitude) {
  constexpr int kWanted = 16;
  // A short conversion rounds at its last digit; that can only reach the sixteenth digit through a run of
  // nines (or the zeros a carry leaves), so such a run asks for the exact expansion instead.
  std::string buffer(64, '\0');
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                              std::chars_format::scientific, 40);
  std::string digits;
  for (const char* p = buffer.data(); p < result.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const std::string tail = digits.substr(kWanted);
  if (tail.find_first_not_of('9') == std::string::npos || tail.find_first_not_of('0') == std::string::npos) {
    buffer.assign(16500, '\0');  // more than the longest exact expansion of an extended real
    result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                           std::chars_format::scientific, 16400);
    digits.clear();
    for (const char* p = buffer.data(); p < result.ptr && *p != 'e' && digits.size() < kWanted; ++p)
      if (*p >= '0' && *p <= '9') digits += *p;
  }
  const char* e = std::find(buffer.data(), result.ptr, 'e');
  int exponent = 0;
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, result.ptr, exponent);
  digits.resize(kWanted);
  return {digits, exponent};
}

}  // namespace

QString NumberToDisplayText(long double value, QChar separator) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (std::fabs(value) < std::numeric_limits<long double>::min()) return QStringLiteral("0");

  TLeadingDigits lead = LeadingDigits(std::fabs(value));
  std::string digits = lead.Digits.substr(0, 15);
  int exponent = lead.Exponent + 1;  // now |value| = 0.d1d2... x 10^exponent
  if (lead.Digits[15] >= '5') {
    int k = 14;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k >= 0) {
      ++digits[k];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);

  QString text;
  if (value < 0) text += u'-';
  const int count = int(digits.size());
  if (exponent >= -3 && exponent <= 15) {
    if (exponent <= 0) {
      text += u'0';
      text += separator;
      text += QString(-exponent, u'0');
      text += QString::fromLatin1(digits);
    } else {
      text += QString::fromLatin1(digits.substr(0, std::min(count, exponent)));
      if (count < exponent) text += QString(exponent - count, u'0');
      if (count > exponent) {
        text += separator;
        text += QString::fromLatin1(digits.substr(exponent));
      }
    }
  } else {
    text += QChar(digits[0]);
    if (count > 1) {
      text += separator;
      text += QString::fromLatin1(digits.substr(1));
    }
    text += u'E';
    text += QString::number(exponent - 1);
  }
  return text;
}
