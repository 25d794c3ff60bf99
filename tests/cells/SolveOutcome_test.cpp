/*
 * Checks the Russian texts that tell how a solve ended: the point as a bracketed list, the status
 * for each result code, and the status after the user's stop. A status may also carry the bound
 * and gap of an unproven integer point. Codes and numbers are passed in directly, so no solver
 * runs.
 */
#include "SolveOutcome.h"

#include <gtest/gtest.h>

namespace {

TEST(SolutionText, ValuesInDisplayFormSeparatedBySemicolons) {
  // Values are parted by semicolons because the comma may be the decimal separator, as in 2,5.
  EXPECT_EQ(SolutionText({1.0L, 0.0L, 2.5L}, u','), QStringLiteral("(1; 0; 2,5)"));
  EXPECT_EQ(SolutionText({-0.0L}, u','), QStringLiteral("(0)"));
  EXPECT_EQ(SolutionText({}, u','), QStringLiteral("()"));
}

TEST(StatusTextAfterStop, AStopIsToldAsOneUnlessTheAnswerWasProven) {
  const QString stopped = QStringLiteral("Решение прервано пользователем.");
  EXPECT_EQ(StatusTextAfterStop(srSolved), QStringLiteral("Решение найдено."));
  // Some of these codes have texts of their own in StatusTextFor, but after a stop they say
  // nothing certain about the task, so the stop is told instead.
  for (const int32_t code : {srStopped, srCutLimit, srNoBasis, srIterationLimit})
    EXPECT_EQ(StatusTextAfterStop(code), stopped) << code;
  // Stopped in the integer search with a whole point in hand: the point is shown, and said to be unproven.
  const auto withPoint = StatusTextAfterStop(srNotProven);
  // The result may be empty, so it is checked before the lines below dereference it.
  ASSERT_TRUE(withPoint);
  EXPECT_TRUE(withPoint->startsWith(stopped));
  EXPECT_TRUE(withPoint->contains(QStringLiteral("не доказана")));
  // With the search's bound, how far the optimum may lie.
  EXPECT_EQ(StatusTextAfterStop(srNotProven, 12, 12.5L, u','),
            stopped + QStringLiteral(" Показано лучшее найденное целочисленное решение, его оптимальность не "
                                     "доказана: оценка оптимума не лучше 12,5, разрыв 4,17 %."));
}

TEST(StatusTextFor, EveryResultCodeHasItsText) {
  EXPECT_EQ(StatusTextFor(srSolved), QStringLiteral("Решение найдено."));
  EXPECT_EQ(StatusTextFor(srNoBasis), QStringLiteral("Решения нет, или невозможно найти опорный базис."));
  EXPECT_EQ(StatusTextFor(srUnbounded),
            QStringLiteral("Решения нет в силу бесконечного улучшения критерия."));
  EXPECT_EQ(StatusTextFor(srIterationLimit),
            QStringLiteral("Решение не найдено: превышено допустимое число итераций."));
  EXPECT_EQ(StatusTextFor(srCutLimit),
            QStringLiteral("Целочисленное решение не найдено: превышено допустимое число отсечений."));
  EXPECT_EQ(StatusTextFor(srPrecisionLost),
            QStringLiteral("Решение не найдено: потеря точности вычислений."));
  EXPECT_EQ(StatusTextFor(srNotProven),
            QStringLiteral("Найдено целочисленное решение, но его оптимальность не доказана."));
  EXPECT_EQ(StatusTextFor(srStopped), QStringLiteral("Решение прервано пользователем."));
  // A code that ends no solve has no text, and the caller gets an empty result to check for.
  EXPECT_FALSE(StatusTextFor(srContinue));
  EXPECT_FALSE(StatusTextFor(-1));
}

TEST(SolveStatusText, AnUnprovenPointNamesItsBoundAndGap) {
  // The gap is the distance to the bound over the value's size: (46.25 - 45.7) / 45.7 is 1.20 %.
  // Dividing by the bound would give 1.19 %.
  EXPECT_EQ(
      SolveStatusText(srNotProven, 45.7L, 46.25L, u','),
      QStringLiteral("Найдено целочисленное решение, но его оптимальность не доказана: оценка оптимума не "
                     "лучше 46,25, разрыв 1,20 %."));
  // A minimised task's bound lies below; near 0 the gap is taken against 1.
  EXPECT_EQ(
      SolveStatusText(srNotProven, 0.5L, 0.25L, u'.'),
      QStringLiteral("Найдено целочисленное решение, но его оптимальность не доказана: оценка оптимума не "
                     "лучше 0.25, разрыв 25.00 %."));
  // Without a bound the plain text stands, and a proven answer ignores the bound it is given.
  EXPECT_EQ(SolveStatusText(srNotProven, 3, std::nullopt, u','), StatusTextFor(srNotProven));
  EXPECT_EQ(SolveStatusText(srSolved, 3, 4, u','), StatusTextFor(srSolved));
}

}  // namespace
