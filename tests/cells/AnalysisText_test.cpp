// The analysis in fractions where the exact proof reached them, "≈" where it did not: the ray's point and
// the gap between the linear and the integer optimum.
#include "AnalysisText.h"

#include <gtest/gtest.h>

namespace {

TSolveAnalysis Analysed(const TExtArray& Criterion, const std::vector<TTaskRow>& Rows, bool Integer) {
  TIntSimplex simplex(Criterion, true);
  for (const TTaskRow& row : Rows) simplex.AddConstrain(row.Coefs, row.Sign, row.B);
  const int32_t code = RunSolve(simplex, Integer);
  return AnalyseSolve(simplex, code, Integer, true);
}

QString Shown(const TSolveAnalysis& Analysis, bool Exact) {
  return AnalysisPlainText(AnalysisSections(Analysis, {}, {Exact, u'.'}));
}

TEST(AnalysisText, RayPointInFractions) {
  // max x1 + 2x2 over 3x1 - 3x2 <= 1, 2x1 >= 1: the point starts at x1 = 1/2.
  TSolveAnalysis analysis = Analysed({1, 2}, {{{3, -3}, rcLessEqual, 1}, {{2, 0}, rcGreaterEqual, 1}}, false);
  ASSERT_EQ(analysis.Code, srUnbounded);
  ASSERT_TRUE(analysis.Ray);
  ASSERT_FALSE(analysis.Ray->ExactPoint.empty());
  EXPECT_TRUE(Shown(analysis, true).contains(QStringLiteral("X0 = (1/2; ")));
  EXPECT_TRUE(Shown(analysis, false).contains(QStringLiteral("X0 = (0.5; ")));
  // Without the proven point the same view marks the 80-bit one.
  analysis.Ray->ExactPoint.clear();
  EXPECT_TRUE(Shown(analysis, true).contains(QStringLiteral("X0 = (≈0.5; ")));
}

TEST(AnalysisText, IntegerGapInFractions) {
  // max 5x1 + 4x2 over x1 + x2 <= 5, 10x1 + 6x2 <= 45: 95/4 without whole numbers, 23 with them.
  TSolveAnalysis analysis = Analysed({5, 4}, {{{1, 1}, rcLessEqual, 5}, {{10, 6}, rcLessEqual, 45}}, true);
  ASSERT_EQ(analysis.Code, srSolved);
  EXPECT_TRUE(
      Shown(analysis, true)
          .contains(QStringLiteral("без условия целочисленности: 95/4; разрыв с целочисленным: 3/4.")));
  EXPECT_TRUE(Shown(analysis, false).contains(QStringLiteral(": 23.75; разрыв с целочисленным: 0.75.")));
  analysis.ExactLinearValue.reset();
  EXPECT_TRUE(Shown(analysis, true).contains(QStringLiteral(": ≈23.75; разрыв с целочисленным: ≈0.75.")));
}

// The decimal view shows what the certificate proves: 80-bit rounding noise on a binding row's slack (a
// "<=" row's negative slack would read as a broken row) shows as the 0 it is.
TEST(AnalysisText, NumbersComeFromTheExactCertificate) {
  TSolveAnalysis analysis = Analysed({3, 5}, {{{1, 0}, rcLessEqual, 4}, {{3, 2}, rcLessEqual, 18}}, false);
  ASSERT_EQ(analysis.Code, srSolved);
  ASSERT_TRUE(analysis.Optimum && analysis.Exact);
  ASSERT_EQ(analysis.Exact->Rows[1].Slack, 0);
  analysis.Optimum->Rows[1].Slack = -5.42101086242752e-20L;
  analysis.Optimum->Rows[1].Value = 18.000000000000000001L;
  const QString shown = Shown(analysis, false);
  EXPECT_FALSE(shown.contains(QStringLiteral("E-20"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("g2           <=    18            18        0")))
      << shown.toStdString();
}

}  // namespace
