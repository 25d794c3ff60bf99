#include "FixedHeader.h"

#include <QMouseEvent>
#include <algorithm>

namespace {

// How near the far border the mouse must be to grab it, as for the borders between sections.
constexpr int kBorderGrip = 3;
// A fixed row or column dragged thinner stays this thick, so that its border can still be grabbed.
constexpr int kMinThickness = 2 * kBorderGrip;

}  // namespace

TFixedHeader::TFixedHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
  setDefaultSectionSize(orientation == Qt::Horizontal ? kDefaultColWidth : kDefaultRowHeight);
  setSectionResizeMode(QHeaderView::Interactive);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Fixed cells are labels: clicking them selects nothing, and they do not light up with the selection.
  setSectionsClickable(false);
  setHighlightSections(false);
}

QSize TFixedHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  if (orientation() == Qt::Horizontal)
    size.setHeight(FDraggedThickness > 0 ? FDraggedThickness : std::max(size.height(), kDefaultRowHeight));
  else
    size.setWidth(FDraggedThickness > 0 ? FDraggedThickness : std::max(size.width(), kDefaultColWidth));
  return size;
}

int TFixedHeader::Across(const QPoint& point) const {
  return orientation() == Qt::Horizontal ? point.y() : point.x();
}

bool TFixedHeader::OnFarBorder(const QPoint& point) const {
  const int thickness = orientation() == Qt::Horizontal ? height() : width();
  return Across(point) >= thickness - kBorderGrip;
}

void TFixedHeader::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnFarBorder(event->position().toPoint())) {
    FDragging = true;
    // The border follows the mouse from where it was grabbed.
    FGrabOffset =
        (orientation() == Qt::Horizontal ? height() : width()) - Across(event->position().toPoint());
    event->accept();
    return;
  }
  QHeaderView::mousePressEvent(event);
}

void TFixedHeader::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (FDragging) {
    FDraggedThickness = std::max(Across(point) + FGrabOffset, kMinThickness);
    // The view lays itself out again from the headers' size hints.
    emit geometriesChanged();
    event->accept();
    return;
  }
  const bool onBorder = event->buttons() == Qt::NoButton && OnFarBorder(point);
  if (onBorder != FBorderCursor) {
    // Off the border the base class sets the cursor of the borders between sections, but only where
    // no cursor is set.
    if (onBorder)
      setCursor(orientation() == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
    else
      unsetCursor();
    FBorderCursor = onBorder;
  }
  if (!onBorder) QHeaderView::mouseMoveEvent(event);
}

void TFixedHeader::mouseReleaseEvent(QMouseEvent* event) {
  if (FDragging) {
    FDragging = false;
    event->accept();
    return;
  }
  QHeaderView::mouseReleaseEvent(event);
}
