#include "FixedHeader.h"

#include <algorithm>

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
    size.setHeight(std::max(size.height(), kDefaultRowHeight));
  else
    size.setWidth(std::max(size.width(), kDefaultColWidth));
  return size;
}
