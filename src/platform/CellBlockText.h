#pragma once
// A block of cells as text, in the form spreadsheets put on the clipboard: one line per row, the cells of a
// row separated by tabs, and a cell that holds a tab, a line break or a leading double quote written in
// double quotes with its own double quotes doubled.

#include <QList>
#include <QString>
#include <QStringList>

// Rows of cell texts; every row as long as the longest.
using TCellBlock = QList<QStringList>;

QString CellBlockText(const TCellBlock& block);

// Reads tab-separated lines; text without a tab but with ';' is read as ';'-separated, text with neither as
// one cell per line. "\r\n", "\n" and "\r" end a line, and a line break at the very end ends the last row.
// Short rows are filled up with empty cells. The empty text gives no rows.
TCellBlock ParseCellBlock(const QString& text);
