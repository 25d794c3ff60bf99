// Stopping lintabo-solve's solves: by the time limit, which goes on with the next file, and by Ctrl+C,
// which ends the run after reporting the stopped file; both cover the reading of an LP or MPS file.
#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "DenseTask.h"
#include "ProgramRun.h"

namespace {

// Takes many seconds to solve, with phase one.
TTaskRows LongTask() { return DenseTask(500, 500, 11, 4); }

using Stop = TaskFolderTest;

TEST_F(Stop, TimeLimitStopsTheLongSolveOnly) {
  const QString slow = Saved(QStringLiteral("slow.ltb"), LongTask());
  const QString quick = ExampleFile(QStringLiteral("continuous.ltb"));
  const TProgramRun text = RunSolver({QStringLiteral("--time-limit"), QStringLiteral("0.3"), slow, quick});
  EXPECT_EQ(text.ExitCode, 3);
  const QStringList lines = text.Out.split(u'\n');
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[1], QStringLiteral("Решение прервано: превышено допустимое время."));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Сделано шагов: "))) << lines[2].toStdString();
  EXPECT_TRUE(text.Out.endsWith(QStringLiteral("Оптимальное значение функции: 36\n")));

  const TProgramRun json = RunSolver({QStringLiteral("--json"), QStringLiteral("--integer"),
                                      QStringLiteral("--time-limit"), QStringLiteral("0.3"), slow});
  EXPECT_EQ(json.ExitCode, 3);
  EXPECT_TRUE(json.Out.startsWith(QStringLiteral("{\"file\":\"%1\",\"code\":8,\"steps\":").arg(slow)));
  EXPECT_TRUE(json.Out.endsWith(
      QStringLiteral(",\"status\":\"Решение прервано: превышено допустимое время.\",\"cuts\":0}\n")))
      << json.Out.toStdString();
}

TEST_F(Stop, CtrlCStopsTheSolveAndEndsTheRun) {
  const QString slow = Saved(QStringLiteral("slow.ltb"), LongTask());
  const QString quick = ExampleFile(QStringLiteral("continuous.ltb"));
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(LINTABO_SOLVE), {slow, quick});
  ASSERT_TRUE(process.waitForStarted());
  // Reading the file or solving it: either way its solve is stopped and reported.
  QThread::msleep(1000);
  ::kill(static_cast<pid_t>(process.processId()), SIGINT);
  ASSERT_TRUE(process.waitForFinished(20000));
  const QString out = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 130);
  EXPECT_TRUE(
      out.startsWith(QStringLiteral("%1:\nРешение прервано пользователем.\nСделано шагов: ").arg(slow)))
      << out.toStdString();
  // The file after it was not started.
  EXPECT_FALSE(out.contains(quick));
}

}  // namespace

namespace {

// An LP file with `rows` rows over one variable.
QString ManyRowsLp(const QString& path, int rows) {
  QByteArray text = "Maximize\n obj: x\nSubject To\n";
  for (int i = 1; i <= rows; ++i)
    text += " c" + QByteArray::number(i) + ": x <= " + QByteArray::number(i) + "\n";
  text += "End\n";
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
  return path;
}

// The time limit counts from the start of the reading, which it stops as it stops a solve; a file beyond
// the size limit is refused where it passes it.
TEST_F(Stop, TheTimeLimitAndTheSizeLimitCoverTheReading) {
  const QString lp = ManyRowsLp(PathOf(QStringLiteral("many.lp")), 4100);
  const TProgramRun stopped = RunSolver({QStringLiteral("--time-limit"), QStringLiteral("0.000001"), lp});
  EXPECT_EQ(stopped.ExitCode, 3);
  EXPECT_TRUE(stopped.Out.startsWith(QStringLiteral("Решение прервано: превышено допустимое время.\n")))
      << stopped.Out.toStdString();
  const TProgramRun refused = RunSolver({lp});
  EXPECT_EQ(refused.ExitCode, 2);
  EXPECT_TRUE(refused.Out.contains(QStringLiteral("many.lp:4004: в задаче больше 4000 ограничений")))
      << refused.Out.toStdString();
  const TProgramRun solved = RunSolver({ManyRowsLp(PathOf(QStringLiteral("fits.lp")), 999)});
  EXPECT_EQ(solved.ExitCode, 0) << solved.Out.toStdString();
}

}  // namespace
