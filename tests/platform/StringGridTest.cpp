/*
 * Tests the string grid from its stored cells to the painted pixels. Cells are addressed by
 * column, then row, with row 0 and column 0 fixed; the model behind the view holds just the
 * others, and the headers show the fixed ones. Key tests need the grid shown and focused and send
 * later keys to whichever editor has the focus. Where a command concerns a block, the grid emits a
 * signal and the tests act as its owner by watching it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "GridModel.h"
#include "QStringPrinter.h"
#include "ShowActive.h"
#include "StringGrid.h"

namespace {

class StringGridTest : public ::testing::Test {
 protected:
  // What the view shows for a cell: data cells through the model, fixed cells through the headers.
  QString Shown(int col, int row) const {
    // The model counts without the fixed row and column and takes the row first, so cell (4, 2) is
    // model index (1, 3).
    const QAbstractItemModel& model = *grid.model();
    if (row == 0) return model.headerData(col - 1, Qt::Horizontal, Qt::DisplayRole).toString();
    if (col == 0) return model.headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString();
    return model.data(model.index(row - 1, col - 1), Qt::DisplayRole).toString();
  }

  // Null when the focus is not in a line edit. Tab can move the focus to another cell's editor, so
  // ask again after each key instead of keeping the pointer.
  QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

  TStringGrid grid;
};

TEST_F(StringGridTest, StartsWithFiveColumnsAndFiveRowsOfEmptyCells) {
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.RowCount(), 5);
  // One less than the grid's count, as the fixed column is not part of the model.
  EXPECT_EQ(grid.model()->columnCount(), 4);
  EXPECT_EQ(grid.model()->rowCount(), 4);
  EXPECT_EQ(grid.Cell(3, 2), QString());
  EXPECT_EQ(grid.horizontalHeader()->defaultSectionSize(), 64);
  EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 24);
}

TEST_F(StringGridTest, CellsOutsideTheSizeKeepTheirTextsAndShowAgainWhenItGrows) {
  grid.SetCell(4, 4, "data");
  grid.SetCell(4, 0, "x4");
  grid.SetCell(0, 4, "g3(x): ");
  // Column 7 and row 9 lie outside the 5 by 5 grid, yet the text is stored and appears once the
  // grid is 8 by 10.
  grid.SetCell(7, 9, "set while hidden");
  grid.SetColCount(2);
  grid.SetRowCount(2);
  EXPECT_EQ(grid.model()->columnCount(), 1);
  EXPECT_EQ(grid.model()->rowCount(), 1);
  // Cell reads the stored text whether or not the cell is within the present size.
  EXPECT_EQ(grid.Cell(4, 4), "data");

  grid.SetColCount(8);
  grid.SetRowCount(10);
  EXPECT_EQ(Shown(4, 4), "data");
  EXPECT_EQ(Shown(4, 0), "x4");
  EXPECT_EQ(Shown(0, 4), "g3(x): ");
  EXPECT_EQ(Shown(7, 9), "set while hidden");
  EXPECT_EQ(Shown(5, 5), QString());
}

TEST_F(StringGridTest, BadCountsAndIndicesThrowAndReadingOutsideGivesEmpty) {
  // The smallest count is 2, one fixed and one ordinary column, as the shrinking test uses it.
  EXPECT_THROW(grid.SetColCount(1), std::out_of_range);
  EXPECT_THROW(grid.SetRowCount(-3), std::out_of_range);
  EXPECT_THROW(grid.SetColCount(65537), std::out_of_range);
  EXPECT_THROW(grid.SetCell(-1, 1, "x"), std::out_of_range);
  EXPECT_THROW(grid.SetCell(1, 65536, "x"), std::out_of_range);
  // A refused count leaves the old one in place.
  EXPECT_EQ(grid.ColCount(), 5);
  // Reading is lenient where writing throws: an impossible position gives an empty text.
  EXPECT_EQ(grid.Cell(-1, -1), QString());
  EXPECT_EQ(grid.Cell(100000, 3), QString());
}

class StringGridKeysTest : public StringGridTest {
 protected:
  void SetUp() override {
    ShowActive(grid);
    grid.setFocus();
  }
};

TEST_F(StringGridKeysTest, EveryKeystrokeIsStoredAtOnce) {
  grid.SetCell(2, 3, "old");
  grid.SetCurrentCell(2, 3);
  const QString typed = "12,5";
  for (qsizetype i = 0; i < typed.size(); ++i) {
    // The first key goes to the grid, which opens the editor; the following ones go to that
    // editor, as it then has the focus.
    QTest::keyClick(QApplication::focusWidget(), typed[i].toLatin1());
    ASSERT_TRUE(grid.EditorOpen());
    EXPECT_EQ(grid.Cell(2, 3), typed.left(i + 1));  // the first character replaced "old"
  }
  QTest::keyClick(Editor(), Qt::Key_Backspace);
  EXPECT_EQ(grid.Cell(2, 3), "12,");
  // The stored text echoes back to the editor; the cursor must stay where the user put it.
  QTest::keyClick(Editor(), Qt::Key_Home);
  // If the echo moved the cursor to the end, the 'x' would land there and give "-12,x" instead of
  // "-x12,".
  QTest::keyClick(Editor(), '-');
  QTest::keyClick(Editor(), 'x');
  EXPECT_EQ(grid.Cell(2, 3), "-x12,");
}

TEST_F(StringGridKeysTest, EnterOpensTheEditorAndKeepsTheText) {
  grid.SetCell(1, 2, "7");
  grid.SetCurrentCell(1, 2);
  QTest::keyClick(&grid, Qt::Key_Return);
  ASSERT_TRUE(grid.EditorOpen());
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text(), "7");
  // The End key removes any selection, so the 0 is added to the 7 rather than replacing it.
  QTest::keyClick(Editor(), Qt::Key_End);
  QTest::keyClick(Editor(), '0');
  EXPECT_EQ(grid.Cell(1, 2), "70");
}

TEST_F(StringGridKeysTest, TabAndShiftTabMoveFromCellToCell) {
  struct Move {
    int fromCol, fromRow;
    Qt::Key key;
    int toCol, toRow;
  };
  // With five columns the last is 4. Tab from (4, 1) goes to (1, 2), skipping the fixed column,
  // and Backtab from (1, 3) goes back to (4, 2).
  const Move moves[] = {{1, 1, Qt::Key_Tab, 2, 1},
                        {3, 2, Qt::Key_Backtab, 2, 2},
                        {4, 1, Qt::Key_Tab, 1, 2},  // past the last column onto the next row
                        {1, 3, Qt::Key_Backtab, 4, 2}};
  for (const Move& m : moves) {
    grid.SetCurrentCell(m.fromCol, m.fromRow);
    QTest::keyClick(&grid, m.key);
    EXPECT_EQ(grid.CurrentCol(), m.toCol) << "from " << m.fromCol << "," << m.fromRow;
    EXPECT_EQ(grid.CurrentRow(), m.toRow) << "from " << m.fromCol << "," << m.fromRow;
  }
}

TEST_F(StringGridKeysTest, TabInTheEditorKeepsTheTextAndMovesOn) {
  grid.SetCurrentCell(1, 1);
  QTest::keyClick(&grid, '4');
  QTest::keyClick(Editor(), '2');
  QTest::keyClick(Editor(), Qt::Key_Tab);
  EXPECT_EQ(grid.Cell(1, 1), "42");
  EXPECT_EQ(grid.CurrentCol(), 2);
  EXPECT_EQ(grid.CurrentRow(), 1);
}

TEST_F(StringGridKeysTest, BlockKeysCopyAndAskTheOwnerForTheRest) {
  QSignalSpy clears(&grid, &TStringGrid::ClearRequested);
  QSignalSpy pastes(&grid, &TStringGrid::PasteRequested);
  grid.SetCell(1, 1, "a");
  grid.SetCell(2, 2, "d");
  grid.SetCurrentCell(1, 1);
  QTest::keyClick(&grid, Qt::Key_Delete);  // one cell: not a block command
  EXPECT_EQ(clears.count(), 0);
  // Shift with the arrows extends the selection from (1, 1) to (2, 2).
  QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
  // In grid coordinates with the fixed cells counted: left column 1, top row 1, two columns wide
  // and two rows high.
  const QRect block(1, 1, 2, 2);
  EXPECT_EQ(grid.SelectedBlock(), block);

  QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
  // The first line is "a" and an empty cell, the second an empty cell and "d"; no line break
  // follows the last row.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\t\n\td");
  EXPECT_EQ(clears.count(), 0);
  // Emptied so that the next check proves that cutting fills the clipboard itself.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\t\n\td");
  QTest::keyClick(&grid, Qt::Key_Backspace);
  QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
  // Cutting and Backspace each ask for one clearing; copying and the earlier Delete on a single
  // cell asked for none.
  ASSERT_EQ(clears.count(), 2);
  EXPECT_EQ(clears.at(0).at(0).toRect(), block);
  EXPECT_EQ(clears.at(1).at(0).toRect(), block);
  EXPECT_EQ(pastes.count(), 1);
  EXPECT_EQ(grid.Cell(1, 1), "a") << "the owner decides what a command writes";
}

TEST_F(StringGridKeysTest, TypedChangesComeWithTheTextBeforeAndOneSessionPerEditor) {
  QSignalSpy typed(&grid, &TStringGrid::CellTyped);
  // Set by code before the typing, this text causes no CellTyped; the three signals counted below
  // belong to the three typed characters.
  grid.SetCell(2, 1, "x");
  grid.SetCurrentCell(2, 1);
  QTest::keyClick(&grid, 'a');
  QTest::keyClick(Editor(), 'b');
  QTest::keyClick(Editor(), Qt::Key_Tab);  // on to the next cell's editor
  QTest::keyClick(Editor(), 'c');
  ASSERT_EQ(typed.count(), 3);
  // The first three arguments are column, row and the text before the key: "x" for the first key,
  // "a" for the second.
  EXPECT_EQ(typed.at(0).mid(0, 3), QVariantList({2, 1, "x"}));
  EXPECT_EQ(typed.at(1).mid(0, 3), QVariantList({2, 1, "a"}));
  EXPECT_EQ(typed.at(2).mid(0, 3), QVariantList({3, 1, ""}));
  // The fourth argument identifies the editing session: it is shared by both keys in one editor
  // and changes with the next cell's editor.
  EXPECT_EQ(typed.at(0).at(3), typed.at(1).at(3));
  EXPECT_NE(typed.at(1).at(3), typed.at(2).at(3));
}

TEST_F(StringGridKeysTest, ABlockPastedIntoTheEditorIsHandedToTheOwner) {
  QSignalSpy pastes(&grid, &TStringGrid::PasteRequested);
  grid.SetCurrentCell(1, 1);
  QTest::keyClick(&grid, '5');
  // Two lines make this a block of two rows rather than text for one cell.
  QGuiApplication::clipboard()->setText("7\n8\n");
  QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(pastes.count(), 1);
  EXPECT_FALSE(grid.EditorOpen());
  // No owner answers the request here, so the cell keeps the 5 typed before.
  EXPECT_EQ(grid.Cell(1, 1), "5");
}

TEST_F(StringGridTest, HeldChangesAreShownAtOnceWhenTheLastHoldEnds) {
  QSignalSpy data(grid.model(), &QAbstractItemModel::dataChanged);
  QSignalSpy headers(grid.model(), &QAbstractItemModel::headerDataChanged);
  grid.HoldUpdates();
  // Holds nest, so two releases are needed before anything is shown.
  grid.HoldUpdates();
  grid.SetCell(1, 1, "a");
  grid.SetCell(3, 2, "b");
  grid.SetCell(2, 0, "x2");
  grid.SetCell(9, 9, "hidden");
  grid.ReleaseUpdates();
  EXPECT_EQ(data.count() + headers.count(), 0);
  grid.ReleaseUpdates();
  ASSERT_EQ(data.count(), 1);
  // One signal covers all changed data cells. Its top left is grid cell (1, 1), which is model
  // index (0, 0).
  EXPECT_EQ(data.at(0).at(0).toModelIndex(), grid.model()->index(0, 0));
  // The hidden cell (9, 9) stretches the area beyond the grid, so it ends at the last visible
  // cell, (4, 4), which is model index (3, 3).
  EXPECT_EQ(data.at(0).at(1).toModelIndex(), grid.model()->index(3, 3)) << "cut at the grid's size";
  ASSERT_EQ(headers.count(), 1);
  // Only a cell of the fixed row changed, so the horizontal header alone reports.
  EXPECT_EQ(headers.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
  EXPECT_EQ(headers.at(0).at(1).toInt(), 0);
  // Sections 0 to 3 are expected although just section 1, column 2 of the grid, got a text.
  EXPECT_EQ(headers.at(0).at(2).toInt(), 3);
}

TEST_F(StringGridKeysTest, ATaskOfNineHundredNinetyNineSquaredFillsAndScrolls) {
  constexpr int kCols = 1002;
  constexpr int kRows = 1001;
  grid.SetColCount(kCols);
  grid.SetRowCount(kRows);
  // Multiplying the column by the number of rows gives every cell its own number, so a mixed-up
  // position shows. The last cell holds 1001 * 1001 + 1000 = 1003001.
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; ++col) grid.SetCell(col, row, QString::number(col * kRows + row));
  grid.scrollToBottom();
  grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
  QApplication::processEvents();
  EXPECT_EQ(grid.model()->columnCount(), kCols - 1);
  EXPECT_EQ(grid.model()->rowCount(), kRows - 1);
  EXPECT_EQ(Shown(kCols - 1, kRows - 1), QString::number((kCols - 1) * kRows + kRows - 1));
  EXPECT_EQ(Shown(kCols - 1, 0), QString::number((kCols - 1) * kRows));
  EXPECT_EQ(Shown(0, kRows - 1), QString::number(kRows - 1));
  // Sections keep the default size: nothing was measured from the texts.
  EXPECT_EQ(grid.columnWidth(kCols - 2), 64);
  // Sections count from 0 without the fixed row, so the last of the 1001 rows has index 999.
  EXPECT_EQ(grid.rowHeight(kRows - 2), 24);
}

TEST_F(StringGridTest, FixedCellsAreShadedAndLinesSeparateTheCells) {
  grid.resize(400, 200);
  grid.show();
  QApplication::processEvents();
  const QImage cells = grid.viewport()->grab().toImage();
  const QImage fixedColumn = grid.verticalHeader()->grab().toImage();
  // The cells are empty, so the middle of the first one shows plain background to compare with.
  const QPoint insideFirstCell(grid.columnWidth(0) / 2, grid.rowHeight(0) / 2);
  const QColor cellColor = cells.pixelColor(insideFirstCell);
  EXPECT_NE(fixedColumn.pixelColor(fixedColumn.width() / 2, grid.rowHeight(0) / 2), cellColor);
  // The separating line lies on the last pixel of a column or row, hence the width or height minus
  // 1.
  EXPECT_NE(cells.pixelColor(grid.columnWidth(0) - 1, insideFirstCell.y()), cellColor);
  EXPECT_NE(cells.pixelColor(insideFirstCell.x(), grid.rowHeight(0) - 1), cellColor);
}

}  // namespace

namespace {

// Drags a header's far border (the fixed row's lower line, the fixed column's right line) by Delta.
void DragFarBorder(QHeaderView& header, int delta) {
  const bool rowHeader = header.orientation() == Qt::Horizontal;
  // The 10 pixels along the header keep clear of the borders between sections, which would resize
  // a section instead; sections are 64 wide and 24 high by default.
  const QPoint from = rowHeader ? QPoint(10, header.height() - 1) : QPoint(header.width() - 1, 10);
  const QPoint to = from + (rowHeader ? QPoint(0, delta) : QPoint(delta, 0));
  QTest::mouseMove(header.viewport(), from);
  QTest::mousePress(header.viewport(), Qt::LeftButton, {}, from);
  // The event names no button as its cause but reports the left one as held, as a move during a
  // drag does.
  QMouseEvent move(QEvent::MouseMove, QPointF(to), header.viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(header.viewport(), &move);
  QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, to);
}

}  // namespace

// The fixed row and the fixed column are resized by dragging their borders like every other row and column;
// the cells move with them.
TEST_F(StringGridTest, FixedRowAndColumnFollowTheirDraggedBorders) {
  grid.resize(400, 300);
  ShowActive(grid);
  QHeaderView& top = *grid.horizontalHeader();
  QHeaderView& left = *grid.verticalHeader();
  // Measured once the grid is shown, so that the layout has given the headers their actual sizes.
  const int rowHeight = top.height();
  const int colWidth = left.width();

  DragFarBorder(top, 16);
  DragFarBorder(left, -20);
  EXPECT_EQ(top.height(), rowHeight + 16);
  EXPECT_EQ(left.width(), colWidth - 20);
  // QRect's bottom is the last row of pixels inside it, so adding 1 gives the first one below: the
  // cells start right under the header, without gap or overlap.
  EXPECT_EQ(grid.viewport()->geometry().top(), top.geometry().bottom() + 1);
  EXPECT_EQ(grid.viewport()->geometry().left(), left.geometry().right() + 1);
  // The borders between sections are dragged as before.
  EXPECT_EQ(top.sectionSize(0), 64);
  EXPECT_EQ(left.sectionSize(0), 24);

  // A long label no longer widens a fixed column the user has sized.
  grid.SetCell(0, 1, "a label much longer than the column is wide");
  // Lets any pending layout run first; otherwise a late widening would go unnoticed.
  QApplication::processEvents();
  EXPECT_EQ(left.width(), colWidth - 20);
}

namespace {

// A cell shows and measures the start of a long text; the text itself stays whole for editing and files.
TEST_F(StringGridTest, ALongTextIsShownCut) {
  const QString longText = QString(10'000'000, u'8');
  // A character pair (U+1F600) across the cut is left out whole rather than split.
  const QString pairAtCut = QString(TGridModel::kShownLength - 1, u'a') +
                            QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("b");
  grid.SetCell(1, 1, longText);
  grid.SetCell(2, 1, pairAtCut);
  grid.SetCell(2, 0, longText);
  grid.SetCell(3, 1, QStringLiteral("short"));
  EXPECT_EQ(Shown(1, 1), QString(TGridModel::kShownLength, u'8'));
  // The pair takes two UTF-16 units, at positions kShownLength - 1 and kShownLength. Cutting
  // between them would leave half a character, so one unit less is shown.
  EXPECT_EQ(Shown(2, 1), QString(TGridModel::kShownLength - 1, u'a'));
  EXPECT_EQ(Shown(2, 0).size(), TGridModel::kShownLength);
  EXPECT_EQ(Shown(3, 1), QStringLiteral("short"));
  const QAbstractItemModel& model = *grid.model();
  // Editing asks for EditRole and gets all ten million digits; only DisplayRole is cut.
  EXPECT_EQ(model.data(model.index(0, 0), Qt::EditRole).toString(), longText);
  EXPECT_EQ(grid.Cell(2, 1), pairAtCut);
  // The view paints and measures the cut form: the cell shows its first digits, and its column asks for
  // the width of the cut text, not of ten million digits.
  grid.resize(400, 200);
  const QImage cells = grid.viewport()->grab().toImage();
  // Two pixels are left off on each side so that the separating lines are not counted as text.
  const QRect cell = grid.visualRect(model.index(0, 0)).adjusted(2, 2, -2, -2);
  // Counts the pixels darker than middle gray; each comparison adds 0 or 1.
  int inked = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) inked += qGray(cells.pixel(x, y)) < 128;
  EXPECT_GT(inked, 20);
  // The limit is twice the width of the cut text, which leaves room for margins but is far below
  // the width of the whole one.
  grid.resizeColumnToContents(0);
  EXPECT_LT(grid.columnWidth(0),
            grid.fontMetrics().horizontalAdvance(QString(2 * TGridModel::kShownLength, u'8')));
}

}  // namespace
