// Drives the real main window offscreen: layout, Clear, reading errors, the solve command and its texts.

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <utility>

#include "HelpWindow.h"
#include "WindowFixture.h"

namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, FreshLayoutForThreeByThree) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Симплекс-метод с отсечениями Гомори"));
  // The grid has n + 3 columns (labels, variables, sign, b) and m + 2 rows (headers, criterion,
  // constraints): 6 and 5 for three by three.
  ASSERT_EQ(grid().ColCount(), 6);
  ASSERT_EQ(grid().RowCount(), 5);
  EXPECT_EQ(row(0), QStringList({"", "x1", "x2", "x3", "знак", "b"}));
  EXPECT_EQ(column(0), QStringList({"", "L(X) = ", "g1(x): ", "g2(x): ", "g3(x): "}));
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "", "", "", "--->", "min"}));
  // Past the label there are five empty cells: three coefficients, the sign and the right side.
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(row(r).mid(1), QStringList(5, QString())) << r;
  EXPECT_TRUE(statusText().isEmpty());
  EXPECT_TRUE(window->edtAnswer->text().isEmpty());
  EXPECT_TRUE(window->edtAnswer->isReadOnly());
  EXPECT_TRUE(window->edtOptimal->isReadOnly());
}

TEST_F(MainWindow, LabelsFitBesideTheirControls) {
  // Takes the width the text needs from sizeHint, not the width the label was given, so a label
  // too narrow for its text fails too.
  const auto right = [](const QWidget* widget) { return widget->x() + widget->sizeHint().width(); };
  EXPECT_LE(right(window->Label1), window->sedVars->x());
  EXPECT_LE(right(window->Label2), window->sedLimits->x());
  EXPECT_LE(right(window->Label3), window->edtAnswer->x());
  EXPECT_LE(right(window->Label4), window->edtOptimal->x());
}

TEST_F(MainWindow, FewerVariablesMoveRelationsAndKindLeftAndMoreBringCoefficientsBack) {
  fill(1, {"1", "2", "3", "--->", "max"});
  fill(2, {"4", "5", "6", "<=", "7"});
  // Column 3 goes out of sight, and the sign and right side move from columns 4 and 5 to 3 and 4.
  window->sedVars->SetValue(2);
  EXPECT_EQ(row(0), QStringList({"", "x1", "x2", "знак", "b"}));
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "1", "2", "--->", "max"}));
  EXPECT_EQ(row(2), QStringList({"g1(x): ", "4", "5", "<=", "7"}));
  // The hidden 3 and 6 return to column 3, while x4, which never had a coefficient, comes up
  // empty.
  window->sedVars->SetValue(4);
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "1", "2", "3", "", "--->", "max"}));
  EXPECT_EQ(row(2), QStringList({"g1(x): ", "4", "5", "6", "", "<=", "7"}));
}

// The count follows every keystroke: 12 typed over 3 passes through 1, and deleting it through the empty
// text; the task comes back whole and solves to the same answer.
TEST_F(MainWindow, TypingACountKeystrokeByKeystrokeKeepsTheTask) {
  enterWorkedTask();
  window->sedLimits->SetValue(4);
  fill(5, {"1", "1", "<=", "100"});  // a fourth row, hidden below
  window->sedLimits->SetValue(3);
  window->chbInteger->setChecked(false);
  window->Button1Click();
  const QString answer = window->edtAnswer->text();
  const QString value = window->edtOptimal->text();
  // The known optimum, 3 * 2 + 5 * 6; if the first solve were wrong, comparing the second with it
  // would prove nothing.
  ASSERT_EQ(value, "36");

  QStringList before;
  for (int r = 0; r <= 4; ++r) before << row(r);
  window->sedVars->setFocus();
  // With the whole text selected, the first key replaces the old count instead of being added to
  // it.
  window->sedVars->selectAll();
  QTest::keyClicks(window->sedVars, "12");
  EXPECT_EQ(grid().ColCount(), 15);
  // With 12 variables the label takes index 0 and the coefficients 1 to 12, so the sign is at 13
  // and the right side at 14.
  EXPECT_EQ(row(2).mid(13), QStringList({"<=", "4"}));
  EXPECT_EQ(row(1).mid(13), QStringList({"--->", "max"}));
  // The count goes from 12 to 1 and then to an empty text, so the grid is at its narrowest before
  // the 2 is typed.
  QTest::keyClick(window->sedVars, Qt::Key_Backspace);
  QTest::keyClick(window->sedVars, Qt::Key_Backspace);
  QTest::keyClicks(window->sedVars, "2");
  window->sedLimits->setFocus();
  window->sedLimits->selectAll();
  QTest::keyClicks(window->sedLimits, "1");
  window->sedLimits->selectAll();
  QTest::keyClicks(window->sedLimits, "3");
  QStringList after;
  for (int r = 0; r <= 4; ++r) after << row(r);
  // All visible rows are compared, headers included, so a text lost or moved at an intermediate
  // count shows here.
  EXPECT_EQ(after, before);

  window->Button1Click();
  EXPECT_EQ(window->edtAnswer->text(), answer);
  EXPECT_EQ(window->edtOptimal->text(), value);
  // The fourth row was hidden through all the typing and still has its texts.
  window->sedLimits->SetValue(4);
  EXPECT_EQ(row(5), QStringList({"g4(x): ", "1", "1", "<=", "100"}));
}

TEST_F(MainWindow, ChangingOnlyMKeepsEveryTextAndTheKind) {
  enterWorkedTask();
  window->sedLimits->SetValue(5);
  // With two variables column 4 is the last one, which holds the kind in the criterion row.
  EXPECT_EQ(cell(4, 1), "max");
  EXPECT_EQ(row(4), QStringList({"g3(x): ", "3", "2", "<=", "18"}));
  EXPECT_EQ(row(6), QStringList({"g5(x): ", "", "", "", ""}));
  // Shrinks past g2 and g3, so that growing back to three has to restore both their labels and
  // their texts.
  window->sedLimits->SetValue(1);
  EXPECT_EQ(grid().RowCount(), 3);
  window->sedLimits->SetValue(3);
  EXPECT_EQ(column(0), QStringList({"", "L(X) = ", "g1(x): ", "g2(x): ", "g3(x): "}));
  EXPECT_EQ(row(4), QStringList({"g3(x): ", "3", "2", "<=", "18"}));
}

TEST_F(MainWindow, NonNumberInASpinEditLaysOutForOne) {
  window->sedVars->selectAll();
  // Deleting the selected text leaves the field empty; the grid then takes the count as 1 and has
  // 1 + 3 columns.
  QTest::keyClick(window->sedVars, Qt::Key_Backspace);
  EXPECT_EQ(grid().ColCount(), 4);
  EXPECT_EQ(row(0), QStringList({"", "x1", "знак", "b"}));
}

TEST_F(MainWindow, ClearEmptiesTheVisibleCellsOnly) {
  enterWorkedTask();
  // Hides g3 before the clearing; its texts are looked for again at the end.
  window->sedLimits->SetValue(2);
  window->edtAnswer->setText("old");
  window->status->SetText("Ячейка (1,1): ошибка преобразования в число!");
  window->N9Click();
  // The arrow and the default "min" are put back, although the worked task was a maximum.
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "", "", "--->", "min"}));
  EXPECT_EQ(row(2).mid(1), QStringList(4, QString()));
  EXPECT_EQ(window->edtAnswer->text(), "");
  EXPECT_EQ(statusText(), QStringLiteral("Задача очищена."));
  window->sedLimits->SetValue(3);
  // The hidden row comes back with its texts: clearing reaches only as far as the current counts.
  EXPECT_EQ(row(4), QStringList({"g3(x): ", "3", "2", "<=", "18"}));
}

TEST_F(MainWindow, SolvesInBothModes) {
  setSizes(2, 1);
  fill(1, {"1", "1", "--->", "max"});
  fill(2, {"2", "2", "<=", "3"});
  window->chbInteger->setChecked(false);
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Решение найдено."));
  EXPECT_EQ(window->edtOptimal->text(), "1,5");
  // The criterion is parallel to the constraint, so every point with x1 + x2 = 1,5 is optimal; the
  // check pins the one the solver ends on.
  EXPECT_EQ(window->edtAnswer->text(), "(1,5; 0)");
  window->chbInteger->setChecked(true);
  // The menu command this time, which has to solve just as the button does.
  window->N8Click();
  EXPECT_EQ(window->edtOptimal->text(), "1");
  // Whole numbers allow x1 + x2 = 1 at most. (1; 0) is worth as much, so this too pins the
  // solver's choice among equal optima.
  EXPECT_EQ(window->edtAnswer->text(), "(0; 1)");
}

// An answer shown always belongs to the task in the grid: a verdict without one, a bad cell, or any change
// of the task takes it away.
TEST_F(MainWindow, NoAnswerOutlivesItsTask) {
  // Enters the task anew and solves it before each case, so that every case starts with an answer
  // to lose. A failed ASSERT here leaves only the lambda, not the test.
  const auto solved = [this] {
    enterWorkedTask();
    window->chbInteger->setChecked(false);
    window->Button1Click();
    ASSERT_EQ(window->edtAnswer->text(), "(2; 6)");
    ASSERT_EQ(window->edtOptimal->text(), "36");
  };
  const auto expectNoAnswer = [this](const char* what) {
    EXPECT_EQ(window->edtAnswer->text(), "") << what;
    EXPECT_EQ(window->edtOptimal->text(), "") << what;
  };

  solved();
  ASSERT_TRUE(window->N15->isEnabled());
  // Goes in as a user's edit, so the answer has to vanish at once, without another solve.
  edit(2, {"1", "1", ">=", "25"});
  expectNoAnswer("an edit");
  // Nor do the verdict's status and its analysis outlive the task they were of.
  EXPECT_EQ(statusText(), "");
  EXPECT_FALSE(window->N15->isEnabled());
  solved();
  // Set past the history, so that only the verdict can take the answer away.
  for (const auto& [column, text] : {std::pair{1, "1"}, {2, "1"}, {3, ">="}, {4, "25"}})
    grid().SetCell(column, 2, text);
  // The other two rows keep x1 and x2 at 6 or less each, so x1 + x2 >= 25 can't be met.
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Решения нет, или невозможно найти опорный базис."));
  expectNoAnswer("no basis");

  solved();
  // Without the bounding rows x1 grows without end, in integers too (from the whole point (0; 0)).
  for (const auto& [column, text] : {std::pair{1, "-1"}, {2, "1"}, {3, "<="}, {4, "1"}})
    grid().SetCell(column, 2, text);
  // Turns g2 and g3 into 0 = 0, which holds at every point; only -x1 + x2 <= 1 is left, and it
  // doesn't limit x1.
  for (int column = 1; column <= 4; ++column) {
    grid().SetCell(column, 3, "0");
    grid().SetCell(column, 4, "0");
  }
  grid().SetCell(3, 3, "=");
  grid().SetCell(3, 4, "=");
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Решения нет в силу бесконечного улучшения критерия."));
  expectNoAnswer("unbounded");
  window->chbInteger->setChecked(true);
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Решения нет в силу бесконечного улучшения критерия."));

  solved();
  grid().SetCell(3, 2, "=<");  // not through the history: only the reading finds it
  window->Button1Click();
  EXPECT_EQ(statusText(),
            QStringLiteral("Неверный знак неравенства g1(x)! Допустимы \">=\", \"=\", \"<=\"."));
  expectNoAnswer("a bad cell");

  solved();
  // solved() leaves the box unticked, so this is a real change of the task.
  window->chbInteger->setChecked(true);
  expectNoAnswer("the integer box");
  solved();
  window->sedVars->SetValue(3);
  expectNoAnswer("a count");
  solved();
  undoInGrid();
  expectNoAnswer("an undo");
}

TEST_F(MainWindow, ReadingMessagesNameTheCell) {
  enterWorkedTask();
  // A decimal point where the fixture's separator is a comma; the message names the cell by
  // numbers and by row and variable, and gives the reason.
  grid().SetCell(2, 3, "2.0");
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Ячейка (2,3): ошибка преобразования в число! (g2, x2: в этой "
                                         "системе дробная часть отделяется запятой)"));
  // The kind is case-sensitive. The bad cell (2,3) is still in the grid, so the message also shows
  // that the criterion's kind is checked before that cell.
  grid().SetCell(4, 1, "Max");
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Неверный тип критерия! Введите \"max\" или \"min\"."));
}

TEST_F(MainWindow, EnterInTheCellEditorSolves) {
  enterWorkedTask();
  window->chbInteger->setChecked(false);
  window->show();
  // Focus and the cell editor need a window that is really shown, so the keys wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  grid().setFocus();
  grid().setCurrentIndex(grid().model()->index(0, 0));  // the first data cell, x1 of the criterion
  // Typing on a cell opens its editor with the 7 in it; the keys go to the viewport's focus widget
  // if there is one, else to the grid.
  QTest::keyClicks(grid().viewport()->focusWidget() ? grid().viewport()->focusWidget() : &grid(), "7");
  QWidget* editor = QApplication::focusWidget();
  // If the focus were still on the grid, no editor would have opened and Enter would test
  // something else.
  ASSERT_NE(editor, &grid());
  // One key does two things in order: the text is committed to the cell, then the task is solved
  // with it. The old coefficient 3 would give 36 instead of 44.
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(cell(1, 1), "7");
  EXPECT_EQ(statusText(), QStringLiteral("Решение найдено."));
  EXPECT_EQ(window->edtOptimal->text(), "44");  // 7 x1 + 5 x2 is largest at (2; 6)
}

// F1 anywhere in the window, as "Справка" → "Руководство", opens the guide beside it, once.
TEST_F(MainWindow, F1OpensTheGuide) {
  window->show();
  window->activateWindow();
  // A shortcut fires only in the active window, so being exposed isn't enough here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  grid().setFocus();
  QTest::keyClick(&grid(), Qt::Key_F1);
  const QList<THelpWindow*> guides = window->findChildren<THelpWindow*>();
  ASSERT_EQ(guides.size(), 1);
  EXPECT_TRUE(guides.front()->isVisible());
  // The second opening comes from the menu and has to reuse the guide that F1 created.
  window->N17Click();
  EXPECT_EQ(window->findChildren<THelpWindow*>().size(), 1);
  EXPECT_EQ(window->N17->text(), QStringLiteral("&Руководство"));
  EXPECT_EQ(window->N10->actions().indexOf(window->N17), 0);
}

TEST_F(MainWindow, FloatingPointFaultGoesToTheErrorReport) {
  enterWorkedTask();
  window->chbInteger->setChecked(false);
  window->Button1Click();
  // A marker text: if the failing solve wrote any status, the check at the end would see it.
  window->status->SetText("before");
  // Values at the edge of the extended range overflow in the pivot arithmetic.
  fill(1, {"1e4900", "1e4900", "--->", "max"});
  // Each number fits the extended range by itself, but a ratio such as 1e4900 / 1e-4900 would be
  // 1e9800, and the range ends near 1.2e4932.
  fill(2, {"1e-4900", "1", "<=", "1e4900"});
  // Has to exist before the solve, since the message box comes up while the click is still
  // running.
  const TMessageBoxCatcher box;
  window->Button1Click();
  EXPECT_EQ(box.Text, QStringLiteral("Floating point overflow."));
  EXPECT_EQ(box.Caption, QStringLiteral("Симплекс-метод линейного программирования"));
  EXPECT_EQ(box.Icon, QMessageBox::Critical);
  EXPECT_EQ(statusText(), "before");
  // Still the answer of the first solve: a fault is told in the box alone and leaves the status
  // and the answer as they were, unlike a verdict of no solution, which clears the answer.
  EXPECT_EQ(window->edtAnswer->text(), "(2; 6)");
}

}  // namespace
