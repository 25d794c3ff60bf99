/*
 * Keeps one optional graph, the box of the plane on show and the number of cuts drawn, and turns
 * mouse, wheel and key input into changes of that box. Those changes go through Fit, Zoom or Pan,
 * which schedule a repaint. The screen, the PNG and the SVG share Paint, so a saved picture
 * follows the current zoom, position and cuts.
 */
#include "GraphView.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWheelEvent>

#include "DecimalSeparator.h"

TGraphView::TGraphView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(320, 240);
  setCursor(Qt::OpenHandCursor);
}

// FGraph is stored first because the cut count and Fit both read it. A new graph starts with all
// its cuts shown.
void TGraphView::SetGraph(std::optional<TTaskGraph> Graph, TPlotNames Names) {
  FGraph = std::move(Graph);
  FNames = std::move(Names);
  FCuts = FGraph ? FGraph->Cuts.size() : 0;
  Fit();
}

void TGraphView::SetCuts(size_t Cuts) {
  // Asking for 5 cuts of a graph that has 3 stores 3, so Cuts() can differ from the argument.
  FCuts = FGraph ? std::min(Cuts, FGraph->Cuts.size()) : 0;
  update();
}

void TGraphView::Fit() {
  if (FGraph) FBox = FittedBox(*FGraph, size());
  FMoved = false;
  update();
}

// Finds the plane point under At, then divides each edge's distance from it by Factor. With edges
// 0 and 10, x = 4 and Factor 2, the new edges are 2 and 7.
void TGraphView::Zoom(double Factor, const QPointF& At) {
  const QRectF area = PlotArea(size());
  const double x = FBox.Left + (At.x() - area.left()) / area.width() * (FBox.Right - FBox.Left);
  const double y = FBox.Bottom + (area.bottom() - At.y()) / area.height() * (FBox.Top - FBox.Bottom);
  const TPlotBox zoomed{x + (FBox.Left - x) / Factor, y + (FBox.Bottom - y) / Factor,
                        x + (FBox.Right - x) / Factor, y + (FBox.Top - y) / Factor};
  // Far enough in or out, the scale's numbers lose their meaning.
  const double span = zoomed.Right - zoomed.Left;
  // Written as a negation so that a NaN span is refused too; the old box and FMoved then stay as
  // they were.
  if (!(span > 1e-9 && span < 1e12)) return;
  FBox = zoomed;
  FMoved = true;
  update();
}

void TGraphView::Pan(const QPointF& Pixels) {
  const QRectF area = PlotArea(size());
  // The box moves against the drag: 40 pixels right over an area 400 wide with a span of 10 shifts
  // it by -1. The vertical sign is opposite because pixel y grows downwards.
  const double dx = -Pixels.x() / area.width() * (FBox.Right - FBox.Left);
  const double dy = Pixels.y() / area.height() * (FBox.Top - FBox.Bottom);
  FBox = {FBox.Left + dx, FBox.Bottom + dy, FBox.Right + dx, FBox.Top + dy};
  FMoved = true;
  update();
}

void TGraphView::Paint(QPainter& Painter, const QSizeF& Size) const {
  if (FGraph)
    PaintGraph(Painter, Size, *FGraph, FBox, FCuts, FNames, DecimalSeparator());
  else
    Painter.fillRect(QRectF(QPointF(0, 0), Size), Qt::white);
}

QImage TGraphView::Image() const {
  QImage image(size(), QImage::Format_RGB32);
  QPainter painter(&image);
  Paint(painter, size());
  return image;
}

std::optional<QString> TGraphView::Save(const QString& FileName) const {
  // QSaveFile replaces the target only in commit(), so an earlier return leaves an existing file
  // untouched.
  QSaveFile file(FileName);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (FileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size());
    svg.setViewBox(QRect(QPoint(0, 0), size()));
    svg.setTitle(QStringLiteral("График"));
    {
      // The painter must be destroyed before the buffer is read, since the generator writes its
      // document when painting ends.
      QPainter painter(&svg);
      Paint(painter, size());
    }
    if (file.write(buffer.data()) < 0) return file.errorString();
  } else if (!Image().save(&file, "PNG")) {
    return file.errorString();
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

void TGraphView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter, size());
}

void TGraphView::resizeEvent(QResizeEvent*) {
  if (!FMoved) Fit();
}

void TGraphView::wheelEvent(QWheelEvent* Event) {
  // One notch of a common wheel is 120 units, so 240 gives two steps and a factor of 1.5625.
  const int steps = Event->angleDelta().y() / 120;
  if (steps != 0) Zoom(std::pow(1.25, steps), Event->position());
  Event->accept();
}

void TGraphView::mousePressEvent(QMouseEvent* Event) {
  FDragFrom = Event->position().toPoint();
  setCursor(Qt::ClosedHandCursor);
}

void TGraphView::mouseMoveEvent(QMouseEvent* Event) {
  if (!(Event->buttons() & Qt::LeftButton)) {
    setCursor(Qt::OpenHandCursor);
    return;
  }
  const QPoint at = Event->position().toPoint();
  Pan(at - FDragFrom);
  // Moving the start point along makes each Pan receive only the latest increment, not the whole
  // drag again.
  FDragFrom = at;
}

void TGraphView::keyPressEvent(QKeyEvent* Event) {
  const QPointF middle = PlotArea(size()).center();
  switch (Event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      Zoom(1.25, middle);
      break;
    case Qt::Key_Minus:
      // 0.8 is 1 / 1.25, so minus undoes one plus.
      Zoom(0.8, middle);
      break;
    case Qt::Key_Left:
      Pan({40, 0});
      break;
    case Qt::Key_Right:
      Pan({-40, 0});
      break;
    case Qt::Key_Up:
      Pan({0, 40});
      break;
    case Qt::Key_Down:
      Pan({0, -40});
      break;
    case Qt::Key_Home:
    case Qt::Key_0:
      Fit();
      break;
    default:
      QWidget::keyPressEvent(Event);
  }
}
