/*
 * Sends Enter to different controls of one window and counts the clicks that reach its default
 * button. The fixture builds the controls, registers the button with SetDefaultButton and records
 * both the click count and the text of cell (1, 1) at the moment of each click. SetUp then shows
 * the window, which must be active before a test moves the focus and types.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "DefaultButton.h"
#include "QStringPrinter.h"
#include "ShowActive.h"
#include "SpinEdit.h"
#include "StringGrid.h"

namespace {

class DefaultButtonTest : public ::testing::Test {
 protected:
  DefaultButtonTest() {
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* control : std::initializer_list<QWidget*>{grid, spin, check, button, other})
      layout->addWidget(control);
    QObject::connect(button, &QPushButton::clicked, [this] {
      ++clicks;
      // The text is read during the click, so a test can tell whether the typed text was stored
      // before the button acted.
      cellAtClick = grid->Cell(1, 1);
    });
    SetDefaultButton(&window, button);
  }

  void SetUp() override { ShowActive(window); }

  QWidget window;
  // The controls are children of the window declared above, which must exist first and deletes
  // them when it is destroyed.
  TStringGrid* grid = new TStringGrid(&window);
  TSpinEdit* spin = new TSpinEdit(1, 999, 3, &window);
  QCheckBox* check = new QCheckBox("check", &window);
  QPushButton* button = new QPushButton("default", &window);
  QPushButton* other = new QPushButton("other", &window);
  int clicks = 0;
  QString cellAtClick;
};

TEST_F(DefaultButtonTest, EnterInAControlThatLeavesItAloneClicksTheButton) {
  // Both the main Enter key and the one on the keypad count, hence two clicks per control. Even
  // another push button with the focus passes the key on.
  for (QWidget* control : std::initializer_list<QWidget*>{spin, check, other}) {
    control->setFocus();
    const int before = clicks;
    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, before + 2) << control->metaObject()->className();
  }
  EXPECT_FALSE(check->isChecked());
}

TEST_F(DefaultButtonTest, EnterInTheGridOpensTheEditorThenClicksWithTheTypedTextStored) {
  grid->setFocus();
  grid->SetCurrentCell(1, 1);
  // The first Enter is used up by the grid to open its editor; only the second one, sent to the
  // editor, gets to the button.
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_TRUE(grid->EditorOpen());
  EXPECT_EQ(clicks, 0);

  QTest::keyClicks(QApplication::focusWidget(), "2,5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(cellAtClick, "2,5");
}

TEST_F(DefaultButtonTest, NoClickWithAModifierOrADisabledButtonOrAfterRemoval) {
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClick(spin, Qt::Key_Return, Qt::ControlModifier);
  button->setEnabled(false);
  QTest::keyClick(spin, Qt::Key_Return);
  button->setEnabled(true);
  // A null button removes the default, so the next Enter clicks nothing although the button is
  // enabled again.
  SetDefaultButton(&window, nullptr);
  QTest::keyClick(spin, Qt::Key_Return);
  EXPECT_EQ(clicks, 0);
}

TEST_F(DefaultButtonTest, SettingAnotherButtonReplacesTheFirst) {
  int otherClicks = 0;
  QObject::connect(other, &QPushButton::clicked, [&otherClicks] { ++otherClicks; });
  SetDefaultButton(&window, other);
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_Return);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
