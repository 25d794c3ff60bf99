#include "IntegerText.h"

#include <QByteArray>
#include <charconv>

std::optional<int32_t> IntegerFromText(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ') {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  int base = 10;
  if (text.mid(i).startsWith(u'$')) {
    base = 16;
    i += 1;
  } else if (text.mid(i).startsWith(u"0x", Qt::CaseInsensitive)) {
    base = 16;
    i += 2;
  }
  // from_chars takes digits only: no blank, sign or prefix, so anything more after them fails.
  const QByteArray digits = text.mid(i).toLatin1();
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), magnitude, base);
  const uint64_t limit = base == 16 ? UINT32_MAX : (negative ? uint64_t{1} << 31 : INT32_MAX);
  if (digits.isEmpty() || error != std::errc() || end != digits.cend() || magnitude > limit) {
    return std::nullopt;
  }
  // Unsigned arithmetic wraps, which gives the two's complement of every value the limit lets through.
  const auto bits = static_cast<uint32_t>(magnitude);
  return static_cast<int32_t>(negative ? 0u - bits : bits);
}
