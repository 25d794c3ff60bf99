// Integer marks of single variables in the real window: imported with a mixed model, shown in the column
// headers beside the integer box's third state, solved, saved and exported, and undone like any edit.

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTextBrowser>

#include "AnalysisWindow.h"
#include "FileWindowTest.h"
#include "StepWindow.h"

namespace {

// max 2 x + y; x + y <= 3.5; 2 x - y <= 3: the linear optimum (13/6; 4/3) is worth 17/3, with x whole
// (2; 1.5) 5.5, with both whole (2; 1) 5. No row has only the whole x, so none is rounded on import.
const QByteArray kMixedLp =
    "Maximize\n obj: 2 x + y\nSubject To\n c1: x + y <= 3.5\n c2: 2 x - y <= 3\nGeneral\n x\nEnd\n";

class IntegerMarks : public FileWindowTest {
 protected:
  void SetUp() override {
    FileWindowTest::SetUp();
    window->SetMarksQuestion([this](QWidget*, const QStringList& names) {
      askedFor << names;
      return marksAnswer;
    });
  }
  void importMixed() {
    chooser->Answers.push_back(write("mixed.lp", kMixedLp));
    window->N12Click();
  }
  // The same task typed into the grid.
  void enterTask() {
    setSizes(2, 2);
    fill(1, {"2", "1", "--->", "max"});
    fill(2, {"1", "1", "<=", "3,5"});
    fill(3, {"2", "-1", "<=", "3"});
  }
  Qt::CheckState box() const { return window->chbInteger->checkState(); }
  void solve() { window->Button1Click(); }
  QString answer() const { return window->edtAnswer->text() + " | " + window->edtOptimal->text(); }

  QStringList askedFor;
  TMarksAnswer marksAnswer = TMarksAnswer::Cancel;
};

TEST_F(IntegerMarks, ImportedMixedModelKeepsItsMarksAndIsSolvedWithThem) {
  importMixed();
  EXPECT_EQ(statusText(), QStringLiteral("Задача импортирована из файла mixed.lp"));
  EXPECT_EQ(row(0), (QStringList{"", "x1 ∈ ℤ", "x2", "знак", "b"}));
  EXPECT_EQ(box(), Qt::PartiallyChecked);
  EXPECT_EQ(window->Marks(), (std::vector<bool>{true, false}));

  solve();
  EXPECT_EQ(answer(), QStringLiteral("x = 2; y = 1,5 | 5,5"));
  EXPECT_EQ(statusText(), QStringLiteral("Решение найдено. Целочисленные переменные: x."));

  // The step window's task and the analysis name them too, in the file's names as the answer does.
  window->N14Click();
  const auto* steps = window->findChild<TStepWindow*>();
  ASSERT_NE(steps, nullptr);
  EXPECT_TRUE(steps->ReportHtml().contains(QStringLiteral("x ≥ 0, x целые")));
  window->N15Click();
  const auto* analysis = window->findChild<TAnalysisWindow*>();
  ASSERT_NE(analysis, nullptr);
  EXPECT_TRUE(analysis->txtAnalysis->toPlainText().contains(QStringLiteral("Целочисленные переменные: x.")));
}

TEST_F(IntegerMarks, TheBoxGoesToAllThenNoneAndUndoBringsTheMarksBack) {
  importMixed();
  solve();
  window->chbInteger->click();  // partly checked to all
  EXPECT_EQ(box(), Qt::Checked);
  EXPECT_EQ(row(0), (QStringList{"", "x1", "x2", "знак", "b"}));
  EXPECT_TRUE(window->edtAnswer->text().isEmpty()) << "a change of marks takes the answer away";
  EXPECT_FALSE(window->N15->isEnabled());
  solve();
  EXPECT_EQ(window->edtAnswer->text(), QStringLiteral("(2; 1)"));

  undoInGrid();
  EXPECT_EQ(row(0), (QStringList{"", "x1 ∈ ℤ", "x2", "знак", "b"}));
  EXPECT_EQ(box(), Qt::PartiallyChecked);
  EXPECT_TRUE(window->edtAnswer->text().isEmpty());
  window->show();
  QTest::keyClick(&grid(), Qt::Key_Y, Qt::ControlModifier);  // redo: all whole again
  EXPECT_EQ(box(), Qt::Checked);
  EXPECT_TRUE(window->Marks().empty());
  window->chbInteger->click();
  EXPECT_EQ(box(), Qt::Unchecked);
  solve();
  EXPECT_TRUE(window->edtOptimal->text().startsWith(QStringLiteral("5,66"))) << answer().toStdString();
}

TEST_F(IntegerMarks, HeaderMarksFollowTheBoxAndMoveWithTheirColumns) {
  enterTask();
  window->chbInteger->setChecked(true);
  window->MarkVariable(2, false);  // of all whole, x2 no longer
  EXPECT_EQ(row(0), (QStringList{"", "x1 ∈ ℤ", "x2", "знак", "b"}));
  EXPECT_EQ(box(), Qt::PartiallyChecked);
  solve();
  EXPECT_EQ(answer(), QStringLiteral("(2; 1,5) | 5,5"));
  EXPECT_EQ(statusText(), QStringLiteral("Решение найдено. Целочисленные переменные: x1."));

  // Hidden by a smaller count, the mark waits with its column's coefficients and comes back with them.
  window->MarkVariable(2, true);
  EXPECT_EQ(box(), Qt::Checked);
  window->MarkVariable(1, false);
  EXPECT_EQ(row(0), (QStringList{"", "x1", "x2 ∈ ℤ", "знак", "b"}));
  window->sedVars->SetValue(1);
  EXPECT_EQ(row(0), (QStringList{"", "x1", "знак", "b"}));
  EXPECT_NE(box(), Qt::PartiallyChecked);
  window->sedVars->SetValue(3);
  EXPECT_EQ(row(0), (QStringList{"", "x1", "x2 ∈ ℤ", "x3", "знак", "b"}));
  EXPECT_EQ(box(), Qt::PartiallyChecked);
  window->MarkVariable(2, false);  // the last mark taken away: none whole
  EXPECT_EQ(box(), Qt::Unchecked);

  window->MarkVariable(3, true);
  window->N9Click();  // "Очистить" takes the marks with the task
  EXPECT_EQ(row(0), (QStringList{"", "x1", "x2", "x3", "знак", "b"}));
  EXPECT_EQ(box(), Qt::Unchecked);
}

// The box is no step of the history, but a step that took the last mark away, or put the first on a
// ticked box, gives back the box it found: else an undo would leave a task of whole numbers continuous.
TEST_F(IntegerMarks, UndoingPastTheMarksBringsBackTheBoxTheyCameFrom) {
  enterTask();
  window->chbInteger->setChecked(true);
  window->MarkVariable(1, false);
  window->MarkVariable(2, false);
  EXPECT_EQ(box(), Qt::Unchecked);
  undoInGrid();
  EXPECT_EQ(row(0), (QStringList{"", "x1", "x2 ∈ ℤ", "знак", "b"}));
  EXPECT_EQ(box(), Qt::PartiallyChecked);
  undoInGrid();
  EXPECT_TRUE(window->Marks().empty());
  EXPECT_EQ(box(), Qt::Checked);
  QTest::keyClick(&grid(), Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(&grid(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(box(), Qt::Unchecked);

  // A tick between steps is the user's, not a step's: undoing a cell typed after it keeps it.
  window->chbInteger->setChecked(true);
  edit(2, {"1", "2", "<=", "3,5"});
  undoInGrid();
  EXPECT_EQ(box(), Qt::Checked);
}

TEST_F(IntegerMarks, ExportWritesTheMarksAndImportsThemBack) {
  enterTask();
  window->chbInteger->setChecked(false);
  window->MarkVariable(1, true);
  chooser->Answers.push_back(path("task.lp"));
  window->N13Click();
  EXPECT_TRUE(FileBytes(path("task.lp")).contains("Generals\n x1\nEnd\n"));
  chooser->Answers.push_back(path("task.mps"));
  window->N13Click();
  const QByteArray mps = FileBytes(path("task.mps"));
  // A maximum: its criterion goes out negated.
  EXPECT_TRUE(
      mps.contains("'MARKER' 'INTORG'\n x1 obj -2\n x1 g1 1\n x1 g2 2\n M2 'MARKER' 'INTEND'\n x2 obj"))
      << mps.toStdString();

  window->N9Click();
  chooser->Answers.push_back(path("task.mps"));
  window->N12Click();
  EXPECT_EQ(window->Marks(), (std::vector<bool>{true, false}));
  solve();
  EXPECT_EQ(answer(), QStringLiteral("x1 = 2; x2 = 1,5 | 5,5"));
}

TEST_F(IntegerMarks, SaveToATaskFileAsksFirstAndCanExportInstead) {
  importMixed();
  const QString taskFile = path("task.ltb");
  // Cancelled: nothing asked of the file dialogs, nothing written.
  window->N4Click();
  EXPECT_EQ(askedFor, (QStringList{"x1"}));
  EXPECT_TRUE(chooser->Requests.size() == 1 && !QFile::exists(taskFile));

  marksAnswer = TMarksAnswer::Export;
  chooser->Answers.push_back(path("kept.lp"));
  window->N4Click();
  EXPECT_EQ(chooser->Requests.back().Title, QStringLiteral("Экспортировать задачу..."));
  EXPECT_TRUE(FileBytes(path("kept.lp")).contains("Generals\n x1\n"));

  marksAnswer = TMarksAnswer::Save;  // saved without them, as the user chose
  chooser->Answers.push_back(taskFile);
  window->N4Click();
  EXPECT_EQ(chooser->Requests.back().Title, QStringLiteral("Сохранить задачу как..."));
  EXPECT_TRUE(QFile::exists(taskFile));
  EXPECT_EQ(askedFor.size(), 3);

  // A task without marks saves without the question.
  window->chbInteger->click();
  window->N3Click();
  EXPECT_EQ(askedFor.size(), 3);
}

}  // namespace
