// The graph drawn offscreen, checked at chosen pixels: inside the region, outside it, on the optimum, on a
// whole point; and the picture saved as PNG and SVG.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <optional>

#include "GraphView.h"
#include "GraphWindow.h"
#include "SolvedGraph.h"

namespace {

const QSize kSize(480, 360);

struct TPicture {
  QImage Image;
  TPlotBox Box;
};

TPicture Draw(const TTaskGraph& Graph, size_t Cuts = 0) {
  TPicture picture{QImage(kSize, QImage::Format_RGB32), FittedBox(Graph, kSize)};
  QPainter painter(&picture.Image);
  PaintGraph(painter, kSize, Graph, picture.Box, Cuts, {}, u'.');
  return picture;
}

QColor At(const TPicture& Picture, double X, double Y) {
  return Picture.Image.pixelColor(ToPixel(PlotArea(kSize), Picture.Box, X, Y).toPoint());
}

bool Region(const QColor& Color) {
  return Color.green() > Color.red() + 30 && Color.green() > Color.blue() + 30;
}
bool Optimum(const QColor& Color) { return Color.red() > 180 && Color.green() < 90 && Color.blue() < 90; }
bool Dark(const QColor& Color) { return Color.lightness() < 110; }

TTaskGraph Pentagon() {
  return BuildTaskGraph(
      {{3, 5}, true, {{{1, 0}, rcLessEqual, 4}, {{0, 2}, rcLessEqual, 12}, {{3, 2}, rcLessEqual, 18}}},
      false);
}

TEST(GraphPainter, RegionOutsideAndOptimum) {
  const TPicture picture = Draw(Pentagon());
  EXPECT_TRUE(Region(At(picture, 1.3, 1.7)));
  EXPECT_TRUE(Region(At(picture, 3.5, 2.3)));
  EXPECT_FALSE(Region(At(picture, 4.7, 4.3)));   // beyond 3 x1 + 2 x2 <= 18
  EXPECT_FALSE(Region(At(picture, -0.2, 2.3)));  // x1 < 0
  EXPECT_TRUE(Optimum(At(picture, 2, 6)));
  EXPECT_FALSE(Optimum(At(picture, 1.3, 1.7)));
}

TEST(GraphPainter, UnboundedRegionReachesTheEdge) {
  const TTaskGraph graph =
      BuildTaskGraph({{1, 1}, true, {{{1, -1}, rcLessEqual, 1}, {{-2, 2}, rcLessEqual, 4}}}, false);
  ASSERT_EQ(graph.Verdict, TGraphVerdict::Unbounded);
  const TPicture picture = Draw(graph);
  // Just below the top edge, between the two lines x2 = x1 - 1 and x2 = x1 + 2.
  const double top = picture.Box.Top - (picture.Box.Top - picture.Box.Bottom) * 0.02;
  EXPECT_TRUE(Region(At(picture, top - 1.6, top)));  // clear of the arrow across the edge
  EXPECT_FALSE(Region(At(picture, top - 2.6, top)));
}

TEST(GraphPainter, EmptyRegionHasNoFill) {
  const TTaskGraph graph =
      BuildTaskGraph({{1, 1}, false, {{{1, 1}, rcLessEqual, 1}, {{1, 1}, rcGreaterEqual, 3}}}, false);
  const TPicture picture = Draw(graph);
  for (const auto& [x, y] : {std::pair{0.3, 0.3}, {1.5, 1.2}, {2.5, 2.5}})
    EXPECT_FALSE(Region(At(picture, x, y)));
}

TEST(GraphPainter, WholePointsTheWholeOptimumAndTheCuts) {
  TSolveRecord record;
  const TTaskGraph graph = GomoryExampleGraph(record);
  const TPicture uncut = Draw(graph, 0);
  EXPECT_TRUE(Dark(At(uncut, 1, 1)));
  EXPECT_TRUE(Region(At(uncut, 1.5, 1.5)));
  EXPECT_TRUE(Optimum(At(uncut, 0, 5)));
  // The continuous optimum (9/4, 15/4) is marked as a ring while no cut is made, and gone from the cut
  // region once all are: the mark moves to the whole optimum.
  const QPointF optimum = ToPixel(PlotArea(kSize), uncut.Box, 2.25, 3.75);
  const QPoint ring = (optimum + QPointF(5, 0)).toPoint();
  EXPECT_TRUE(Optimum(uncut.Image.pixelColor(ring)));
  const TPicture cut = Draw(graph, graph.Cuts.size());
  EXPECT_FALSE(Optimum(cut.Image.pixelColor(ring)));
  EXPECT_TRUE(Optimum(At(cut, 0, 5)));
}

// The labels crowd near the axes where lines, cuts and the optimum meet there: each must stay inside the
// plot (so off the scale's numbers), off the optimum's mark and off every other label, at the usual size
// and at a small one.
TEST(GraphPainter, LabelsDoNotOverlap) {
  TSolveRecord record;
  const TTaskGraph gomory = GomoryExampleGraph(record);
  const TTaskGraph unbounded =
      BuildTaskGraph({{1, 1}, true, {{{1, -1}, rcLessEqual, 1}, {{-2, 2}, rcLessEqual, 4}}}, false);
  const TTaskGraph empty =
      BuildTaskGraph({{1, 1}, false, {{{1, 1}, rcLessEqual, 1}, {{1, 1}, rcGreaterEqual, 3}}}, false);
  const struct {
    const char* Name;
    const TTaskGraph& Graph;
    size_t Cuts;
    std::optional<QPointF> Optimum;
  } cases[] = {{"pentagon", Pentagon(), 0, QPointF(2, 6)},
               {"gomory", gomory, 0, QPointF(2.25, 3.75)},
               {"gomory cut", gomory, gomory.Cuts.size(), QPointF(0, 5)},
               {"unbounded", unbounded, 0, std::nullopt},
               {"empty", empty, 0, std::nullopt}};
  for (const QSize size : {kSize, QSize(300, 220)})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.Name << " at " << size.width() << "x" << size.height());
      QImage image(size, QImage::Format_RGB32);
      QPainter painter(&image);
      const TPlotBox box = FittedBox(c.Graph, size);
      const QRectF area = PlotArea(size);
      const std::vector<QRectF> labels = PaintGraph(painter, size, c.Graph, box, c.Cuts, {}, u'.');
      ASSERT_GE(labels.size(), 4u);  // the axes' names, two lines' names at least
      for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(area.contains(labels[i])) << "label " << i;
        if (c.Optimum) {
          const QPointF mark = ToPixel(area, box, c.Optimum->x(), c.Optimum->y());
          EXPECT_FALSE(labels[i].intersects(QRectF(mark - QPointF(5, 5), QSizeF(10, 10)))) << "label " << i;
        }
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " and " << j;
      }
    }
}

// Zoomed in away from the optimum, its label and the gradient's go with it, not to a corner of the view.
TEST(GraphPainter, LabelsOfPointsOutOfViewAreLeftOut) {
  QImage image(kSize, QImage::Format_RGB32);
  QPainter painter(&image);
  const std::vector<QRectF> labels =
      PaintGraph(painter, kSize, Pentagon(), TPlotBox{0, 0, 1, 1}, 0, {}, u'.');
  EXPECT_EQ(labels.size(), 2u);  // the axes' names alone: no line and no point of the task is in view
}

TEST(GraphView, SavesPngAndSvg) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TGraphView view;
  view.resize(kSize);
  view.SetGraph(Pentagon(), {});
  const QString png = folder.filePath(QStringLiteral("graph.png"));
  EXPECT_EQ(view.Save(png), std::nullopt);
  const QImage read(png);
  EXPECT_EQ(read.size(), kSize);
  EXPECT_TRUE(Optimum(read.pixelColor(ToPixel(PlotArea(kSize), view.Box(), 2, 6).toPoint())));
  const QString svg = folder.filePath(QStringLiteral("graph.SVG"));
  EXPECT_EQ(view.Save(svg), std::nullopt);
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("<svg"));
  EXPECT_TRUE(text.contains("g3"));
  EXPECT_TRUE(view.Save(folder.filePath(QStringLiteral("no/such/folder.png"))).has_value());
}

TEST(GraphView, ZoomKeepsThePointUnderTheCursorAndFitRestores) {
  TGraphView view;
  view.resize(kSize);
  view.SetGraph(Pentagon(), {});
  const TPlotBox fitted = view.Box();
  const QPointF at = ToPixel(PlotArea(kSize), fitted, 2, 6);
  view.Zoom(2, at);
  EXPECT_NEAR(view.Box().Right - view.Box().Left, (fitted.Right - fitted.Left) / 2, 1e-9);
  const QPointF still = ToPixel(PlotArea(kSize), view.Box(), 2, 6);
  EXPECT_NEAR(still.x(), at.x(), 1e-6);
  EXPECT_NEAR(still.y(), at.y(), 1e-6);
  view.Pan({100, 0});
  EXPECT_LT(view.Box().Left, fitted.Left + 1);
  view.Fit();
  EXPECT_EQ(view.Box().Left, fitted.Left);
  EXPECT_EQ(view.Box().Top, fitted.Top);
}

TEST(GraphWindow, VerdictTexts) {
  EXPECT_EQ(GraphVerdictText(Pentagon(), 0), QStringLiteral("Оптимум в вершине (2; 6), L = 36."));
  const TTaskGraph empty =
      BuildTaskGraph({{1, 1}, true, {{{1, 1}, rcLessEqual, 1}, {{1, 1}, rcGreaterEqual, 3}}}, true);
  EXPECT_EQ(GraphVerdictText(empty, 0),
            QStringLiteral("Область допустимых решений пуста: ограничения несовместны."));
  const TTaskGraph noWhole = BuildTaskGraph({{1, 1}, true, {{{2, 2}, rcEqual, 1}}}, true);
  EXPECT_TRUE(GraphVerdictText(noWhole, 0).endsWith(QStringLiteral("Целых точек в области нет.")));
}

}  // namespace
