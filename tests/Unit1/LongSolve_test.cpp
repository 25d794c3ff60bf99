// A solve long enough to watch, in the real window: it runs off the user-interface thread, refuses input,
// shows its progress and stops when asked.

#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include "AnalysisWindow.h"
#include "DecimalSeparator.h"
#include "DenseTask.h"
#include "NumberText.h"
#include "SolveOutcome.h"
#include "SolveRunner.h"
#include "TaskFromCells.h"
#include "WindowFixture.h"

namespace {

// Counts the paint events of a widget.
class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

class LongSolve : public WindowTest {
 protected:
  // A dense task with ">=" rows, so that it needs phase one: n x n takes seconds at 400 and about a
  // tenth of a second at 120.
  void enterDenseTask(int n) {
    setSizes(n, n);
    const TTaskRows rows = DenseTask(n, n, 5, 4);
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        grid().SetCell(int(c) + 1, int(r) + 1, QString::fromStdU16String(rows[r][c]));
  }
  void showWindow() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  TSolveRunner& runner() { return *window->SolveRunner; }
};

enum class TStopBy { Button, Escape };

class LongSolveStop : public LongSolve, public testing::WithParamInterface<TStopBy> {};

TEST_P(LongSolveStop, RefusesInputShowsProgressAndStops) {
  enterDenseTask(400);
  showWindow();
  window->chbInteger->setChecked(false);
  window->edtAnswer->setText("(1; 2)");
  window->edtOptimal->setText("3");
  grid().SetCurrentCell(2, 3);
  const QStringList firstRow = row(1);
  const TPaintCounter paints(grid().viewport());

  bool timerFired = false;
  QTimer::singleShot(100, [&] {
    timerFired = runner().Running();
    grid().viewport()->update();
  });
  // A click into the grid, typing, a wheel turn over a spin edit and a click on the menu bar.
  QTimer::singleShot(200, [&] {
    const QRect cell = grid().visualRect(grid().model()->index(0, 0));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClicks(&grid(), "9");
    QTest::keyClick(&grid(), Qt::Key_Return);
    QWheelEvent wheel(QPointF(5, 5), window->sedVars->mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->sedVars, &wheel);
    const QRect menu = window->MainMenu1->actionGeometry(window->N7->menuAction());
    QTest::mouseClick(window->MainMenu1, Qt::LeftButton, {}, menu.center());
  });
  QString progress;
  QString stoppingLine;  // the progress line right after the stop
  bool busyCursor = false;
  bool gripAllowed = false;
  QTimer::singleShot(900, [&] {
    progress = runner().ProgressLine->isVisible() ? runner().ProgressLine->text() : QString();
    busyCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    // The window can still be resized by its size grip.
    if (auto* grip = window->statusBar()->findChild<QSizeGrip*>()) {
      const QSize before = window->size();
      QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(2, 2));
      QMouseEvent drag(QEvent::MouseMove, QPointF(42, 32), grip->mapToGlobal(QPointF(42, 32)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(grip, &drag);
      QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(42, 32));
      gripAllowed = window->size() != before;
    }
    if (GetParam() == TStopBy::Button) {
      ASSERT_TRUE(runner().StopButton->isVisible());
      QTest::mouseClick(runner().StopButton, Qt::LeftButton);
    } else {
      QTest::keyClick(&grid(), Qt::Key_Escape);
    }
    stoppingLine = runner().ProgressLine->text();
  });
  window->Button1Click();

  EXPECT_TRUE(timerFired);
  EXPECT_GT(paints.Paints, 0);
  EXPECT_TRUE(progress.startsWith(QStringLiteral("Этап ")) ||
              progress.startsWith(QStringLiteral("Подготовка")))
      << progress.toStdString();
  EXPECT_TRUE(busyCursor);
  EXPECT_TRUE(gripAllowed);
  // The stop is acknowledged at once, before the solver hears it.
  EXPECT_EQ(stoppingLine, QStringLiteral("Решение прерывается пользователем..."));
  EXPECT_EQ(statusText(), QStringLiteral("Решение прервано пользователем."));
  EXPECT_EQ(window->edtAnswer->text(), "(1; 2)");
  EXPECT_EQ(window->edtOptimal->text(), "3");
  // Nothing of the refused input came through afterwards.
  QApplication::processEvents();
  EXPECT_EQ(row(1), firstRow);
  EXPECT_EQ(grid().CurrentCol(), 2);
  EXPECT_EQ(grid().CurrentRow(), 3);
  EXPECT_FALSE(grid().EditorOpen());
  EXPECT_EQ(window->sedVars->Value(), 400);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(runner().ProgressLine->isVisible());
  EXPECT_FALSE(runner().StopButton->isVisible());
  EXPECT_TRUE(window->status->isVisible());
}

INSTANTIATE_TEST_SUITE_P(StopBy, LongSolveStop, testing::Values(TStopBy::Button, TStopBy::Escape),
                         [](const testing::TestParamInfo<TStopBy>& info) {
                           return info.param == TStopBy::Button ? "Button" : "Escape";
                         });

TEST_F(LongSolve, ClosingStopsTheSolveThenCloses) {
  enterDenseTask(400);
  showWindow();
  QTimer::singleShot(300, [&] { window->close(); });
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Решение прервано пользователем."));
  EXPECT_FALSE(window->isVisible());
  QFile settings(settingsPath());
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_TRUE(settings.readAll().contains("\"VarCount\"=dword:00000190"));
}

// Off the user-interface thread the texts are those of the same task solved on it.
TEST_F(LongSolve, SameTextsAsASolveOnTheUserInterfaceThread) {
  enterDenseTask(120);
  showWindow();
  window->chbInteger->setChecked(false);
  window->Button1Click();

  TReadTaskResult read = ReadTaskFromCells([this](int column, int row) { return cell(column, row); }, 120,
                                           120, DecimalSeparator());
  ASSERT_TRUE(read.Simplex);
  const int32_t code = RunSolve(*read.Simplex, false);
  ASSERT_EQ(code, srSolved);
  EXPECT_EQ(statusText(), StatusTextFor(code));
  EXPECT_EQ(window->edtOptimal->text(), NumberToDisplayText(read.Simplex->GetCriterionValue(), u','));
  EXPECT_EQ(window->edtAnswer->text(), SolutionText(read.Simplex->GetSolution(), u','));
}

// The conflict search after "no solution" re-solves the task row by row: off the user-interface thread, with
// its progress line and the stop, after which it gives the set it has as it stands.
TEST_F(LongSolve, ConflictSearchRunsAsASolveAndStops) {
  // x_j <= 1 for every j, and their sum >= n + 1: only all rows together conflict, so the search re-solves
  // the task once per row, seconds in all.
  constexpr int n = 300;
  setSizes(n, n + 1);
  grid().SetCell(n + 2, 1, QStringLiteral("max"));
  for (int i = 1; i <= n; ++i) {
    grid().SetCell(i, 1, i == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    for (int j = 1; j <= n; ++j) grid().SetCell(j, i + 1, i == j ? QStringLiteral("1") : QStringLiteral("0"));
    grid().SetCell(n + 1, i + 1, QStringLiteral("<="));
    grid().SetCell(n + 2, i + 1, QStringLiteral("1"));
    grid().SetCell(i, n + 2, QStringLiteral("1"));
  }
  grid().SetCell(n + 1, n + 2, QStringLiteral(">="));
  grid().SetCell(n + 2, n + 2, QString::number(n + 1));
  showWindow();
  window->chbInteger->setChecked(false);
  window->Button1Click();
  ASSERT_TRUE(window->N15->isEnabled());

  QString progress;
  QTimer::singleShot(900, [&] {
    progress = runner().ProgressLine->isVisible() ? runner().ProgressLine->text() : QString();
    if (runner().StopButton->isVisible()) QTest::mouseClick(runner().StopButton, Qt::LeftButton);
  });
  window->N15Click();
  EXPECT_TRUE(
      progress.startsWith(QStringLiteral("Анализ решения: поиск несовместных ограничений, время 0:0")))
      << progress.toStdString();
  EXPECT_FALSE(runner().ProgressLine->isVisible());
  auto* analysis = window->findChild<TAnalysisWindow*>();
  ASSERT_NE(analysis, nullptr);
  EXPECT_TRUE(analysis->txtAnalysis->toPlainText().contains(QStringLiteral("поиск прерван")));
}

}  // namespace
