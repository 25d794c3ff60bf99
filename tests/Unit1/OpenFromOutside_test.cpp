// A task file opened from outside the menu: from the command line and dropped on the window.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "FileWindowTest.h"

namespace {

class OpenFromOutside : public FileWindowTest {
 protected:
  // The worked task saved by the window itself.
  QString savedTask() {
    enterWorkedTask();
    chooser->Answers.push_back(path("task.ltb"));
    window->N4Click();
    window->N9Click();
    setSizes(4, 1);
    return path("task.ltb");
  }
  // Sends a drag carrying `data` and, when it was accepted, the drop; tells whether the drag was accepted.
  bool drop(QMimeData& data) {
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &event);
    return true;
  }
};

TEST_F(OpenFromOutside, OpenTaskReadsAsOpenAndRemembersTheName) {
  const QString file = savedTask();
  const std::size_t asked = chooser->Requests.size();
  window->OpenTask(file);
  EXPECT_EQ(window->dlgOpen.FileName, file);
  EXPECT_EQ(window->sedVars->Value(), 2);
  EXPECT_EQ(row(1), (QStringList{"L(X) = ", "3", "5", "--->", "max"}));
  EXPECT_EQ(chooser->Requests.size(), asked);  // no dialog
  // The next Open presets the name in its dialog.
  window->N2Click();
  EXPECT_EQ(chooser->Requests.back().FileName, file);
}

TEST_F(OpenFromOutside, FailureShowsOpensMessage) {
  window->OpenTask(path("missing.ltb"));
  EXPECT_EQ(statusText(), QStringLiteral("Не удалось открыть файл: Cannot open file \"") +
                              path("missing.ltb") + QStringLiteral("\". No such file or directory"));
  EXPECT_EQ(window->dlgOpen.FileName, path("missing.ltb"));
}

TEST_F(OpenFromOutside, DroppedFileOpens) {
  const QString file = savedTask();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});
  EXPECT_TRUE(drop(data));
  EXPECT_EQ(row(4), (QStringList{"g3(x): ", "3", "2", "<=", "18"}));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("task.ltb — Симплекс-метод с отсечениями Гомори"));
}

TEST_F(OpenFromOutside, OtherDropsAreRefused) {
  const QString file = savedTask();
  QMimeData two;
  two.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)});
  QMimeData remote;
  remote.setUrls({QUrl(QStringLiteral("https://example.org/task.ltb"))});
  QMimeData text;
  text.setText(file);
  for (QMimeData* data : {&two, &remote, &text}) EXPECT_FALSE(drop(*data));
  EXPECT_EQ(window->sedVars->Value(), 4);
}

// An LP or MPS file given on the command line or dropped is imported, as "Импорт..." would.
TEST_F(OpenFromOutside, ModelFilesAreImported) {
  const QString lp = write("mix.lp", "Maximize\n obj: 2 x + y\nSubject To\n c: x + y <= 3\nEnd\n");
  const QString mps =
      write("mix.MPS", "NAME T\nROWS\n N obj\n L c\nCOLUMNS\n x obj -1 c 1\nRHS\n rhs c 4\nENDATA\n");
  window->OpenFile(lp);
  EXPECT_EQ(statusText(), QStringLiteral("Задача импортирована из файла mix.lp"));
  EXPECT_EQ(row(2), (QStringList{"g1(x): ", "1", "1", "<=", "3"}));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(mps)});
  EXPECT_TRUE(drop(data));
  EXPECT_EQ(statusText(), QStringLiteral("Задача импортирована из файла mix.MPS"));
  EXPECT_EQ(row(2), (QStringList{"g1(x): ", "1", "<=", "4"}));
}

}  // namespace
