// --analysis: the JSON fields of an optimum, a task with no solution and an unbounded one, and the text
// report in fractions.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ProgramRun.h"

namespace {

class AnalysisOutput : public TaskFolderTest {};

// Parses the whole output as one document, so it suits runs that print a single JSON object; a
// second line would make the parse fail and the returned object empty. The exit status is not
// looked at.
QJsonObject JsonOf(const QStringList& arguments) {
  const TProgramRun run = RunSolver(arguments);
  const QJsonDocument document = QJsonDocument::fromJson(run.Out.toUtf8());
  EXPECT_TRUE(document.isObject()) << run.Out.toStdString();
  return document.object();
}

TEST_F(AnalysisOutput, AddsRowsAndColumnsAfterAnOptimum) {
  // max 3x1 + 5x2 over x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18: shadow prices 0, 1.5, 1.
  const QJsonObject json = JsonOf({QStringLiteral("--analysis"), QStringLiteral("--json"),
                                   ExampleFile(QStringLiteral("continuous.ltb"))});
  const QJsonArray rows = json[QStringLiteral("rows")].toArray();
  ASSERT_EQ(rows.size(), 3);
  const double duals[] = {0, 1.5, 1};
  // The range of each right-hand side that keeps the optimal basis x1, x2, s1. With b2 free, x1 =
  // (18 - b2) / 3 must stay within 0..4, hence 6..18; with b3 free, x1 = (b3 - 12) / 3 gives
  // 12..24. The first row is slack at x1 = 2, so it has no upper end and reports null.
  const QJsonValue from[] = {2, 6, 12};
  const QJsonValue to[] = {QJsonValue::Null, 18, 24};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i][QStringLiteral("dual")].toDouble(), duals[i]);
    EXPECT_EQ(rows[i][QStringLiteral("rhs_from")], from[i]);
    EXPECT_EQ(rows[i][QStringLiteral("rhs_to")], to[i]);
  }
  const QJsonArray columns = json[QStringLiteral("columns")].toArray();
  ASSERT_EQ(columns.size(), 2);
  // With x2 at cost 5 the second shadow price is (5 - 2 * c1 / 3) / 2, which reaches 0 at c1 =
  // 7.5. Raising the cost of x2 never leaves this basis, so its end is null.
  EXPECT_EQ(columns[0][QStringLiteral("cost_to")].toDouble(), 7.5);
  EXPECT_TRUE(columns[1][QStringLiteral("cost_to")].isNull());
  // Compared as a QJsonValue, because toBool() would also give false for a missing field.
  EXPECT_EQ(json[QStringLiteral("degenerate")], QJsonValue(false));
  EXPECT_EQ(json[QStringLiteral("dual_value")].toDouble(), 36);
}

TEST_F(AnalysisOutput, NamesTheConflictAndTheRay) {
  const QJsonObject infeasible = JsonOf({QStringLiteral("--analysis"), QStringLiteral("--json"),
                                         ExampleFile(QStringLiteral("infeasible.ltb"))});
  const QJsonObject conflict = infeasible[QStringLiteral("conflict")].toObject();
  EXPECT_EQ(conflict[QStringLiteral("rows")].toArray(),
            QJsonArray({QStringLiteral("g1"), QStringLiteral("g2")}));
  const QJsonArray multipliers = conflict[QStringLiteral("multipliers")].toArray();
  ASSERT_EQ(multipliers.size(), 2);
  // Only the signs are checked: multipliers that prove a conflict still prove it after scaling by
  // a positive factor.
  EXPECT_GT(multipliers[0].toDouble(), 0);
  EXPECT_LT(multipliers[1].toDouble(), 0);

  const QString unbounded =
      Saved(QStringLiteral("unbounded.ltb"), {{u"1", u"2", u"--->", u"max"}, {u"1", u"-1", u"<=", u"1"}});
  const QJsonObject ray = JsonOf({QStringLiteral("--analysis"), QStringLiteral("--json"), unbounded});
  // Many rays are valid here, (0, 1) and (1, 1) among them, so the test asks for a growing
  // criterion and one coordinate per variable, not for certain numbers.
  EXPECT_GT(ray[QStringLiteral("ray_rate")].toDouble(), 0);
  EXPECT_EQ(ray[QStringLiteral("ray_point")].toArray().size(), 2);
}

TEST_F(AnalysisOutput, WritesTheReportInFractions) {
  const TProgramRun run = RunSolver({QStringLiteral("--analysis"), QStringLiteral("--exact"),
                                     ExampleFile(QStringLiteral("continuous.ltb"))});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Out.contains(QStringLiteral("Решение двойственной задачи: Y = (0; 3/2; 1), G(Y) = 36")))
      << run.Out.toStdString();
  EXPECT_TRUE(run.Out.contains(QStringLiteral("Оптимум невырожден и единствен.")));
}

}  // namespace
