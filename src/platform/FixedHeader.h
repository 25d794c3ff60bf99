#pragma once

#include <QHeaderView>

// A header of a string grid that shows its fixed row (horizontal) or fixed column (vertical). Sections
// have the grid's default column width and row height and are resized only by dragging; the header
// itself is as thick as the fixed row or column it stands for, or thicker when its texts need it, until
// the user drags its far border (the fixed row's lower line, the fixed column's right line), after which it
// keeps the thickness dragged to.
class TFixedHeader : public QHeaderView {
 public:
  static constexpr int kDefaultColWidth = 64;
  static constexpr int kDefaultRowHeight = 24;

  TFixedHeader(Qt::Orientation orientation, QWidget* parent);

  QSize sizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The distance of a point from the header's near edge, across the sections.
  int Across(const QPoint& point) const;
  bool OnFarBorder(const QPoint& point) const;

  int FDraggedThickness = 0;  // 0 until the far border was dragged
  bool FDragging = false;
  int FGrabOffset = 0;  // from the grabbed point to the border
  bool FBorderCursor = false;  // the cursor shows the far border can be dragged
};
