// The window "Упражнение" opened from the step window on a real solve of the worked example.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ExerciseWindow.h"
#include "StepWindow.h"
#include "WindowFixture.h"

namespace {

class ExerciseTest : public WindowTest {};

TEST_F(ExerciseTest, PivotsChosenScoredAndWalkedToTheEnd) {
  enterWorkedTask();
  window->chbInteger->setChecked(false);
  window->Button1Click();
  window->N14->trigger();
  auto* steps = window->findChild<TStepWindow*>();
  ASSERT_NE(steps, nullptr);
  steps->btnExercise->click();
  auto* exercise = steps->findChild<TExerciseWindow*>();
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

}  // namespace
