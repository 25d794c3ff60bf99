#include "LinkLabel.h"

#include <QMouseEvent>

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
  // Taking the press makes the release come here too.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}
