#pragma once
// Copying from a read-only table as a spreadsheet takes it: Ctrl+C (and the context menu's "Копировать")
// puts the selected cells, or the whole table when nothing is selected, on the clipboard as tab-separated
// lines headed by the column headers; Ctrl+A selects every cell.

#include <QString>

class QTableWidget;

// Lets the user select cells of `table` and copy them; the table keeps its other behaviour.
void EnableTableCopy(QTableWidget& table);

// The text EnableTableCopy puts on the clipboard for the table's selection now.
QString TableCopyText(const QTableWidget& table);
