// LP and MPS files through lintabo-solve: read by extension or --format, answered in the file's own
// variables, and written by --export from every input format.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "ModelCases.h"
#include "ProgramRun.h"

namespace {

// At the optimum r2 is tight, z = x + 3.5, which turns the objective into 5 - x - y; with r1 it is
// at most 10. Other points share that value, such as (0; -5; 3.5), so the tests that expect (-2;
// -3; 1.5) also pin which optimal point the solver returns.
constexpr const char* kBoundedLp =
    "\\ shift, upper-only and free variables\nMaximize\n obj: - 2 x - y + z + 1.5\nSubject To\n"
    " r1: x + y >= -5\n r2: z - x <= 3.5\nBounds\n x >= -2\n -inf <= y <= 1\n z free\nEnd\n";

class FormatFiles : public TaskFolderTest {
 protected:
  // Writes the bytes unchanged, without newline translation, and returns the full path. The file
  // is closed when the local QFile goes out of scope, so the text is on disk before the caller
  // starts the solver. EXPECT is used because gtest's ASSERT macros need a function that returns
  // void.
  QString Written(const QString& name, const QByteArray& text) const {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return PathOf(name);
  }
  // A file that cannot be opened reads as an empty string, so a missing export shows up as a
  // failed comparison of text.
  QString Read(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Output that is not a JSON object gives an empty object here, and the checks on its fields then
  // fail instead of the parsing.
  static QJsonObject Json(const TProgramRun& run) {
    return QJsonDocument::fromJson(run.Out.toUtf8()).object();
  }
};

// The Russian locale writes 1.5 as "1,5", which stays readable in the point because its
// coordinates are separated by semicolons. The value includes the constant of the objective: 4 + 3
// + 1.5 + 1.5 = 10.
TEST_F(FormatFiles, AnswerInTheFileVariablesWithTheLocaleSeparator) {
  const QString lp = Written(QStringLiteral("bounded.lp"), kBoundedLp);
  const TProgramRun run = RunSolver({lp}, QStringLiteral("ru_RU.UTF-8"));
  EXPECT_EQ(run.ExitCode, 0) << run.Out.toStdString();
  EXPECT_EQ(run.Out,
            QStringLiteral("Решение найдено.\nРешение: (-2; -3; 1,5)\nОптимальное значение функции: 10\n"
                           "x = -2\ny = -3\nz = 1,5\n"));
}

// The names and the numbers of "x" are parallel arrays, so both have to keep the same order of
// variables.
TEST_F(FormatFiles, JsonNamesTheVariables) {
  const QString lp = Written(QStringLiteral("bounded.lp"), kBoundedLp);
  const QJsonObject json = Json(RunSolver({QStringLiteral("--json"), lp}));
  EXPECT_EQ(json[QStringLiteral("names")].toArray(), QJsonArray({"x", "y", "z"}));
  EXPECT_EQ(json[QStringLiteral("x")].toArray(), QJsonArray({-2, -3, 1.5}));
  EXPECT_EQ(json[QStringLiteral("value")].toDouble(), 10);
}

// The literal is broken after \x9b because a hex escape takes in all the hex digits that follow,
// and "31" would become part of it. The bytes C2 9B are the UTF-8 form of U+009B.
TEST_F(FormatFiles, NamesAreEscapedAsFileNamesAre) {
  // A column that sets the terminal's title and one with a C1 control (CSI, U+009B).
  const QString mps = Written(QStringLiteral("names.mps"),
                              "NAME n\nROWS\n N obj\n L c\nCOLUMNS\n \x1b]0;owned\x07 obj 1 c 1\n"
                              " \xc2\x9b"
                              "31m obj 1 c 1\nRHS\n RHS c 2\nENDATA\n");
  const TProgramRun run = RunSolver({mps});
  // MPS minimises unless told otherwise, so with both costs at 1 the two columns stay at 0. Just
  // the closing lines with the names are compared.
  EXPECT_TRUE(run.Out.endsWith(QStringLiteral("\\u001b]0;owned\\u0007 = 0\n\\u009b31m = 0\n")))
      << run.Out.toStdString();
}

TEST_F(FormatFiles, FormatOptionOverridesTheExtension) {
  const QString text = Written(QStringLiteral("bounded.txt"), kBoundedLp);
  EXPECT_EQ(Json(RunSolver({QStringLiteral("--json"), QStringLiteral("--format"), QStringLiteral("lp"),
                            text}))[QStringLiteral("value")]
                .toDouble(),
            10);
  const TProgramRun asMps = RunSolver({QStringLiteral("--format=mps"), text});
  EXPECT_EQ(asMps.ExitCode, 2);
  EXPECT_EQ(asMps.Out, QStringLiteral("Не удалось открыть файл: ") + text +
                           QStringLiteral(":1: неизвестный раздел '\\'\n"));
  const TProgramRun asTask = RunSolver({QStringLiteral("--format"), QStringLiteral("ltb"), text});
  EXPECT_EQ(asTask.Out, QStringLiteral("Не удалось открыть файл: Invalid property value\n"));
}

// A name such as "X ONE" holds a blank, so splitting the lines at blanks would tear it into two
// fields. Both spellings of the format have to give the same names and value, which means that
// plain "mps" copes with the fixed layout too.
TEST_F(FormatFiles, FixedMpsIsReadByItsColumns) {
  const QString fixed =
      Written(QStringLiteral("fixed.txt"), MpsSolvedCase("FixedColumnsNamesWithBlanks").Text);
  for (const char* format : {"mps", "mps-fixed"}) {
    const QJsonObject json = Json(
        RunSolver({QStringLiteral("--json"), QStringLiteral("--format"), QString::fromUtf8(format), fixed}));
    EXPECT_EQ(json[QStringLiteral("names")].toArray(), QJsonArray({"X ONE", "Y TWO", "Z"})) << format;
    EXPECT_EQ(json[QStringLiteral("value")].toDouble(), -11) << format;
  }
}

// No --integer is passed and the extension is in capitals. The answer also depends on marked
// columns without bounds being limited to 0..1: otherwise c = 4 would give 12. Within those limits
// fractions would reach 9.33 with b = 1/3, while the best whole point is a = c = 1 with value 8.
TEST_F(FormatFiles, IntegerMarksSwitchTheIntegerModeOn) {
  const QString mps =
      Written(QStringLiteral("knapsack.MPS"),
              "NAME knap\nOBJSENSE\n    MAX\nROWS\n N v\n L w\nCOLUMNS\n MARKER 'MARKER' 'INTORG'\n"
              " a v 5 w 2\n b v 4 w 3\n c v 3 w 1\n MARKER 'MARKER' 'INTEND'\nRHS\n RHS w 4\nENDATA\n");
  const TProgramRun run = RunSolver({mps});
  EXPECT_EQ(run.Out, QStringLiteral("Решение найдено.\nРешение: (1; 0; 1)\nОптимальное значение функции: 8\n"
                                    "a = 1\nb = 0\nc = 1\n"));
}

// The table has no names, so the export makes up x1, x2 for its columns and g1 to g3 for its rows.
// Zero coefficients are left out, and Bounds stays empty because LP variables are nonnegative by
// default.
TEST_F(FormatFiles, ExportOfATaskFileNamesItsVariablesAndRows) {
  const QString out = PathOf(QStringLiteral("continuous.lp"));
  const TProgramRun run =
      RunSolver({QStringLiteral("--export"), QStringLiteral("lp"), QStringLiteral("--output"), out,
                 ExampleFile(QStringLiteral("continuous.ltb"))});
  EXPECT_EQ(run.ExitCode, 0);
  // A successful export says nothing on standard output.
  EXPECT_EQ(run.Out, QString());
  EXPECT_EQ(Read(out),
            QStringLiteral("\\ Lintabo\nMaximize\n obj: + 3 x1 + 5 x2\nSubject To\n g1: + 1 x1 <= 4\n"
                           " g2: + 2 x2 <= 12\n g3: + 3 x1 + 2 x2 <= 18\nBounds\nEnd\n"));
  // The same options in their "=" form; --integer has no place in the table itself and must come
  // out as integer markers.
  const TProgramRun mps = RunSolver({QStringLiteral("--integer"), QStringLiteral("--export=mps"),
                                     QStringLiteral("--output=") + PathOf(QStringLiteral("integer.mps")),
                                     ExampleFile(QStringLiteral("integer.ltb"))});
  EXPECT_EQ(mps.ExitCode, 0);
  EXPECT_TRUE(Read(PathOf(QStringLiteral("integer.mps"))).contains(QStringLiteral("'MARKER' 'INTORG'")));
}

// Goes from LP to MPS and back to LP, so a loss in either writer or reader shows. The objective's
// constant, the negative lower bound and the free variable all have to survive.
TEST_F(FormatFiles, ExportedTasksSolveAsTheirSource) {
  const QString lp = Written(QStringLiteral("bounded.lp"), kBoundedLp);
  const QString mps = PathOf(QStringLiteral("bounded.mps"));
  const QString back = PathOf(QStringLiteral("back.lp"));
  // ASSERT, since the next export reads the file made by this one.
  ASSERT_EQ(
      RunSolver({QStringLiteral("--export"), QStringLiteral("mps"), QStringLiteral("--output"), mps, lp})
          .ExitCode,
      0);
  ASSERT_EQ(
      RunSolver({QStringLiteral("--export"), QStringLiteral("lp"), QStringLiteral("--output"), back, mps})
          .ExitCode,
      0);
  const QJsonObject source = Json(RunSolver({QStringLiteral("--json"), lp}));
  for (const QString& copy : {mps, back}) {
    const QJsonObject json = Json(RunSolver({QStringLiteral("--json"), copy}));
    // The optimum is not unique, so equal points also need the copies to lead the solver to the
    // same choice.
    EXPECT_EQ(json[QStringLiteral("x")], source[QStringLiteral("x")]) << copy.toStdString();
    EXPECT_EQ(json[QStringLiteral("value")], source[QStringLiteral("value")]) << copy.toStdString();
    EXPECT_EQ(json[QStringLiteral("names")], source[QStringLiteral("names")]) << copy.toStdString();
  }
}

// Three failures at different stages: converting a cell, creating the output and reading the
// input.
TEST_F(FormatFiles, ExportFailuresSayWhatAndKeepNoPartialFile) {
  const QString badCell = Saved(QStringLiteral("cell.ltb"), {{u"1", u"--->", u"max"}, {u"1", u"<=", u"?"}});
  const QString out = PathOf(QStringLiteral("out.lp"));
  const TProgramRun cell =
      RunSolver({QStringLiteral("--export"), QStringLiteral("lp"), QStringLiteral("--output"), out, badCell});
  EXPECT_EQ(cell.ExitCode, 2);
  // The message gives the column before the row, both counted from 1: the "?" is the third cell of
  // the second row.
  EXPECT_EQ(cell.Out, QStringLiteral("Ячейка (3,2): ошибка преобразования в число!\n"));
  EXPECT_FALSE(QFile::exists(out));

  // The folder "missing" is not created, so the failure comes from the output path while the task
  // itself is good.
  const QString nowhere = PathOf(QStringLiteral("missing/out.lp"));
  const TProgramRun create =
      RunSolver({QStringLiteral("--export"), QStringLiteral("lp"), QStringLiteral("--output"), nowhere,
                 ExampleFile(QStringLiteral("continuous.ltb"))});
  EXPECT_EQ(create.ExitCode, 2);
  EXPECT_EQ(create.Out, QStringLiteral("Не удалось сохранить файл: \"") + nowhere +
                            QStringLiteral("\": нет такой папки\n"));

  const QString brokenLp = Written(QStringLiteral("broken.lp"), "Maximize\n obj: x\nSOS\nEnd\n");
  const TProgramRun broken =
      RunSolver({QStringLiteral("--export"), QStringLiteral("mps"), QStringLiteral("--output"),
                 PathOf(QStringLiteral("b.mps")), brokenLp});
  EXPECT_EQ(broken.Out, QStringLiteral("Не удалось открыть файл: ") + brokenLp +
                            QStringLiteral(":3: не поддерживается: ограничения SOS (раздел SOS)\n"));
}

// Names from the command line and from the file reach the terminal escaped, as in the solve's messages.
TEST_F(FormatFiles, ExportMessagesEscapeControlCharacters) {
  // Puts control characters both in the file's name and in its fourth line, so one message has to
  // escape the path and the offending character.
  const QString lp =
      Written(QStringLiteral("t\x1b]0;T\x07.lp"), "Maximize\n obj: x\nSubject To\n c: x \x1b[2J <= 1\nEnd\n");
  const TProgramRun broken = RunSolver({QStringLiteral("--export"), QStringLiteral("mps"),
                                        QStringLiteral("--output"), PathOf(QStringLiteral("b.mps")), lp});
  EXPECT_EQ(broken.ExitCode, 2);
  EXPECT_EQ(broken.Out, QStringLiteral("Не удалось открыть файл: %1/t\\u001b]0;T\\u0007.lp:4: неожиданный "
                                       "символ '\\u001b'\n")
                            .arg(FFolder.path()));
  // Here the escape sequence is in the name of a folder that does not exist, which brings it into
  // the message about saving.
  const QString nowhere = PathOf(QStringLiteral("missing\x1b[2J/out.lp"));
  const TProgramRun create =
      RunSolver({QStringLiteral("--export"), QStringLiteral("lp"), QStringLiteral("--output"), nowhere,
                 ExampleFile(QStringLiteral("continuous.ltb"))});
  EXPECT_EQ(create.Out,
            QStringLiteral("Не удалось сохранить файл: \"%1/missing\\u001b[2J/out.lp\": нет такой папки\n")
                .arg(FFolder.path()));
}

// Many times what a pipe holds.
QByteArray ManyRows() {
  // Each row takes at least 12 bytes, as " c0: x <= 1" with its newline does, so the text is over
  // 240,000 bytes long. The time limit test uses the same text to keep the reader busy.
  QByteArray text = "Maximize\n obj: x\nSubject To\n";
  for (int i = 0; i < 20000; ++i) text += " c" + QByteArray::number(i) + ": x <= 1\n";
  return text + "End\n";
}

TEST_F(FormatFiles, ExportIntoAPipeIsWhole) {
  const QString lp = Written(QStringLiteral("rows.lp"), ManyRows());
  const QString file = PathOf(QStringLiteral("rows.mps"));
  // The export to an ordinary file is the reference for the piped one, so it has to succeed first.
  ASSERT_EQ(RunSolver({QStringLiteral("--export=mps"), QStringLiteral("--output"), file, lp}).ExitCode, 0);
  // Standard output is a pipe to the test; named through /proc, so that nothing under /dev is involved.
  const TProgramRun piped = RunSolver(
      {QStringLiteral("--export=mps"), QStringLiteral("--output"), QStringLiteral("/proc/self/fd/1"), lp});
  EXPECT_EQ(piped.ExitCode, 0);
  // 1 << 17 is 131072, twice the 64 KiB that a Linux pipe holds by default. The writer therefore
  // has to carry on after the pipe has filled up, which a shorter output would not test.
  EXPECT_GT(piped.Out.size(), 1 << 17);
  EXPECT_EQ(piped.Out, Read(file));
}

// --time-limit covers an export as it covers a solve, from the start of the reading.
TEST_F(FormatFiles, ExportStopsAtTheTimeLimit) {
  // Reading 20000 rows takes far longer than the microsecond allowed below, so the result does not
  // depend on the speed of the machine.
  const QString lp = Written(QStringLiteral("rows.lp"), ManyRows());
  const QString out = PathOf(QStringLiteral("rows.mps"));
  const TProgramRun run =
      RunSolver({QStringLiteral("--time-limit"), QStringLiteral("0.000001"), QStringLiteral("--export"),
                 QStringLiteral("mps"), QStringLiteral("--output"), out, lp});
  // Running out of time has a status of its own, apart from 1 for no solution and 2 for a failure.
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_EQ(run.Out, QStringLiteral("Экспорт прерван: превышено допустимое время.\n"));
  EXPECT_FALSE(QFile::exists(out));
}

// The verdict's certificate comes in the file's own rows (a ranged row's two rows as one) and variables.
TEST_F(FormatFiles, CertificatesInTheFilesRowsAndVariables) {
  const auto numbers = [](const QJsonValue& value) {
    std::vector<double> result;
    for (const QJsonValue& v : value.toArray()) result.push_back(v.toDouble());
    return result;
  };
  // Captures this because Written() belongs to the fixture. The names differ from call to call
  // within a test, so no task overwrites another.
  const auto solved = [this](const char* name, const char* text) {
    return Json(RunSolver({QStringLiteral("--json"), Written(QString::fromUtf8(name), text)}));
  };
  // 1e30 x wipes out y's bound in 80 bits; the optimum is y = 2.
  const QJsonObject huge = solved("huge.lp",
                                  "Maximize\n obj: x + y\nSubject To\n c0: x <= 3\n"
                                  " c1: 1e30 x + y <= 4\n c2: y <= 2\nEnd\n");
  // The true optimum is 2 + 2e-30, with x = 2e-30, which is 2 in double precision.
  EXPECT_EQ(huge.value(u"code").toInt(), 0);
  EXPECT_EQ(huge.value(u"value").toDouble(), 2);
  EXPECT_EQ(huge.value(u"certificate").toString(), QStringLiteral("exact"));
  EXPECT_EQ(huge.value(u"row_names").toArray(), (QJsonArray{"c0", "c1", "c2"}));
  const std::vector<double> duals = numbers(huge.value(u"duals"));
  // The size is asserted before the elements are read, since an index past the end of a vector is
  // undefined behaviour.
  ASSERT_EQ(duals.size(), 3u);
  EXPECT_EQ(duals[0], 0);
  // To cover the cost 1 of x, c1 needs the multiplier 1 / 1e30. The cost of y leaves 1 - 1e-30 for
  // c2, which rounds to 1, and c0 is slack, so its multiplier is 0.
  EXPECT_NEAR(duals[1], 1e-30, 1e-45);
  EXPECT_NEAR(duals[2], 1, 1e-15);

  const QJsonObject ranged = solved("ranged.lp",
                                    "Minimize\n obj: x - y\nSubject To\n a: x - 2 y <= 4\n"
                                    " b: -3 <= x - y <= 7\nBounds\n y >= 1\nEnd\n");
  EXPECT_EQ(ranged.value(u"value").toDouble(), -3);
  // The lower side of b is the tight one: 1 * -3 gives the value -3. The row has two sides but a
  // single number here.
  EXPECT_EQ(numbers(ranged.value(u"duals")), (std::vector<double>{0, 1}));

  const QJsonObject infeasible =
      solved("infeasible.lp", "Maximize\n obj: x\nSubject To\n a: x + y >= 5\n b: x + y <= 2\nEnd\n");
  EXPECT_EQ(infeasible.value(u"code").toInt(), 1);
  EXPECT_EQ(infeasible.value(u"certificate").toString(), QStringLiteral("exact"));
  EXPECT_EQ(infeasible.value(u"row_names").toArray(), (QJsonArray{"a", "b"}));
  // A ">=" row takes a negative multiplier: -(x + y) <= -5 added to x + y <= 2 gives 0 <= -3, the
  // contradiction that proves there is no point.
  EXPECT_EQ(numbers(infeasible.value(u"farkas")), (std::vector<double>{-1, 1}));
  EXPECT_EQ(infeasible.value(u"farkas_rows").toArray(), (QJsonArray{"a", "b"}));
  // With no optimum there are no dual values to give, so the key itself has to be absent.
  EXPECT_FALSE(infeasible.contains(u"duals"));

  // The combination keeps a ranged row's two sides and the bounds' rows apart: summed into the file's rows
  // they would cancel or vanish.
  const QJsonObject inverted =
      solved("inverted.lp", "Maximize\n obj: x\nSubject To\n c: 5 <= x <= 1\n d: x + y <= 9\nEnd\n");
  EXPECT_EQ(inverted.value(u"code").toInt(), 1);
  // The two sides of c contradict each other: -1 * 5 + 1 * 1 gives 0 <= -4. Row d takes no part
  // but keeps its place with a 0.
  EXPECT_EQ(inverted.value(u"farkas_rows").toArray(), (QJsonArray{"c >=", "c <=", "d"}));
  EXPECT_EQ(numbers(inverted.value(u"farkas")), (std::vector<double>{-1, 1, 0}));
  const QJsonObject bounded = solved("bounded.lp",
                                     "Maximize\n obj: x\nSubject To\n c: x + y >= 5\n"
                                     "Bounds\n 1 <= x <= 2\n y <= 1\nEnd\n");
  EXPECT_EQ(bounded.value(u"code").toInt(), 1);
  // An upper bound that takes part is named by its variable and side. With a multiplier k for
  // each, the sum is -5k + 2k + k = -2k, so 0 <= -2k cannot hold.
  EXPECT_EQ(bounded.value(u"farkas_rows").toArray(), (QJsonArray{"c", "x <=", "y <="}));
  const std::vector<double> farkas = numbers(bounded.value(u"farkas"));
  ASSERT_EQ(farkas.size(), 3u);
  // A Farkas combination may be scaled by any positive number, so the signs and ratios are checked
  // instead of the values.
  EXPECT_LT(farkas[0], 0);
  EXPECT_EQ(farkas[1], -farkas[0]);
  EXPECT_EQ(farkas[2], -farkas[0]);

  // y is free: two columns in the solver, one variable in the ray.
  const QJsonObject unbounded =
      solved("unbounded.lp", "Maximize\n obj: x\nSubject To\n a: x - y <= 1\nBounds\n y free\nEnd\n");
  EXPECT_EQ(unbounded.value(u"code").toInt(), 2);
  EXPECT_EQ(unbounded.value(u"certificate").toString(), QStringLiteral("exact"));
  const std::vector<double> ray = numbers(unbounded.value(u"ray"));
  ASSERT_EQ(ray.size(), 2u);
  // Checked by what makes it a ray, as its length is free: the objective x grows along it, and x -
  // y does not, so row a holds however far one goes. (1; 1) would do.
  EXPECT_GT(ray[0], 0);
  EXPECT_LE(ray[0] - ray[1], 0);
  EXPECT_EQ(unbounded.value(u"names").toArray(), (QJsonArray{"x", "y"}));
  const std::vector<double> point = numbers(unbounded.value(u"point"));
  ASSERT_EQ(point.size(), 2u);
  // The ray needs a feasible point to start from; this one has to satisfy row a.
  EXPECT_LE(point[0] - point[1], 1);
}

// In integer mode: the optimum's certificate is its whole point; an unbounded relaxation with a whole point
// gives the ray and that point; no whole point for want of any point gives the Farkas combination.
TEST_F(FormatFiles, IntegerVerdictsCarryTheirCertificates) {
  const auto solved = [this](const char* name, const char* text) {
    return Json(RunSolver({QStringLiteral("--json"), Written(QString::fromUtf8(name), text)}));
  };
  // The relaxation reaches 1.5, while x + y = 1 is the best whole value, so a result of 1 shows
  // that the General section was obeyed.
  const QJsonObject optimum =
      solved("whole.lp", "Maximize\n obj: x + y\nSubject To\n a: 2 x + 2 y <= 3\nGeneral\n x y\nEnd\n");
  EXPECT_EQ(optimum.value(u"code").toInt(), 0);
  EXPECT_EQ(optimum.value(u"value").toDouble(), 1);
  EXPECT_EQ(optimum.value(u"certificate").toString(), QStringLiteral("exact"));

  const QJsonObject unbounded = solved("unbounded.lp",
                                       "Maximize\n obj: 5 x1 + 8 x2\nSubject To\n a: x1 - x2 <= 6\n"
                                       " b: 5 x1 + 9 x2 >= 1\nGeneral\n x1 x2\nEnd\n");
  EXPECT_EQ(unbounded.value(u"code").toInt(), 2);
  EXPECT_FALSE(unbounded.value(u"certificate").isNull());
  const QJsonArray ray = unbounded.value(u"ray").toArray();
  const QJsonArray point = unbounded.value(u"point").toArray();
  // Asserted first, because the checks below read both coordinates of the ray and of the point.
  ASSERT_EQ(ray.size(), 2);
  ASSERT_EQ(point.size(), 2);
  // The objective has to grow along the ray. Its terms are taken together, since one coordinate
  // alone does not decide the sign.
  EXPECT_GT(5 * ray[0].toDouble() + 8 * ray[1].toDouble(), 0);
  const double x1 = point[0].toDouble();
  const double x2 = point[1].toDouble();
  // A number equal to its own rounding is whole; the two checks after these put the point back
  // into rows a and b.
  EXPECT_EQ(x1, std::round(x1));
  EXPECT_EQ(x2, std::round(x2));
  EXPECT_LE(x1 - x2, 6);
  EXPECT_GE(5 * x1 + 9 * x2, 1);

  // The same rows as in the continuous case. They already contradict each other without the
  // whole-number condition, which is why a Farkas combination exists.
  const QJsonObject infeasible = solved("infeasible.lp",
                                        "Maximize\n obj: x\nSubject To\n a: x + y >= 5\n b: x + y <= 2\n"
                                        "General\n x y\nEnd\n");
  EXPECT_EQ(infeasible.value(u"code").toInt(), 1);
  EXPECT_EQ(infeasible.value(u"certificate").toString(), QStringLiteral("exact"));
  EXPECT_EQ(infeasible.value(u"farkas").toArray().size(), 2);

  // Solved with its first row made whole (x + y >= 5), its combination is given for the row as written.
  const QJsonObject decimals = solved("decimals.lp",
                                      "Maximize\n obj: x\nSubject To\n a: 0.5 x + 0.5 y >= 2.5\n"
                                      " b: x + y <= 2\nGeneral\n x y\nEnd\n");
  EXPECT_EQ(decimals.value(u"code").toInt(), 1);
  const QJsonArray farkas = decimals.value(u"farkas").toArray();
  ASSERT_EQ(farkas.size(), 2);
  EXPECT_LT(farkas[0].toDouble(), 0);
  // For the row as written (-2; 1) fits: 0.5 * -2 + 1 = 0, and -2 * 2.5 + 2 = -3 is the
  // contradiction. The multipliers (-1; 1) of the row made whole would leave 0.5 here, so a
  // missing conversion fails the check.
  EXPECT_EQ(0.5 * farkas[0].toDouble() + farkas[1].toDouble(), 0);
}

}  // namespace
