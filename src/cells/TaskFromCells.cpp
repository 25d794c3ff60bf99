#include "TaskFromCells.h"

#include <QRegularExpression>
#include <new>
#include <optional>

#include "NumberText.h"

namespace {

// A bad cell ends the reading; the message is the status text.
struct TBadCell {
  QString Message;
  QPoint Cell;  // column, row
  QString Reason = {};
};

// Why a text is no number, for a user who cannot see it at once: an empty cell, a decimal written with the
// separator that this system does not use, or a number beyond the range of the 80-bit reals.
QString NotANumberReason(const QString& text, QChar separator) {
  if (text.trimmed().isEmpty()) return QStringLiteral("пустая ячейка");
  const QChar other = separator == u'.' ? u',' : u'.';
  if (text.contains(other) && CellTextToNumber(QString(text).replace(other, separator), separator))
    return separator == u'.' ? QStringLiteral("в этой системе дробная часть отделяется точкой")
                             : QStringLiteral("в этой системе дробная часть отделяется запятой");
  // The number's form with its exponent cut short: what reads then only overflowed.
  static const QRegularExpression exponent(QStringLiteral("[eE][+]?\\d+\\s*$"));
  if (CellTextToNumber(QString(text).remove(exponent), separator))
    return QStringLiteral("число вне допустимого диапазона");
  return QStringLiteral("это не число");
}

// The cell as its headers name it: "L(X), x2", "g3, b".
QString CellName(int n, int column, int row) {
  const QString rowName = row == 1 ? QStringLiteral("L(X)") : QStringLiteral("g%1").arg(row - 1);
  const QString columnName = column == n + 2 ? QStringLiteral("b") : QStringLiteral("x%1").arg(column);
  return rowName + QStringLiteral(", ") + columnName;
}

std::optional<uint8_t> RelationCode(const QString& text) {
  if (text == u"=") return 0;
  if (text == u"<=") return 1;
  if (text == u">=") return 2;
  return std::nullopt;
}

long double ReadNumber(const TCellText& cell, int n, int column, int row, QChar separator) {
  const QString text = cell(column, row);
  if (const auto value = CellTextToNumber(text, separator)) return *value;
  throw TBadCell{QStringLiteral("Ячейка (%1,%2): ошибка преобразования в число!").arg(column).arg(row),
                 QPoint(column, row),
                 CellName(n, column, row) + QStringLiteral(": ") + NotANumberReason(text, separator)};
}

TExtArray ReadCoefficients(const TCellText& cell, int n, int row, QChar separator) {
  TExtArray coefs(n);
  for (int j = 1; j <= n; ++j) coefs[j - 1] = ReadNumber(cell, n, j, row, separator);
  return coefs;
}

}  // namespace

TReadTaskResult ReadTaskFromCells(const TCellText& cell, int n, int m, QChar separator) {
  TReadTaskResult result;
  try {
    const QString kind = cell(n + 2, 1);
    bool maximize = false;
    if (kind == u"max") {
      maximize = true;
    } else if (kind != u"min") {
      throw TBadCell{QStringLiteral("Неверный тип критерия! Введите \"max\" или \"min\"."), QPoint(n + 2, 1)};
    }
    result.Simplex = std::make_unique<TIntSimplex>(ReadCoefficients(cell, n, 1, separator), maximize);
    for (int i = 1; i <= m; ++i) {
      const int row = i + 1;
      const auto sign = RelationCode(cell(n + 1, row));
      if (!sign)
        throw TBadCell{
            QStringLiteral("Неверный знак неравенства g%1(x)! Допустимы \">=\", \"=\", \"<=\".").arg(i),
            QPoint(n + 1, row)};
      const TExtArray coefs = ReadCoefficients(cell, n, row, separator);
      const long double b = ReadNumber(cell, n, n + 2, row, separator);
      result.Simplex->AddConstrain(coefs, *sign, b);
    }
  } catch (const TBadCell& bad) {
    result.Simplex.reset();
    result.Error = bad.Message;
    result.Reason = bad.Reason;
    result.BadCell = bad.Cell;
  } catch (const std::bad_alloc& error) {
    // A task too large for the memory left; any other error is a fault of the program and goes on.
    result.Simplex.reset();
    result.Error = QString::fromLocal8Bit(error.what());
  }
  return result;
}

QString ReadErrorText(const TReadTaskResult& result) {
  return result.Reason.isEmpty() ? result.Error : result.Error + QStringLiteral(" (") + result.Reason + u')';
}
