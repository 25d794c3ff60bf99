/*
 * Checks how the result of a solve becomes text and how the kind of solve is chosen. A result code
 * from RunSolve leads two ways: StatusTextFor turns it into the line for the user, and HasAnswer
 * tells whether there is a point to show. SolutionText then formats such a point.
 */
#include "SolveOutcome.h"

#include <gtest/gtest.h>

namespace {

TEST(SolutionText, ValuesInDisplayFormSeparatedBySemicolons) {
  // The decimal separator is passed in, and a semicolon parts the values so that a decimal comma
  // stays readable.
  EXPECT_EQ(SolutionText({1.0L, 0.0L, 2.5L}, u','), QStringLiteral("(1; 0; 2,5)"));
  // A negative zero loses its sign.
  EXPECT_EQ(SolutionText({-0.0L}, u','), QStringLiteral("(0)"));
  EXPECT_EQ(SolutionText({}, u','), QStringLiteral("()"));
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
  // A code that is no final result gives an empty optional instead of a text.
  EXPECT_FALSE(StatusTextFor(srContinue));
  EXPECT_FALSE(StatusTextFor(-1));
}

TEST(HasAnswer, AnOptimumOrAnUnprovenWholePoint) {
  for (const int32_t code : {srSolved, srNotProven}) EXPECT_TRUE(HasAnswer(code)) << code;
  for (const int32_t code : {srNoBasis, srUnbounded, srIterationLimit, srCutLimit, srPrecisionLost, srStopped})
    EXPECT_FALSE(HasAnswer(code)) << code;
}

TEST(RunSolve, IntegerFlagChoosesTheSolve) {
  // max x1 + x2; 2 x1 + 2 x2 <= 3: 1.5 continuous, 1 in whole numbers.
  for (const bool integer : {false, true}) {
    // Each flag gets its own solver, so the second solve cannot start from the state the first one
    // left.
    TIntSimplex simplex({1.0L, 1.0L}, true);
    simplex.AddConstrain({2.0L, 2.0L}, 1, 3.0L);
    ASSERT_EQ(RunSolve(simplex, integer), srSolved);
    EXPECT_EQ(simplex.GetCriterionValue(), integer ? 1.0L : 1.5L);
  }
}

}  // namespace
