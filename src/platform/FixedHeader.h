#pragma once

#include <QHeaderView>

// A header of a string grid that shows its fixed row (horizontal) or fixed column (vertical). Sections
// have the grid's default column width and row height and are resized only by dragging; the header
// itself is as thick as the fixed row or column it stands for, or thicker when its texts need it.
class TFixedHeader : public QHeaderView {
 public:
  static constexpr int kDefaultColWidth = 64;
  static constexpr int kDefaultRowHeight = 24;

  TFixedHeader(Qt::Orientation orientation, QWidget* parent);

  QSize sizeHint() const override;
};
