#include <gtest/gtest.h>

#include <QFont>
#include <QMainWindow>
#include <QStatusBar>

#include "QStringPrinter.h"
#include "StatusText.h"

namespace {

TEST(StatusText, ShowsItsTextAsPlainTextWithoutWideningTheWindow) {
  QMainWindow window;
  QFont font = window.font();
  font.setPointSize(8);  // the main window's font
  window.setFont(font);
  auto* status = new TStatusText(window.statusBar());
  const int narrowest = window.minimumSizeHint().width();
  const QString message = "Cannot open file \"<b>" + QString(500, u'x') + "</b>\".";
  status->SetText(message);
  EXPECT_EQ(status->Text(), message);
  EXPECT_EQ(status->textFormat(), Qt::PlainText);
  EXPECT_EQ(window.minimumSizeHint().width(), narrowest);
  // Qt's size grip alone would make the bar 22 pixels high; the text itself must fit in 19.
  window.statusBar()->setSizeGripEnabled(false);
  EXPECT_LE(window.statusBar()->sizeHint().height(), 19);
}

}  // namespace
