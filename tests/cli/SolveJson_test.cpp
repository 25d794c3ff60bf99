// --json: one object per file and line, parsed back and checked field by field.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "DenseTask.h"
#include "ProgramRun.h"
#include "int_simplex.h"

namespace {

// The raw text of the numbers after "key": in a JSON line, as the program printed them.
std::vector<long double> RawNumbers(const QString& line, const QString& key) {
  // The capture skips an opening bracket and runs to the next ] or }. A plain number must
  // therefore be the last field of its object, as "value" is; otherwise the fields after it would
  // be captured too and split into extra numbers.
  const QRegularExpression field(QStringLiteral("\"") + key + QStringLiteral(R"(":\[?([^\]}]*))"));
  const QRegularExpressionMatch match = field.match(line);
  EXPECT_TRUE(match.hasMatch()) << key.toStdString() << " in " << line.toStdString();
  std::vector<long double> numbers;
  // strtold keeps the digits that a QJsonValue would lose by rounding to double.
  for (const QString& text : match.captured(1).split(u','))
    numbers.push_back(std::strtold(text.toUtf8().constData(), nullptr));
  return numbers;
}

class JsonOutput : public TaskFolderTest {};

struct TJsonExpectation {
  // Null means that the field must be there and hold null: a missing field reads as Undefined,
  // which does not equal Null.
  QJsonValue Code;
  QString Status;
  QString Error;  // empty: no "error" field
};

TEST_F(JsonOutput, GivesOneObjectPerFileWithItsFields) {
  const QString badCell = Saved(QStringLiteral("cell.ltb"), {{u"1", u"--->", u"max"}, {u"1", u"<=", u"?"}});
  const QString badMagic = Saved(QStringLiteral("magic.ltb"), {{u"1", u"--->", u"max"}, {u"1", u"<=", u"1"}});
  PatchByte(badMagic, 3, 'i');
  const QString fault = Saved(QStringLiteral("fault.ltb"), kOverflowTask);
  const QStringList files{ExampleFile(QStringLiteral("continuous.ltb")),
                          ExampleFile(QStringLiteral("infeasible.ltb")), badCell, badMagic, fault};
  // Cells are named column first and counted from 1 with the criterion as row 1, so the "?" in the
  // third cell of the only constraint is (3,2).
  const QString cellMessage = QStringLiteral("Ячейка (3,2): ошибка преобразования в число!");
  const TJsonExpectation expected[] = {
      {0, QStringLiteral("Решение найдено."), {}},
      {1, QStringLiteral("Решения нет, или невозможно найти опорный базис."), {}},
      {QJsonValue::Null, cellMessage, cellMessage},
      {QJsonValue::Null, QStringLiteral("Не удалось открыть файл: Неверный формат файла!"),
       QStringLiteral("Неверный формат файла!")},
      {QJsonValue::Null, QString::fromUtf8(kOverflowText), QString::fromUtf8(kOverflowText)},
  };

  const TProgramRun run = RunSolver(QStringList{QStringLiteral("--json")} + files);
  // Refused files set the exit status to 2 although the first file was solved, and they do not
  // keep the files after them from being handled.
  EXPECT_EQ(run.ExitCode, 2);
  // Errors are reported inside the JSON objects, so standard error stays empty.
  EXPECT_EQ(run.Err, QString());
  const std::vector<QJsonObject> objects = JsonLines(run.Out);
  ASSERT_EQ(objects.size(), std::size(expected));
  // Objects come in the order of the arguments, so one index serves the files, the objects and the
  // expectations.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(files[i].toStdString());
    const QJsonObject& object = objects[i];
    EXPECT_EQ(object.value(u"file").toString(), files[i]);
    EXPECT_EQ(object.value(u"code"), expected[i].Code);
    // Steps are reported just for files that reached an outcome with a code; a fault during the
    // solve leaves them out, as an unreadable file does.
    EXPECT_EQ(object.contains(u"steps"), !expected[i].Code.isNull());
    EXPECT_EQ(object.value(u"status").toString(), expected[i].Status);
    EXPECT_EQ(object.contains(u"error"), !expected[i].Error.isEmpty());
    EXPECT_EQ(object.value(u"error").toString(), expected[i].Error);
    // The infeasible task has a code but no point, so the first file alone carries both x and
    // value.
    EXPECT_EQ(object.contains(u"x") && object.contains(u"value"), i == 0);
  }
  EXPECT_EQ(objects[0].value(u"x").toArray(), (QJsonArray{2, 6}));
  EXPECT_EQ(objects[0].value(u"value").toDouble(), 36);
  EXPECT_EQ(objects[0].value(u"steps").toInt(), 2);
}

// Both constraints are tight at x1 = x2 = 0.1, which no binary fraction holds exactly.
TEST_F(JsonOutput, NumbersReadBackAsTheSolversLongDoubles) {
  const QString file =
      Saved(QStringLiteral("tenth.ltb"),
            {{u"1", u"1", u"--->", u"max"}, {u"3", u"7", u"<=", u"1"}, {u"7", u"3", u"<=", u"1"}});
  // The same task solved in this process gives the reference numbers. Its constraints stand in the
  // file's order, since another order could lead to other rounding and the comparison below is
  // exact.
  TIntSimplex simplex({1, 1}, true);
  simplex.AddConstrain({3, 7}, rcLessEqual, 1);
  simplex.AddConstrain({7, 3}, rcLessEqual, 1);
  ASSERT_EQ(simplex.Solve(), srSolved);

  const TProgramRun pointRun = RunSolver({QStringLiteral("--json"), file});
  // The cells are whole numbers without a separator, so the file reads alike in both locales and a
  // difference could come only from the printing.
  const TProgramRun commaRun = RunSolver({QStringLiteral("--json"), file}, QStringLiteral("ru_RU.UTF-8"));
  EXPECT_EQ(commaRun.Out, pointRun.Out) << "JSON numbers do not depend on the locale";
  const QString line = pointRun.Out.trimmed();
  // Equality without a tolerance: the printed digits must be enough to give back the very same
  // long double.
  EXPECT_EQ(RawNumbers(line, QStringLiteral("x")), simplex.GetSolution()) << line.toStdString();
  EXPECT_EQ(RawNumbers(line, QStringLiteral("value")), std::vector<long double>{simplex.GetCriterionValue()});
}

TEST_F(JsonOutput, EscapesAnyFileName) {
  // Quote, backslash, newline, tab, a control character, Cyrillic and a character outside the
  // 16-bit plane. An unescaped newline would also cut the object in two for JsonLines.
  const QStringList names{QStringLiteral("quote\"back\\slash.ltb"),
                          QStringLiteral("line\nbreak\ttab\x01.ltb"), QStringLiteral("задача 😀.ltb")};
  QStringList files;
  for (const QString& name : names) files << Saved(name, {{u"1", u"--->", u"max"}, {u"1", u"<=", u"1"}});
  const TProgramRun run = RunSolver(QStringList{QStringLiteral("--json")} + files);
  EXPECT_EQ(run.ExitCode, 0);
  const std::vector<QJsonObject> objects = JsonLines(run.Out);
  ASSERT_EQ(objects.size(), std::size_t(files.size()));
  for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i].value(u"file").toString(), files[i]);
}

// An optimum of negative zero (-1 times 0) is printed 0, as the text mode shows it.
TEST_F(JsonOutput, PrintsAZeroValueWithoutASign) {
  const QString file = Saved(QStringLiteral("zero.ltb"), {{u"-1", u"--->", u"max"}, {u"1", u"<=", u"4"}});
  const TProgramRun run = RunSolver({QStringLiteral("--json"), file});
  EXPECT_EQ(run.ExitCode, 0);
  // Searched in the raw text, because after parsing -0 and 0 compare equal.
  EXPECT_TRUE(run.Out.contains(QStringLiteral("\"x\":[0],\"value\":0}"))) << run.Out.toStdString();
}

// A dense task read the right way round: the answer satisfies the constraints as written in the file.
TEST_F(JsonOutput, DenseTaskAnswerSatisfiesItsFile) {
  const TTaskRows task = DenseTask(20, 25, 7, 5);
  const TProgramRun run = RunSolver({QStringLiteral("--json"), Saved(QStringLiteral("dense.ltb"), task)});
  ASSERT_EQ(run.ExitCode, 0) << run.Out.toStdString();
  const QString line = run.Out.trimmed();
  const std::vector<long double> x = RawNumbers(line, QStringLiteral("x"));
  ASSERT_EQ(x.size(), 20u);
  // std::stold throws on a cell that is no number, which ends the test as failed.
  const auto number = [](const std::u16string& text) {
    return std::stold(QString::fromStdU16String(text).toStdString());
  };
  // Multiplies just the first x.size() cells of a row, so it serves the criterion row and the
  // constraints alike and never reaches the marker or relation cell.
  const auto dot = [&](const std::vector<std::u16string>& row) {
    long double sum = 0;
    for (std::size_t j = 0; j < x.size(); ++j) sum += number(row[j]) * x[j];
    return sum;
  };
  for (const long double xj : x) EXPECT_GE(xj, 0);
  // Row 0 is the criterion. In each later row cells 0..19 are coefficients, cell 20 is the
  // relation and cell 21 the right-hand side.
  for (std::size_t i = 1; i < task.size(); ++i) {
    const long double lhs = dot(task[i]);
    const long double rhs = number(task[i][21]);
    // The tolerance grows with the right-hand side (for 1000 it is 1e-6) and loosens the check
    // only while that side is positive.
    const long double slack = 1e-9L * rhs;
    // A relation other than "<=" is checked as ">=".
    if (task[i][20] == u"<=")
      EXPECT_LE(lhs, rhs + slack) << "constraint " << i;
    else
      EXPECT_GE(lhs, rhs - slack) << "constraint " << i;
  }
  const long double value = RawNumbers(line, QStringLiteral("value")).front();
  // Recomputing the criterion from the file's own row ties the printed value to the printed point.
  EXPECT_NEAR(static_cast<double>(dot(task[0])), static_cast<double>(value), 1e-9 * std::fabs(double(value)));
}

}  // namespace
