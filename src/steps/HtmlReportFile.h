#pragma once
// Saving and printing an HTML report, for the windows that show one.

#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QTextDocument;
class QWidget;

// Writes Html to FileName through a temporary file; Message tells how it went.
bool SaveHtmlReport(const QString& fileName, const QString& html, QLabel& message);

// Html laid out on the pages of Printer: a table that would cross a page's end but fits on one page starts
// on the next page, so that no tableau is cut in two where it need not be.
std::unique_ptr<QTextDocument> PagedReport(const QString& html, QPrinter& printer);

void PrintHtmlReport(const QString& html, QPrinter& printer);

// The print preview of the report that `html` gives, over Parent; the user prints from it.
void PreviewHtmlReport(QWidget* parent, const std::function<QString()>& html);
