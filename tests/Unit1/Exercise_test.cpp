// The window "Упражнение" opened from the step window on a real solve of the worked example.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ExerciseWindow.h"
#include "StepWindow.h"
#include "WindowFixture.h"

namespace {

class ExerciseTest : public WindowTest {
 protected:
  // Solves the task in the grid and opens the exercise on it from the step window.
  TExerciseWindow* solveAndOpen() {
    window->Button1Click();
    window->N14->trigger();
    auto* steps = window->findChild<TStepWindow*>();
    if (!steps) return nullptr;
    steps->btnExercise->click();
    return steps->findChild<TExerciseWindow*>();
  }
};

TEST_F(ExerciseTest, PivotsChosenScoredAndWalkedToTheEnd) {
  enterWorkedTask();
  window->chbInteger->setChecked(false);
  TExerciseWindow* exercise = solveAndOpen();
  ASSERT_NE(exercise, nullptr);
  EXPECT_TRUE(exercise->isVisible());
  EXPECT_TRUE(exercise->lblTask->text().startsWith(QStringLiteral("Шаг 1 из 2")));
  // The tableau is shown without the marks that would give the answer away.
  ASSERT_EQ(exercise->tblTableau->rowCount(), 4);
  EXPECT_EQ(exercise->tblTableau->item(3, 1)->text(), QStringLiteral("-5"));
  EXPECT_FALSE(exercise->tblTableau->item(1, 1)->font().bold());

  exercise->Choose(2, 1);  // x2 enters, but s3's ratio 9 is not the least
  EXPECT_TRUE(exercise->lblVerdict->text().startsWith(QStringLiteral("Неверно")));
  exercise->Choose(1, 1);  // the rule's choice: counted no more, the first answer was
  EXPECT_TRUE(exercise->lblVerdict->text().startsWith(QStringLiteral("Верно")));
  EXPECT_EQ(exercise->lblScore->text(), QStringLiteral("Верно: 0 из 1"));

  exercise->btnNext->click();
  EXPECT_TRUE(exercise->lblTask->text().startsWith(QStringLiteral("Шаг 2 из 2")));
  exercise->Choose(2, 0);  // x1 enters, s3 leaves
  EXPECT_TRUE(exercise->lblVerdict->text().startsWith(QStringLiteral("Верно")));
  EXPECT_EQ(exercise->lblScore->text(), QStringLiteral("Верно: 1 из 2"));
  exercise->chbExact->setChecked(true);  // the same pivot in fractions, its answer still counted
  EXPECT_EQ(exercise->lblScore->text(), QStringLiteral("Верно: 1 из 2"));
  exercise->btnNext->click();
  EXPECT_EQ(exercise->lblTask->text(), QStringLiteral("Все шаги пройдены."));
  EXPECT_FALSE(exercise->btnNext->isEnabled());
}

// The integer solve of max 5 x1 + 8 x2; x1 + x2 <= 6; 5 x1 + 9 x2 <= 45: two pivots to (9/4; 15/4), then
// each of three cuts and the phase-one pivot that follows it.
TEST_F(ExerciseTest, GomoryCutsChosenBetweenThePivots) {
  enterGomoryTask();
  TExerciseWindow* exercise = solveAndOpen();
  ASSERT_NE(exercise, nullptr);
  exercise->chbExact->setChecked(true);
  EXPECT_TRUE(exercise->lblTask->text().startsWith(QStringLiteral("Шаг 1 из 8")));
  exercise->btnNext->click();
  exercise->btnNext->click();
  EXPECT_TRUE(exercise->lblTask->text().contains(QStringLiteral("отсечение Гомори № 1")));
  EXPECT_EQ(exercise->tblTableau->item(1, 4)->text(), QStringLiteral("15/4"));
  exercise->Choose(1, 2);  // x2's row, any cell of it
  EXPECT_TRUE(exercise->lblVerdict->text().startsWith(QStringLiteral("Допустимо")));
  EXPECT_TRUE(exercise->lblVerdict->text().contains(QStringLiteral("2·x1 + 3·x2 ≤ 15")));
  EXPECT_EQ(exercise->lblScore->text(), QStringLiteral("Верно: 1 из 1"));

  // The exercise goes on from the method's cut: phase one with the cut row's artificial variable.
  exercise->btnNext->click();
  ASSERT_EQ(exercise->tblTableau->verticalHeaderItem(2)->text(), QStringLiteral("a1"));
  EXPECT_EQ(exercise->tblTableau->verticalHeaderItem(3)->text(), QStringLiteral("W"));
  exercise->Choose(2, 3);  // s2 enters, a1 leaves
  EXPECT_TRUE(exercise->lblVerdict->text().startsWith(QStringLiteral("Верно")));
  exercise->btnNext->click();
  exercise->Choose(3, 0);  // the criterion row gives no cut here
  EXPECT_TRUE(exercise->lblVerdict->text().startsWith(QStringLiteral("Неверно: строка критерия")));
  EXPECT_EQ(exercise->lblScore->text(), QStringLiteral("Верно: 2 из 3"));
}

}  // namespace
