// Keys typed into a string grid land in the selected cell, however soon after a click, and Ctrl+Tab leaves
// the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "QStringPrinter.h"
#include "ShowActive.h"
#include "StringGrid.h"

namespace {

class StringGridTyping : public testing::Test {
 protected:
  void SetUp() override {
    auto* column = new QVBoxLayout(&window);
    before = new QLineEdit(&window);
    grid = new TStringGrid(&window);
    after = new QLineEdit(&window);
    column->addWidget(before);
    column->addWidget(grid);
    column->addWidget(after);
    window.resize(400, 300);
    ShowActive(window);
    grid->setFocus();
  }
  void clickCell(int col, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  // Each key to whatever has the focus, as the keyboard would send it.
  void type(const QString& text) {
    for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }

  QWidget window;
  QLineEdit* before = nullptr;
  TStringGrid* grid = nullptr;
  QLineEdit* after = nullptr;
};

// g2's right-hand side starts with the key typed: the view's keyboard search would jump there.
TEST_F(StringGridTyping, KeysRightAfterAClickLandInTheClickedCell) {
  for (const bool alreadySelected : {true, false}) {
    grid->SetCell(2, 2, "1x");
    grid->SetCell(2, 3, "");
    grid->SetCurrentCell(alreadySelected ? 2 : 1, alreadySelected ? 3 : 1);
    clickCell(2, 3);
    type("19");
    SCOPED_TRACE(alreadySelected ? "selected cell clicked" : "other cell clicked");
    EXPECT_EQ(grid->Cell(2, 3), "19");
    EXPECT_EQ(grid->Cell(2, 2), "1x");
    EXPECT_EQ(grid->CurrentCol(), 2);
    EXPECT_EQ(grid->CurrentRow(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The double-click wait is over by now: no editor opens late.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_FALSE(grid->EditorOpen());
    EXPECT_EQ(grid->Cell(2, 3), "19");
  }
}

TEST_F(StringGridTyping, CtrlTabLeavesTheGridTabStaysInIt) {
  grid->SetCurrentCell(1, 1);
  QTest::keyClick(grid, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), grid);
  EXPECT_EQ(grid->CurrentCol(), 2);
  QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), after);

  // From an open cell editor too, backwards.
  grid->setFocus();
  type("5");
  ASSERT_TRUE(grid->EditorOpen());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), before);
  EXPECT_EQ(grid->Cell(2, 1), "5");
}

}  // namespace
