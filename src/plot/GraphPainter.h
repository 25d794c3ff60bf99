#pragma once
// Draws the graph of a two-variable task (see TaskGraph.h) into any paint device: the widget, an image, an
// SVG file. What is visible is a box in the task's own coordinates, stretched over the drawing area.

#include <QChar>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "TaskGraph.h"

// The part of the plane shown, in the task's coordinates.
struct TPlotBox {
  double Left = 0, Bottom = 0, Right = 1, Top = 1;
};

struct TPlotNames {
  QString First = QStringLiteral("x1"), Second = QStringLiteral("x2");
  QStringList Rows;  // g1, g2, ... when empty
};

// The area of a picture of Size that the plane takes; the rest holds the scale.
QRectF PlotArea(const QSizeF& Size);

// Where Point of the plane lands in Area, with Box shown over it.
QPointF ToPixel(const QRectF& Area, const TPlotBox& Box, double X, double Y);

// Cuts: how many of the graph's cuts are made (the step the step window shows). Returns where each label
// went: inside the plot area, clear of the scale's numbers, the optimum's marks and each other where the
// area has room.
std::vector<QRectF> PaintGraph(QPainter& Painter, const QSizeF& Size, const TTaskGraph& Graph,
                               const TPlotBox& Box, size_t Cuts, const TPlotNames& Names, QChar Separator);

// The graph's own view, widened so that both axes have one scale where their spans are alike.
TPlotBox FittedBox(const TTaskGraph& Graph, const QSizeF& Size);

// A point as "(9/4; 15/4)".
QString PointText(const TGraphPoint& Point);
