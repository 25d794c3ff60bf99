#include "HtmlReportFile.h"

#include <QLabel>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

bool SaveHtmlReport(const QString& fileName, const QString& html, QLabel& message) {
  QSaveFile file(fileName);
  if (file.open(QIODevice::WriteOnly) && file.write(html.toUtf8()) >= 0 && file.commit()) {
    message.setText(QStringLiteral("Отчёт сохранён: ") + fileName);
    return true;
  }
  message.setText(QStringLiteral("Не удалось сохранить отчёт: ") + file.errorString());
  return false;
}

void PrintHtmlReport(const QString& html, QPrinter& printer) {
  QTextDocument document;
  document.setHtml(html);
  document.print(&printer);
}
