#include "ProgramRun.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

TProgramRun RunSolver(const QStringList& arguments, const QString& locale, const QString& workDir) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("LC_NUMERIC"));
  environment.remove(QStringLiteral("LANG"));
  environment.insert(QStringLiteral("LC_ALL"), locale);
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!workDir.isEmpty()) process.setWorkingDirectory(workDir);
  process.start(QStringLiteral(LINTABO_SOLVE), arguments);
  const bool finished = process.waitForFinished(120000);
  EXPECT_TRUE(finished) << "lintabo-solve did not end";
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "lintabo-solve crashed";
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// A copy of this test's own: a task file is opened shared with nobody, so two tests that ctest runs at
// once and that read the same example would each refuse the other now and then. A name that is no
// example stays a missing file.
QString ExampleFile(const QString& name) {
  static const QTemporaryDir folder;
  const QString copy = folder.filePath(name);
  if (!QFile::exists(copy)) QFile::copy(QStringLiteral(EXAMPLES_DIR "/") + name, copy);
  return copy;
}

void SaveTask(const QString& path, const TTaskRows& rows) {
  SaveTaskRows(QFile::encodeName(path).toStdString(), rows);
}

void PatchByte(const QString& path, qint64 offset, char byte) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.seek(offset));
  ASSERT_EQ(file.write(&byte, 1), 1);
}

void CutFile(const QString& path, qint64 size) { ASSERT_TRUE(QFile::resize(path, size)); }

std::vector<QJsonObject> JsonLines(const QString& out) {
  std::vector<QJsonObject> objects;
  for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << line.toStdString() << ": " << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject()) << line.toStdString();
    objects.push_back(document.object());
  }
  return objects;
}
