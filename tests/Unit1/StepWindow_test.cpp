// The window "Ход решения" and its menu item, on records made by hand.

#include "StepWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <memory>

#include "AnalysisWindow.h"
#include "HtmlReportFile.h"
#include "StepRecords.h"
#include "StepTableau.h"
#include "StepText.h"
#include "WindowFixture.h"

namespace {

// Most tests here show a record made by hand, so step numbers and tableau values are known in
// advance and do not depend on the solver's path. Others run the solve command to check that it
// leaves such a record itself.
class StepWindowTest : public WindowTest {
 protected:
  // The Gomory example, solved as far as the window goes, then its record handed over as the solve would.
  TStepWindow& openSteps(TSolveRecord record = GomoryRecord()) {
    // The task is typed in as well because the report prints it from the window. The record
    // follows the typing, since an edit made after it would mark it as belonging to an earlier
    // task.
    setSizes(2, 2);
    fill(1, {"5", "8", "--->", "max"});
    fill(2, {"1", "1", "<=", "6"});
    fill(3, {"5", "9", "<=", "45"});
    window->SetSolveRecord(std::move(record));
    // A disabled action ignores trigger(), so the record that enables it has to be set first.
    window->N14->trigger();
    auto* steps = window->findChild<TStepWindow*>();
    // ASSERT_NE cannot be used here, as it needs a function returning void.
    EXPECT_NE(steps, nullptr);
    return *steps;
  }
  // A missing cell is reported and replaced by a blank shared item, so the checks that follow fail
  // one by one instead of reading through a null pointer.
  static QTableWidgetItem& item(TStepWindow& steps, int row, int column) {
    QTableWidgetItem* found = steps.tblTableau->item(row, column);
    EXPECT_NE(found, nullptr) << row << ", " << column;
    static QTableWidgetItem none;
    return found ? *found : none;
  }
};

TEST_F(StepWindowTest, MenuItemStandsAfterClearAndWaitsForARecord) {
  const QList<QAction*> actions = window->N7->actions();
  ASSERT_EQ(actions.size(), 6);
  EXPECT_EQ(actions[0], window->N8);
  EXPECT_EQ(actions[1], window->N9);
  EXPECT_EQ(actions[2], window->N14);
  EXPECT_EQ(actions[3], window->N15);
  EXPECT_EQ(actions[4], window->N16);
  EXPECT_EQ(actions[5], window->N18);
  EXPECT_EQ(window->N14->text(), QStringLiteral("&Ход решения..."));
  EXPECT_EQ(window->N14->shortcut(), QKeySequence());
  EXPECT_FALSE(window->N14->isEnabled());
  // The slot is called directly because trigger() on a disabled action would never reach it.
  window->N14Click();  // from code as well: nothing to show, nothing opens
  EXPECT_EQ(window->findChild<TStepWindow*>(), nullptr);

  TStepWindow& steps = openSteps();
  EXPECT_TRUE(window->N14->isEnabled());
  EXPECT_TRUE(steps.isVisible());
  // Not being modal leaves the main window usable, so a task can be edited or solved again beside
  // the steps.
  EXPECT_FALSE(steps.isModal());
  EXPECT_EQ(steps.windowTitle(), QStringLiteral("Ход решения"));
  EXPECT_EQ(steps.lstSteps->count(), 14);
  // The list numbers steps from one, while rows and SelectStep count from zero: row 4 is step 5.
  EXPECT_EQ(steps.lstSteps->item(4)->text(), QStringLiteral("5. Отсечение 1 по строке 1 (x1)"));
}

// The analysis waits for a verdict, then opens beside the main window and shows it in either number view.
TEST_F(StepWindowTest, AnalysisOpensAfterAVerdict) {
  EXPECT_EQ(window->N15->text(), QStringLiteral("&Анализ решения..."));
  EXPECT_FALSE(window->N15->isEnabled());
  setSizes(2, 3);
  fill(1, {"3", "5", "--->", "max"});
  fill(2, {"1", "0", "<=", "4"});
  fill(3, {"0", "2", "<=", "12"});
  fill(4, {"3", "2", "<=", "18"});
  window->chbInteger->setChecked(false);
  window->Button1Click();
  ASSERT_TRUE(window->N15->isEnabled());
  window->N15Click();
  auto* analysis = window->findChild<TAnalysisWindow*>();
  ASSERT_NE(analysis, nullptr);
  EXPECT_TRUE(analysis->isVisible());
  // The optimum is x1 = 2, x2 = 6. The first constraint has slack, and the other two have the dual
  // prices 3/2 and 1: 3·1 = 3 and 2·3/2 + 2·1 = 5 give back the criterion's coefficients. The 3/2
  // is thus a number that looks different in the two views.
  const QString shown = analysis->txtAnalysis->toPlainText();
  // Either decimal separator will do, so the check does not depend on the locale.
  EXPECT_TRUE(shown.contains(QStringLiteral("1.5")) || shown.contains(QStringLiteral("1,5")))
      << shown.toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("3/2")));
  analysis->chbExact->setChecked(true);
  EXPECT_TRUE(analysis->txtAnalysis->toPlainText().contains(QStringLiteral("3/2")));
}

// The solve command leaves the record of its own run, replayed in fractions: the Gomory example's cuts.
TEST_F(StepWindowTest, TheSolveCommandLeavesItsRecord) {
  setSizes(2, 2);
  fill(1, {"5", "8", "--->", "max"});
  fill(2, {"1", "1", "<=", "6"});
  fill(3, {"5", "9", "<=", "45"});
  window->chbInteger->setChecked(true);
  window->Button1Click();
  // Without the whole-number condition the optimum is 41.25 at (9/4, 15/4); the best whole point
  // is (0, 5) with 40.
  ASSERT_EQ(window->edtOptimal->text(), QStringLiteral("40"));
  ASSERT_TRUE(window->N14->isEnabled());
  const TSolveRecord& record = *window->SolveRecord();
  EXPECT_EQ(record.Replay, TReplayEnd::Complete);
  ASSERT_FALSE(record.Steps.empty());
  EXPECT_EQ(record.Steps.back().Kind, TStepKind::Outcome);

  window->N14->trigger();
  auto* steps = window->findChild<TStepWindow*>();
  ASSERT_NE(steps, nullptr);
  QStringList lines;
  for (int row = 0; row < steps->lstSteps->count(); ++row) lines << steps->lstSteps->item(row)->text();
  EXPECT_EQ(lines.filter(QStringLiteral("Отсечение")).size(), 3) << lines.join(u'|').toStdString();
  // The cut is found by its text, as the number of pivots before it is up to the solver.
  const int firstCut = int(lines.indexOf(lines.filter(QStringLiteral("Отсечение 1")).value(0)));
  ASSERT_GE(firstCut, 0);
  steps->chbExact->setChecked(true);
  steps->SelectStep(firstCut);
  // The row x1 + 9/4·s1 - 1/4·s2 = 9/4 gives the cut 1/4·s1 + 3/4·s2 >= 1/4. With s1 = 6 - x1 - x2
  // and s2 = 45 - 5·x1 - 9·x2 it becomes the inequality expected here. It removes (9/4, 15/4),
  // where the left side is 35.25, and keeps (0, 5), where it is exactly 35.
  EXPECT_TRUE(steps->lblSentence->text().contains(QStringLiteral("4·x1 + 7·x2 ≤ 35")))
      << steps->lblSentence->text().toStdString();
}

// After x2 has entered, the rows read 4/9·x1 + s1 - 1/9·s2 = 1 and 5/9·x1 + x2 + 1/9·s2 = 5. The
// ratios for x1 are 1 : 4/9 = 2.25 and 5 : 5/9 = 9, so the smaller one makes s1 leave.
TEST_F(StepWindowTest, SelectingAStepShowsItsTableauWithTheNextPivotMarked) {
  TStepWindow& steps = openSteps();
  steps.SelectStep(1);  // x2 has entered; x1 enters next, s1 leaves, at 4/9
  EXPECT_TRUE(steps.lblSentence->text().startsWith(QStringLiteral("В базис входит x2")));
  // Two variables, two slacks and the right side make five columns; the ratios add a sixth only
  // when a pivot follows.
  ASSERT_EQ(steps.tblTableau->columnCount(), 6);
  ASSERT_EQ(steps.tblTableau->rowCount(), 3);
  EXPECT_EQ(steps.tblTableau->horizontalHeaderItem(5)->text(), QStringLiteral("B / a"));
  EXPECT_EQ(steps.tblTableau->verticalHeaderItem(0)->text(), QStringLiteral("s1"));
  EXPECT_EQ(steps.tblTableau->verticalHeaderItem(2)->text(), QStringLiteral("L(X)"));

  const QPalette palette = steps.tblTableau->palette();
  const QColor highlight = palette.color(QPalette::Highlight);
  EXPECT_EQ(item(steps, 0, 0).background().color(), highlight);
  EXPECT_EQ(item(steps, 0, 0).foreground().color(), palette.color(QPalette::HighlightedText));
  // The rest of the pivot's row and column share a weaker tint, which has to differ from both the
  // pivot's colour and the plain background.
  const QColor tint = item(steps, 1, 0).background().color();  // entering column
  EXPECT_NE(tint, highlight);
  EXPECT_NE(tint, palette.color(QPalette::Base));
  EXPECT_EQ(item(steps, 0, 3).background().color(), tint);  // leaving row
  // This cell lies in neither the pivot's row nor its column, so it gets no brush at all.
  EXPECT_EQ(item(steps, 1, 1).background().style(), Qt::NoBrush);
  EXPECT_EQ(item(steps, 0, 5).text(), QStringLiteral("2,25 ◄"));
  EXPECT_EQ(item(steps, 1, 5).text(), QStringLiteral("9"));
  EXPECT_TRUE(item(steps, 0, 5).font().bold());

  // The list itself is used here instead of SelectStep, so the click path is covered too.
  steps.lstSteps->setCurrentRow(3);  // the optimum before the cuts: no pivot follows
  EXPECT_EQ(steps.tblTableau->columnCount(), 5);
  EXPECT_EQ(item(steps, 0, 0).background().style(), Qt::NoBrush);
}

// With both variables in the basis the right side of x1 is 9/4 and the x2 row holds -5/4 under s1.
// The -5/9 in the sentence is x1's entry in the criterion row before it entered: 8·5/9 - 5 = -5/9
// short of zero from the other side, written with the sign that calls for entering.
TEST_F(StepWindowTest, TheExactSwitchTurnsNumbersIntoFractions) {
  TStepWindow& steps = openSteps();
  steps.SelectStep(2);
  EXPECT_EQ(item(steps, 0, 4).text(), QStringLiteral("2,25"));
  EXPECT_EQ(item(steps, 1, 2).text(), QStringLiteral("-1,25"));
  EXPECT_TRUE(steps.lblSentence->text().contains(QStringLiteral("(-0,555555555555556)")));
  // The switch redraws the step already selected; no new selection is needed.
  steps.chbExact->setChecked(true);
  EXPECT_EQ(item(steps, 0, 4).text(), QStringLiteral("9/4"));
  EXPECT_EQ(item(steps, 1, 2).text(), QStringLiteral("-5/4"));
  EXPECT_TRUE(steps.lblSentence->text().contains(QStringLiteral("(-5/9)")));
}

// The switch's tooltip says how the replay of the record shown ended; a complete one adds nothing.
TEST_F(StepWindowTest, TheExactSwitchSaysHowTheReplayEnded) {
  TStepWindow& steps = openSteps();
  const QString tip = steps.chbExact->toolTip();
  EXPECT_TRUE(tip.startsWith(QStringLiteral("Числа точными дробями"))) << tip.toStdString();
  TSolveRecord stopped = GomoryRecord();
  stopped.Replay = TReplayEnd::Deadline;
  // The stop is an index from zero, so 4 is shown to the user as step 5.
  stopped.ReplayStop = 4;
  window->SetSolveRecord(stopped);
  EXPECT_EQ(steps.chbExact->toolTip(), tip + u'\n' + RecordNotes(stopped));
  EXPECT_TRUE(steps.chbExact->toolTip().contains(QStringLiteral("на шаге 5")));
  // A complete record brings back the bare tooltip, so the note is not piled onto the one before.
  window->SetSolveRecord(GomoryRecord());
  EXPECT_EQ(steps.chbExact->toolTip(), tip);
}

TEST_F(StepWindowTest, AStepWithoutTableauSaysWhyAndNothingMoves) {
  TSolveRecord record = GomoryRecord();
  record.Shortened = true;
  record.Steps[5].Tableau.reset();
  TStepWindow& steps = openSteps(std::move(record));
  steps.show();
  steps.SelectStep(4);
  // The place of the table is taken while it is full. For a step without a tableau it is emptied
  // but not hidden, so the controls around it stay where they are.
  const QRect table = steps.tblTableau->geometry();
  steps.SelectStep(5);
  EXPECT_FALSE(steps.tblTableau->isHidden());
  EXPECT_EQ(steps.tblTableau->rowCount(), 0);
  EXPECT_EQ(steps.tblTableau->geometry(), table);
  EXPECT_TRUE(steps.lblSentence->text().contains(QStringLiteral("двойственного")));
  EXPECT_TRUE(steps.lblSentence->text().contains(
      QStringLiteral("Таблица этого шага не сохранена: у большой задачи таблицы хранятся только для первых и "
                     "последних шагов.")));
  // The emptied table fills again at the next step that has a tableau.
  steps.SelectStep(6);
  EXPECT_GT(steps.tblTableau->rowCount(), 0);
}

// The text depends on whether the record was shortened and on which tableaus around the step are
// left. The step is passed as an index from zero, while the text counts from one: for index 3 the
// pivot before it is called step 3.
TEST(MissingTableauText, TellsTheTrueReason) {
  const TSolveRecord whole = GomoryRecord();
  // A phase end of a small task: its tableau is the last pivot's.
  EXPECT_EQ(MissingTableauText(whole, 3),
            QStringLiteral("Своей таблицы у этого шага нет: таблица та же, что у шага 3."));
  TSolveRecord large = GomoryRecord();
  large.Shortened = true;
  // With no tableau left at all, the text speaks of the whole task and not of first and last steps
  // being kept.
  for (TSolveStep& step : large.Steps) step.Tableau.reset();
  EXPECT_EQ(MissingTableauText(large, 0),
            QStringLiteral(
                "Таблица этого шага не сохранена: таблицы этой задачи слишком велики, чтобы их хранить."));
  EXPECT_TRUE(MissingTableauText(large, 3).contains(QStringLiteral("не хранятся: они слишком велики")));
  // A phase end after a pivot whose tableau gave way to later ones.
  TSolveRecord shortened = GomoryRecord();
  shortened.Shortened = true;
  // Only the pivot at index 5 loses its tableau, and the question is about the phase end right
  // after it.
  shortened.Steps[5].Tableau.reset();
  EXPECT_TRUE(MissingTableauText(shortened, 6)
                  .startsWith(QStringLiteral(
                      "Своей таблицы у этого шага нет, а таблица шага перед ним не сохранена")));
}

// The report is loaded into a text document as for printing, and the cursor walks it block by
// block to find the tables.
TEST_F(StepWindowTest, PrintedTablesRepeatTheirHeaderRow) {
  TStepWindow& steps = openSteps();
  QTextDocument document;
  document.setHtml(steps.ReportHtml());
  QTextCursor cursor(&document);
  int tables = 0;
  while (!cursor.atEnd()) {
    if (QTextTable* table = cursor.currentTable()) {
      EXPECT_EQ(table->format().headerRowCount(), 1);
      ++tables;
      // Jumping to the table's last position counts it once instead of once for each cell; the
      // move to the next block then leaves it.
      cursor = table->lastCursorPosition();
    }
    // A failed move means the end of the document and stops the walk.
    if (!cursor.movePosition(QTextCursor::NextBlock)) break;
  }
  EXPECT_GT(tables, 3);
}

TEST_F(StepWindowTest, MarksReadInADarkTheme) {
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(40, 90, 160));
  dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  TStepWindow& steps = openSteps();
  steps.setPalette(dark);
  // Going to another step and back makes step 0's cells anew, so their colours come from the
  // palette just set.
  steps.SelectStep(1);
  steps.SelectStep(0);
  // At step 0 x2 enters, and s2 leaves because 45 / 9 = 5 is less than 6 / 1 = 6. The pivot is
  // therefore cell (1, 1), and (0, 1) carries only the column's tint.
  const QColor tint = item(steps, 0, 1).background().color();  // x2's column
  EXPECT_LT(tint.lightness(), 110) << "a light tint under light text";
  // The tint also has to stand out from the dark background, so it is bounded from both sides.
  EXPECT_GT(tint.lightness(), QColor(30, 30, 30).lightness());
  EXPECT_EQ(item(steps, 1, 1).background().color(), QColor(40, 90, 160));
}

// The open window is reused for the new record, and the selection goes back to the first step,
// since the old row may not exist in a shorter list.
TEST_F(StepWindowTest, NewRecordReplacesTheOneShown) {
  TStepWindow& steps = openSteps();
  window->SetSolveRecord(TwoPhaseRecord());
  EXPECT_EQ(steps.lstSteps->count(), 7);
  EXPECT_EQ(steps.lstSteps->currentRow(), 0);
  EXPECT_EQ(window->findChildren<TStepWindow*>().size(), 1);
}

TEST_F(StepWindowTest, ReportIsSavedThroughTheSaveDialog) {
  TStepWindow& steps = openSteps();
  // The name is given without an extension; the file read below shows that html was added to it.
  chooser->Answers.push_back(configHome.filePath(QStringLiteral("report")));
  steps.btnSave->click();
  ASSERT_EQ(chooser->Requests.size(), 1u);
  EXPECT_EQ(chooser->Requests[0].Kind, TFileDialogKind::Save);
  EXPECT_EQ(chooser->Requests[0].Title, QStringLiteral("Сохранить отчёт..."));
  EXPECT_EQ(chooser->Requests[0].DefaultExt, QStringLiteral("html"));
  QFile saved(configHome.filePath(QStringLiteral("report.html")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(saved.readAll());
  EXPECT_EQ(html, steps.ReportHtml());
  // The relation signs are escaped, as a bare less-than sign could be read as the start of a tag.
  EXPECT_TRUE(html.contains(
      QStringLiteral("L(X) = 5·x1 + 8·x2 → max<br>\nx1 + x2 &lt;= 6<br>\n5·x1 + 9·x2 &lt;= 45<br>")));
  EXPECT_TRUE(steps.lblMessage->text().startsWith(QStringLiteral("Отчёт сохранён: ")));

  // A folder that does not exist makes the writing fail, which is told by the return value and in
  // the window's message line.
  EXPECT_FALSE(steps.SaveReport(configHome.filePath(QStringLiteral("missing/report.html"))));
  EXPECT_TRUE(steps.lblMessage->text().startsWith(QStringLiteral("Не удалось сохранить отчёт: ")));
}

TEST_F(StepWindowTest, ReportPrints) {
  TStepWindow& steps = openSteps();
  QPrinter printer;
  // Output to a PDF file needs no real printer on the machine running the test.
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString pdf = configHome.filePath(QStringLiteral("report.pdf"));
  printer.setOutputFileName(pdf);
  steps.PrintReport(printer);
  QFile printed(pdf);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  // A PDF file starts with this signature; the size check below rules out a file with next to
  // nothing in it.
  EXPECT_TRUE(printed.read(5).startsWith("%PDF-"));
  EXPECT_GT(printed.size(), 2000);
}

// Printed, a table that would cross a page's end but fits on one page starts on the next one; a table
// taller than a page still runs on.
TEST_F(StepWindowTest, PrintedTablesAreNotCutWhereTheyFitOnAPage) {
  QString html = QStringLiteral("<html><body>");
  // The tables have 7 to 11 rows in turn, so their ends fall at varied heights and do not line up
  // with the page by chance.
  for (int table = 0; table < 12; ++table) {
    html += QStringLiteral("<p>Шаг %1</p><table border=1>").arg(table);
    for (int row = 0; row < 7 + table % 5; ++row) html += QStringLiteral("<tr><td>1</td><td>2</td></tr>");
    html += QStringLiteral("</table>");
  }
  html += QStringLiteral("<table border=1>");
  // Two hundred rows are meant to be taller than a page, so this table has to be cut somewhere.
  for (int row = 0; row < 200; ++row) html += QStringLiteral("<tr><td>tall</td></tr>");
  html += QStringLiteral("</table></body></html>");
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(configHome.filePath(QStringLiteral("paged.pdf")));
  const std::unique_ptr<QTextDocument> document = PagedReport(html, printer);
  const qreal page = document->pageSize().height();
  ASSERT_GT(page, 0);
  int crossing = 0;
  // A text table is a frame, so the root frame's children include each table of the report.
  for (QTextFrame* frame : document->rootFrame()->childFrames()) {
    const QRectF box = document->documentLayout()->frameBoundingRect(frame);
    // Dividing by the page height gives the page number. One unit is taken off the bottom so that
    // a table ending exactly at a page's end does not count as crossing: with a page of 1000 and a
    // bottom of 1000, 999 / 1000 is still page 0.
    const bool crosses = std::floor(box.top() / page) != std::floor((box.bottom() - 1) / page);
    if (box.height() < page)
      EXPECT_FALSE(crosses) << box.top() << " " << box.bottom();
    else
      crossing += crosses;
  }
  // Only the tall table may cross, and it counts once however many pages it covers.
  EXPECT_EQ(crossing, 1);
  EXPECT_GT(document->pageCount(), 2);
}

// The saved report carries the analysis even when its window was never opened; after an edit the step
// window says its record is of the earlier task.
TEST_F(StepWindowTest, TheReportCarriesTheAnalysisAndTheWindowSaysWhenItIsStale) {
  enterWorkedTask();
  window->chbInteger->setChecked(false);
  window->Button1Click();
  window->N14->trigger();
  auto* steps = window->findChild<TStepWindow*>();
  ASSERT_NE(steps, nullptr);
  // isVisibleTo asks about the label's own state within the window, whether or not the window is
  // on the screen.
  EXPECT_FALSE(steps->lblStale->isVisibleTo(steps));
  ASSERT_TRUE(steps->SaveReport(configHome.filePath(QStringLiteral("report.html"))));
  EXPECT_TRUE(steps->ReportHtml().contains(QStringLiteral("Двойственная задача")));
  // Building the report's analysis part must not open the analysis window on the way.
  EXPECT_EQ(window->findChild<TAnalysisWindow*>(), nullptr);

  // Row 2 is the first constraint, so this edit changes the task and leaves the record of the
  // solve behind.
  edit(2, {"2"});
  EXPECT_TRUE(steps->lblStale->isVisibleTo(steps));
  EXPECT_EQ(steps->windowTitle(), QStringLiteral("Ход решения (прежняя задача)"));
  // A new solve hands its record to the step window that is already open, which clears the note
  // and restores the title.
  window->Button1Click();
  EXPECT_FALSE(steps->lblStale->isVisibleTo(steps));
  EXPECT_EQ(steps->windowTitle(), QStringLiteral("Ход решения"));
}

}  // namespace
