// Lintabo against GLPK's glpsol on seeded random tasks and the test models: tasks exported to LP and MPS
// solve in glpsol to Lintabo's value, and LP and MPS files that glpsol writes solve in Lintabo to glpsol's
// value. Skipped when glpsol is not installed (Debian package glpk-utils); cbc (coinor-cbc) joins where it
// is installed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "ProgramRun.h"
#include "int_simplex.h"

namespace {

enum class TVerdict { Optimal, Infeasible, Unbounded, Undecided };

struct TResult {
  TVerdict Verdict = TVerdict::Undecided;
  double Value = 0;
};

std::ostream& operator<<(std::ostream& out, const TResult& result) {
  static const char* const kNames[] = {"optimal", "infeasible", "unbounded", "undecided"};
  return out << kNames[int(result.Verdict)] << " " << result.Value;
}

// The comment line that marks an exported maximum.
constexpr char kNegatedMaximum[] =
    "\n* Lintabo: a maximum, written as the minimum of the negated objective\n";

QString Glpsol() { return QStandardPaths::findExecutable(QStringLiteral("glpsol")); }

// glpsol's plain solution file: "s bas M N PRIMAL DUAL VALUE" or "s mip M N STATUS VALUE".
TResult RunGlpsol(const QStringList& arguments, const QString& folder) {
  const QString solution = folder + QStringLiteral("/glpsol.sol");
  QFile::remove(solution);
  QProcess process;
  process.start(Glpsol(),
                arguments + QStringList{QStringLiteral("--nopresol"), QStringLiteral("-w"), solution});
  EXPECT_TRUE(process.waitForFinished(60000));
  QFile file(solution);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "glpsol " << arguments.join(u' ').toStdString() << ": "
                                              << process.readAllStandardOutput().toStdString();
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 6 || fields[0] != u"s") continue;
    TResult result;
    result.Value = fields.last().toDouble();
    if (fields[1] == u"mip") {
      if (fields[4] == u"o") result.Verdict = TVerdict::Optimal;
      if (fields[4] == u"n") result.Verdict = TVerdict::Infeasible;
    } else if (fields.size() >= 7) {
      if (fields[4] == u"f" && fields[5] == u"f") result.Verdict = TVerdict::Optimal;
      if (fields[4] == u"n") result.Verdict = TVerdict::Infeasible;
      if (fields[4] == u"f" && fields[5] == u"n") result.Verdict = TVerdict::Unbounded;
    }
    return result;
  }
  ADD_FAILURE() << "no solution line from glpsol " << arguments.join(u' ').toStdString();
  return {};
}

// A maximum exported to MPS is the minimum of the negated criterion for every other reader: glpsol's value
// is turned back for the comparison.
TResult RunGlpsolOnMps(const QString& path, const QString& folder) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const bool negated = file.readAll().contains(kNegatedMaximum);
  TResult result = RunGlpsol({QStringLiteral("--freemps"), path}, folder);
  if (negated) result.Value = -result.Value;
  return result;
}

QString Cbc() { return QStandardPaths::findExecutable(QStringLiteral("cbc")); }

// cbc's solution file opens with "Optimal - objective value V", "Infeasible - ..." or "Unbounded - ...".
TResult RunCbc(const QString& path, const QString& folder) {
  const QString solution = folder + QStringLiteral("/cbc.sol");
  QFile::remove(solution);
  QProcess process;
  process.start(Cbc(), {path, QStringLiteral("solve"), QStringLiteral("solution"), solution});
  EXPECT_TRUE(process.waitForFinished(60000));
  const QString out = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_FALSE(out.contains(QStringLiteral("errors on input"))) << out.toStdString();
  QFile file(solution);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cbc " << path.toStdString() << ": " << out.toStdString();
  const QString verdict = QString::fromUtf8(file.readLine());
  TResult result;
  if (verdict.startsWith(QStringLiteral("Optimal"))) result.Verdict = TVerdict::Optimal;
  if (verdict.startsWith(QStringLiteral("Infeasible"))) result.Verdict = TVerdict::Infeasible;
  if (verdict.startsWith(QStringLiteral("Unbounded"))) result.Verdict = TVerdict::Unbounded;
  result.Value = verdict.section(QStringLiteral("objective value"), 1).trimmed().toDouble();
  return result;
}

TResult RunLintabo(const QStringList& arguments) {
  const TProgramRun run = RunSolver(QStringList{QStringLiteral("--json")} + arguments);
  const QJsonObject json = QJsonDocument::fromJson(run.Out.toUtf8()).object();
  TResult result;
  const int code = json[QStringLiteral("code")].toInt(-1);
  EXPECT_NE(code, -1) << run.Out.toStdString();
  if (code == srSolved) result.Verdict = TVerdict::Optimal;
  if (code == srNoBasis) result.Verdict = TVerdict::Infeasible;
  if (code == srUnbounded) result.Verdict = TVerdict::Unbounded;
  result.Value = json[QStringLiteral("value")].toDouble();
  return result;
}

// Both decided alike; a limit of Lintabo's integer solve leaves nothing to compare.
bool ExpectSame(const TResult& got, const TResult& expected, const std::string& what) {
  if (got.Verdict == TVerdict::Undecided) return false;
  EXPECT_EQ(int(got.Verdict), int(expected.Verdict)) << what << ": got " << got << ", expected " << expected;
  if (got.Verdict == TVerdict::Optimal) {
    EXPECT_NEAR(got.Value, expected.Value, 1e-6 * std::max(1.0, std::fabs(expected.Value)))
        << what << ": got " << got << ", expected " << expected;
  }
  return true;
}

// A random task with small whole coefficients; an integer one has every variable bounded.
struct TRandomTask {
  bool Maximize = false;
  bool Integer = false;
  std::vector<int> Criterion;
  struct TRow {
    std::vector<int> Coefs;
    QString Relation;
    int B = 0;
    std::optional<int> Upper;  // makes the row a range B..Upper
  };
  std::vector<TRow> Rows;
  struct TBound {
    std::optional<int> Lower = 0;
    std::optional<int> Upper;
  };
  std::vector<TBound> Bounds;
  bool HasRanges() const {
    return std::any_of(Rows.begin(), Rows.end(), [](const TRow& row) { return row.Upper.has_value(); });
  }
};

TRandomTask RandomTask(unsigned seed, bool withBounds) {
  std::mt19937 random(seed);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  TRandomTask task;
  const int n = pick(2, 5);
  const int m = pick(2, 5);
  task.Maximize = pick(0, 1) == 1;
  task.Integer = seed % 3 == 0;
  for (int j = 0; j < n; ++j) task.Criterion.push_back(pick(-4, 8));
  for (int j = 0; j < n; ++j) {
    TRandomTask::TBound bound;
    const int kind = withBounds ? pick(0, 5) : 0;
    if (kind == 1) bound.Lower = pick(-4, 3);
    if (kind == 2) bound.Lower.reset(), bound.Upper = pick(-2, 6);
    if (kind == 3) bound.Lower = pick(-4, 1), bound.Upper = *bound.Lower + pick(0, 8);
    if (kind == 4) bound.Lower.reset();
    if (kind == 5) bound.Lower = bound.Upper = pick(-2, 3);
    if (task.Integer) {
      if (!bound.Lower) bound.Lower = pick(-6, -1);
      if (!bound.Upper) bound.Upper = *bound.Lower + pick(2, 12);
    }
    task.Bounds.push_back(bound);
  }
  for (int i = 0; i < m; ++i) {
    TRandomTask::TRow row;
    for (int j = 0; j < n; ++j) row.Coefs.push_back(pick(0, 3) == 0 ? 0 : pick(-3, 6));
    if (std::all_of(row.Coefs.begin(), row.Coefs.end(), [](int c) { return c == 0; })) row.Coefs[0] = 1;
    const int relation = pick(0, 5);
    row.Relation = relation < 3   ? QStringLiteral("<=")
                   : relation < 5 ? QStringLiteral(">=")
                                  : QStringLiteral("=");
    row.B = relation < 3 ? pick(0, 25) : pick(-5, 10);
    // No ranges in integer tasks: glpsol writes a range in LP as a continuous variable, and a task with
    // some integer variables only is refused.
    if (withBounds && !task.Integer && row.Relation == u">=" && pick(0, 1) == 1)
      row.Upper = row.B + pick(0, 15);
    task.Rows.push_back(row);
  }
  if (task.Integer && !withBounds) {  // keeps the integer task bounded, where glpsol would leave it undecided
    TRandomTask::TRow total;
    total.Coefs.assign(std::size_t(n), 1);
    total.Relation = QStringLiteral("<=");
    total.B = 20;
    task.Rows.push_back(total);
  }
  return task;
}

QString Term(int coef, const QString& name) {
  return (coef < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + QString::number(std::abs(coef)) + u'*' +
         name;
}

// GMPL, glpsol's own modelling language, so that the LP and MPS files are written entirely by glpsol.
QString Gmpl(const TRandomTask& task) {
  QString text;
  for (std::size_t j = 0; j < task.Bounds.size(); ++j) {
    const auto& bound = task.Bounds[j];
    QStringList attributes;
    if (bound.Lower && bound.Upper && *bound.Lower == *bound.Upper) {
      attributes << QStringLiteral("= %1").arg(*bound.Lower);
    } else {
      if (bound.Lower) attributes << QStringLiteral(">= %1").arg(*bound.Lower);
      if (bound.Upper) attributes << QStringLiteral("<= %1").arg(*bound.Upper);
    }
    if (task.Integer) attributes << QStringLiteral("integer");
    text += QStringLiteral("var x%1 %2;\n").arg(j + 1).arg(attributes.join(QStringLiteral(", ")));
  }
  text += task.Maximize ? QStringLiteral("maximize obj:") : QStringLiteral("minimize obj:");
  for (std::size_t j = 0; j < task.Criterion.size(); ++j)
    text += Term(task.Criterion[j], QStringLiteral("x%1").arg(j + 1));
  text += QStringLiteral(";\n");
  for (std::size_t i = 0; i < task.Rows.size(); ++i) {
    const auto& row = task.Rows[i];
    QString sum;
    for (std::size_t j = 0; j < row.Coefs.size(); ++j)
      if (row.Coefs[j] != 0) sum += Term(row.Coefs[j], QStringLiteral("x%1").arg(j + 1));
    text += QStringLiteral("s.t. c%1: ").arg(i + 1);
    if (row.Upper)
      text += QStringLiteral("%1 <=%2 <= %3;\n").arg(row.B).arg(sum).arg(*row.Upper);
    else
      text += sum + u' ' + row.Relation + u' ' + QString::number(row.B) + QStringLiteral(";\n");
  }
  return text + QStringLiteral("end;\n");
}

TTaskRows LtbRows(const TRandomTask& task) {
  TTaskRows rows(1);
  for (const int coef : task.Criterion) rows[0].push_back(QString::number(coef).toStdU16String());
  rows[0].push_back(u"--->");
  rows[0].push_back(task.Maximize ? u"max" : u"min");
  for (const auto& row : task.Rows) {
    rows.emplace_back();
    for (const int coef : row.Coefs) rows.back().push_back(QString::number(coef).toStdU16String());
    rows.back().push_back(row.Relation.toStdU16String());
    rows.back().push_back(QString::number(row.B).toStdU16String());
  }
  return rows;
}

class GlpsolCompare : public TaskFolderTest {
 protected:
  void SetUp() override {
    if (Glpsol().isEmpty()) GTEST_SKIP() << "glpsol not found: install glpk-utils to compare with GLPK";
  }
  QString Write(const QString& name, const QString& text) const {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return PathOf(name);
  }
  QString Export(const QString& format, const QString& source, bool integer) const {
    const QString out = PathOf(QStringLiteral("export.") + format);
    QStringList arguments{QStringLiteral("--export"), format, QStringLiteral("--output"), out, source};
    if (integer) arguments.prepend(QStringLiteral("--integer"));
    const TProgramRun run = RunSolver(arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Out.toStdString();
    return out;
  }
  // Lintabo's answer for `source` against glpsol's for its LP and MPS exports.
  int CompareExports(const QString& source, bool integer, const std::string& what) {
    QStringList arguments{source};
    if (integer) arguments.prepend(QStringLiteral("--integer"));
    const TResult lintabo = RunLintabo(arguments);
    int compared =
        ExpectSame(lintabo, RunGlpsolOnMps(Export(QStringLiteral("mps"), source, integer), FFolder.path()),
                   what + " as MPS");
    compared += ExpectSame(
        lintabo,
        RunGlpsol({QStringLiteral("--lp"), Export(QStringLiteral("lp"), source, integer)}, FFolder.path()),
        what + " as LP");
    return compared;
  }
};

TEST_F(GlpsolCompare, ExamplesExportedSolveToLintabosValue) {
  for (const char* name : {"continuous.ltb", "integer.ltb", "infeasible.ltb"})
    for (const bool integer : {false, true})
      EXPECT_EQ(CompareExports(ExampleFile(QString::fromLatin1(name)), integer, name), 2) << name;
}

// A range whose lower limit stands above its upper one has no solution in any reader's hands.
TEST_F(GlpsolCompare, AnInvertedRangeIsExportedAsATaskWithoutSolution) {
  const struct {
    const char* Name;
    const char* Text;
  } sources[] = {
      {"inverted.lp", "Maximize\n obj: x + y\nSubject To\n c: 5 <= x + y <= 1\n d: x <= 3\nEnd\n"},
      {"named.lp", "Minimize\n obj: x\nSubject To\n end: 5 <= x <= 1\n end~upper: x >= -3\nEnd\n"},
      {"free.lp", "Maximize\n obj: x\nSubject To\n c: 2 <= x <= -2\nBounds\n x free\nEnd\n"},
  };
  for (const auto& source : sources) {
    const QString path = Write(QString::fromLatin1(source.Name), QString::fromLatin1(source.Text));
    for (const QString& format : {QStringLiteral("lp"), QStringLiteral("mps")}) {
      const std::string what = std::string(source.Name) + " as " + format.toStdString();
      const QString exported = Export(format, path, false);
      EXPECT_EQ(int(RunLintabo({exported}).Verdict), int(TVerdict::Infeasible)) << what;
      const TResult glpsol = format == u"lp" ? RunGlpsol({QStringLiteral("--lp"), exported}, FFolder.path())
                                             : RunGlpsolOnMps(exported, FFolder.path());
      EXPECT_EQ(int(glpsol.Verdict), int(TVerdict::Infeasible)) << what;
      if (!Cbc().isEmpty()) {
        EXPECT_EQ(int(RunCbc(exported, FFolder.path()).Verdict), int(TVerdict::Infeasible)) << what;
      }
    }
  }
}

// glpsol writes a character its LP has no room for as "~" ("x-y" as x~y) and keeps "~" it is given: its
// names go through an export and back into glpsol unchanged, and so do ours.
TEST_F(GlpsolCompare, NamesSurviveRoundTripsBothWays) {
  const QString mps =
      Write(QStringLiteral("names.mps"),
            QStringLiteral("NAME t\nROWS\n N obj\n L a-b\n L ~r_8\nCOLUMNS\n x-y obj 1 a-b 1\n"
                           " x-y ~r_8 1\n z obj 1 a-b 1\nRHS\n RHS a-b 4\nENDATA\n"));
  const QString glpk = PathOf(QStringLiteral("glpk.lp"));
  QProcess write;
  write.start(Glpsol(),
              {QStringLiteral("--freemps"), mps, QStringLiteral("--check"), QStringLiteral("--wlp"), glpk});
  ASSERT_TRUE(write.waitForFinished(60000));
  const auto body = [](const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Past the header comment, which names the writer.
    const QString text = QString::fromUtf8(file.readAll());
    return text.mid(text.indexOf(QStringLiteral("Minimize")));
  };
  const QString glpkText = body(glpk);
  ASSERT_TRUE(glpkText.contains(QStringLiteral("x~y"))) << glpkText.toStdString();
  ASSERT_TRUE(glpkText.contains(QStringLiteral("~r_8"))) << glpkText.toStdString();
  const QString ours = Export(QStringLiteral("lp"), glpk, false);
  const QString back = PathOf(QStringLiteral("glpk-again.lp"));
  QProcess again;
  again.start(Glpsol(),
              {QStringLiteral("--lp"), ours, QStringLiteral("--check"), QStringLiteral("--wlp"), back});
  ASSERT_TRUE(again.waitForFinished(60000));
  EXPECT_EQ(body(back), glpkText);
  // Through MPS the names stay as well.
  const QString json = RunSolver({QStringLiteral("--json"), Export(QStringLiteral("mps"), ours, false)}).Out;
  EXPECT_TRUE(json.contains(QStringLiteral("\"names\":[\"x~y\",\"z\"]"))) << json.toStdString();
}

// Every model of the test corpus, exported to MPS, solves in glpsol and cbc to Lintabo's answer for the
// original: a maximum as the minimum of the negated criterion, the optimum with its sign turned. Read back
// by Lintabo, the export is the maximum again.
TEST_F(GlpsolCompare, CorpusExportedToMpsSolvesAlikeInGlpsolCbcAndLintabo) {
  if (Cbc().isEmpty()) GTEST_SKIP() << "cbc not found: install coinor-cbc to compare with it";
  struct TSource {
    QString Path;
    bool Maximize = false;
    bool Integer = false;
  };
  std::vector<TSource> sources{{ExampleFile(QStringLiteral("continuous.ltb")), true, false},
                               {ExampleFile(QStringLiteral("integer.ltb")), true, true},
                               {ExampleFile(QStringLiteral("infeasible.ltb")), false, false}};
  const QRegularExpression maximize(
      QStringLiteral("^\\s*max(imize|imum)?\\s*$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  const QFileInfoList models =
      QDir(QStringLiteral(MODELS_DIR)).entryInfoList({QStringLiteral("*.lp")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(models.isEmpty()) << MODELS_DIR;
  for (const QFileInfo& model : models) {
    QFile file(model.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << model.filePath().toStdString();
    sources.push_back(
        {model.filePath(), maximize.match(QString::fromUtf8(file.readAll())).hasMatch(), false});
  }
  for (const TSource& source : sources) {
    const std::string what = QFileInfo(source.Path).fileName().toStdString();
    QStringList arguments{source.Path};
    if (source.Integer) arguments.prepend(QStringLiteral("--integer"));
    const TResult lintabo = RunLintabo(arguments);
    ASSERT_NE(int(lintabo.Verdict), int(TVerdict::Undecided)) << what;
    TResult minimum = lintabo;
    if (source.Maximize) minimum.Value = -lintabo.Value;
    const QString exported = Export(QStringLiteral("mps"), source.Path, source.Integer);
    EXPECT_TRUE(ExpectSame(RunGlpsol({QStringLiteral("--freemps"), exported}, FFolder.path()), minimum,
                           what + " in glpsol"));
    EXPECT_TRUE(ExpectSame(RunCbc(exported, FFolder.path()), minimum, what + " in cbc"));
    EXPECT_TRUE(ExpectSame(RunLintabo({exported}), lintabo, what + " read back"));
  }
}

// The criterion's constant is the negated right-hand side of its row for cbc as for Lintabo, in a maximum
// too, where the whole criterion is negated. (glpsol 5.0 reads that right-hand side unnegated.)
TEST_F(GlpsolCompare, CriterionConstantReachesCbcWithTheCriterion) {
  if (Cbc().isEmpty()) GTEST_SKIP() << "cbc not found: install coinor-cbc to compare with it";
  const struct {
    const char* Sense;
    double Optimum;  // of 3 x + 5 y + 7 over the worked task's rows
    double CbcMinimum;
  } cases[] = {{"Maximize", 43, -43}, {"Minimize", 7, 7}};
  for (const auto& c : cases) {
    const QString path =
        Write(QStringLiteral("constant.lp"),
              QString::fromLatin1(c.Sense) + QStringLiteral("\n obj: 3 x + 5 y + 7\nSubject To\n c1: x <= 4\n"
                                                            " c2: 2 y <= 12\n c3: 3 x + 2 y <= 18\nEnd\n"));
    const QString exported = Export(QStringLiteral("mps"), path, false);
    EXPECT_TRUE(ExpectSame(RunLintabo({path}), {TVerdict::Optimal, c.Optimum}, c.Sense));
    EXPECT_TRUE(ExpectSame(RunCbc(exported, FFolder.path()), {TVerdict::Optimal, c.CbcMinimum}, c.Sense));
    EXPECT_TRUE(ExpectSame(RunLintabo({exported}), {TVerdict::Optimal, c.Optimum}, c.Sense));
  }
}

TEST_F(GlpsolCompare, RandomTasksExportedSolveToLintabosValue) {
  int compared = 0;
  for (unsigned seed = 1; seed <= 24; ++seed) {
    const TRandomTask task = RandomTask(seed, false);
    SaveTask(PathOf(QStringLiteral("task.ltb")), LtbRows(task));
    compared +=
        CompareExports(PathOf(QStringLiteral("task.ltb")), task.Integer, "seed " + std::to_string(seed));
  }
  EXPECT_GE(compared, 40) << "too few tasks where Lintabo's integer solve came to an end";
}

TEST_F(GlpsolCompare, FilesGlpsolWritesSolveToGlpsolsValue) {
  int compared = 0;
  for (unsigned seed = 101; seed <= 124; ++seed) {
    const TRandomTask task = RandomTask(seed, true);
    const std::string what = "seed " + std::to_string(seed);
    const QString model = Write(QStringLiteral("task.mod"), Gmpl(task));
    const QString lp = PathOf(QStringLiteral("glpk.lp"));
    const QString mps = PathOf(QStringLiteral("glpk-written.mps"));
    QProcess write;
    write.start(Glpsol(), {QStringLiteral("--math"), model, QStringLiteral("--check"),
                           QStringLiteral("--wlp"), lp, QStringLiteral("--wfreemps"), mps});
    ASSERT_TRUE(write.waitForFinished(60000));
    ASSERT_TRUE(QFile::exists(lp) && QFile::exists(mps))
        << what << "\n"
        << Gmpl(task).toStdString() << write.readAllStandardOutput().toStdString();
    // glpsol's MPS keeps no criterion sense, so glpsol and Lintabo both minimise it.
    const TResult glpsolLp = RunGlpsol({QStringLiteral("--lp"), lp}, FFolder.path());
    const TResult glpsolMps = RunGlpsol({QStringLiteral("--freemps"), mps}, FFolder.path());
    compared += ExpectSame(RunLintabo({lp}), glpsolLp, what + " LP");
    compared += ExpectSame(RunLintabo({mps}), glpsolMps, what + " MPS");
    // Bounds and ranges go out again through the export.
    compared += ExpectSame(RunGlpsolOnMps(Export(QStringLiteral("mps"), lp, false), FFolder.path()), glpsolLp,
                           what + " LP exported to MPS");
    if (!task.HasRanges())  // glpsol 5.0 reads no ranged row "lower <= terms <= upper" in LP
      compared += ExpectSame(
          RunGlpsol({QStringLiteral("--lp"), Export(QStringLiteral("lp"), mps, false)}, FFolder.path()),
          glpsolMps, what + " MPS exported to LP");
  }
  EXPECT_GE(compared, 60) << "too few tasks where Lintabo's integer solve came to an end";
}

}  // namespace
