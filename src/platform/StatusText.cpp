#include "StatusText.h"

#include <QStatusBar>

TStatusText::TStatusText(QStatusBar* bar) : QLabel(bar) {
  // Messages quote what the user typed and file names: never read them as markup.
  setTextFormat(Qt::PlainText);
  // A long message is cut at the window's edge instead of widening the window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  bar->addWidget(this, 1);
}

void TStatusText::SetText(const QString& text) { setText(text); }

QString TStatusText::Text() const { return text(); }
