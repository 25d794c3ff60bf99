/*
 * RunGuarded turns whatever a handler throws into a modal message box, with stderr as the fallback
 * when showing the box throws as well.
 */
#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

namespace {

const char* const kUnknownError = "Unknown error";

void ShowErrorReport(const QString& message) noexcept {
  try {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    ErrorReportText(message), QMessageBox::Ok, QApplication::activeWindow());
    // Without this, a message that looks like markup would be rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
  } catch (...) {
    // Not even the box could be shown (memory exhausted): say it where it can still be said.
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
  }
}

}  // namespace

QString ErrorReportText(const QString& message) {
  // "Disk full" gains a period, but "Done!" stays as it is, because '!' sorts before the period.
  if (!message.isEmpty() && message.back() > u'.') return message + u'.';
  return message;
}

void RunGuarded(const std::function<void()>& handlerBody) noexcept {
  try {
    handlerBody();
  } catch (const std::exception& error) {
    ShowErrorReport(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowErrorReport(QString::fromLatin1(kUnknownError));
  }
}
