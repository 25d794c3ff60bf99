#pragma once

#include <QLabel>

class QStatusBar;

// The one text of a status bar. A label rather than QStatusBar::showMessage, whose message any menu
// item's status tip clears: this text changes only when the program sets it.
class TStatusText : public QLabel {
 public:
  explicit TStatusText(QStatusBar* bar);

  void SetText(const QString& text);
  QString Text() const;
};
