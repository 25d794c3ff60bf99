#pragma once
// Running the built lintabo-solve on task files in a temporary folder.

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "TaskRows.h"

struct TProgramRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

// Runs the program with LC_ALL set to `locale` (LC_NUMERIC and LANG removed) in `workDir` when given.
TProgramRun RunSolver(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8"),
                      const QString& workDir = QString());

// Each line of the program's JSON output, parsed; a line that is not a JSON object fails the test.
std::vector<QJsonObject> JsonLines(const QString& out);

// The committed example file of that name.
QString ExampleFile(const QString& name);

void SaveTask(const QString& path, const TTaskRows& rows);
void PatchByte(const QString& path, qint64 offset, char byte);
void CutFile(const QString& path, qint64 size);

// The classic overflow: the optimum 1e4900 times 1e4900 is beyond the extended range.
inline const TTaskRows kOverflowTask = {{u"1e4900", u"--->", u"max"}, {u"1", u"<=", u"1e4900"}};
inline constexpr const char* kOverflowText = "Floating point overflow";

class TaskFolderTest : public testing::Test {
 protected:
  QString PathOf(const QString& name) const { return FFolder.filePath(name); }
  QString Saved(const QString& name, const TTaskRows& rows) const {
    SaveTask(PathOf(name), rows);
    return PathOf(name);
  }

  QTemporaryDir FFolder;
};
