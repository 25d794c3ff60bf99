/*
 * Drives a spin edit with the range 1 to 999 and the start value 3 through keys, focus changes and
 * SetValue. Typed numbers may lie outside the range while the focus stays; leaving the field
 * brings them back in, for which a second edit is there to take the focus. A signal spy counts the
 * Changed reports, and tests clear it before the step they measure.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>

#include "QStringPrinter.h"
#include "ShowActive.h"
#include "SpinEdit.h"

namespace {

// Sets an environment variable for the life of the object and restores the old state after.
class ScopedEnv {
 public:
  // The old state is read in the initializer list, before the body overwrites it. Only the name's
  // pointer is kept, so the name must outlive the object; a string literal does.
  ScopedEnv(const char* name, const char* value)
      : FName(name), FWasSet(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name)) {
    qputenv(name, value);
  }
  // A variable that was unset is removed again rather than left empty.
  ~ScopedEnv() { FWasSet ? qputenv(FName, FOld) : qunsetenv(FName); }

 private:
  const char* FName;
  bool FWasSet;
  QByteArray FOld;
};

class SpinEditTest : public ::testing::Test {
 protected:
  SpinEditTest() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(spin);
    layout->addWidget(other);
  }

  void SetUp() override {
    ShowActive(window);
    spin->setFocus();
    // With everything selected, the first key typed replaces the initial 3.
    spin->selectAll();
  }

  void LeaveFocus() {
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
  }

  // A comma as the decimal separator, whatever the machine's locale.
  ScopedEnv locale{"LC_ALL", "ru_RU.UTF-8"};
  // Declared after the locale, so the variable is already set when the controls are built and is
  // restored only after they are gone.
  QWidget window;
  TSpinEdit* spin = new TSpinEdit(1, 999, 3, &window);
  QLineEdit* other = new QLineEdit(&window);
  QSignalSpy changed{spin, &TSpinEdit::Changed};
};

TEST_F(SpinEditTest, ReportsEveryKeystrokeAndKeepsATooLargeNumberUntilTheFocusLeaves) {
  struct Step {
    Qt::Key key;
    const char* text;
    int value;
  };
  // Changed follows the text, not the value: going from an empty field to "1" is reported although
  // both read as 1. The last step shows 1500 kept above the maximum of 999.
  const Step steps[] = {{Qt::Key_Backspace, "", 1},
                        {Qt::Key_1, "1", 1},
                        {Qt::Key_5, "15", 15},
                        {Qt::Key_0, "150", 150},
                        {Qt::Key_0, "1500", 1500}};
  for (const Step& step : steps) {
    changed.clear();
    QTest::keyClick(spin, step.key);
    EXPECT_EQ(spin->text(), step.text);
    EXPECT_EQ(spin->Value(), step.value) << step.text;
    EXPECT_EQ(changed.count(), 1) << step.text;
  }
  changed.clear();
  QTest::keyClick(spin, Qt::Key_7);  // a fifth character
  EXPECT_EQ(spin->text(), "1500");
  EXPECT_EQ(changed.count(), 0);

  LeaveFocus();
  EXPECT_EQ(spin->text(), "999");
  EXPECT_EQ(spin->Value(), 999);
  // The correction from 1500 to 999 is reported once.
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(SpinEditTest, EnterKeepsATooLargeNumberAndGoesOnToTheWindow) {
  spin->selectAll();
  QTest::keyClicks(spin, "1500");
  changed.clear();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    // The event is built by hand so that its accepted flag can be read afterwards; an unaccepted
    // key press goes on to the parent widget.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(spin, &press);
    EXPECT_FALSE(press.isAccepted()) << key;
  }
  EXPECT_EQ(spin->text(), "1500");
  EXPECT_EQ(spin->Value(), 1500);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(SpinEditTest, ANonNumberReadsAsTheMinimumAndBecomesItWhenTheFocusLeaves) {
  struct Case {
    const char* typed;
    int value;
  };
  // A lone sign, a lone comma and "2,5" are no whole numbers and read as 1. "0" and "-40" are
  // numbers and read as themselves until the focus leaves.
  const Case cases[] = {{"-", 1}, {"+", 1}, {",", 1}, {"2,5", 1}, {"0", 0}, {"-40", -40}, {"+12", 12}};
  for (const Case& c : cases) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, c.typed);
    ASSERT_EQ(spin->text(), c.typed);
    EXPECT_EQ(spin->Value(), c.value) << c.typed;
    LeaveFocus();
    // The minimum is 1, so -40 settles at 1, while "+12" stays 12 and loses its sign.
    const int settled = std::max(c.value, 1);
    EXPECT_EQ(spin->Value(), settled) << c.typed;
    EXPECT_EQ(spin->text(), QString::number(settled)) << c.typed;
  }
}

TEST_F(SpinEditTest, RefusesLettersBlanksAndAForeignDecimalSeparator) {
  // Only the 2 gets in, replacing the selected 3; the four refused characters cause no report.
  QTest::keyClicks(spin, "2a .b");
  EXPECT_EQ(spin->text(), "2");
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(SpinEditTest, ArrowsReportAChangeOnlyWhenTheValueChanges) {
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->Value(), 4);
  EXPECT_EQ(changed.count(), 1);
  // At the maximum the Up key has nowhere to go, so it must not report.
  spin->SetValue(999);
  changed.clear();
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->Value(), 999);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(SpinEditTest, SetValueClampsAndReportsWhatChangesTheText) {
  struct Case {
    int set;
    int shown;
    int changes;
  };
  // The cases build on each other, starting from 3: 5000 is cut to 999, so setting 999 next
  // changes nothing and reports nothing.
  const Case cases[] = {{5000, 999, 1}, {999, 999, 0}, {-3, 1, 1}, {42, 42, 1}};
  for (const Case& c : cases) {
    changed.clear();
    spin->SetValue(c.set);
    EXPECT_EQ(spin->text(), QString::number(c.shown)) << c.set;
    EXPECT_EQ(spin->Value(), c.shown) << c.set;
    EXPECT_EQ(changed.count(), c.changes) << c.set;
  }
  // A typed text that has not been brought back into the range yet is replaced as well.
  spin->selectAll();
  QTest::keyClicks(spin, "1500");
  changed.clear();
  // The shown text is still "1500", so setting 999 counts as a change.
  spin->SetValue(999);
  EXPECT_EQ(spin->text(), "999");
  EXPECT_EQ(changed.count(), 1);
}

}  // namespace
