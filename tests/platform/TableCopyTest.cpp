// Copying a read-only table: what a spreadsheet gets for the whole table, a block, or a ragged selection.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include "QStringPrinter.h"
#include "ShowActive.h"
#include "TableCopy.h"

namespace {

// A tableau-like table: rows named by their basis, the columns by the variables.
void Fill(QTableWidget& table) {
  table.setColumnCount(3);
  table.setRowCount(2);
  table.setHorizontalHeaderLabels({"B", "x1", "x2"});
  table.setVerticalHeaderLabels({"x3", "L"});
  const char* texts[2][3] = {{"4", "1", "0,5"}, {"-2", "a\tb", ""}};
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column)
      if (*texts[row][column]) table.setItem(row, column, new QTableWidgetItem(texts[row][column]));
}

TEST(TableCopy, WholeTableBlockAndRaggedSelection) {
  QTableWidget table;
  Fill(table);
  EnableTableCopy(table);
  EXPECT_EQ(TableCopyText(table), "\tB\tx1\tx2\nx3\t4\t1\t0,5\nL\t-2\t\"a\tb\"\t");

  table.setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 2), true);
  EXPECT_EQ(TableCopyText(table), "\tx1\tx2\nx3\t1\t0,5\nL\t\"a\tb\"\t");

  table.clearSelection();
  table.setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
  table.setRangeSelected(QTableWidgetSelectionRange(1, 2, 1, 2), true);
  EXPECT_EQ(TableCopyText(table), "\tB\tx2\nx3\t4\t\nL\t\t");

  // Without row headers (a list of values) no empty first column is added.
  table.verticalHeader()->hide();
  table.clearSelection();
  EXPECT_EQ(TableCopyText(table).section(u'\n', 0, 0), "B\tx1\tx2");
}

TEST(TableCopy, CtrlAThenCtrlCPutsTheTableOnTheClipboard) {
  QTableWidget table;
  Fill(table);
  EnableTableCopy(table);
  ShowActive(table);
  table.setFocus();
  QApplication::clipboard()->clear();
  QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "\tB\tx1\tx2\nx3\t4\t1\t0,5\nL\t-2\t\"a\tb\"\t");
}

}  // namespace
