// Integer models as a planner writes them (some variables whole, the others not; binaries, general
// integers with bounds, free whole variables, big-M rows), each in CPLEX LP and in free MPS, solved by
// lintabo-solve to their proven optimum. The MPS files were written from the LP ones by glpsol and keep its
// forms: MARKER lines, with BV and UI bounds in place of them in two files, OBJSENSE added for maximisation.
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>

#include "ProgramRun.h"
#include "int_simplex.h"

namespace {

struct TModel {
  const char* Name;
  // Proven by cbc 2.10.8 (branch and cut to optimality, gap 0) and by glpsol 5.0's own branch and bound
  // alike; the cbc comparison below checks it again wherever cbc is installed.
  double Optimum;
  QStringList Whole;  // name prefixes of the variables that must be whole
};

const TModel kModels[] = {
    {"assignment", 16, {"x"}},
    {"binpacking", 3, {"a", "y"}},
    {"facility", 237, {"d"}},  // continuous shares of each shop's demand
    {"fixedcharge", 625.75, {"open"}},
    {"jobshop", 10, {"o"}},  // continuous start times, big-M order rows
    {"knapsack", 102, {"k"}},
    {"queens", 6, {"q"}},
    {"setcover", 14, {"c"}},
    {"staffing", 62200, {"s", "d"}},  // free whole changes d, split in two columns by the solver
    {"sudoku", 405, {"x"}},           // 729 binaries: past the grid's 999 rows once their bounds are rows
};

QString ModelFile(const char* name, const char* extension) {
  return QStringLiteral(MODELS_DIR "/%1.%2").arg(QLatin1String(name), QLatin1String(extension));
}

bool IsWhole(const QString& name, const QStringList& prefixes) {
  for (const QString& prefix : prefixes)
    if (name.startsWith(prefix)) return true;
  return false;
}

// cbc's proven optimum of the LP file, or NaN where it proves none.
double CbcOptimum(const QString& path) {
  QProcess process;
  process.start(QStandardPaths::findExecutable(QStringLiteral("cbc")), {path, QStringLiteral("solve")});
  EXPECT_TRUE(process.waitForFinished(60000));
  const QString out = QString::fromUtf8(process.readAllStandardOutput());
  if (!out.contains(QStringLiteral("Optimal solution found"))) return NAN;
  const qsizetype at = out.indexOf(QStringLiteral("Objective value:"));
  return at < 0 ? NAN : out.mid(at + 16).section(u'\n', 0, 0).trimmed().toDouble();
}

class IntegerModels : public testing::TestWithParam<TModel> {};

TEST_P(IntegerModels, SolveToTheProvenOptimumInBothForms) {
  const TModel& model = GetParam();
  for (const char* extension : {"lp", "mps"}) {
    const std::string what = std::string(model.Name) + "." + extension;
    const TProgramRun run = RunSolver({QStringLiteral("--json"), ModelFile(model.Name, extension)});
    const std::vector<QJsonObject> lines = JsonLines(run.Out);
    ASSERT_EQ(lines.size(), 1u) << what << ": " << run.Err.toStdString();
    const QJsonObject& answer = lines.front();
    ASSERT_EQ(answer[QStringLiteral("code")].toInt(-1), srSolved) << what << ": " << run.Out.toStdString();
    EXPECT_NEAR(answer[QStringLiteral("value")].toDouble(), model.Optimum, 1e-9 * std::fabs(model.Optimum))
        << what;
    const QJsonArray names = answer[QStringLiteral("names")].toArray();
    const QJsonArray x = answer[QStringLiteral("x")].toArray();
    ASSERT_EQ(names.size(), x.size()) << what;
    int whole = 0;
    for (qsizetype j = 0; j < x.size(); ++j) {
      if (!IsWhole(names[j].toString(), model.Whole)) continue;
      ++whole;
      EXPECT_EQ(x[j].toDouble(), std::round(x[j].toDouble()))
          << what << " " << names[j].toString().toStdString();
    }
    EXPECT_GT(whole, 0) << what << ": the whole variables are named";
  }
}

TEST_P(IntegerModels, OptimumIsCbcs) {
  if (QStandardPaths::findExecutable(QStringLiteral("cbc")).isEmpty()) GTEST_SKIP() << "cbc is not installed";
  const TModel& model = GetParam();
  EXPECT_NEAR(CbcOptimum(ModelFile(model.Name, "lp")), model.Optimum, 1e-9 * std::fabs(model.Optimum));
}

INSTANTIATE_TEST_SUITE_P(Models, IntegerModels, testing::ValuesIn(kModels),
                         [](const testing::TestParamInfo<TModel>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
