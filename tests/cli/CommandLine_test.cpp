// Options, usage, several files in one run and the exit status over them.
#include <QFile>
#include <ostream>

#include "ProgramRun.h"

namespace {

// Name ends up in the generated test's name, where gtest takes letters, digits and underscores and
// wants no duplicates within one table.
struct TUsageCase {
  const char* Name;
  QStringList Arguments;
  // Compared whole, so a change of wording in the program has to be repeated here.
  const char* Complaint;  // the first line on standard error
};

// The test creates none of the task files named here, and a missing file gives status 2 in the
// tests below, so status 64 has to come from the arguments alone.
const TUsageCase kUsageCases[] = {
    {"NoArguments", {}, "lintabo-solve: no task file given"},
    {"OptionsButNoFile", {"--json", "--integer"}, "lintabo-solve: no task file given"},
    {"UnknownOption", {"--integer", "--precise", "task.ltb"}, "lintabo-solve: unknown option '--precise'"},
    {"ShortOption", {"-j", "task.ltb"}, "lintabo-solve: unknown option '-j'"},
    {"LoneDash", {"-"}, "lintabo-solve: unknown option '-'"},
    {"UnknownFormat",
     {"--format", "xls", "task.ltb"},
     "lintabo-solve: --format wants ltb, lp, mps or mps-fixed"},
    {"FormatWithoutValue",
     {"task.ltb", "--format"},
     "lintabo-solve: --format wants ltb, lp, mps or mps-fixed"},
    {"ExportToTaskFile",
     {"--export=ltb", "--output", "out", "task.lp"},
     "lintabo-solve: --export wants lp or mps"},
    {"ExportToFixedMps",
     {"--export=mps-fixed", "--output", "out", "task.lp"},
     "lintabo-solve: --export wants lp or mps"},
    {"ExportWithoutOutput",
     {"--export", "lp", "task.ltb"},
     "lintabo-solve: --export wants --output OUT and exactly one FILE"},
    {"ExportOfTwoFiles",
     {"--export", "lp", "--output", "out", "a.ltb", "b.ltb"},
     "lintabo-solve: --export wants --output OUT and exactly one FILE"},
    {"OutputWithoutExport", {"--output", "out", "task.ltb"}, "lintabo-solve: --output goes with --export"},
    {"ExportAsJson",
     {"--json", "--export", "mps", "--output", "out", "task.ltb"},
     "lintabo-solve: --json does not go with --export"},
    {"TimeLimitWithoutSeconds",
     {"task.ltb", "--time-limit"},
     "lintabo-solve: --time-limit needs a number of seconds"},
    {"TimeLimitNotANumber", {"--time-limit", "1,5", "task.ltb"}, "lintabo-solve: invalid time limit '1,5'"},
    {"TimeLimitZero", {"--time-limit", "0", "task.ltb"}, "lintabo-solve: invalid time limit '0'"},
    {"ExactWithoutTrace", {"--exact", "task.ltb"}, "lintabo-solve: --exact goes with --trace or --analysis"},
    {"AnalysisOfAnExport",
     {"--analysis", "--export", "lp", "--output", "out", "task.ltb"},
     "lintabo-solve: --analysis does not go with --export"},
    {"TraceOfAnExport",
     {"--trace", "--export", "lp", "--output", "out", "task.ltb"},
     "lintabo-solve: --trace does not go with --export"},
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TUsageCase; without it a failed case would be shown as raw bytes.
void PrintTo(const TUsageCase& test, std::ostream* out) { *out << test.Name; }

class Usage : public testing::TestWithParam<TUsageCase> {};

// Standard output has to stay empty, so that a caller who reads results from it does not take the
// usage text for an answer.
TEST_P(Usage, GoesToStandardErrorWithStatus64) {
  const TProgramRun run = RunSolver(GetParam().Arguments);
  EXPECT_EQ(run.ExitCode, 64);
  EXPECT_EQ(run.Out, QString());
  // section() with 0, 0 gives the text before the first newline; the usage that follows is left to
  // the next check.
  EXPECT_EQ(run.Err.section(u'\n', 0, 0), QString::fromUtf8(GetParam().Complaint));
  EXPECT_TRUE(
      run.Err.contains(QStringLiteral("\nUsage: lintabo-solve [--integer] [--json] [--time-limit SECONDS] "
                                      "[--format ltb|lp|mps|mps-fixed] FILE...\n")));
}

// The lambda names a case after its entry instead of its index, as in
// CommandLines/Usage.GoesToStandardErrorWithStatus64/LoneDash.
INSTANTIATE_TEST_SUITE_P(CommandLines, Usage, testing::ValuesIn(kUsageCases),
                         [](const testing::TestParamInfo<TUsageCase>& info) { return info.param.Name; });

// No task.ltb is created here, so status 0 also shows that --help wins over a file argument.
TEST(Help, GoesToStandardOutputWithStatus0) {
  const TProgramRun run = RunSolver({QStringLiteral("--help"), QStringLiteral("task.ltb")});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(
      run.Out.startsWith(QStringLiteral("Usage: lintabo-solve [--integer] [--json] [--time-limit SECONDS] "
                                        "[--format ltb|lp|mps|mps-fixed] FILE...\n")));
  // Looks for the option names alone, which leaves the wording of their descriptions free to
  // change.
  for (const char* option : {"--integer", "--json", "--trace", "--exact", "--time-limit SECONDS", "--format",
                             "--export", "--output"})
    EXPECT_TRUE(run.Out.contains(QString::fromUtf8(option))) << option;
  EXPECT_EQ(run.Err, QString());
}

class FileArguments : public TaskFolderTest {};

TEST_F(FileArguments, DoubleDashTakesTheRestAsFileNames) {
  QFile::copy(ExampleFile(QStringLiteral("continuous.ltb")), PathOf(QStringLiteral("--json")));
  // The last argument makes the task folder the working directory, so that the bare name "--json"
  // finds the copy. A full path would not start with dashes and would not exercise "--".
  const TProgramRun run =
      RunSolver({QStringLiteral("--"), QStringLiteral("--json")}, QStringLiteral("C.UTF-8"), FFolder.path());
  EXPECT_EQ(run.ExitCode, 0);
  // Plain text rather than JSON proves that "--json" was taken as a file; a single file also gets
  // no heading with its name.
  EXPECT_EQ(run.Out, QStringLiteral("Решение найдено.\nРешение: (2; 6)\nОптимальное значение функции: 36\n"));
}

// A fault or a bad file ends only its own block; every later file is still solved.
TEST_F(FileArguments, SeveralFilesPrintOneHeadedBlockEach) {
  const QString fault = Saved(QStringLiteral("fault.ltb"), kOverflowTask);
  const QString missing = PathOf(QStringLiteral("missing.ltb"));
  const QString continuous = ExampleFile(QStringLiteral("continuous.ltb"));
  const TProgramRun run = RunSolver({fault, missing, continuous});
  // The three-argument arg() fills %1 to %3 in one pass, so a percent sign inside a path is not
  // expanded again. Blocks are separated by an empty line, and %2 occurs twice because the message
  // repeats the path.
  EXPECT_EQ(
      run.Out,
      QStringLiteral("%1:\nFloating point overflow\n"
                     "\n%2:\nНе удалось открыть файл: Cannot open file \"%2\". No such file or directory\n"
                     "\n%3:\nРешение найдено.\nРешение: (2; 6)\nОптимальное значение функции: 36\n")
          .arg(fault, missing, continuous));
  // The last file is solved, yet the status of the earlier failures stays.
  EXPECT_EQ(run.ExitCode, 2);
}

struct TExitCase {
  const char* Name;
  QStringList Files;  // examples, or "bad.ltb" for a file that cannot be read
  int ExitCode;
};

// Status 2 outranks 1, and 1 outranks 0. The worst file stands first, in the middle or last, so a
// program that reported just its first or its last file would fail a case.
const TExitCase kExitCases[] = {
    {"AllSolved", {"continuous.ltb", "integer.ltb"}, 0},
    {"OneWithoutSolution", {"continuous.ltb", "infeasible.ltb", "integer.ltb"}, 1},
    {"BadFileAfterNoSolution", {"infeasible.ltb", "bad.ltb"}, 2},
    {"BadFileBeforeNoSolution", {"bad.ltb", "infeasible.ltb", "continuous.ltb"}, 2},
};

void PrintTo(const TExitCase& test, std::ostream* out) { *out << test.Name; }

class ExitStatus : public testing::TestWithParam<TExitCase> {};

TEST_P(ExitStatus, IsTheWorstOverAllFiles) {
  QStringList files;
  for (const QString& name : GetParam().Files) files << ExampleFile(name);
  EXPECT_EQ(RunSolver(files).ExitCode, GetParam().ExitCode);
}

INSTANTIATE_TEST_SUITE_P(Runs, ExitStatus, testing::ValuesIn(kExitCases),
                         [](const testing::TestParamInfo<TExitCase>& info) { return info.param.Name; });

}  // namespace
