/*
 * Draws the corner through the widget's style as a lone header section, so that it looks like the
 * headers beside it; SetText stores the text and schedules a repaint.
 */
#include "GridCorner.h"

#include <QPainter>
#include <QStyleOptionHeader>

TGridCorner::TGridCorner(QWidget* parent) : QWidget(parent) {}

void TGridCorner::SetText(const QString& text) {
  FText = text;
  update();
}

void TGridCorner::paintEvent(QPaintEvent*) {
  QStyleOptionHeader option;
  option.initFrom(this);
  option.rect = rect();
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.text = FText;
  option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  QPainter painter(this);
  style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}
