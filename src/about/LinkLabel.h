#pragma once
// A label that reports a click, so that it can serve as a link.

#include <QLabel>

class TLinkLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  // A left-button press and release, both on the label.
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
