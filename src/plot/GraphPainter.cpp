/*
 * Paints the picture of a two-variable task and returns the rectangles its labels took. PaintGraph
 * lays the layers from back to front: scale, region, axes, whole points, lines, arrows at open
 * edges and the optimum, then the labels. Positions stay in the graph's own number type for the
 * geometry and become doubles on their way through ToPixel, which maps the view into the area
 * given by PlotArea. The drawing functions share one TLabels, where they leave wishes and occupied
 * rectangles; nothing is placed before its Draw, so that call has to come after all of them.
 */
#include "GraphPainter.h"

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "LabelLayout.h"
#include "NumberText.h"

namespace {

// With cuts shown, kCutOff is filled first and kRegion over it, so the paler green stays visible
// just where the second polygon does not reach.
const QColor kRegion(160, 215, 160);
const QColor kCutOff(222, 236, 222);
const QColor kGrid(228, 228, 228);
const QColor kLine(30, 60, 160);
const QColor kCut(190, 40, 170);
const QColor kLevel(230, 120, 0);
const QColor kOptimum(220, 20, 20);
const QColor kWhole(60, 60, 60);

// The scale's numbers are drawn in the left and bottom margins, outside the plot area; numbers
// wider than the left margin would run off the picture.
constexpr double kLeftMargin = 48, kBottomMargin = 28, kTopMargin = 10, kRightMargin = 12;

TGraphBox ExactBox(const TPlotBox& Box) { return {Box.Left, Box.Bottom, Box.Right, Box.Top}; }

QPointF Pixel(const QRectF& Area, const TPlotBox& Box, const TGraphPoint& Point) {
  return ToPixel(Area, Box, Point.X.get_d(), Point.Y.get_d());
}

QPolygonF PixelPolygon(const QRectF& Area, const TPlotBox& Box, const TGraphPolygon& Polygon) {
  QPolygonF pixels;
  for (const TGraphPoint& point : Polygon) pixels << Pixel(Area, Box, point);
  return pixels;
}

// A tick step of 1, 2 or 5 times a power of ten that gives about Count ticks over Span.
double TickStep(double Span, int Count) {
  // The step is rounded up from Span / Count, so there are at most Count steps in the span. Span
  // 10 with Count 4 gives raw 2.5 and power 1; 1 and 2 are too small, so the step is 5. A raw of
  // 7.5 passes all three factors and ends at 10. Span must be positive, as the logarithm is not
  // finite otherwise.
  const double raw = Span / Count;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0})
    if (factor * power >= raw) return factor * power;
  return 10 * power;
}

// DrawScale reaches its ticks by repeated addition, so the one at zero can come out as a tiny
// remainder: -0.3 plus three times 0.1 gives about 3e-17. Such values, and a negative zero, are
// passed on as a plain 0.
QString TickText(double Value, QChar Separator) {
  return NumberToDisplayText(static_cast<long double>(std::abs(Value) < 1e-12 ? 0 : Value), Separator);
}

QRectF ToRect(const TLabelRect& Rect) { return {Rect.Left, Rect.Top, Rect.Width, Rect.Height}; }
TLabelRect FromRect(const QRectF& Rect) { return {Rect.left(), Rect.top(), Rect.width(), Rect.height()}; }

// The labels of the picture, gathered while it is drawn and placed at its end so that none covers another
// or the scale's numbers; Rank orders them, the most important (placed first) lowest.
class TLabels {
 public:
  enum TRank { Axis, Point, Constraint, Cut, Level };

  explicit TLabels(const QFontMetricsF& Metrics) : FMetrics(Metrics) {}

  // Reserves the place of something that is not a label, such as a scale number or the optimum's
  // dot. The order of Take and the label calls does not matter as long as both come before Draw.
  void Take(const QRectF& Box) { FTaken.push_back(FromRect(Box)); }

  // Places at Gap pixels beside At: right below, right above, left below, left above.
  void Around(TRank Rank, const QString& Text, const QColor& Color, const QPointF& At, double Gap) {
    const QSizeF size = Size(Text);
    // These are top left corners, with y growing downwards. For a text of 30 by 12 pixels at (100,
    // 100) with Gap 8 they are (108, 104), (108, 84), (62, 104) and (62, 84).
    Add(Rank, Text, Color, At,
        {{At.x() + Gap, At.y() + Gap / 2},
         {At.x() + Gap, At.y() - Gap / 2 - size.height()},
         {At.x() - Gap - size.width(), At.y() + Gap / 2},
         {At.x() - Gap - size.width(), At.y() - Gap / 2 - size.height()}});
  }

  // Places along the segment From-To: first Preferred pixels in from From, then at other distances,
  // above and right of the line or below and left of it.
  void Along(TRank Rank, const QString& Text, const QColor& Color, const QPointF& From, const QPointF& To,
             double Preferred) {
    const QSizeF size = Size(Text);
    const QPointF along = To - From;
    const double length = std::hypot(along.x(), along.y());
    std::vector<QPointF> corners;
    // A segment of 200 pixels with Preferred 24 is tried at 24, 30, 60, 100, 140 and 170 pixels,
    // two corners at each. The minimum keeps the first place on the segment when it is shorter
    // than Preferred.
    for (const double at : {std::min(Preferred, length), length * 0.15, length * 0.3, length * 0.5,
                            length * 0.7, length * 0.85}) {
      // When both ends coincide the length is 0 and the division would give NaN, so the places
      // then gather at From.
      const QPointF point = length > 0 ? From + along * (at / length) : From;
      corners.push_back({point.x() + 4, point.y() - 4 - size.height()});
      corners.push_back({point.x() - 4 - size.width(), point.y() + 4});
    }
    // Without a point of its own, a line's label is exempt from the removal at the start of Draw.
    Add(Rank, Text, Color, std::nullopt, corners);
  }

  // Places every label inside Area and draws it; returns where each went. A point's label goes with its
  // point: where the view has left the point out, its label would only pile up at the edge.
  std::vector<QRectF> Draw(QPainter& Painter, const QRectF& Area) {
    // One pixel of slack keeps the label of a point on the very edge, which rounding may have put
    // just outside the area.
    const QRectF shown = Area.adjusted(-1, -1, 1, 1);
    std::erase_if(FLabels, [&shown](const TLabel& label) { return label.At && !shown.contains(*label.At); });
    // The sort is stable, so labels of equal rank keep the order in which they were added: the
    // first constraint chooses before the second.
    std::stable_sort(FLabels.begin(), FLabels.end(),
                     [](const TLabel& A, const TLabel& B) { return A.Rank < B.Rank; });
    // The wishes are built after the removal and the sort because placed[i] is matched with
    // FLabels[i] by index below. Changing FLabels in between would draw texts in each other's
    // places.
    std::vector<TLabelWish> wishes;
    for (const TLabel& label : FLabels) wishes.push_back(label.Wish);
    const std::vector<TLabelRect> placed = PlaceLabels(wishes, FromRect(Area), FTaken);
    std::vector<QRectF> rects;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      rects.push_back(ToRect(placed[i]));
      // A pale ground keeps the text readable where it lies over lines and their strokes.
      Painter.fillRect(rects.back(), QColor(255, 255, 255, 190));
      Painter.setPen(FLabels[i].Color);
      Painter.drawText(QPointF(placed[i].Left, placed[i].Top + FMetrics.ascent()), FLabels[i].Text);
    }
    return rects;
  }

 private:
  struct TLabel {
    TRank Rank;
    QString Text;
    QColor Color;
    std::optional<QPointF> At;  // the point it names, for a label beside one
    TLabelWish Wish;
  };

  QSizeF Size(const QString& Text) const { return {FMetrics.horizontalAdvance(Text), FMetrics.height()}; }

  void Add(TRank Rank, const QString& Text, const QColor& Color, std::optional<QPointF> At,
           const std::vector<QPointF>& Corners) {
    const QSizeF size = Size(Text);
    TLabelWish wish{size.width(), size.height(), {}};
    for (const QPointF& corner : Corners)
      wish.Places.push_back({corner.x(), corner.y(), size.width(), size.height()});
    FLabels.push_back({Rank, Text, Color, At, std::move(wish)});
  }

  // Held by reference, so the metrics must outlive this object, and they must belong to the font
  // the painter has in Draw, or the reserved sizes would not fit the text.
  const QFontMetricsF& FMetrics;
  std::vector<TLabel> FLabels;
  std::vector<TLabelRect> FTaken;
};

void DrawArrow(QPainter& Painter, const QPointF& From, const QPointF& To, const QColor& Color) {
  Painter.setPen(QPen(Color, 2));
  Painter.drawLine(From, To);
  const QPointF along = To - From;
  const double length = std::hypot(along.x(), along.y());
  // Below one pixel there is no usable direction to divide out, so the line stays without a head.
  if (length < 1) return;
  const QPointF unit = along / length;
  const QPointF across(-unit.y(), unit.x());
  Painter.setBrush(Color);
  // The head is 9 pixels long and 8 wide: an arrow from (0, 0) to (30, 0) gets the corners (30,
  // 0), (21, 4) and (21, -4).
  Painter.drawPolygon(QPolygonF{To, To - unit * 9 + across * 4, To - unit * 9 - across * 4});
  Painter.setBrush(Qt::NoBrush);
}

void DrawScale(QPainter& Painter, const QRectF& Area, const TPlotBox& Box, QChar Separator, TLabels& Labels) {
  // Asks for about one tick per 70 pixels across and per 50 upwards, but at least two. An area 340
  // pixels wide asks for 4, which over a span of 10 becomes a step of 5.
  const double stepX = TickStep(Box.Right - Box.Left, std::max(2, int(Area.width() / 70)));
  const double stepY = TickStep(Box.Top - Box.Bottom, std::max(2, int(Area.height() / 50)));
  const QFontMetricsF metrics(Painter.font());
  // Starts at the first multiple of the step inside the view, so that the ticks are round numbers
  // wherever the view begins: from 3 with a step of 5 the first is 5.
  for (double x = std::ceil(Box.Left / stepX) * stepX; x <= Box.Right; x += stepX) {
    const QPointF bottom = ToPixel(Area, Box, x, Box.Bottom);
    Painter.setPen(kGrid);
    Painter.drawLine(bottom, ToPixel(Area, Box, x, Box.Top));
    Painter.setPen(Qt::black);
    const QString text = TickText(x, Separator);
    const QPointF at(bottom.x() - metrics.horizontalAdvance(text) / 2, Area.bottom() + metrics.height());
    Painter.drawText(at, text);
    // drawText was given the baseline, while the reserved box needs its top, one ascent higher.
    Labels.Take({at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height()});
  }
  for (double y = std::ceil(Box.Bottom / stepY) * stepY; y <= Box.Top; y += stepY) {
    const QPointF left = ToPixel(Area, Box, Box.Left, y);
    Painter.setPen(kGrid);
    Painter.drawLine(left, ToPixel(Area, Box, Box.Right, y));
    Painter.setPen(Qt::black);
    const QString text = TickText(y, Separator);
    const QPointF at(Area.left() - metrics.horizontalAdvance(text) - 4, left.y() + metrics.ascent() / 2);
    Painter.drawText(at, text);
    Labels.Take({at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height()});
  }
  Painter.setPen(Qt::black);
  Painter.drawRect(Area);
}

void DrawAxes(QPainter& Painter, const QRectF& Area, const TPlotBox& Box, const TPlotNames& Names,
              TLabels& Labels) {
  // The name goes beside the arrow's head, on either side of the axis.
  if (Box.Bottom <= 0 && 0 <= Box.Top) {
    const QPointF end = ToPixel(Area, Box, Box.Right, 0);
    DrawArrow(Painter, ToPixel(Area, Box, Box.Left, 0), end, Qt::black);
    // The anchor lies 12 pixels back from the tip, which keeps it well inside the area, so Draw
    // does not drop the name as that of a point out of view.
    Labels.Around(TLabels::Axis, Names.First, Qt::black, end - QPointF(12, 0), 6);
  }
  if (Box.Left <= 0 && 0 <= Box.Right) {
    const QPointF end = ToPixel(Area, Box, 0, Box.Top);
    DrawArrow(Painter, ToPixel(Area, Box, 0, Box.Bottom), end, Qt::black);
    Labels.Around(TLabels::Axis, Names.Second, Qt::black, end + QPointF(0, 12), 6);
  }
}

// Short strokes along a line on the side its relation allows, as drawn by hand.
void DrawAllowedSide(QPainter& Painter, const QRectF& Area, const TPlotBox& Box, const TGraphLine& Line,
                     const QPointF& From, const QPointF& To) {
  if (Line.Sign == rcEqual) return;
  // The normal (A1, A2) of the plane, turned into pixels: the y axis points down there.
  const double sx = Area.width() / (Box.Right - Box.Left), sy = Area.height() / (Box.Top - Box.Bottom);
  // The normal points to where A1·x + A2·y grows, so it is turned round for "less or equal". For x
  // + 2y ≤ 8 at equal scales it is (1, -2) in pixels and becomes (-1, 2), left and down. With
  // unequal scales the strokes are no longer perpendicular to the line but still point to the
  // proper side.
  QPointF normal(Line.A1.get_d() * sx, -Line.A2.get_d() * sy);
  const double length = std::hypot(normal.x(), normal.y());
  if (length == 0) return;
  normal /= length;
  if (Line.Sign == rcLessEqual) normal = -normal;
  const QPointF along = To - From;
  const double span = std::hypot(along.x(), along.y());
  // A span of 40 pixels gets strokes at 6, 18 and 30. With a span of 0 the loop does not run, so
  // nothing is divided by it.
  for (double at = 6; at < span; at += 12) {
    const QPointF base = From + along * (at / span);
    Painter.drawLine(base, base + normal * 6);
  }
}

// The label would go LabelAt pixels in from the end that lies further right or higher.
void DrawLine(QPainter& Painter, const QRectF& Area, const TPlotBox& Box, const TGraphLine& Line,
              const QString& Label, const QPen& Pen, TLabels& Labels, TLabels::TRank Rank, double LabelAt) {
  const auto ends = LineInBox(Line, ExactBox(Box));
  // A line that misses the view leaves no label behind either.
  if (!ends) return;
  const QPointF from = Pixel(Area, Box, ends->first), to = Pixel(Area, Box, ends->second);
  Painter.setPen(Pen);
  Painter.drawLine(from, to);
  // The strokes use a thin solid pen even where the line is dashed, as dashes would break up
  // strokes of 6 pixels.
  QPen thin = Pen;
  thin.setWidthF(1);
  thin.setStyle(Qt::SolidLine);
  Painter.setPen(thin);
  DrawAllowedSide(Painter, Area, Box, Line, from, to);
  // Pixel y grows downwards, so on a vertical line the end with the smaller y is the higher one.
  const bool toFirst = to.x() > from.x() || (to.x() == from.x() && to.y() < from.y());
  Labels.Along(Rank, Label, Pen.color(), toFirst ? to : from, toFirst ? from : to, LabelAt);
}

// Arrows across the edges where the region runs on beyond what is shown.
void DrawOpenEdges(QPainter& Painter, const QRectF& Area, const TPlotBox& Box, const TGraphPolygon& Region) {
  // The comparisons below are for exact equality, so Region must have been clipped to a box made
  // from this same Box, as PaintGraph does. Any rounding between the two would lose the arrows.
  const TGraphBox box = ExactBox(Box);
  // A region of two points is a segment and has no edge to run across. The index wraps round, so
  // the edge from the last corner to the first is tested too.
  for (size_t i = 0; i < Region.size() && Region.size() > 2; ++i) {
    const TGraphPoint& a = Region[i];
    const TGraphPoint& b = Region[(i + 1) % Region.size()];
    QPointF out;
    if (a.X == box.Right && b.X == box.Right)
      out = {1, 0};
    else if (a.Y == box.Top && b.Y == box.Top)
      out = {0, -1};
    else if (a.X == box.Left && b.X == box.Left)
      out = {-1, 0};
    else if (a.Y == box.Bottom && b.Y == box.Bottom)
      out = {0, 1};
    else
      continue;
    const QPointF middle = (Pixel(Area, Box, a) + Pixel(Area, Box, b)) / 2;
    // The arrow starts 22 pixels inside the edge and stops 2 short of it, which keeps its head
    // within the clipped area.
    DrawArrow(Painter, middle - out * 22, middle - out * 2, kLine);
  }
}

void DrawPoint(QPainter& Painter, const QPointF& At, const QColor& Color, double Radius, bool Filled) {
  Painter.setPen(QPen(Color, 2));
  Painter.setBrush(Filled ? QBrush(Color) : QBrush(Qt::NoBrush));
  Painter.drawEllipse(At, Radius, Radius);
  Painter.setBrush(Qt::NoBrush);
}

// The criterion's gradient from From, its length in pixels fixed.
void DrawGradient(QPainter& Painter, const QRectF& Area, const TPlotBox& Box, const TTaskGraph& Graph,
                  const QPointF& From, TLabels& Labels) {
  // Subtracting two mapped points turns the gradient into a pixel vector: the area's offset
  // cancels, while the scales and the flipped y axis stay. At 10 pixels per unit the gradient (3,
  // 4) gives (30, -40) of length 50, and the arrow drawn is (28.8, -38.4). It shows where L grows,
  // for a minimum as well.
  const QPointF tip = ToPixel(Area, Box, Box.Left + Graph.Criterion.first.get_d(),
                              Box.Bottom + Graph.Criterion.second.get_d()) -
                      ToPixel(Area, Box, Box.Left, Box.Bottom);
  const double length = std::hypot(tip.x(), tip.y());
  if (length == 0) return;
  const QPointF to = From + tip * (48 / length);
  DrawArrow(Painter, From, to, kLevel);
  Labels.Around(TLabels::Level, QStringLiteral("∇L"), kLevel, to, 4);
}

void DrawVerdict(QPainter& Painter, const QRectF& Area, const TPlotBox& Box, const TTaskGraph& Graph,
                 size_t Cuts, TLabels& Labels) {
  if (Graph.Verdict == TGraphVerdict::Empty) {
    Painter.setPen(kOptimum);
    QRectF drawn;
    Painter.drawText(Area.adjusted(8, 8, -8, -8), Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Ограничения несовместны:\nобласть допустимых решений пуста"), &drawn);
    Labels.Take(drawn);
    return;
  }
  // Both Growth and a first corner are needed to draw the ray. If either is absent, control goes
  // on to ask for an optimum, and nothing is drawn when there is none.
  if (Graph.Verdict == TGraphVerdict::Unbounded && Graph.Growth && !Graph.Corners.empty()) {
    const QPointF from = Pixel(Area, Box, Graph.Corners.front());
    const QPointF step = ToPixel(Area, Box, Box.Left + Graph.Growth->first.get_d(),
                                 Box.Bottom + Graph.Growth->second.get_d()) -
                         ToPixel(Area, Box, Box.Left, Box.Bottom);
    const double length = std::hypot(step.x(), step.y());
    if (length > 0) {
      const QPointF to = from + step * (90 / length);
      DrawArrow(Painter, from, to, kOptimum);
      Labels.Around(TLabels::Point, Graph.Maximize ? QStringLiteral("L → +∞") : QStringLiteral("L → −∞"),
                    kOptimum, to, 6);
    }
    DrawGradient(Painter, Area, Box, Graph, from, Labels);
    return;
  }
  const auto optimum = OptimumAfterCuts(Graph, Cuts);
  if (!optimum) return;
  const QPointF at = Pixel(Area, Box, optimum->first);
  // The level line is passed as an equality through the optimum, so DrawAllowedSide puts no
  // strokes on it.
  DrawLine(Painter, Area, Box, {Graph.Criterion.first, Graph.Criterion.second, rcEqual, optimum->second},
           QStringLiteral("L = ") + QString::fromStdString(optimum->second.get_str()),
           QPen(kLevel, 1.5, Qt::DashLine), Labels, TLabels::Level, 60);
  DrawGradient(Painter, Area, Box, Graph, at, Labels);
  // For an integer task this point is a hollow ring, since the filled dot is kept for
  // WholeOptimum, drawn later by PaintGraph.
  DrawPoint(Painter, at, kOptimum, 5, !Graph.Integer);
  // A radius of 5 with a pen 2 wide reaches 6 pixels from the centre, hence the box of 12.
  Labels.Take({at.x() - 6, at.y() - 6, 12, 12});
  // An empty WholeOptimum also compares unequal, so the label is left out just when PaintGraph
  // will name the same point as the whole optimum.
  if (Graph.WholeOptimum != optimum->first)
    Labels.Around(TLabels::Point, PointText(optimum->first), kOptimum, at, 8);
}

}  // namespace

// A picture of 400 by 300 pixels leaves an area of 340 by 262. The lower limit of one pixel keeps
// the scales in FittedBox above zero in a tiny window.
QRectF PlotArea(const QSizeF& Size) {
  return QRectF(kLeftMargin, kTopMargin, std::max(1.0, Size.width() - kLeftMargin - kRightMargin),
                std::max(1.0, Size.height() - kTopMargin - kBottomMargin));
}

// The box must have a width and a height above zero. Nothing is clamped: a point outside the box
// gets a pixel outside the area, and the painter's clip hides it.
QPointF ToPixel(const QRectF& Area, const TPlotBox& Box, double X, double Y) {
  return {Area.left() + (X - Box.Left) / (Box.Right - Box.Left) * Area.width(),
          Area.bottom() - (Y - Box.Bottom) / (Box.Top - Box.Bottom) * Area.height()};
}

QString PointText(const TGraphPoint& Point) {
  return QStringLiteral("(%1; %2)")
      .arg(QString::fromStdString(Point.X.get_str()), QString::fromStdString(Point.Y.get_str()));
}

TPlotBox FittedBox(const TTaskGraph& Graph, const QSizeF& Size) {
  TPlotBox box{Graph.View.Left.get_d(), Graph.View.Bottom.get_d(), Graph.View.Right.get_d(),
               Graph.View.Top.get_d()};
  const QRectF area = PlotArea(Size);
  const double sx = area.width() / (box.Right - box.Left), sy = area.height() / (box.Top - box.Bottom);
  // In an area of 340 by 262, a view 100 wide and 10 high has scales 3.4 and 26.2, more than three
  // times apart, and is kept as it is.
  if (std::max(sx, sy) > 3 * std::min(sx, sy)) return box;  // spans too unlike for one scale
  // The smaller scale makes the box grow and never shrink, with its lower left corner fixed. A
  // view of 10 by 10 in 340 by 262 pixels takes 26.2 and becomes about 12.98 by 10.
  const double scale = std::min(sx, sy);
  box.Right = box.Left + area.width() / scale;
  box.Top = box.Bottom + area.height() / scale;
  return box;
}

std::vector<QRectF> PaintGraph(QPainter& Painter, const QSizeF& Size, const TTaskGraph& Graph,
                               const TPlotBox& Box, size_t Cuts, const TPlotNames& Names, QChar Separator) {
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.fillRect(QRectF(QPointF(0, 0), Size), Qt::white);
  const QRectF area = PlotArea(Size);
  const QFontMetricsF metrics(Painter.font());
  TLabels labels(metrics);
  DrawScale(Painter, area, Box, Separator, labels);
  Painter.save();
  // The clip comes after DrawScale, whose numbers lie outside the area and would be cut away by
  // it.
  Painter.setClipRect(area);

  const TGraphBox box = ExactBox(Box);
  const TGraphPolygon region = RegionInBox(Graph, box, Cuts);
  Painter.setPen(Qt::NoPen);
  if (Cuts > 0) {
    Painter.setBrush(kCutOff);
    Painter.drawPolygon(PixelPolygon(area, Box, RegionInBox(Graph, box)));
  }
  Painter.setBrush(kRegion);
  if (region.size() > 2)
    Painter.drawPolygon(PixelPolygon(area, Box, region));
  else if (region.size() == 2) {  // an equality leaves a segment
    // A two-point region has no surface to fill, so it is drawn as a thick line in a darker green.
    Painter.setPen(QPen(kRegion.darker(130), 5));
    Painter.drawLine(PixelPolygon(area, Box, region).front(), PixelPolygon(area, Box, region).back());
  }
  Painter.setBrush(Qt::NoBrush);
  DrawAxes(Painter, area, Box, Names, labels);
  if (Graph.Integer)
    for (const TGraphPoint& point : WholePointsInBox(Graph, box, 5000))
      DrawPoint(Painter, Pixel(area, Box, point), kWhole, 1.5, true);

  for (size_t i = 0; i < Graph.Lines.size(); ++i)
    DrawLine(Painter, area, Box, Graph.Lines[i],
             i < size_t(Names.Rows.size()) ? Names.Rows[int(i)] : QStringLiteral("g%1").arg(i + 1),
             QPen(kLine, 1.5), labels, TLabels::Constraint, 24);
  // The labels start 110, 200, 290 pixels in, and so on, so that those of neighbouring cuts do not
  // all ask for the same stretch.
  for (size_t i = 0; i < Cuts && i < Graph.Cuts.size(); ++i)
    DrawLine(Painter, area, Box, Graph.Cuts[i], QStringLiteral("отсечение %1").arg(i + 1),
             QPen(kCut, 1.5, Qt::DashLine), labels, TLabels::Cut, 110 + 90 * double(i));
  DrawOpenEdges(Painter, area, Box, region);
  DrawVerdict(Painter, area, Box, Graph, Cuts, labels);
  // Drawn after DrawVerdict, so that the filled dot covers the hollow ring where both optima are
  // the same point.
  if (Graph.WholeOptimum) {
    const QPointF at = Pixel(area, Box, *Graph.WholeOptimum);
    DrawPoint(Painter, at, kOptimum, 5, true);
    labels.Take({at.x() - 6, at.y() - 6, 12, 12});
    labels.Around(TLabels::Point, QStringLiteral("целое ") + PointText(*Graph.WholeOptimum), kOptimum, at, 8);
  }
  // By now all wishes and occupied boxes are known, and the clip still holds for the text.
  std::vector<QRectF> placed = labels.Draw(Painter, area);
  Painter.restore();
  return placed;
}
