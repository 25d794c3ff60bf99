#pragma once
// The drawing of a task's graph as a widget: the wheel and the keys + and - zoom, a drag or the arrow keys
// move the plane, Home fits the graph back into view.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "GraphPainter.h"
#include "TaskGraph.h"

class TGraphView : public QWidget {
  Q_OBJECT

 public:
  explicit TGraphView(QWidget* parent = nullptr);

  // A new graph is shown fitted; nothing clears the view.
  void SetGraph(std::optional<TTaskGraph> Graph, TPlotNames Names);
  const std::optional<TTaskGraph>& Graph() const { return FGraph; }
  void SetCuts(size_t Cuts);
  size_t Cuts() const { return FCuts; }

  void Fit();
  // Factor > 1 brings the plane closer, keeping the point under At (in pixels) in place.
  void Zoom(double Factor, const QPointF& At);
  void Pan(const QPointF& Pixels);
  const TPlotBox& Box() const { return FBox; }

  // The picture as it is shown, at the widget's size.
  QImage Image() const;
  // PNG, or SVG for a name ending in ".svg"; an error text when the file could not be written.
  std::optional<QString> Save(const QString& FileName) const;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  void Paint(QPainter& Painter, const QSizeF& Size) const;

  std::optional<TTaskGraph> FGraph;
  TPlotNames FNames;
  size_t FCuts = 0;
  TPlotBox FBox;
  bool FMoved = false;  // zoomed or panned: a resize keeps the box then
  QPoint FDragFrom;
};
