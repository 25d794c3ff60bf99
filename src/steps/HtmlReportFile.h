#pragma once
// Saving and printing an HTML report, for the windows that show one.

#include <QString>

class QLabel;
class QPrinter;

// Writes Html to FileName through a temporary file; Message tells how it went.
bool SaveHtmlReport(const QString& fileName, const QString& html, QLabel& message);

void PrintHtmlReport(const QString& html, QPrinter& printer);
