// Open, Save and Save As through the real window, with scripted dialogs and real files.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "ByteStream.h"
#include "ReadFile.h"
#include "TaskWriter.h"
#include "WindowFixture.h"

namespace {

// Rows of texts for columns 1.. of grid rows 1..; the writer's own counts may differ from the rows given.
void WriteTaskBytes(const QString& path, int32_t n, int32_t m, const std::vector<QStringList>& rows,
                    const QString& magic = QStringLiteral("LINTABO10")) {
  taskfile::TMemorySink sink;
  taskfile::TTaskWriter writer(sink);
  writer.WriteString(magic.toStdU16String());
  writer.WriteSignature();
  writer.WriteInteger(n);
  writer.WriteInteger(m);
  for (const QStringList& texts : rows) {
    writer.WriteListBegin();
    for (const QString& text : texts) writer.WriteString(text.toStdU16String());
    writer.WriteListEnd();
  }
  writer.Finish();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(sink.Bytes().data()), qsizetype(sink.Bytes().size()));
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FileCommands : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(files.isValid());
  }
  QString path(const QString& name) const { return files.filePath(name); }
  void open(const QString& name) {
    chooser->Answers.push_back(path(name));
    window->N2Click();
  }
  void saveAs(const QString& name) {
    chooser->Answers.push_back(path(name));
    window->N4Click();
  }

  QTemporaryDir files;
};

TEST_F(FileCommands, SaveAsThenOpenRestoresEveryDataCell) {
  enterWorkedTask();
  grid().SetCell(3, 1, "маркер ✓ 😀");
  window->status->SetText("Не удалось сохранить файл: old");
  saveAs("task");  // typed without an extension
  ASSERT_TRUE(QFile::exists(path("task.ltb")));
  EXPECT_EQ(statusText(), QStringLiteral("Задача сохранена в файл task.ltb"));
  EXPECT_EQ(chooser->Requests.back().Kind, TFileDialogKind::Save);
  EXPECT_EQ(chooser->Requests.back().Title, QStringLiteral("Сохранить задачу как..."));
  EXPECT_EQ(chooser->Requests.back().Filter, QStringLiteral("Lintabo файлы|*.ltb"));
  EXPECT_EQ(chooser->Requests.back().DefaultExt, QStringLiteral("ltb"));

  window->N9Click();
  setSizes(5, 1);
  window->status->SetText("Не удалось открыть файл: old");
  window->edtAnswer->setText("(old)");
  open("task.ltb");
  EXPECT_EQ(chooser->Requests.back().Title, QStringLiteral("Открыть задачу..."));
  EXPECT_EQ(chooser->Requests.back().Filter, QStringLiteral("Lintabo файлы|*.ltb|Все файлы|*.*"));
  EXPECT_EQ(window->sedVars->Value(), 2);
  EXPECT_EQ(window->sedLimits->Value(), 3);
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "3", "5", "маркер ✓ 😀", "max"}));
  EXPECT_EQ(row(4), QStringList({"g3(x): ", "3", "2", "<=", "18"}));
  EXPECT_EQ(row(0), QStringList({"", "x1", "x2", "знак", "b"}));
  EXPECT_EQ(statusText(), QStringLiteral("Задача открыта из файла task.ltb"));
  EXPECT_EQ(window->edtAnswer->text(), "");
}

TEST_F(FileCommands, TitleNamesTheFileAndMarksUnsavedChanges) {
  const QString caption = QStringLiteral("Симплекс-метод с отсечениями Гомори");
  EXPECT_EQ(window->windowTitle(), caption);
  enterWorkedTask();
  EXPECT_EQ(window->windowTitle(), "*" + caption);
  saveAs("task.ltb");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("task.ltb — ") + caption);
  window->sedLimits->SetValue(4);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("*task.ltb — ") + caption);
  // Undone back to the saved task, nothing is unsaved.
  undoInGrid();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("task.ltb — ") + caption);
  window->N9Click();
  open("task.ltb");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("task.ltb — ") + caption);
}

TEST_F(FileCommands, ClosingWithUnsavedChangesAsks) {
  window->close();  // nothing typed, nothing asked
  EXPECT_EQ(saveQuestions, 0);
  openWindow();
  enterWorkedTask();
  saveAnswer = TSaveAnswer::Cancel;
  EXPECT_FALSE(window->close());
  EXPECT_EQ(saveQuestions, 1);
  // "Да" asks for a name; cancelling that dialog keeps the window.
  saveAnswer = TSaveAnswer::Save;
  EXPECT_FALSE(window->close());
  EXPECT_EQ(saveQuestions, 2);
  chooser->Answers.push_back(path("closing.ltb"));
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(QFile::exists(path("closing.ltb")));

  openWindow();
  window->sedVars->SetValue(5);
  saveAnswer = TSaveAnswer::Discard;
  EXPECT_TRUE(window->close());
  EXPECT_EQ(saveQuestions, 4);
}

TEST_F(FileCommands, TheSaveQuestionOffersYesNoAndCancel) {
  QString text;
  QStringList buttons;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == QStringLiteral("Нет")) button->click();
  });
  EXPECT_EQ(AskToSave(window.get()), TSaveAnswer::Discard);
  EXPECT_EQ(text, QStringLiteral("Сохранить изменения в задаче?"));
  buttons.sort();
  EXPECT_EQ(buttons, QStringList({"Да", "Нет", "Отмена"}));
  QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
  EXPECT_EQ(AskToSave(window.get()), TSaveAnswer::Cancel);
}

TEST_F(FileCommands, OpenSaveAndSaveAsHaveTheirKeys) {
  EXPECT_EQ(window->N2->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(window->N3->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(window->N4->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  // Each menu title has its own Alt letter: Alt+Ф opens "Файл".
  QStringList letters;
  for (const QMenu* menu : {window->N1, window->N7, window->N10}) {
    const qsizetype amp = menu->title().indexOf(u'&');
    ASSERT_GE(amp, 0) << menu->title().toStdString();
    letters << menu->title().mid(amp + 1, 1).toLower();
  }
  EXPECT_EQ(letters, QStringList({"ф", "з", "с"}));
}

// A cell of ten million characters goes through a save and an open whole, and the window paints it: the
// grid shapes only the start that a cell has room for.
TEST_F(FileCommands, ACellOfTenMillionCharactersOpensWholeAndPaints) {
  const QString longText(10'000'000, u'7');
  grid().SetCell(1, 1, longText);
  saveAs("long");
  window->N9Click();
  EXPECT_EQ(grid().Cell(1, 1), QString());
  open("long.ltb");
  EXPECT_EQ(grid().Cell(1, 1), longText);
  window->show();
  EXPECT_FALSE(window->grab().isNull());
}

// A leading U+FEFF or U+FFFE is a character of the text, not a byte order mark to strip or obey.
TEST_F(FileCommands, TextsThatLookLikeAByteOrderMarkComeBackExactly) {
  const QString texts[] = {
      QString(QChar(0xFEFF)) + u'3',
      QString(QChar(0xFFFE)) + QStringLiteral(" a b"),
      QString(QChar(0xFFFE)) + QChar(0x3100) + QChar(0x3000),
      QString(QChar(0xFEFF)),
      QString(QChar(0xFFFE)) + QChar(0xFEFF),
  };
  setSizes(1, 1);
  for (const QString& text : texts) {
    const QStringList stored{text, text, text};
    fill(1, stored);
    fill(2, stored);
    saveAs("marks.ltb");
    window->N9Click();
    open("marks.ltb");
    EXPECT_EQ(row(1).mid(1), stored) << text.toStdString();
    EXPECT_EQ(row(2).mid(1), stored) << text.toStdString();
  }
}

// Save writes the file the title names, whatever name Save As chose before; so does the close prompt's "Да".
TEST_F(FileCommands, SaveWritesTheFileTheTitleNames) {
  enterWorkedTask();
  window->N3Click();  // nothing chosen yet: Save asks like Save As, and the user cancels
  ASSERT_EQ(chooser->Requests.size(), 1u);
  EXPECT_EQ(chooser->Requests.back().Title, QStringLiteral("Сохранить задачу как..."));
  EXPECT_FALSE(QFile::exists(path("r.ltb")));

  saveAs("r.ltb");
  const QByteArray rBefore = FileBytes(path("r.ltb"));
  WriteTaskBytes(path("q.ltb"), 1, 1, {{"7", "--->", "min"}, {"1", ">=", "2"}});
  for (const bool byClosing : {false, true}) {
    open("q.ltb");
    ASSERT_EQ(window->windowTitle(), QStringLiteral("q.ltb — Симплекс-метод с отсечениями Гомори"));
    edit(1, {byClosing ? "9" : "8"});
    const size_t asked = chooser->Requests.size();
    if (byClosing) {
      saveAnswer = TSaveAnswer::Save;
      EXPECT_TRUE(window->close());
    } else {
      window->N3Click();
      EXPECT_EQ(statusText(), QStringLiteral("Задача сохранена в файл q.ltb"));
    }
    EXPECT_EQ(chooser->Requests.size(), asked);  // no dialog
    EXPECT_EQ(FileBytes(path("r.ltb")), rBefore);
    openWindow();
    open("q.ltb");
    EXPECT_EQ(row(1).mid(1), QStringList({byClosing ? "9" : "8", "--->", "min"}));
  }
  // Save As starts at the file the title names.
  window->N4Click();
  EXPECT_EQ(chooser->Requests.back().FileName, path("q.ltb"));
}

// A task with unsaved changes gives way to another only once the user said so: "Отмена" keeps it, "Да"
// saves it first, "Нет" drops it; either way the new task's history starts with it, so that undo cannot
// bring the old task back under the new name.
TEST_F(FileCommands, OpenImportAndDropAskBeforeUnsavedChangesGo) {
  WriteTaskBytes(path("q.ltb"), 1, 1, {{"7", "--->", "min"}, {"1", ">=", "2"}});
  QFile lp(path("q.lp"));
  ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
  lp.write("Minimize\n obj: 7 x1\nSubject To\n c1: x1 >= 2\nEnd\n");
  lp.close();
  const struct {
    const char* Name;
    QString File;
    std::function<void()> Command;
  } commands[] = {
      {"open", path("q.ltb"), [this] { open("q.ltb"); }},
      {"import", path("q.lp"),
       [this] {
         chooser->Answers.push_back(path("q.lp"));
         window->N12Click();
       }},
      {"drop", path("q.ltb"),
       [this] {
         QMimeData data;
         data.setUrls({QUrl::fromLocalFile(path("q.ltb"))});
         QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(window.get(), &enter);
         QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(window.get(), &drop);
       }},
  };
  for (const auto& command : commands) {
    for (const TSaveAnswer answer : {TSaveAnswer::Cancel, TSaveAnswer::Save, TSaveAnswer::Discard}) {
      openWindow();
      enterWorkedTask();
      saveAs("mine.ltb");
      edit(2, {"6"});
      const QByteArray before = FileBytes(path("mine.ltb"));
      const int asked = saveQuestions;
      saveAnswer = answer;
      command.Command();
      EXPECT_EQ(saveQuestions, asked + 1) << command.Name;
      if (answer == TSaveAnswer::Cancel) {
        EXPECT_EQ(cell(1, 2), "6") << command.Name;
        EXPECT_EQ(FileBytes(path("mine.ltb")), before) << command.Name;
        continue;
      }
      EXPECT_EQ(cell(1, 1), "7") << command.Name;
      EXPECT_NE(FileBytes(path("mine.ltb")) == before, answer == TSaveAnswer::Save) << command.Name;
      EXPECT_FALSE(window->History().Steps().canUndo()) << command.Name;
      EXPECT_FALSE(window->windowTitle().startsWith(u'*')) << command.Name;
    }
  }
  // An imported task is in no task file: Save asks for a name.
  openWindow();
  commands[1].Command();
  ASSERT_EQ(cell(1, 1), "7");
  const size_t asked = chooser->Requests.size();
  window->N3Click();
  EXPECT_EQ(chooser->Requests.size(), asked + 1);
  EXPECT_EQ(chooser->Requests.back().Kind, TFileDialogKind::Save);
}

TEST_F(FileCommands, CountsAreHeldToWhatTheGridCanShow) {
  // m of 1000: the criterion and the first 999 constraints open, the rest is ignored.
  std::vector<QStringList> rows(1001, QStringList({"1", "<=", "2"}));
  rows[0] = {"4", "--->", "max"};
  rows[999] = {"9", "=", "9"};
  WriteTaskBytes(path("tall.ltb"), 1, 1000, rows);
  open("tall.ltb");
  EXPECT_EQ(statusText(), QStringLiteral("Задача открыта из файла tall.ltb"));
  EXPECT_EQ(window->sedLimits->Value(), 999);
  EXPECT_EQ(row(1000), QStringList({"g999(x): ", "9", "=", "9"}));
  EXPECT_EQ(cell(3, 1), "max");
}

TEST_F(FileCommands, FailuresInTheRowsKeepWhatWasRead) {
  struct TCase {
    const char* What;
    int32_t N, M;
    std::vector<QStringList> Rows;
    QString Message;
  };
  const TCase cases[] = {
      // n of 1000 is laid out as 999: the first row's 1001 texts fit, then a text is due where the list ends.
      {"n of 1000", 1000, 1, {QStringList(1002, "5"), {"1", "<=", "2"}}, "Invalid property value"},
      {"n of 0", 0, 1, {{"--->", "max"}, {"<=", "2"}}, "Invalid property value"},
      {"m of 0", 1, 0, {{"3", "--->", "max"}}, "Stream read error"},
  };
  for (const auto& c : cases) {
    setSizes(3, 3);
    window->N9Click();
    WriteTaskBytes(path("bad.ltb"), c.N, c.M, c.Rows);
    open("bad.ltb");
    EXPECT_EQ(statusText(), QStringLiteral("Не удалось открыть файл: ") + c.Message) << c.What;
    EXPECT_EQ(window->sedVars->Value(), std::clamp(c.N, 1, 999)) << c.What;
    EXPECT_EQ(window->sedLimits->Value(), std::clamp(c.M, 1, 999)) << c.What;
    EXPECT_EQ(cell(1, 1), c.Rows[0][0]) << c.What;
  }
}

TEST_F(FileCommands, FailedOpenInTheMiddleOfARow) {
  enterWorkedTask();
  // Row 2 ends after its first text: row 1 and that text are read; the rest stays as it was.
  WriteTaskBytes(path("short.ltb"), 2, 3, {{"8", "9", "--->", "max"}, {"6"}});
  open("short.ltb");
  EXPECT_EQ(statusText(), QStringLiteral("Не удалось открыть файл: Invalid property value"));
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "8", "9", "--->", "max"}));
  EXPECT_EQ(row(2), QStringList({"g1(x): ", "6", "0", "<=", "4"}));
  EXPECT_EQ(row(3), QStringList({"g2(x): ", "0", "2", "<=", "12"}));
}

TEST_F(FileCommands, FailuresBeforeTheRowsChangeOnlyTheStatus) {
  enterWorkedTask();
  WriteTaskBytes(path("magic.ltb"), 1, 1, {{"1", "--->", "min"}, {"1", "<=", "1"}}, "lintabo10");
  open("magic.ltb");
  EXPECT_EQ(statusText(), QStringLiteral("Не удалось открыть файл: Неверный формат файла!"));
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "3", "5", "--->", "max"}));
  EXPECT_EQ(window->sedVars->Value(), 2);
  // Nothing holds the file after the failure.
  EXPECT_NO_THROW(taskfile::TReadFile again(path("magic.ltb").toStdString()));
  EXPECT_TRUE(QFile::remove(path("magic.ltb")));

  open("missing.ltb");
  EXPECT_EQ(statusText(),
            QStringLiteral("Не удалось открыть файл: Cannot open file \"%1\". No such file or directory")
                .arg(path("missing.ltb")));
}

TEST_F(FileCommands, AFileHeldByAnotherCopyIsNotOpenedNorSaved) {
  enterWorkedTask();
  saveAs("held.ltb");
  const int other = ::open(path("held.ltb").toLocal8Bit().constData(), O_RDONLY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  open("held.ltb");
  EXPECT_TRUE(statusText().startsWith(
      QStringLiteral("Не удалось открыть файл: Cannot open file \"%1\". ").arg(path("held.ltb"))))
      << statusText().toStdString();
  window->status->SetText("");
  window->N3Click();
  EXPECT_TRUE(statusText().startsWith(
      QStringLiteral("Не удалось сохранить файл: Cannot create file \"%1\". ").arg(path("held.ltb"))))
      << statusText().toStdString();
  ::close(other);
}

TEST_F(FileCommands, FailedSaveKeepsTheNameAndTheOldFile) {
  enterWorkedTask();
  saveAs("kept.ltb");
  const QByteArray before = FileBytes(path("kept.ltb"));
  saveAs("gone/task.ltb");  // the folder does not exist
  EXPECT_EQ(statusText(),
            QStringLiteral("Не удалось сохранить файл: Cannot create file \"%1\". No such file or directory")
                .arg(path("gone/task.ltb")));
  // The title still names the file that was saved, and Save writes it, without asking.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("kept.ltb — Симплекс-метод с отсечениями Гомори"));
  ASSERT_TRUE(QDir(files.path()).mkdir("gone"));
  edit(2, {"6"});
  const size_t asked = chooser->Requests.size();
  window->N3Click();
  EXPECT_EQ(chooser->Requests.size(), asked);
  EXPECT_FALSE(QFile::exists(path("gone/task.ltb")));
  EXPECT_NE(FileBytes(path("kept.ltb")), before);
}

TEST_F(FileCommands, CancelChangesNothing) {
  enterWorkedTask();
  window->N2Click();  // no answer scripted: cancel
  window->N4Click();
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "3", "5", "--->", "max"}));
  EXPECT_TRUE(window->dlgSave.FileName.isEmpty());
  EXPECT_EQ(statusText(), "");
}

}  // namespace
