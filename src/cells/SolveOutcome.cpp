/*
 * Turns solver result codes and numbers into the texts shown to the user. SolveStatusText and
 * StatusTextAfterStop start from the plain text of StatusTextFor and add the bound and gap for an
 * unproven whole point; the gap comes from RelativeGap through GapText.
 */
#include "SolveOutcome.h"

#include <algorithm>
#include <cmath>

#include "NumberText.h"

std::optional<QString> StatusTextFor(int32_t code) {
  switch (code) {
    case srSolved:
      return QStringLiteral("Решение найдено.");
    case srNoBasis:
      return QStringLiteral("Решения нет, или невозможно найти опорный базис.");
    case srUnbounded:
      return QStringLiteral("Решения нет в силу бесконечного улучшения критерия.");
    case srIterationLimit:
      return QStringLiteral("Решение не найдено: превышено допустимое число итераций.");
    case srCutLimit:
      return QStringLiteral("Целочисленное решение не найдено: превышено допустимое число отсечений.");
    case srPrecisionLost:
      return QStringLiteral("Решение не найдено: потеря точности вычислений.");
    case srNotProven:
      return QStringLiteral("Найдено целочисленное решение, но его оптимальность не доказана.");
    case srStopped:
      return QStringLiteral("Решение прервано пользователем.");
    default:
      return std::nullopt;
  }
}

// A solve that finished with a proven answer is reported as solved even though a stop was asked
// for. Every other code except srNotProven becomes the plain stop text, since there is no point to
// describe.
std::optional<QString> StatusTextAfterStop(int32_t code, long double value, std::optional<long double> bound,
                                           QChar separator) {
  if (code == srSolved) return StatusTextFor(code);
  if (code != srNotProven) return StatusTextFor(srStopped);
  const QString text = QStringLiteral(
      "Решение прервано пользователем. Показано лучшее найденное целочисленное решение, его оптимальность не "
      "доказана");
  // An infinite or NaN bound gives no meaningful gap, so the sentence just ends here.
  if (!bound || !std::isfinite(*bound)) return text + u'.';
  return text + QStringLiteral(": оценка оптимума не лучше %1, разрыв %2.")
                    .arg(NumberToDisplayText(*bound, separator), GapText(value, *bound, separator));
}

// The divisor is at least 1, so a value at or near zero does not blow the gap up. Value 12 and
// bound 12.5 give 0.5 / 12, about 4.17 %; value 0 and bound 0.5 give 0.5, or 50 %.
long double RelativeGap(long double value, long double bound) {
  return std::fabs(bound - value) / std::max(1.0L, std::fabs(value));
}

QString GapText(long double value, long double bound, QChar separator) {
  // QString::number writes '.' whatever the locale, so the replacement finds it.
  return QString::number(double(100 * RelativeGap(value, bound)), 'f', 2).replace(u'.', separator) +
         QStringLiteral(" %");
}

std::optional<QString> SolveStatusText(int32_t code, long double value, std::optional<long double> bound,
                                       QChar separator) {
  if (code != srNotProven || !bound || !std::isfinite(*bound)) return StatusTextFor(code);
  return QStringLiteral(
             "Найдено целочисленное решение, но его оптимальность не доказана: оценка оптимума не "
             "лучше %1, разрыв %2.")
      .arg(NumberToDisplayText(*bound, separator), GapText(value, *bound, separator));
}

QString SearchTimeOutText(int32_t seconds) {
  return QStringLiteral(
             "Целочисленное решение не найдено: за отведённое время (%1 с) поиск не нашёл ни одной целой "
             "точки и не завершился. Время поиска задаётся в меню \"Задача\" → \"Время поиска...\".")
      .arg(seconds);
}

QString SolutionText(const TExtArray& solution, QChar separator) {
  QString text = QStringLiteral("(");
  for (std::size_t i = 0; i < solution.size(); ++i) {
    if (i > 0) text += QStringLiteral("; ");
    text += NumberToDisplayText(solution[i], separator);
  }
  text += u')';
  return text;
}
