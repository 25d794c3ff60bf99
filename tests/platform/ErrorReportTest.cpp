/*
 * Checks how an error message is turned into the text of a box and how RunGuarded reports what its
 * body throws. A message box is modal and would block the test, so BoxWatcher polls with a timer,
 * records the box and closes it. RunGuarded then returns and the test examines the records.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "ErrorReport.h"
#include "QStringPrinter.h"

namespace {

TEST(ErrorReportText, AppendsAPeriodOnlyAfterACharacterThatSortsAfterIt) {
  struct Case {
    QString message;
    QString text;
  };
  // The last UTF-16 unit is compared with '.', which is 0x2E: '/' is 0x2F and gets a period, '!'
  // is 0x21 and gets none. The emoji ends in the unit 0xDE00 and so gets one. An empty message
  // stays empty.
  const Case cases[] = {
      {"", ""},
      {"Stream read error", "Stream read error."},
      {"Invalid property value.", "Invalid property value."},
      {"Already said!", "Already said!"},      // '!' sorts before '.'
      {"(x)", "(x)"},                          // so does ')'
      {"in 3 / 4", "in 3 / 4."},               // digits sort after it
      {"a/", "a/."},                           // '/' is the character right after '.'
      {"trailing blank ", "trailing blank "},  // a blank sorts before it
      {"Ошибка", "Ошибка."},
      {QString::fromUtf8("emoji \xF0\x9F\x98\x80"), QString::fromUtf8("emoji \xF0\x9F\x98\x80.")},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorReportText(c.message), c.text) << c.message.toStdString();
}

// Closes every message box that shows while it lives and keeps what the boxes showed.
class BoxWatcher {
 public:
  // The timer runs inside the event loop of the modal box, which is how this code gets control
  // while RunGuarded is still waiting.
  BoxWatcher() {
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Most ticks may find no box, or some other modal window; they do nothing.
      if (box == nullptr) return;
      boxes.push_back(
          {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->textFormat()});
      // The box is closed only after its properties are copied, since it may be gone once its loop
      // ends.
      box->close();
    });
    FTimer.start(10);
  }

  struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format;
  };
  std::vector<Shown> boxes;

 private:
  // Declared after the records, so the timer is destroyed first and cannot add to a vector that no
  // longer exists.
  QTimer FTimer;
};

class RunGuardedTest : public ::testing::Test {
 protected:
  // The box title is expected to equal this name.
  void SetUp() override { QGuiApplication::setApplicationDisplayName("Тестовая программа"); }
};

TEST_F(RunGuardedTest, ShowsTheMessageOfAStandardException) {
  // The watcher must exist before RunGuarded is called, or nothing would close the box.
  BoxWatcher watcher;
  RunGuarded([] { throw std::overflow_error("Floating point <b>overflow</b>"); });
  ASSERT_EQ(watcher.boxes.size(), 1u);
  const BoxWatcher::Shown& box = watcher.boxes[0];
  EXPECT_EQ(box.title, "Тестовая программа");
  // The tags must come through as typed, which goes together with the plain text format checked
  // next.
  EXPECT_EQ(box.text, "Floating point <b>overflow</b>.");
  EXPECT_EQ(box.format, Qt::PlainText);
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, QMessageBox::Ok);
}

TEST_F(RunGuardedTest, ShowsAGenericMessageForAnythingElseThrown) {
  BoxWatcher watcher;
  // An int has no message to show, so a fixed text takes its place.
  RunGuarded([] { throw 42; });
  ASSERT_EQ(watcher.boxes.size(), 1u);
  EXPECT_EQ(watcher.boxes[0].text, "Unknown error.");
}

TEST_F(RunGuardedTest, ABodyThatEndsNormallyRunsOnceAndShowsNothing) {
  BoxWatcher watcher;
  int runs = 0;
  RunGuarded([&runs] { ++runs; });
  QApplication::processEvents();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(watcher.boxes.empty());
}

}  // namespace
