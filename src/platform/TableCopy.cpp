/*
 * Ties a table to two actions and turns its selection into text. The copy action reads the
 * selection only when triggered: TableCopyText gathers the touched rows and columns, fills a block
 * of cells under a header line, and CellBlockText makes the clipboard text from it. The table is
 * the parent of both actions, so they and their connections end with it.
 */
#include "TableCopy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <algorithm>

#include "CellBlockText.h"

namespace {

// QTableWidget has a null item for a cell or header never set; it reads as empty text.
QString ItemText(const QTableWidgetItem* item) { return item ? item->text() : QString(); }

}  // namespace

QString TableCopyText(const QTableWidget& table) {
  // The rows and columns the selection touches; all of them when nothing is selected.
  QList<int> rows;
  QList<int> columns;
  for (const QTableWidgetSelectionRange& range : table.selectedRanges()) {
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) rows << row;
    for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) columns << column;
  }
  if (rows.isEmpty()) {
    for (int row = 0; row < table.rowCount(); ++row) rows << row;
    for (int column = 0; column < table.columnCount(); ++column) columns << column;
  }
  // Several ranges can repeat an index, and std::unique drops only neighbouring equals, hence the
  // sort: rows gathered as 3, 0, 0 become 0, 3.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::sort(columns.begin(), columns.end());
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  // The row headers name a tableau's rows (its basis); a table without them gets no column for them.
  const bool rowHeaders = !table.verticalHeader()->isHidden();
  TCellBlock block;
  QStringList header;
  // The empty corner keeps the column titles above their cells, which the row header shifts by
  // one.
  if (rowHeaders) header << QString();
  for (const int column : columns) header << ItemText(table.horizontalHeaderItem(column));
  block << header;
  // With nothing selected isSelected is false for every cell, so this flag lets their texts
  // through.
  const bool whole = table.selectedRanges().isEmpty();
  for (const int row : rows) {
    QStringList cells;
    if (rowHeaders) cells << ItemText(table.verticalHeaderItem(row));
    // A cell between selected ones that is not itself selected stays empty, as a spreadsheet copies it.
    for (const int column : columns)
      cells << (whole || table.selectionModel()->isSelected(table.model()->index(row, column))
                    ? ItemText(table.item(row, column))
                    : QString());
    block << cells;
  }
  return CellBlockText(block);
}

void EnableTableCopy(QTableWidget& table) {
  table.setSelectionMode(QAbstractItemView::ExtendedSelection);
  table.setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* copy = new QAction(QStringLiteral("Копировать"), &table);
  copy->setShortcut(QKeySequence::Copy);
  // The key acts only while the table or a child of it has the focus.
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(copy, &QAction::triggered, &table,
                   [&table] { QApplication::clipboard()->setText(TableCopyText(table)); });
  auto* selectAll = new QAction(QStringLiteral("Выделить всё"), &table);
  selectAll->setShortcut(QKeySequence::SelectAll);
  selectAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(selectAll, &QAction::triggered, &table, &QTableWidget::selectAll);
  table.addAction(copy);
  table.addAction(selectAll);
}
