#include "TaskFromCells.h"

#include <new>
#include <optional>

#include "NumberText.h"

namespace {

// A bad cell ends the reading; the message is the status text.
struct TBadCell {
  QString Message;
  QPoint Cell;  // column, row
};

std::optional<uint8_t> RelationCode(const QString& text) {
  if (text == u"=") return 0;
  if (text == u"<=") return 1;
  if (text == u">=") return 2;
  return std::nullopt;
}

long double ReadNumber(const TCellText& cell, int column, int row, QChar separator) {
  if (const auto value = CellTextToNumber(cell(column, row), separator)) return *value;
  throw TBadCell{QStringLiteral("Ячейка (%1,%2): ошибка преобразования в число!").arg(column).arg(row),
                 QPoint(column, row)};
}

TExtArray ReadCoefficients(const TCellText& cell, int n, int row, QChar separator) {
  TExtArray coefs(n);
  for (int j = 1; j <= n; ++j) coefs[j - 1] = ReadNumber(cell, j, row, separator);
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
      const long double b = ReadNumber(cell, n + 2, row, separator);
      result.Simplex->AddConstrain(coefs, *sign, b);
    }
  } catch (const TBadCell& bad) {
    result.Simplex.reset();
    result.Error = bad.Message;
    result.BadCell = bad.Cell;
  } catch (const std::bad_alloc& error) {
    // A task too large for the memory left; any other error is a fault of the program and goes on.
    result.Simplex.reset();
    result.Error = QString::fromLocal8Bit(error.what());
  }
  return result;
}
