// The window's settings across a close and a start, through the per-user settings file.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include "WindowFixture.h"

namespace {

// Each test works on the file at settingsPath() and on windows that openWindow() builds. A
// prepared file counts only for a window opened after it was written, so a test first drops or
// closes the window, then changes the file, then opens the next one.
class Settings : public WindowTest {
 protected:
  // A file that cannot be opened gives an empty string, on which a check for missing text would
  // pass by itself. Such a check therefore needs a positive one on the same text beside it.
  QString settingsText() {
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Writes the settings file with the given lines below the Form, Sizes and Task keys, then starts anew.
  void startWith(const QString& form, const QString& sizes = {}, const QString& task = {}) {
    // The old window has to be gone before the file is replaced, so that nothing it might still
    // write lands over the prepared lines.
    window.reset();
    QFile file(settingsPath());
    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The closing bracket is left off on purpose: the template adds it for the key itself and puts
    // a subkey name before it for the other three sections.
    const QString key = QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo");
    // The four-argument arg() fills all the places in one pass, so a percent sign inside the given
    // lines is not taken for a place. An empty argument leaves its section with a header and no
    // values.
    file.write(QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n%1]\r\n\r\n%1\\Form]\r\n%2\r\n\r\n"
                              "%1\\Sizes]\r\n%3\r\n\r\n%1\\Task]\r\n%4\r\n")
                   .arg(key, form, sizes, task)
                   .toUtf8());
    // Closing flushes the text to disk before the new window reads it.
    file.close();
    openWindow();
  }
};

// The grid has three columns more than there are variables, hence 6 for the default 3.
TEST_F(Settings, FirstStartUsesTheDefaultsAndLeavesTheEmptyKey) {
  EXPECT_EQ(window->pos(), QPoint(100, 100));
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->sedVars->Value(), 3);
  EXPECT_EQ(window->sedLimits->Value(), 3);
  EXPECT_TRUE(window->chbInteger->isChecked());
  EXPECT_EQ(grid().ColCount(), 6);
  const QString text = settingsText();
  EXPECT_TRUE(text.contains(QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo]")))
      << text.toStdString();
  // While the window is still open only the bare key exists; the Form values come with the close.
  EXPECT_FALSE(text.contains(QStringLiteral("Form"))) << text.toStdString();
}

// Numbers are stored as eight hexadecimal digits and flags as strings: 120 becomes 00000078, 150
// becomes 00000096 and 90 seconds become 0000005a. Every value set here differs from its default,
// so a value that was not stored or not read back shows up.
TEST_F(Settings, CloseAndStartAgainRestoresEverything) {
  window->move(150, 120);
  window->resize(730, 610);
  setSizes(7, 4);
  window->chbInteger->setChecked(false);
  window->SetSearchSeconds(90);
  window->close();
  const QString text = settingsText();
  EXPECT_TRUE(text.contains(QStringLiteral("\"Top\"=dword:00000078"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\"Left\"=dword:00000096"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\"InitMax\"=\"0\""))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\"VarCount\"=dword:00000007"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\"Integer\"=\"0\""))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\"SearchTime\"=dword:0000005a"))) << text.toStdString();

  // A fresh window takes its state from the file just checked, not from the closed window.
  openWindow();
  EXPECT_EQ(window->SearchSeconds(), 90);
  EXPECT_EQ(window->pos(), QPoint(150, 120));
  EXPECT_EQ(window->size(), QSize(730, 610));
  EXPECT_EQ(window->sedVars->Value(), 7);
  EXPECT_EQ(window->sedLimits->Value(), 4);
  EXPECT_FALSE(window->chbInteger->isChecked());
  // Seven variables and three more columns make 10; four constraints and two more rows make 6.
  EXPECT_EQ(grid().ColCount(), 10);
  EXPECT_EQ(grid().RowCount(), 6);
}

// The size asked for is far too small on purpose: the window's own minimum has to stop the
// shrinking.
TEST_F(Settings, TheWindowShrinksNoFurtherThanItsControlsNeed) {
  window->show();
  QApplication::processEvents();
  window->resize(100, 100);
  const QWidget* widgets[] = {window->chbInteger, window->edtAnswer, window->edtOptimal, window->Button1};
  for (const QWidget* widget : widgets) {
    // The width comes from the size hint and not from the widget, since a squeezed widget would
    // still lie inside the window with its text cut off.
    const QPoint right = widget->mapTo(window.get(), QPoint(widget->sizeHint().width(), widget->height()));
    EXPECT_LE(right.x(), window->width()) << widget->metaObject()->className();
    EXPECT_LE(right.y(), window->height()) << widget->metaObject()->className();
  }
  EXPECT_GE(window->sgData->height(), 130);
}

// Top comes as a string and VarCount as a number beyond the range, 000005dc being 1500. Reading
// takes either form of a number, and writing keeps the form found.
TEST_F(Settings, StoredFormsAreReadAndKept) {
  startWith(QStringLiteral("\"Top\"=\"250\""), QStringLiteral("\"VarCount\"=dword:000005dc"),
            QStringLiteral("\"Integer\"=\"abc\""));
  EXPECT_EQ(window->y(), 250);
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->sedVars->Value(), 999);      // 1500 is held to the spin edit's range
  EXPECT_TRUE(window->chbInteger->isChecked());  // not a number: the default
  // Only the vertical place changes, so the 260 found below is a newly written value and not the
  // old line left alone.
  window->move(window->x(), 260);
  window->close();
  const QString text = settingsText();
  EXPECT_TRUE(text.contains(QStringLiteral("\"Top\"=\"260\"")))
      << text.toStdString();  // a string stays a string
  // The default that stood in for the unreadable value is what gets stored at the close.
  EXPECT_TRUE(text.contains(QStringLiteral("\"Integer\"=\"1\""))) << text.toStdString();
}

// Unlike Top, whose stored type is kept, InitMax turns into a string whatever type it was read
// from.
TEST_F(Settings, MaximisedStateFromADwordIsWrittenBackAsAString) {
  startWith(QStringLiteral("\"InitMax\"=dword:00000001"));
  EXPECT_TRUE(window->isMaximized());
  window->close();
  const QString text = settingsText();
  EXPECT_TRUE(text.contains(QStringLiteral("\"InitMax\"=\"1\""))) << text.toStdString();
}

// Both cases are binary values, and their length alone decides the message. Top stands before Left
// and is already applied when the failure comes, so y is 200 (000000c8), while Left, the sizes and
// the task keep what the window was designed with.
TEST_F(Settings, WrongTypeStopsTheReadingWithAMessage) {
  const struct {
    const char* Left;
    const char* Message;
  } cases[] = {
      // The closing quote sorts before the period, so the report adds none.
      {"hex:01,02,03,04", "Invalid data type for 'Left'"},
      {"hex:01,02,03,04,05,06,07,08", "Failed to get data for 'Left'"},
  };
  for (const auto& c : cases) {
    window.reset();
    // The catcher has to live before the window opens, because the message appears during the
    // start.
    const TMessageBoxCatcher box;
    startWith(QStringLiteral("\"Top\"=dword:000000c8\r\n\"Left\"=%1").arg(c.Left),
              QStringLiteral("\"VarCount\"=dword:00000007"), QStringLiteral("\"Integer\"=\"0\""));
    EXPECT_EQ(box.Text, QString::fromUtf8(c.Message));
    EXPECT_EQ(window->y(), 200);
    EXPECT_EQ(window->x(), 224);  // the design place: nothing after the failure is read
    EXPECT_EQ(window->sedVars->Value(), 3);
    EXPECT_FALSE(window->chbInteger->isChecked());  // the design state, not the first-start default
    EXPECT_EQ(grid().ColCount(), 6);                // laid out all the same
  }
}

TEST_F(Settings, AFailedWriteStillClosesTheWindow) {
  // The settings folder is a file now: nothing can be written below it.
  window.reset();
  QFile::remove(settingsPath());
  // rmdir removes only an empty folder, so the settings file has to go first.
  QDir(configHome.path()).rmdir(QStringLiteral("Quarnel"));
  {
    // A plain file now holds the folder's name, so the folder cannot be made again.
    QFile blocker(configHome.filePath(QStringLiteral("Quarnel")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  openWindow();
  window->show();
  const TMessageBoxCatcher box;
  // The close is accepted although the saving failed; the user gets the message but is not kept in
  // the window.
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(box.Text, QStringLiteral("Failed to create key Form.\n\nФайл настроек \"%1\" не сохранён: папку "
                                     "\"%2\" не удалось создать.")
                          .arg(settingsPath(), configHome.filePath(QStringLiteral("Quarnel"))));
}

TEST_F(Settings, AReadOnlyFileIsClosedOverWithoutAWord) {
  startWith(QStringLiteral("\"Top\"=dword:000000c8"));
  // The text is kept to prove that the close left the file untouched, even though the window was
  // moved.
  const QString before = settingsText();
  ASSERT_TRUE(QFile::setPermissions(settingsPath(), QFileDevice::ReadOwner));
  window->show();
  window->move(150, 120);
  const TMessageBoxCatcher box;
  EXPECT_TRUE(window->close());
  QApplication::processEvents();  // the catcher's look for a box runs while it lives
  EXPECT_EQ(box.Text, QString());
  EXPECT_EQ(settingsText(), before);
  // The write permission is given back so that the file can be replaced or removed afterwards.
  QFile::setPermissions(settingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Settings, AWindowStoredOffScreenComesBackOntoTheScreen) {
  // Negative places are stored in two's complement: ffff8ad0 is 2^32 less 30000.
  const QString places[] = {QStringLiteral("\"Top\"=dword:00007530\r\n\"Left\"=dword:00007530"),   // 30000
                            QStringLiteral("\"Top\"=dword:ffff8ad0\r\n\"Left\"=dword:ffff8ad0")};  // -30000
  for (const QString& place : places) {
    startWith(place);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame(window->pos(), window->size());
    EXPECT_TRUE(screen.contains(frame)) << place.toStdString() << ": " << frame.x() << ", " << frame.y();
  }
}

// The broken file gives the defaults at the start and one message at the close, when it is renamed
// and a new file takes its place.
TEST_F(Settings, AnUnreadableFileIsReportedOnceWithItsPathAndSetAside) {
  window.reset();
  {
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a registry export\n");
  }
  openWindow();
  EXPECT_EQ(window->pos(), QPoint(100, 100));  // the defaults
  window->show();
  window->show();
  window->move(150, 120);
  {
    const TMessageBoxCatcher box;
    window->close();
    // Only the two ends of the message are compared, since the text between them depends on the
    // file's first line and on the name it was set aside under.
    EXPECT_TRUE(box.Text.startsWith(
        QStringLiteral("Файл настроек \"%1\" не удалось прочитать: первая строка ").arg(settingsPath())))
        << box.Text.toStdString();
    EXPECT_TRUE(box.Text.endsWith(QStringLiteral(", настройки записаны в новый файл.")))
        << box.Text.toStdString();
  }
  // The wildcard covers the part of the name that varies.
  const QStringList aside = QDir(configHome.filePath(QStringLiteral("Quarnel")))
                                .entryList({QStringLiteral("Lintabo.reg.*.bad")}, QDir::Files);
  EXPECT_EQ(aside.size(), 1);
  // The settings of that run are kept in the fresh file, and the next close says nothing.
  EXPECT_TRUE(settingsText().contains(QStringLiteral("\"Top\"=dword:00000078")))
      << settingsText().toStdString();
  openWindow();
  EXPECT_EQ(window->pos(), QPoint(150, 120));
  const TMessageBoxCatcher box;
  window->close();
  QApplication::processEvents();
  EXPECT_EQ(box.Text, QString());
}

}  // namespace
