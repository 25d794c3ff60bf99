#include "DecimalSeparator.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace {

QString NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QByteArray value = qgetenv(variable);
    if (!value.isEmpty()) return QString::fromLocal8Bit(value);
  }
  return {};
}

}  // namespace

QChar DecimalSeparator() {
  // QLocale knows every locale by name, so this works where the system has not generated the locale;
  // a name it does not know (C, POSIX, garbage) falls back to the C locale.
  const QString point = QLocale(NumericLocaleName()).decimalPoint();
  return point.isEmpty() ? QChar(u'.') : point.front();
}
