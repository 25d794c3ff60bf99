// On a 1600 x 1000 screen at twice the scale (800 x 500 logical pixels), the main window and every window it
// opens fit the screen, so that none of their controls is out of reach.

#include <QGuiApplication>
#include <QScreen>

#include "AnalysisWindow.h"
#include "GraphWindow.h"
#include "HelpWindow.h"
#include "StepWindow.h"
#include "WindowFixture.h"

namespace {

using ScreenFit = WindowTest;

TEST_F(ScreenFit, EveryWindowFitsTheScreenAtTwiceTheScale) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_LE(area.height(), 500) << "the test's screen configuration was not taken";
  enterWorkedTask();
  window->chbInteger->setChecked(false);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->Button1Click();
  window->N14->trigger();
  window->N15->trigger();
  window->N16->trigger();
  window->N17->trigger();
  const QList<QWidget*> windows = {window.get(), window->findChild<TStepWindow*>(),
                                   window->findChild<TAnalysisWindow*>(), window->findChild<TGraphWindow*>(),
                                   window->findChild<THelpWindow*>()};
  for (const QWidget* shown : windows) {
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible()) << shown->metaObject()->className();
    EXPECT_TRUE(area.contains(shown->frameGeometry()))
        << shown->metaObject()->className() << " at " << shown->frameGeometry().x() << ","
        << shown->frameGeometry().y() << " " << shown->frameGeometry().width() << "x"
        << shown->frameGeometry().height();
  }
}

}  // namespace
