// Undo and redo of every change to the task, copy, cut, paste and erasing a selection, and the bad cell of
// a failed solve, all through real keys in the real window and the real clipboard.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include "TaskFile.h"
#include "TaskHistory.h"
#include "WindowFixture.h"

namespace {

// Sends real key presses to a shown window and checks what they leave in the grid, the count
// fields, the clipboard and the undo history. The tests place the focus or the current cell first,
// since a key goes to whichever widget has the focus. Snapshots of the texts and counts taken
// before a change are compared after undo, hidden cells included. Cells written by SetCell or fill
// add no step to the history; typing, pasting, clearing, opening a file and changing a count do.
// The paste cases share one body and differ in locale, clipboard text and target cell.
class GridEditing : public WindowTest {
 protected:
  // Qt has no focus widget until a window of the program is active, so the wait must come before
  // any key is sent.
  void SetUp() override {
    WindowTest::SetUp();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    grid().setFocus();
  }

  static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
  }
  static void undo() { press(Qt::Key_Z, Qt::ControlModifier); }
  static void redo() { press(Qt::Key_Y, Qt::ControlModifier); }
  // Typed key by key into whatever has the focus, as a user types.
  static void type(const QString& text) {
    // The focus widget is looked up again for each character, because the first one typed into a
    // cell opens an editor that takes the focus. Text must stay within Latin-1: toLatin1 turns
    // other characters into zero.
    for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  void typeInto(int col, int row, const QString& text) {
    grid().setFocus();
    grid().SetCurrentCell(col, row);
    type(text);
    press(Qt::Key_Tab);
  }
  // The selection is anchored at (left, top) and grows by Shift with the arrows, so right and
  // bottom must not be smaller. Corners (1, 2) and (3, 3) take two presses right and one down and
  // select six cells.
  void selectBlock(int left, int top, int right, int bottom) {
    grid().setFocus();
    grid().SetCurrentCell(left, top);
    for (int col = left; col < right; ++col) press(Qt::Key_Right, Qt::ShiftModifier);
    for (int row = top; row < bottom; ++row) press(Qt::Key_Down, Qt::ShiftModifier);
  }
  // Every text of columns 0..cols-1 and rows 0..rows-1, hidden cells included.
  QStringList texts(int cols = 10, int rows = 10) {
    // Ten by ten is larger than the starting grid of 6 columns and 5 rows, so the default snapshot
    // reaches hidden cells too.
    QStringList all;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) all << cell(c, r);
    return all;
  }
  // The order is variables, constraints, columns, rows. Three columns and two rows come on top of
  // the counts, so 3 and 3 give 6 and 5.
  QStringList counts() {
    return {QString::number(window->sedVars->Value()), QString::number(window->sedLimits->Value()),
            QString::number(grid().ColCount()), QString::number(grid().RowCount())};
  }
  const QUndoStack& steps() { return window->History().Steps(); }
  static QClipboard& clipboard() { return *QGuiApplication::clipboard(); }
};

TEST_F(GridEditing, HistoryStartsEmptyAndSolvingOrSavingAddsNothing) {
  EXPECT_EQ(steps().count(), 0);
  enterWorkedTask();
  window->History().Forget();
  const QStringList before = texts();
  window->Button1Click();
  ASSERT_EQ(window->edtOptimal->text(), "36");
  QTemporaryDir files;
  chooser->Answers.push_back(files.filePath("task.ltb"));
  window->N4Click();
  EXPECT_EQ(steps().count(), 0);
  undo();
  EXPECT_EQ(texts(), before);
}

TEST_F(GridEditing, OneOpeningOfTheCellEditorIsOneStep) {
  grid().SetCell(2, 2, "old");
  typeInto(2, 2, "12,5");
  typeInto(3, 2, "7");
  EXPECT_EQ(steps().count(), 2);
  undo();
  EXPECT_EQ(cell(3, 2), "");
  EXPECT_EQ(cell(2, 2), "12,5");
  undo();
  EXPECT_EQ(cell(2, 2), "old");
  redo();
  EXPECT_EQ(cell(2, 2), "12,5");
  press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(cell(3, 2), "7");

  // Typed back to what it was: no step. Undo inside an open editor takes back what it typed.
  typeInto(1, 3, "5");
  // The 9 replaces the 5, Backspace empties the editor and the new 5 restores the old text. The
  // count stays at 3: two steps from the start of the test and one from entering this 5.
  grid().SetCurrentCell(1, 3);
  type("9");
  press(Qt::Key_Backspace);
  type("5");
  press(Qt::Key_Tab);
  EXPECT_EQ(cell(1, 3), "5");
  EXPECT_EQ(steps().count(), 3);
  grid().SetCurrentCell(1, 3);
  type("8");
  ASSERT_TRUE(grid().EditorOpen());
  undo();
  EXPECT_EQ(cell(1, 3), "5");
  EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), "5");
}

// The passing layout for one variable must not lose x2 and x3: cell (3, 1) still holds 3 at the
// end. Twelve variables make 15 columns, with the right-hand side in column 14.
TEST_F(GridEditing, ACountTypedFromThreeToTwelveIsOneStepWithAllItsLayouts) {
  fill(1, {"1", "2", "3", "--->", "max"});
  fill(2, {"4", "5", "6", "<=", "7"});
  const QStringList before = texts(16, 6);
  window->sedVars->setFocus();
  window->sedVars->selectAll();
  type("12");  // lays the grid out for 1, then for 12
  ASSERT_EQ(grid().ColCount(), 15);
  EXPECT_EQ(cell(3, 1), "3");
  EXPECT_EQ(cell(14, 1), "max");
  EXPECT_EQ(steps().count(), 1);
  const QStringList after = texts(16, 6);
  undo();  // in the spin edit
  EXPECT_EQ(counts(), QStringList({"3", "3", "6", "5"}));
  EXPECT_EQ(texts(16, 6), before);
  redo();
  EXPECT_EQ(counts(), QStringList({"12", "3", "15", "5"}));
  EXPECT_EQ(texts(16, 6), after);
}

// 1000 is laid out at once as 1002 rows, and the limit of 999 is applied when the field loses the
// focus. Both belong to one step, so a single undo goes from 999 straight back to 3.
TEST_F(GridEditing, ACountAboveTheRangeAndItsCorrectionOnLeavingAreOneStep) {
  window->sedLimits->setFocus();
  window->sedLimits->selectAll();
  type("1000");
  ASSERT_EQ(grid().RowCount(), 1002);
  grid().setFocus();  // brings the count back to 999
  ASSERT_EQ(counts(), QStringList({"3", "999", "6", "1001"}));
  EXPECT_EQ(steps().count(), 1);
  undo();
  EXPECT_EQ(counts(), QStringList({"3", "3", "6", "5"}));
  EXPECT_EQ(column(0).last(), "g3(x): ");
}

TEST_F(GridEditing, UndoOfThreeToTwoToThreeVariablesStepsBackThroughEachLayout) {
  fill(1, {"1", "2", "3", "--->", "max"});
  fill(2, {"4", "5", "6", "<=", "7"});
  window->sedVars->setFocus();
  press(Qt::Key_Down);
  // The focus leaves the field between the two presses, and they count as two steps, whereas 12
  // typed without leaving it is one.
  grid().setFocus();
  window->sedVars->setFocus();
  press(Qt::Key_Up);
  ASSERT_EQ(row(1), QStringList({"L(X) = ", "1", "2", "3", "--->", "max"}));
  ASSERT_EQ(steps().count(), 2);
  grid().setFocus();
  undo();
  EXPECT_EQ(counts(), QStringList({"2", "3", "5", "5"}));
  EXPECT_EQ(row(2), QStringList({"g1(x): ", "4", "5", "<=", "7"}));
  undo();
  EXPECT_EQ(counts(), QStringList({"3", "3", "6", "5"}));
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "1", "2", "3", "--->", "max"}));
  EXPECT_EQ(row(2), QStringList({"g1(x): ", "4", "5", "6", "<=", "7"}));
}

TEST_F(GridEditing, UndoOfClearBringsBackVisibleAndHiddenCells) {
  setSizes(5, 4);
  fill(1, {"1", "2", "3", "4", "5", "--->", "max"});
  fill(5, {"9", "9"});
  setSizes(3, 3);  // x4, x5 and the fourth constraint are hidden now
  fill(1, {"1", "2", "3", "--->", "max"});
  window->History().Forget();
  const QStringList before = texts();
  window->N9Click();
  ASSERT_EQ(cell(1, 1), "");
  undo();
  EXPECT_EQ(texts(), before);
  EXPECT_EQ(counts(), QStringList({"3", "3", "6", "5"}));
  // Clearing empties the cells on view and resets the objective to min, but the 9 in the hidden
  // row 5 outlives it.
  redo();
  EXPECT_EQ(row(1), QStringList({"L(X) = ", "", "", "", "--->", "min"}));
  EXPECT_EQ(cell(1, 5), "9");
}

TEST_F(GridEditing, UndoOfAFailedOpenGivesBackThePreviousTaskAndCounts) {
  enterWorkedTask();
  grid().SetCell(7, 7, "hidden");
  window->History().Forget();
  const QStringList before = texts();
  const QStringList countsBefore = counts();

  QTemporaryDir files;
  const QString path = files.filePath("damaged.ltb");
  taskfile::SaveTaskFile(path.toStdString(), 4, 2, [](int column, int row) {
    return QString::number(column * 10 + row).toStdU16String();
  });
  QFile file(path);
  ASSERT_TRUE(file.resize(file.size() - 12));  // the last row breaks off
  chooser->Answers.push_back(path);
  window->N2Click();
  ASSERT_TRUE(statusText().startsWith(QStringLiteral("Не удалось открыть файл: ")));
  // The failed read leaves the file's counts and a 7 by 4 grid in the window. That state is one
  // step, so undo can leave it and redo can return to it.
  ASSERT_EQ(counts(), QStringList({"4", "2", "7", "4"}));
  const QStringList failed = texts();

  undo();
  EXPECT_EQ(counts(), countsBefore);
  EXPECT_EQ(texts(), before);
  EXPECT_FALSE(steps().canUndo());
  redo();
  EXPECT_EQ(counts(), QStringList({"4", "2", "7", "4"}));
  EXPECT_EQ(texts(), failed);
}

// A cell with a tab inside is quoted, since a bare tab would read as a column border. No line
// break follows the last row, so a single cell is copied as its plain text.
TEST_F(GridEditing, CopyAndCutTheSelectedBlockAsTabSeparatedLines) {
  fill(2, {"1,5", "", "x"});
  fill(3, {"4", "a\tb", "6"});
  selectBlock(1, 2, 3, 3);
  press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard().text(), "1,5\t\tx\n4\t\"a\tb\"\t6");
  grid().SetCurrentCell(3, 3);
  press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard().text(), "6");

  selectBlock(1, 2, 2, 3);
  press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(clipboard().text(), "1,5\t\n4\t\"a\tb\"");
  EXPECT_EQ(row(2).mid(1, 3), QStringList({"", "", "x"}));
  EXPECT_EQ(row(3).mid(1, 3), QStringList({"", "", "6"}));
  undo();
  EXPECT_EQ(row(3).mid(1, 3), QStringList({"4", "a\tb", "6"}));
}

TEST_F(GridEditing, DeleteAndBackspaceEmptyASelectionOfSeveralCells) {
  for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
    fill(1, {"1", "2", "3", "--->", "max"});
    fill(2, {"4", "5", "6", "<=", "7"});
    // Columns 2 to 5 take in the sign and the right-hand side as well as x2 and x3, and these are
    // emptied too.
    selectBlock(2, 1, 5, 2);
    press(key);
    EXPECT_EQ(row(1), QStringList({"L(X) = ", "1", "", "", "", ""})) << key;
    EXPECT_EQ(row(2), QStringList({"g1(x): ", "4", "", "", "", ""})) << key;
    EXPECT_EQ(row(0).at(2), "x2") << "the header row is never edited";
    undo();
    EXPECT_EQ(row(1), QStringList({"L(X) = ", "1", "2", "3", "--->", "max"})) << key;

    grid().SetCurrentCell(1, 1);  // one cell: the key keeps its usual meaning
    press(key);
    EXPECT_EQ(cell(1, 1), "1") << key;
  }
}

// Col and Row are the current cell when the paste is made. Counts follows the order of counts(),
// and a point in Cells is column first, then row. Name becomes part of the test's name, so keep it
// to letters and digits.
struct TPasteCase {
  const char* Name;
  const char* Locale;
  QString Clipboard;
  int Col, Row;
  QStringList Counts;
  std::vector<std::pair<QPoint, QString>> Cells;
};

// GoogleTest finds this through the struct's namespace and prints the case by its name instead of
// its raw bytes.
void PrintTo(const TPasteCase& c, std::ostream* out) { *out << c.Name; }

class GridPaste : public GridEditing, public ::testing::WithParamInterface<TPasteCase> {};

TEST_P(GridPaste, PastesFromTheCurrentCell) {
  const TPasteCase& c = GetParam();
  // Must be set before the paste: the decimal sign of pasted numbers follows this locale.
  qputenv("LC_ALL", c.Locale);
  fill(3, {"keep"});
  const QStringList before = texts(12, 12);
  clipboard().setText(c.Clipboard);
  grid().SetCurrentCell(c.Col, c.Row);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(counts(), c.Counts);
  for (const auto& [at, text] : c.Cells) EXPECT_EQ(cell(at.x(), at.y()), text) << at.x() << "," << at.y();
  EXPECT_EQ(steps().count(), 1);
  undo();
  EXPECT_EQ(texts(12, 12), before);
  EXPECT_EQ(counts(), QStringList({"3", "3", "6", "5"}));
}

// As LibreOffice Calc puts a task on the clipboard: tab-separated, a line break after every row.
const QString kCalcTaskWithCommas = "3,5\t5\t\tmax\n1\t0\t<=\t4,25\n0\t2\t<=\t12\n3\t2\t<=\t18\n";
// Four rows of two coefficients, a sign and a right-hand side: an objective and three constraints.
// The text with commas leaves the objective's sign empty, and the paste has to fill in the arrow.
const QString kCalcTaskWithPoints = "3.5\t5\t--->\tmax\n1\t0\t<=\t4.25\n0\t2\t<=\t12\n3\t2\t<=\t18\n";

// A whole task pasted at (1, 1) sets the counts: four rows of four columns give 2 variables and 3
// constraints. The block at (2, 2) is split at semicolons and keeps the counts; 1.5 becomes 1,5
// and -2.5e1 becomes -2,5e1, while abc.d is no number and stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Blocks, GridPaste,
    ::testing::Values(
        TPasteCase{"WholeTaskWithCommasUnderC",
                   "C",
                   kCalcTaskWithCommas,
                   1,
                   1,
                   {"2", "3", "5", "5"},
                   {{{1, 1}, "3.5"}, {{3, 1}, "--->"}, {{4, 1}, "max"}, {{4, 2}, "4.25"}, {{3, 4}, "<="}}},
        TPasteCase{"WholeTaskWithPointsUnderRussian",
                   "ru_RU.UTF-8",
                   kCalcTaskWithPoints,
                   1,
                   1,
                   {"2", "3", "5", "5"},
                   {{{1, 1}, "3,5"}, {{4, 2}, "4,25"}, {{1, 4}, "3"}, {{4, 4}, "18"}}},
        TPasteCase{"BlockAtAnotherCell",
                   "ru_RU.UTF-8",
                   "1.5;abc.d\n-2.5e1;\n",
                   2,
                   2,
                   {"3", "3", "6", "5"},
                   {{{2, 2}, "1,5"}, {{3, 2}, "abc.d"}, {{2, 3}, "-2,5e1"}, {{3, 3}, ""}, {{1, 3}, "keep"}}},
        TPasteCase{"SingleValue", "C", "2,75\n", 4, 4, {"3", "3", "6", "5"}, {{{4, 4}, "2.75"}}}),
    [](const ::testing::TestParamInfo<TPasteCase>& info) { return info.param.Name; });

// The task is max 3.5x1 + 5x2 with x1 <= 4.25, 2x2 <= 12 and 3x1 + 2x2 <= 18. At the optimum x2 =
// 6, which leaves 3x1 <= 6 and so x1 = 2.
TEST_F(GridEditing, APastedTaskReadsAndSolvesUnderItsLocale) {
  qputenv("LC_ALL", "C");
  clipboard().setText(kCalcTaskWithCommas);
  grid().SetCurrentCell(1, 1);
  press(Qt::Key_V, Qt::ControlModifier);
  window->Button1Click();
  EXPECT_EQ(window->edtAnswer->text(), "(2; 6)");
}

TEST_F(GridEditing, ABlockThatDoesNotFitIsCutAtTheEdge) {
  clipboard().setText("1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n");
  // From column 4, row 3 of a 6 by 5 grid there is room for two columns and two rows, so 1, 2, 5
  // and 6 go in.
  grid().SetCurrentCell(4, 3);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(statusText(), QStringLiteral("Вставлен не весь блок: строк 2 из 3, столбцов 2 из 4."));
  EXPECT_EQ(row(3).mid(4), QStringList({"1", "2"}));
  EXPECT_EQ(row(4).mid(4), QStringList({"5", "6"}));
  EXPECT_EQ(cell(6, 3), "") << "nothing beyond the edge";
  EXPECT_EQ(counts(), QStringList({"3", "3", "6", "5"}));

  // A task-shaped block anywhere but the first data cell is no whole task: it goes where it fits.
  clipboard().setText(kCalcTaskWithPoints);
  grid().SetCurrentCell(2, 1);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(counts(), QStringList({"3", "3", "6", "5"}));
  EXPECT_EQ(row(1).mid(2), QStringList({"3,5", "5", "--->", "max"}));
}

TEST_F(GridEditing, ABlockPastedIntoAnOpenEditorGoesIntoTheGrid) {
  grid().SetCurrentCell(1, 2);
  type("5");
  ASSERT_TRUE(grid().EditorOpen());
  clipboard().setText("3\n");  // one value, as a spreadsheet ends it: into the editor
  press(Qt::Key_V, Qt::ControlModifier);
  // The cell already reads 53 with the editor open, so the text reaches the grid before the
  // editing ends.
  EXPECT_EQ(cell(1, 2), "53");
  ASSERT_TRUE(grid().EditorOpen());

  clipboard().setText("7\t8\n9\t10\n");
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_FALSE(grid().EditorOpen());
  EXPECT_EQ(row(2).mid(1, 2), QStringList({"7", "8"}));
  EXPECT_EQ(row(3).mid(1, 2), QStringList({"9", "10"}));
  // The typing stays a step of its own, so this undo takes back the block and stops at 53.
  undo();
  EXPECT_EQ(cell(1, 2), "53");
  EXPECT_EQ(cell(1, 3), "");
}

// The editor's own menu pastes as Ctrl+V does.
TEST_F(GridEditing, ABlockPastedFromTheEditorsMenuGoesIntoTheGrid) {
  grid().SetCurrentCell(1, 2);
  type("5");
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  clipboard().setText("7\t8\n9\t10\n");
  bool pasted = false;
  // The timer must be set before the menu is requested: the request does not return until the menu
  // is done, so the callback has to run while it is open.
  QTimer::singleShot(0, [&pasted] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    // The action is found by the shortcut after the tab in its text, so the language of the menu
    // does not matter.
    const QString pasteKey = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
      if (!action->text().endsWith(pasteKey)) continue;
      menu->close();
      action->trigger();
      pasted = true;
    }
    menu->close();
  });
  emit editor->customContextMenuRequested(QPoint(2, 2));
  ASSERT_TRUE(pasted);
  EXPECT_EQ(row(2).mid(1, 2), QStringList({"7", "8"}));
  EXPECT_EQ(row(3).mid(1, 2), QStringList({"9", "10"}));
}

TEST_F(GridEditing, TheBadCellOfAFailedSolveIsShown) {
  constexpr int kN = 30;
  constexpr int kM = 40;
  setSizes(kN, kM);
  for (int r = 1; r <= kM + 1; ++r) {
    for (int c = 1; c <= kN; ++c) grid().SetCell(c, r, "1");
    grid().SetCell(kN + 1, r, r == 1 ? "--->" : "<=");
    grid().SetCell(kN + 2, r, r == 1 ? "max" : "1");
  }
  // Row 1 is the objective and row 2 is g1, so row 36 is g35. Column 32 is the right-hand side,
  // after 30 variables and the sign.
  grid().SetCell(kN + 2, 36, "1.0");  // no number under a comma locale
  grid().SetCurrentCell(1, 1);
  window->Button1Click();
  EXPECT_EQ(statusText(), QStringLiteral("Ячейка (32,36): ошибка преобразования в число! (g35, b: в этой "
                                         "системе дробная часть отделяется запятой)"));
  EXPECT_EQ(grid().CurrentCol(), kN + 2);
  EXPECT_EQ(grid().CurrentRow(), 36);
  // The rectangle is in viewport coordinates, so the check below asks for the whole cell to be on
  // view, not just for it to be current.
  const QRect shown = grid().visualRect(grid().currentIndex());
  EXPECT_TRUE(grid().viewport()->rect().contains(shown)) << "not scrolled into view";
  EXPECT_EQ(steps().count(), 2) << "only the two counts were changes";
}

}  // namespace
