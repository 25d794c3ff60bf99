// Drives the real main window offscreen: layout, Clear, reading errors, the solve command and its texts.

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "WindowFixture.h"

namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, FreshLayoutForThreeByThree) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Симплекс-метод с отсечениями Гомори"));
  ASSERT_EQ(grid().ColCount(), 6);
  ASSERT_EQ(grid().RowCount(), 5);
  EXPECT_EQ(row(0), QStringList({"", "x1", "x2", "x3", "знак", "b"}));
  EXPECT_EQ(column(0), QStringList({"", "L(X) = ", "g1(x): ", "g2(x): ", "g3(x): "}));
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "", "", "", "--->", "min"}));
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(row(r).mid(1), QStringList(5, QString())) << r;
  EXPECT_TRUE(statusText().isEmpty());
  EXPECT_TRUE(window->edtAnswer->text().isEmpty());
  EXPECT_TRUE(window->edtAnswer->isReadOnly());
  EXPECT_TRUE(window->edtOptimal->isReadOnly());
}

TEST_F(MainWindow, LabelsFitBesideTheirControls) {
  const auto right = [](const QWidget* widget) { return widget->x() + widget->sizeHint().width(); };
  EXPECT_LE(right(window->Label1), window->sedVars->x());
  EXPECT_LE(right(window->Label2), window->sedLimits->x());
  EXPECT_LE(right(window->Label3), window->edtAnswer->x());
  EXPECT_LE(right(window->Label4), window->edtOptimal->x());
}

TEST_F(MainWindow, ShrinkingAndGrowingKeepsTextsByPlace) {
  fill(1, {"1", "2", "3", "--->", "max"});
  fill(2, {"4", "5", "6", "<=", "7"});
  window->sedVars->SetValue(2);
  EXPECT_EQ(row(0), QStringList({"", "x1", "x2", "знак", "b"}));
  // The old x3 coefficient now stands in the relation column, the old relation in the b column.
  EXPECT_EQ(row(2), QStringList({"g1(x): ", "4", "5", "6", "<="}));
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "1", "2", "--->", "min"}));
  window->sedVars->SetValue(3);
  EXPECT_EQ(row(2), QStringList({"g1(x): ", "4", "5", "6", "<=", "7"}));
  // x3 of the criterion held the marker while n was 2, so the layout emptied it.
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "1", "2", "", "--->", "min"}));
}

TEST_F(MainWindow, TypingFiveOverThreeLeavesTheOldKindAsACoefficient) {
  grid().SetCell(5, 1, "max");
  window->sedVars->selectAll();
  QTest::keyClicks(window->sedVars, "5");
  EXPECT_EQ(grid().ColCount(), 8);
  EXPECT_EQ(cell(5, 1), "max");
  EXPECT_EQ(cell(4, 1), "");
  EXPECT_EQ(cell(7, 1), "min");
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Ячейка (1,1): ошибка преобразования в число!"));
}

TEST_F(MainWindow, ChangingOnlyMKeepsEveryTextAndResetsTheKind) {
  enterWorkedTask();
  window->sedLimits->SetValue(5);
  EXPECT_EQ(cell(4, 1), "min");
  EXPECT_EQ(row(4), QStringList({"g3(x): ", "3", "2", "<=", "18"}));
  EXPECT_EQ(row(6), QStringList({"g5(x): ", "", "", "", ""}));
  window->sedLimits->SetValue(1);
  EXPECT_EQ(grid().RowCount(), 3);
  window->sedLimits->SetValue(3);
  EXPECT_EQ(column(0), QStringList({"", "L(X) = ", "g1(x): ", "g2(x): ", "g3(x): "}));
  EXPECT_EQ(row(4), QStringList({"g3(x): ", "3", "2", "<=", "18"}));
}

TEST_F(MainWindow, NonNumberInASpinEditLaysOutForOne) {
  window->sedVars->selectAll();
  QTest::keyClick(window->sedVars, Qt::Key_Backspace);
  EXPECT_EQ(grid().ColCount(), 4);
  EXPECT_EQ(row(0), QStringList({"", "x1", "знак", "b"}));
}

TEST_F(MainWindow, ClearEmptiesTheVisibleCellsOnly) {
  enterWorkedTask();
  window->sedLimits->SetValue(2);
  window->edtAnswer->setText("kept");
  window->N9Click();
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "", "", "--->", "min"}));
  EXPECT_EQ(row(2).mid(1), QStringList(4, QString()));
  EXPECT_EQ(window->edtAnswer->text(), "kept");
  window->sedLimits->SetValue(3);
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
  EXPECT_EQ(window->edtAnswer->text(), "(1,5; 0)");
  window->chbInteger->setChecked(true);
  window->N8Click();
  EXPECT_EQ(window->edtOptimal->text(), "1");
  EXPECT_EQ(window->edtAnswer->text(), "(0; 1)");
}

TEST_F(MainWindow, NoSolutionKeepsTheOldAnswer) {
  enterWorkedTask();
  window->chbInteger->setChecked(false);
  window->Button1Click();
  ASSERT_EQ(window->edtAnswer->text(), "(2; 6)");
  ASSERT_EQ(window->edtOptimal->text(), "36");

  // x1 + x2 >= 25 cannot hold together with the other rows.
  fill(2, {"1", "1", ">=", "25"});
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Решения нет, или невозможно найти опорный базис."));
  EXPECT_EQ(window->edtAnswer->text(), "(2; 6)");

  // Without the bounding rows x1 grows without end, in integers too (from the whole point (0; 0)).
  window->sedLimits->SetValue(1);
  fill(1, {"3", "5", "--->", "max"});
  fill(2, {"-1", "1", "<=", "1"});
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Решения нет в силу бесконечного улучшения критерия."));
  window->chbInteger->setChecked(true);
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Решения нет в силу бесконечного улучшения критерия."));

  fill(2, {"-1", "1", "=<", "1"});
  window->Button1Click();
  EXPECT_EQ(statusText(),
            QStringLiteral("Неверный знак неравенства g1(x)! Допустимы \">=\", \"=\", \"<=\"."));
  EXPECT_EQ(window->edtAnswer->text(), "(2; 6)");
  EXPECT_EQ(window->edtOptimal->text(), "36");
}

TEST_F(MainWindow, ReadingMessagesNameTheCell) {
  enterWorkedTask();
  grid().SetCell(2, 3, "2.0");
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Ячейка (2,3): ошибка преобразования в число!"));
  grid().SetCell(4, 1, "Max");
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Неверный тип критерия! Введите \"max\" или \"min\"."));
}

TEST_F(MainWindow, EnterInTheCellEditorSolves) {
  enterWorkedTask();
  window->chbInteger->setChecked(false);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  grid().setFocus();
  grid().setCurrentIndex(grid().model()->index(0, 0));  // the first data cell, x1 of the criterion
  QTest::keyClicks(grid().viewport()->focusWidget() ? grid().viewport()->focusWidget() : &grid(), "7");
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, &grid());
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(cell(1, 1), "7");
  EXPECT_EQ(statusText(), QStringLiteral("Решение найдено."));
  EXPECT_EQ(window->edtOptimal->text(), "44");  // 7 x1 + 5 x2 is largest at (2; 6)
}

TEST_F(MainWindow, FloatingPointFaultGoesToTheErrorReport) {
  enterWorkedTask();
  window->chbInteger->setChecked(false);
  window->Button1Click();
  window->status->SetText("before");
  // Values at the edge of the extended range overflow in the pivot arithmetic.
  fill(1, {"1e4900", "1e4900", "--->", "max"});
  fill(2, {"1e-4900", "1", "<=", "1e4900"});
  const TMessageBoxCatcher box;
  window->Button1Click();
  EXPECT_EQ(box.Text, QStringLiteral("Floating point overflow."));
  EXPECT_EQ(box.Caption, QStringLiteral("Симплекс-метод линейного программирования"));
  EXPECT_EQ(box.Icon, QMessageBox::Critical);
  EXPECT_EQ(statusText(), "before");
  EXPECT_EQ(window->edtAnswer->text(), "(2; 6)");
}

}  // namespace
