// The command "График...": offered for two variables only, and a window that follows the grid, the solve
// and the step window.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "GraphCommand.h"
#include "GraphWindow.h"
#include "StepWindow.h"
#include "WindowFixture.h"

namespace {

class GraphTest : public WindowTest {
 protected:
  TGraphWindow& openGraph() {
    window->N16->trigger();
    auto* graph = window->findChild<TGraphWindow*>();
    EXPECT_NE(graph, nullptr);
    return *graph;
  }
  // Until the window has drawn the grid's latest change.
  static void settle() { QTest::qWait(200); }
};

TEST_F(GraphTest, OfferedForTwoVariablesOnlyAndSaysWhy) {
  EXPECT_EQ(window->N16->text(), QStringLiteral("&График..."));
  setSizes(3, 2);
  EXPECT_FALSE(window->N16->isEnabled());
  EXPECT_TRUE(window->N16->toolTip().contains(QStringLiteral("только для задачи с двумя переменными")));
  EXPECT_TRUE(window->N16->toolTip().contains(u'3'));
  setSizes(2, 2);
  EXPECT_TRUE(window->N16->isEnabled());
}

TEST_F(GraphTest, FollowsTheGridAndABadCellIsTold) {
  enterWorkedTask();
  window->chbInteger->setChecked(false);
  TGraphWindow& graph = openGraph();
  EXPECT_TRUE(graph.isVisible());
  EXPECT_EQ(graph.lblVerdict->text(), QStringLiteral("Оптимум в вершине (2; 6), L = 36."));
  fill(4, {"3", "2", "<=", "24"});  // the corner moves to (4; 6)
  settle();
  EXPECT_EQ(graph.lblVerdict->text(), QStringLiteral("Оптимум в вершине (4; 6), L = 42."));
  fill(4, {"3", "x", "<=", "24"});
  settle();
  EXPECT_FALSE(graph.View->Graph());
  EXPECT_TRUE(graph.lblVerdict->text().startsWith(QStringLiteral("График не построен: ")));
  EXPECT_FALSE(graph.btnSave->isEnabled());
  setSizes(3, 3);
  settle();
  EXPECT_TRUE(graph.lblVerdict->text().contains(QStringLiteral("(в задаче их 3)")));
}

TEST_F(GraphTest, CutsInStepWithTheStepWindowUntilTheTaskChanges) {
  enterGomoryTask();
  window->Button1Click();
  TGraphWindow& graph = openGraph();
  ASSERT_TRUE(graph.View->Graph());
  EXPECT_EQ(graph.View->Graph()->Cuts.size(), 3u);
  EXPECT_EQ(graph.View->Cuts(), 3u);  // no step window: the whole solve

  window->N14->trigger();
  auto* steps = window->findChild<TStepWindow*>();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(graph.View->Cuts(), 0u);  // the first step is shown
  const TSolveRecord& record = *window->SolveRecord();
  int secondCut = -1;
  for (size_t i = 0, cuts = 0; i < record.Steps.size() && secondCut < 0; ++i)
    if (record.Steps[i].Kind == TStepKind::Cut && ++cuts == 2) secondCut = int(i);
  ASSERT_GE(secondCut, 0);
  steps->SelectStep(secondCut);
  EXPECT_EQ(graph.View->Cuts(), 2u);
  EXPECT_TRUE(graph.lblVerdict->text().contains(QStringLiteral("Показано отсечений: 2 из 3")));
  steps->SelectStep(int(record.Steps.size()) - 1);
  EXPECT_EQ(graph.View->Cuts(), 3u);

  // Another task in the grid: the old solve's cuts would slice a region that is not there.
  fill(3, {"5", "9", "<=", "44"});
  settle();
  EXPECT_TRUE(graph.View->Graph()->Cuts.empty());
  window->chbInteger->setChecked(false);
  settle();
  EXPECT_FALSE(graph.View->Graph()->Integer);
}

}  // namespace
