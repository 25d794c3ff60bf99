// One task file per run: the window's texts on standard output and the exit status.
#include <QDir>
#include <functional>
#include <ostream>

#include "ProgramRun.h"

namespace {

// The same task with either separator: 1.5 times 2.5 is 3.75. Each is readable only in a locale
// that uses its separator.
const TTaskRows kCommaTask = {{u"1,5", u"--->", u"max"}, {u"1", u"<=", u"2,5"}};
const TTaskRows kPointTask = {{u"1.5", u"--->", u"max"}, {u"1", u"<=", u"2.5"}};
// x1 - x2 <= 1 puts no upper bound on x2, so x1 + x2 grows without end.
const TTaskRows kUnboundedTask = {{u"1", u"1", u"--->", u"max"}, {u"1", u"-1", u"<=", u"1"}};

// n and m from a task file that the window's spin edits cannot show.
TTaskRows TaskWithCounts(int n, int m) {
  // One row of n ones, to which the marker and the kind are added. With n = 0 just those two cells
  // remain, which SaveTaskRows counts as 0 variables.
  TTaskRows rows{std::vector<std::u16string>(n, u"1")};
  rows[0].insert(rows[0].end(), {u"--->", u"max"});
  for (int i = 1; i <= m; ++i) {
    auto& row = rows.emplace_back(n, u"1");
    // With n = 1 the rows say x <= 5 up to the 999th, and the next says x <= -1, which no x >= 0
    // meets. The answer 5 thus shows that it was not used.
    row.insert(row.end(), {u"<=", i <= 999 ? u"5" : u"-1"});  // the 1000th constraint would leave no basis
  }
  return rows;
}

using TMakeFile = std::function<QString(const QDir& folder)>;

// The case table is built before main, so its entries hold functions that make the file later,
// when the test has its folder. The name is kept as a pointer and must outlive the table, as a
// string literal does.
TMakeFile Example(const char* name) {
  return [name](const QDir&) { return ExampleFile(QString::fromUtf8(name)); };
}

// The rows are captured by copy because the table passes temporaries.
TMakeFile Task(TTaskRows rows) {
  return [rows](const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("task.ltb"));
    SaveTask(path, rows);
    return path;
  };
}

// Writes a sound task first and then changes one byte, so that byte is the only cause of a
// refusal.
TMakeFile Patched(qint64 offset, char byte) {
  return [offset, byte](const QDir& folder) {
    const QString path = Task(kPointTask)(folder);
    PatchByte(path, offset, byte);
    return path;
  };
}

// Cuts a sound task file to its first bytes; a size of 0 leaves an empty file that still exists.
TMakeFile CutTo(qint64 size) {
  return [size](const QDir& folder) {
    const QString path = Task(kPointTask)(folder);
    CutFile(path, size);
    return path;
  };
}

struct TTextCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits, as
  // GoogleTest demands.
  const char* Name;
  TMakeFile File;
  bool Integer;
  const char* Locale;
  // The whole standard output, compared exactly. A run on one file prints no heading with the
  // file's name.
  const char* Out;
  int ExitCode;
};

const char* const kNoBasis = "Решения нет, или невозможно найти опорный базис.\n";

// Exit status 0 goes with a solution, 1 with a task that has none, 2 with a file, cell or
// calculation that failed. The integer example shows what the option changes: continuously (2.25;
// 3.75) gives 5 * 2.25 + 8 * 3.75 = 41.25, in whole numbers (0; 5) gives 40. In the messages about
// cells the column comes before the row.
const TTextCase kTextCases[] = {
    {"Continuous", Example("continuous.ltb"), false, "C.UTF-8",
     "Решение найдено.\nРешение: (2; 6)\nОптимальное значение функции: 36\n", 0},
    {"IntegerTaskSolvedContinuously", Example("integer.ltb"), false, "C.UTF-8",
     "Решение найдено.\nРешение: (2.25; 3.75)\nОптимальное значение функции: 41.25\n", 0},
    {"IntegerTaskWithCuts", Example("integer.ltb"), true, "C.UTF-8",
     "Решение найдено.\nРешение: (0; 5)\nОптимальное значение функции: 40\n", 0},
    {"Infeasible", Example("infeasible.ltb"), false, "C.UTF-8", kNoBasis, 1},
    {"Unbounded", Task(kUnboundedTask), false, "C.UTF-8",
     "Решения нет в силу бесконечного улучшения критерия.\n", 1},
    // A whole point on an unbounded relaxation: the integer task is unbounded too.
    {"UnboundedWithWholePoint", Task(kUnboundedTask), true, "C.UTF-8",
     "Решения нет в силу бесконечного улучшения критерия.\n", 1},
    // The separator of the locale is used both to read the cells and to show the answer.
    {"CommaLocale", Task(kCommaTask), false, "ru_RU.UTF-8",
     "Решение найдено.\nРешение: (2,5)\nОптимальное значение функции: 3,75\n", 0},
    {"PointLocale", Task(kPointTask), false, "en_US.UTF-8",
     "Решение найдено.\nРешение: (2.5)\nОптимальное значение функции: 3.75\n", 0},
    {"CommaCellInPointLocale", Task(kCommaTask), false, "C.UTF-8",
     "Ячейка (1,1): ошибка преобразования в число!\n", 2},
    {"PointCellInCommaLocale", Task(kPointTask), false, "ru_RU.UTF-8",
     "Ячейка (1,1): ошибка преобразования в число!\n", 2},
    {"BadRightHandSide", Task({{u"1", u"--->", u"max"}, {u"1", u"<=", u"4"}, {u"1", u"<=", u"x"}}), false,
     "C.UTF-8", "Ячейка (3,3): ошибка преобразования в число!\n", 2},
    {"BadRelation", Task({{u"1", u"--->", u"max"}, {u"1", u"=<", u"4"}}), false, "C.UTF-8",
     "Неверный знак неравенства g1(x)! Допустимы \">=\", \"=\", \"<=\".\n", 2},
    {"BadCriterionKind", Task({{u"1", u"--->", u"Max"}, {u"1", u"<=", u"4"}}), false, "C.UTF-8",
     "Неверный тип критерия! Введите \"max\" или \"min\".\n", 2},
    {"MarkerCellIsNeverRead", Task({{u"-1", u"anything", u"min"}, {u"1", u"<=", u"4"}}), false, "C.UTF-8",
     "Решение найдено.\nРешение: (4)\nОптимальное значение функции: -4\n", 0},
    // A leading U+FFFE or U+FEFF belongs to the text: no byte-swapped "10", no bare "3".
    {"SwappedByteOrderMarkIsNoNumber", Task({{u"\uFFFE\u3100\u3000", u"--->", u"max"}, {u"1", u"<=", u"4"}}),
     false, "C.UTF-8", "Ячейка (1,1): ошибка преобразования в число!\n", 2},
    {"ByteOrderMarkIsNoNumber", Task({{u"1", u"--->", u"max"}, {u"1", u"<=", u"\uFEFF3"}}), false, "C.UTF-8",
     "Ячейка (3,2): ошибка преобразования в число!\n", 2},
    {"FloatingPointFault", Task(kOverflowTask), false, "C.UTF-8", "Floating point overflow\n", 2},
    {"WrongMagic", Patched(2, 'l'), false, "C.UTF-8", "Не удалось открыть файл: Неверный формат файла!\n", 2},
    {"WrongSignature", Patched(11, 'X'), false, "C.UTF-8", "Не удалось открыть файл: Invalid stream format\n",
     2},
    {"Truncated", CutTo(30), false, "C.UTF-8", "Не удалось открыть файл: Stream read error\n", 2},
    {"Empty", CutTo(0), false, "C.UTF-8", "Не удалось открыть файл: Stream read error\n", 2},
    // Counts are held to 1..999 and the rows read as the grid holds them.
    {"NoVariables", Task(TaskWithCounts(0, 1)), false, "C.UTF-8",
     "Не удалось открыть файл: Invalid property value\n", 2},
    {"TooManyVariables", Task(TaskWithCounts(1000, 1)), false, "C.UTF-8",
     "Не удалось открыть файл: Invalid property value\n", 2},
    {"ConstraintsBeyond999AreIgnored", Task(TaskWithCounts(1, 1000)), false, "C.UTF-8",
     "Решение найдено.\nРешение: (5)\nОптимальное значение функции: 5\n", 0},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TTextCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const TTextCase& test, std::ostream* out) { *out << test.Name; }

class SolveText : public TaskFolderTest, public testing::WithParamInterface<TTextCase> {};

TEST_P(SolveText, PrintsTheWindowTextsAndExitStatus) {
  const TTextCase& test = GetParam();
  // The file is made here, in the folder of this one test, so cases that all write task.ltb do not
  // meet.
  QStringList arguments{test.File(QDir(FFolder.path()))};
  if (test.Integer) arguments.prepend(QStringLiteral("--integer"));
  const TProgramRun run = RunSolver(arguments, QString::fromUtf8(test.Locale));
  EXPECT_EQ(run.Out, QString::fromUtf8(test.Out));
  EXPECT_EQ(run.ExitCode, test.ExitCode);
  // Refusals too are told on standard output, so nothing may appear here.
  EXPECT_EQ(run.Err, QString());
}

INSTANTIATE_TEST_SUITE_P(Files, SolveText, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TTextCase>& info) { return info.param.Name; });

class MissingFile : public TaskFolderTest {};

TEST_F(MissingFile, IsNamedByItsFullPath) {
  // The name is relative and the program runs in the temporary folder, so the full path in the
  // message has to come from the program.
  const TProgramRun run =
      RunSolver({QStringLiteral("absent.ltb")}, QStringLiteral("C.UTF-8"), FFolder.path());
  // The canonical path is expected because the temporary folder may be reached through a symbolic
  // link, which a process's working directory does not keep.
  EXPECT_EQ(run.Out,
            QStringLiteral("Не удалось открыть файл: Cannot open file \"%1\". No such file or directory\n")
                .arg(QDir(FFolder.path()).canonicalPath() + QStringLiteral("/absent.ltb")));
  EXPECT_EQ(run.ExitCode, 2);
}

// Names reach the terminal with their control characters escaped, in the headings and in the messages.
TEST_F(MissingFile, ControlCharactersOfNamesAreEscaped) {
  // These sequences would set a terminal's title; the one in the absent name would clear the
  // screen. The file really exists under this name, so its heading is tested with a solved task.
  const QString solved = Saved(QStringLiteral("x\x1b]0;TITLE\x07.ltb"), kPointTask);
  const TProgramRun run =
      RunSolver({solved, QStringLiteral("absent\x1b[2J\n.ltb")}, QStringLiteral("C.UTF-8"), FFolder.path());
  // Only the control characters change: the rest of the path must come out as given.
  const QString escapedSolved =
      QString(solved).replace(QStringLiteral("\x1b]0;TITLE\x07"), QStringLiteral("\\u001b]0;TITLE\\u0007"));
  EXPECT_EQ(run.Out,
            escapedSolved +
                QStringLiteral(":\nРешение найдено.\nРешение: (2.5)\nОптимальное значение функции: 3.75\n"
                               "\nabsent\\u001b[2J\\n.ltb:\nНе удалось открыть файл: Cannot open file "
                               "\"%1/absent\\u001b[2J\\n.ltb\". No such file or directory\n")
                    .arg(QDir(FFolder.path()).canonicalPath()));
  EXPECT_EQ(run.ExitCode, 2);
}

}  // namespace
