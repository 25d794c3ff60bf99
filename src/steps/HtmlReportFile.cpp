/*
 * Writes an HTML report to disk, or lays it out on a printer's pages for printing and preview.
 * Preview and direct printing both go through PrintHtmlReport and PagedReport, so they break pages
 * by the same rule.
 */
#include "HtmlReportFile.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>

bool SaveHtmlReport(const QString& fileName, const QString& html, QLabel& message) {
  QSaveFile file(fileName);
  // commit() puts the finished temporary file in place of the old one, so a failed open or write
  // leaves an earlier report as it was.
  if (file.open(QIODevice::WriteOnly) && file.write(html.toUtf8()) >= 0 && file.commit()) {
    message.setText(QStringLiteral("Отчёт сохранён: ") + fileName);
    return true;
  }
  message.setText(QStringLiteral("Не удалось сохранить отчёт: ") + file.errorString());
  return false;
}

std::unique_ptr<QTextDocument> PagedReport(const QString& html, QPrinter& printer) {
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(&printer);
  document->setHtml(html);
  // A paginated document is printed as laid out here, page by page.
  document->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
  const qreal page = document->pageSize().height();
  // Top-down: each table moved on moves the ones after it, which are measured after the move.
  for (QTextFrame* frame : document->rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    const QRectF box = document->documentLayout()->frameBoundingRect(table);
    // On pages 1000 high, a table from 900 to 1100 spans pages 0 and 1 and is moved; one ending at
    // exactly 1000 stays because of the - 1, and one 1000 or higher is left to break.
    if (box.height() >= page || std::floor(box.top() / page) == std::floor((box.bottom() - 1) / page))
      continue;
    QTextTableFormat format = table->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    table->setFormat(format);
  }
  return document;
}

void PrintHtmlReport(const QString& html, QPrinter& printer) { PagedReport(html, printer)->print(&printer); }

void PreviewHtmlReport(QWidget* parent, const std::function<QString()>& html) {
  QPrinter printer;
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(QStringLiteral("Предварительный просмотр"));
  // The preview may ask for painting again, after a change of page setup for example, and html()
  // is called afresh each time.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&html](QPrinter* target) { PrintHtmlReport(html(), *target); });
  preview.exec();
}
