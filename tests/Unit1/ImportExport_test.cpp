// "Импорт..." and "Экспорт..." through the real window: LP and MPS files in and out of the grid.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include "AnswerList.h"
#include "FileWindowTest.h"
#include "StepWindow.h"

namespace {

// Drives import and export through the window's own handlers, with the file dialog replaced by a
// queue of names. A name has to be queued before the click, because the handler takes it while it
// runs and the tests check the outcome as soon as it returns. The dialog keeps each request, so a
// test can check its title and filter, or that none was made. Results are read back from the grid,
// the status line, the answer fields, the step window and the bytes of the written files.
class ImportExport : public FileWindowTest {
 protected:
  void import(const QString& file) {
    chooser->Answers.push_back(file);
    window->N12Click();
  }
  void exportTo(const QString& file) {
    chooser->Answers.push_back(file);
    window->N13Click();
  }
};

TEST_F(ImportExport, MenuItemsStandAfterSaveAsWithoutShortcuts) {
  const QList<QAction*> actions = window->N1->actions();
  // Fatal, because the checks below index up to actions[5].
  ASSERT_GE(actions.size(), 6);
  EXPECT_EQ(actions[3]->text(), QStringLiteral("&Импорт..."));
  EXPECT_EQ(actions[4]->text(), QStringLiteral("&Экспорт..."));
  EXPECT_EQ(actions[3]->shortcut(), QKeySequence());
  EXPECT_EQ(actions[4]->shortcut(), QKeySequence());
  EXPECT_TRUE(actions[5]->isSeparator());
}

TEST_F(ImportExport, ImportFillsTheGridAsOpenDoesAndTicksIntegers) {
  // An old failure is put into the status first, so the success text below can only come from this
  // import.
  window->status->SetText("Не удалось импортировать файл: old");
  import(write("task.lp",
               "Maximize\n obj: x + 2.5 y\nSubject To\n c: x + y <= 4.5\nBounds\n 0.5 <= x <= 2.5\n"
               " y <= 3\nGeneral\n x y\nEnd\n"));
  EXPECT_EQ(chooser->Requests.back().Title, QStringLiteral("Импортировать задачу..."));
  EXPECT_EQ(chooser->Requests.back().Filter, QStringLiteral("LP и MPS файлы|*.lp *.mps|Все файлы|*.*"));
  EXPECT_EQ(statusText(), QStringLiteral("Задача импортирована из файла task.lp"));
  EXPECT_EQ(window->sedVars->Value(), 2);
  // One row for c and one for each upper bound; the lower bound of x takes no row, since the shift
  // absorbs it.
  EXPECT_EQ(window->sedLimits->Value(), 3);
  EXPECT_TRUE(window->chbInteger->isChecked());
  // The whole x has its bounds rounded inwards to 1..2 and is shifted by 1: x = 1 + x1; the whole sum
  // x1 + y <= 3.5 is rounded down.
  EXPECT_EQ(row(1), (QStringList{"L(X) = ", "1", "2,5", "--->", "max"}));
  EXPECT_EQ(row(2), (QStringList{"g1(x): ", "1", "1", "<=", "3"}));
  // The upper bound of x after rounding and shifting: 1 + x1 <= 2 gives x1 <= 1.
  EXPECT_EQ(row(3), (QStringList{"g2(x): ", "1", "0", "<=", "1"}));
  EXPECT_EQ(row(4), (QStringList{"g3(x): ", "0", "1", "<=", "3"}));
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Решение найдено."));
  // In the file's terms: its variables by name, its criterion with the constant the shift of x brought.
  EXPECT_EQ(window->edtAnswer->text(), QStringLiteral("x = 1; y = 3"));
  // The grid's own optimum is 7,5 at x1 = 0, y = 3 (1 * 0 + 2,5 * 3); the shift of x adds its
  // constant 1.
  EXPECT_EQ(window->edtOptimal->text(), QStringLiteral("8,5"));
  ASSERT_TRUE(window->btnAnswerList->isEnabled());
  window->btnAnswerList->click();
  const auto* list = window->findChild<TAnswerList*>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  ASSERT_EQ(list->tblAnswer->rowCount(), 2);
  EXPECT_EQ(list->tblAnswer->item(1, 0)->text(), QStringLiteral("y"));
  EXPECT_EQ(list->tblAnswer->item(1, 1)->text(), QStringLiteral("3"));
  // Once edited, the task is the grid's own, and so is its answer.
  edit(4, {"0", "1", "<=", "2"});
  window->Button1Click();
  // With y <= 2 the best point is x1 = 1, y = 2, worth 1 + 2,5 * 2 = 6. In the file's terms it
  // would be x = 2 and 7, so both texts show that the names and the constant are gone.
  EXPECT_EQ(window->edtAnswer->text(), QStringLiteral("(1; 2)"));
  EXPECT_EQ(window->edtOptimal->text(), QStringLiteral("6"));

  import(write("plain.mps", "NAME p\nROWS\n N obj\n L c\nCOLUMNS\n x obj 1 c 1\nRHS\n RHS c 2\nENDATA\n"));
  // The box was still ticked from task.lp; a file without integer marks has to untick it.
  EXPECT_FALSE(window->chbInteger->isChecked());
  EXPECT_EQ(row(1), (QStringList{"L(X) = ", "1", "--->", "min"}));
}

// The step window and its report name the columns after the file and tell how its task was rewritten;
// once the grid is edited the task is the grid's again.
TEST_F(ImportExport, StepsOfAnImportSpeakTheFilesNames) {
  import(write("named.lp",
               "Maximize\n obj: x + 2 y\nSubject To\n cap&1: x + y <= 4\n low: x - y >= -2\nBounds\n"
               " x >= 1\n y free\nEnd\n"));
  window->Button1Click();
  ASSERT_EQ(window->edtAnswer->text(), QStringLiteral("x = 1; y = 3"));
  window->N14->trigger();
  auto* steps = window->findChild<TStepWindow*>();
  ASSERT_NE(steps, nullptr);
  steps->SelectStep(0);
  QStringList headers;
  for (int j = 0; j < steps->tblTableau->columnCount(); ++j)
    headers << steps->tblTableau->horizontalHeaderItem(j)->text();
  // x is shifted and keeps one column, y is split into two, and the rows' slacks follow under the
  // rows' names. Only the first five headers are compared, so later columns are left open.
  EXPECT_EQ(headers.mid(0, 5), (QStringList{"x'", "y⁺", "y⁻", "s(cap&1)", "s(low)"}));
  // isVisibleTo asks whether the text would show once the step window does, so the check doesn't
  // depend on what is on screen.
  EXPECT_TRUE(steps->txtRewriting->isVisibleTo(steps));
  EXPECT_EQ(steps->txtRewriting->toPlainText(),
            QStringLiteral("Нижняя граница x ≥ 1 перенесена в нуль: x = 1 + x', x' ≥ 0.\n"
                           "Переменная y свободна и записана разностью двух неотрицательных: y = y⁺ - y⁻."));
  const QString report = steps->ReportHtml();
  // The right side is 4 - 1 = 3 after the shift x = 1 + x'. The row's name and its sign are both
  // escaped for HTML.
  EXPECT_TRUE(report.contains(QStringLiteral("cap&amp;1: x' + y⁺ - y⁻ &lt;= 3"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("<th>s(cap&amp;1)</th>")));
  EXPECT_FALSE(report.contains(QStringLiteral("cap&1")));
  EXPECT_TRUE(report.contains(QStringLiteral("x = 1 + x'")));

  // Three coefficients, because the split of y made the grid's task one of three variables.
  edit(2, {"1", "1", "-1", "<=", "4"});
  window->Button1Click();
  // The same step window is used again: after the new solve it has to show the new task under the
  // grid's names.
  steps->SelectStep(0);
  EXPECT_EQ(steps->tblTableau->horizontalHeaderItem(0)->text(), QStringLiteral("x1"));
  EXPECT_FALSE(steps->txtRewriting->isVisibleTo(steps));
}

TEST_F(ImportExport, BrokenImportChangesNothingButTheStatus) {
  enterWorkedTask();
  const QStringList before = row(2);
  const QString file = write("broken.mps", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1 zz 2\nENDATA\n");
  import(file);
  // The message gives the full path and the line: the fifth line uses row zz, which ROWS never
  // declared.
  EXPECT_EQ(statusText(), QStringLiteral("Не удалось импортировать файл: ") + file +
                              QStringLiteral(":5: неизвестная строка 'zz'"));
  EXPECT_EQ(window->sedVars->Value(), 2);
  EXPECT_EQ(row(2), before);
}

TEST_F(ImportExport, ExportWritesTheGridTaskByTheExtensionAndImportsBack) {
  enterWorkedTask();
  window->chbInteger->setChecked(true);
  exportTo(path("task"));  // typed without an extension: LP
  EXPECT_EQ(chooser->Requests.back().Title, QStringLiteral("Экспортировать задачу..."));
  // Compared byte for byte: zero coefficients are left out, as x2 is in g1, and the Bounds heading
  // stands even with nothing under it. The ticked box puts both variables under Generals.
  EXPECT_EQ(FileBytes(path("task.lp")),
            "\\ Lintabo\nMaximize\n obj: + 3 x1 + 5 x2\nSubject To\n g1: + 1 x1 <= 4\n g2: + 2 x2 <= 12\n"
            " g3: + 3 x1 + 2 x2 <= 18\nBounds\nGenerals\n x1\n x2\nEnd\n");
  exportTo(path("task.mps"));
  // The maximum as the minimum of the negated criterion, which glpsol and cbc read alike.
  EXPECT_TRUE(
      FileBytes(path("task.mps"))
          .startsWith("* Lintabo\n* Lintabo: a maximum, written as the minimum of the negated objective\n"
                      "NAME Lintabo FREE\nROWS\n N obj\n L g1\n L g2\n L g3\nCOLUMNS\n M1 'MARKER' 'INTORG'\n"
                      " x1 obj -3\n x1 g1 1\n"));

  const QStringList criterion = row(1);
  const QStringList last = row(4);
  // The grid is cleared and the box unticked, so that only the import can bring the task back.
  window->N9Click();
  window->chbInteger->setChecked(false);
  import(path("task.mps"));
  // The file holds -3 and a minimum, yet the row has to read as a maximum with positive
  // coefficients again.
  EXPECT_EQ(row(1), criterion);
  EXPECT_EQ(row(4), last);
  EXPECT_TRUE(window->chbInteger->isChecked());
}

TEST_F(ImportExport, ExportOfABadGridShowsTheCellAndAsksNothing) {
  enterWorkedTask();
  // SetCell takes the column first: column 2 of row 3 is x2 in g2, since row 1 holds the
  // criterion.
  grid().SetCell(2, 3, "два");
  exportTo(path("task.lp"));
  EXPECT_EQ(statusText(),
            QStringLiteral("Ячейка (2,3): ошибка преобразования в число! (g2, x2: это не число)"));
  // The grid is read before the dialog opens, so nobody picks a file for a task that can't be
  // written. The queued name is left unused.
  EXPECT_TRUE(chooser->Requests.empty());
  EXPECT_FALSE(QFile::exists(path("task.lp")));
}

TEST_F(ImportExport, FailedExportSaysWhy) {
  enterWorkedTask();
  // The folder doesn't exist, and the export has to report that instead of creating it.
  exportTo(path("missing/task.lp"));
  EXPECT_EQ(statusText(), QStringLiteral("Не удалось экспортировать файл: \"") + path("missing/task.lp") +
                              QStringLiteral("\": нет такой папки"));
}

}  // namespace
