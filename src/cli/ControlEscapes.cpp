/*
 * Copies the text one UTF-16 unit at a time and replaces control characters by visible escapes;
 * surrogate pairs pass through unchanged.
 */
#include "ControlEscapes.h"

QString EscapeControls(QStringView text) {
  static constexpr char16_t kHexDigits[] = u"0123456789abcdef";
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit == u'\n') {
      escaped += u"\\n";
    } else if (unit == u'\r') {
      escaped += u"\\r";
    } else if (unit == u'\t') {
      escaped += u"\\t";
    } else if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F)) {
      escaped += u"\\u00";
      escaped += QChar(kHexDigits[unit >> 4]);
      escaped += QChar(kHexDigits[unit & 0xF]);
    } else {
      escaped += c;
    }
  }
  return escaped;
}
