// The graph's geometry on tasks whose corners are known by hand, the clipping of unbounded regions to a
// box, and the region as the Gomory cuts of a real solve left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SolvedGraph.h"

namespace {

using TPoints = std::vector<std::string>;  // "x;y" in lowest terms

// A whole number prints without a denominator, so a corner at (1, 3/2) reads "1;3/2".
std::string Text(const TGraphPoint& Point) { return Point.X.get_str() + ";" + Point.Y.get_str(); }

TPoints Texts(const std::vector<TGraphPoint>& Points) {
  TPoints texts;
  for (const TGraphPoint& point : Points) texts.push_back(Text(point));
  return texts;
}

// The polygon's points from its least one on, in their order: the same polygon reads the same.
TPoints Cycle(const TGraphPolygon& Polygon) {
  TPoints texts = Texts(Polygon);
  // Least is by text, not by number: "10;9" comes before "2;0". Any fixed start would do, since
  // rotation keeps the direction and a polygon listed the other way round still reads differently.
  if (!texts.empty()) std::rotate(texts.begin(), std::min_element(texts.begin(), texts.end()), texts.end());
  return texts;
}

// Each corner and the next two, wrapping past the end, must turn strictly left: for (0, 0), (4,
// 0), (4, 3) the cross product is 4 * 3 - 0 * 4 = 12. Zero fails too, so a repeated corner or one
// in the middle of an edge is caught. Fewer than three points pass, having no direction.
bool Counterclockwise(const TGraphPolygon& Polygon) {
  const size_t n = Polygon.size();
  for (size_t i = 0; i < n && n > 2; ++i) {
    const TGraphPoint& a = Polygon[i];
    const TGraphPoint& b = Polygon[(i + 1) % n];
    const TGraphPoint& c = Polygon[(i + 2) % n];
    if (sgn((b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X)) <= 0) return false;
  }
  return true;
}

TExactTask Task(std::vector<mpq_class> Criterion, bool Maximize, std::vector<TExactRow> Rows) {
  return {std::move(Criterion), Maximize, std::move(Rows)};
}

struct TGraphCase {
  const char* Name;
  TExactTask Task;
  TGraphVerdict Verdict;
  // Expected true for an empty region too, and separate from the verdict: DecimalRows has an
  // optimum on an unbounded region.
  bool Bounded;
  TPoints Corners;  // as Cycle gives them
  // As Text gives it, and empty when the task has no optimum; Value is then not compared.
  std::string Optimum;
  std::string Value;
};

// gtest finds this by argument type and names the failing case with it, instead of dumping the
// struct's bytes.
void PrintTo(const TGraphCase& Case, std::ostream* Out) { *Out << Case.Name; }

class TaskGraphCase : public testing::TestWithParam<TGraphCase> {};

TEST_P(TaskGraphCase, CornersAndOptimum) {
  const TGraphCase& c = GetParam();
  const TTaskGraph graph = BuildTaskGraph(c.Task, false);
  EXPECT_EQ(graph.Verdict, c.Verdict);
  EXPECT_EQ(graph.Bounded, c.Bounded);
  EXPECT_EQ(Cycle(graph.Corners), c.Corners);
  EXPECT_TRUE(graph.Corners.size() < 3 || Counterclockwise(graph.Corners));
  EXPECT_EQ(graph.Optimum ? Text(*graph.Optimum) : "", c.Optimum);
  if (graph.Optimum) {
    EXPECT_EQ(graph.OptimumValue.get_str(), c.Value);
  }
  // The view shows every corner and the origin.
  for (const TGraphPoint& point : graph.Corners) {
    EXPECT_TRUE(graph.View.Left < point.X && point.X < graph.View.Right) << Text(point);
    EXPECT_TRUE(graph.View.Bottom < point.Y && point.Y < graph.View.Top) << Text(point);
  }
  // Checked apart from the corners, as the origin need not be one: DecimalRows leaves it outside
  // the region, and an empty region has no corners at all.
  EXPECT_LT(graph.View.Left, 0);
  EXPECT_LT(graph.View.Bottom, 0);
}

const TExactRow kSumAtMostOne{{1, 1}, rcLessEqual, 1};

// No row says that x1 and x2 are at least 0, yet the corners rest on it, and it alone makes
// BelowTheQuadrant empty. By hand: Pentagon's optimum is 3 * 2 + 5 * 6 = 36 against 27 at (4, 3);
// in FractionalCorner the two rows add up to 4 x2 = 6, hence (1, 3/2).
INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskGraphCase,
    testing::Values(
        TGraphCase{"Pentagon",
                   Task({3, 5}, true,
                        {{{1, 0}, rcLessEqual, 4}, {{0, 2}, rcLessEqual, 12}, {{3, 2}, rcLessEqual, 18}}),
                   TGraphVerdict::Optimum, true, TPoints{"0;0", "4;0", "4;3", "2;6", "0;6"}, "2;6", "36"},
        TGraphCase{"FractionalCorner",
                   Task({0, 1}, true, {{{3, 2}, rcLessEqual, 6}, {{-3, 2}, rcLessEqual, 0}}),
                   TGraphVerdict::Optimum, true, TPoints{"0;0", "2;0", "1;3/2"}, "1;3/2", "3/2"},
        TGraphCase{"DecimalRows",
                   Task({1, 1}, false, {{{mpq_class(1, 2), mpq_class(1, 3)}, rcGreaterEqual, 1}}),
                   TGraphVerdict::Optimum, false, TPoints{"0;3", "2;0"}, "2;0", "2"},
        TGraphCase{"UnboundedAlongALine", Task({1, 1}, true, {{{1, -1}, rcLessEqual, 1}}),
                   TGraphVerdict::Unbounded, false, TPoints{"0;0", "1;0"}, "", ""},
        TGraphCase{"Contradiction", Task({1, 1}, true, {kSumAtMostOne, {{1, 1}, rcGreaterEqual, 3}}),
                   TGraphVerdict::Empty, true, TPoints{}, "", ""},
        TGraphCase{"BelowTheQuadrant", Task({1, 1}, true, {{{1, 1}, rcLessEqual, -1}}), TGraphVerdict::Empty,
                   true, TPoints{}, "", ""},
        TGraphCase{"Segment", Task({1, 0}, true, {{{1, 1}, rcEqual, 2}}), TGraphVerdict::Optimum, true,
                   TPoints{"0;2", "2;0"}, "2;0", "2"},
        TGraphCase{"OnlyTheOrigin", Task({1, 1}, true, {{{1, 1}, rcLessEqual, 0}}), TGraphVerdict::Optimum,
                   true, TPoints{"0;0"}, "0;0", "0"}),
    [](const testing::TestParamInfo<TGraphCase>& Info) { return std::string(Info.param.Name); });

TEST(TaskGraph, UnboundedGrowthIsARecessionDirectionThatImproves) {
  const TTaskGraph graph = BuildTaskGraph(Task({1, 1}, true, {{{1, -1}, rcLessEqual, 1}}), false);
  ASSERT_TRUE(graph.Growth);
  // The direction (0, 1) stays in the region and improves the criterion as well, so this pins
  // which one is chosen. Only the ratio is compared, not the length.
  EXPECT_EQ(graph.Growth->first, graph.Growth->second);  // along the line x1 - x2 = 1, not up the axis
  EXPECT_GT(graph.Growth->first, 0);
  // Minimising the same criterion over the same region has its optimum at the origin.
  const TTaskGraph least = BuildTaskGraph(Task({1, 1}, false, {{{1, -1}, rcLessEqual, 1}}), false);
  EXPECT_EQ(least.Verdict, TGraphVerdict::Optimum);
  // The region still runs on without end, but going that way makes this criterion worse.
  EXPECT_FALSE(least.Growth);
}

TEST(TaskGraph, UnboundedRegionClippedToTheBox) {
  const TTaskGraph graph = BuildTaskGraph(Task({1, 1}, true, {{{1, -1}, rcLessEqual, 1}}), false);
  const TGraphPolygon region = RegionInBox(graph, {-1, -1, 10, 10});
  // The line x1 - x2 = 1 leaves through the box's right side at (10, 9); (10, 10) and (0, 10) come
  // from the box, not from the task.
  EXPECT_EQ(Cycle(region), (TPoints{"0;0", "1;0", "10;9", "10;10", "0;10"}));
  EXPECT_TRUE(Counterclockwise(region));
  // The view of an unbounded region reaches past its corners.
  EXPECT_GT(graph.View.Right, 1);
  // This box lies wholly at negative coordinates, where the region has no points.
  EXPECT_TRUE(RegionInBox(graph, {-5, -5, -1, -1}).empty());
}

TEST(TaskGraph, EmptyRegionStillShowsItsLines) {
  const TTaskGraph graph =
      BuildTaskGraph(Task({1, 1}, true, {kSumAtMostOne, {{1, 1}, rcGreaterEqual, 3}}), false);
  EXPECT_TRUE(RegionInBox(graph, graph.View).empty());
  // With no corners to go by, the view must still reach both x1 + x2 = 1 and x1 + x2 = 3.
  for (const TGraphLine& line : graph.Lines) EXPECT_TRUE(LineInBox(line, graph.View)) << line.B.get_str();
}

TEST(TaskGraph, LineInBox) {
  const auto ends = LineInBox({1, 1, rcLessEqual, 2}, {0, 0, 10, 10});
  ASSERT_TRUE(ends);
  TPoints texts{Text(ends->first), Text(ends->second)};
  // Sorted so that the test does not depend on which end comes first.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (TPoints{"0;2", "2;0"}));
  // Within this box x1 + x2 is at most 20, so the line at 30 misses it. With both coefficients
  // zero, as in the next check, there is no line to draw.
  EXPECT_FALSE(LineInBox({1, 1, rcLessEqual, 30}, {0, 0, 10, 10}));
  EXPECT_FALSE(LineInBox({0, 0, rcLessEqual, 1}, {0, 0, 10, 10}));
}

TEST(TaskGraph, WholePointsAndTheWholeOptimum) {
  const TExactTask triangle = Task({0, 1}, true, {{{3, 2}, rcLessEqual, 6}, {{-3, 2}, rcLessEqual, 0}});
  const TTaskGraph graph = BuildTaskGraph(triangle, true);
  TPoints points = Texts(WholePointsInBox(graph, graph.View));
  std::sort(points.begin(), points.end());
  // (1, 1) is in, as 3 + 2 <= 6 and -3 + 2 <= 0; (0, 1) is out, as 2 > 0.
  EXPECT_EQ(points, (TPoints{"0;0", "1;0", "1;1", "2;0"}));
  ASSERT_TRUE(graph.WholeOptimum);
  EXPECT_EQ(Text(*graph.WholeOptimum), "1;1");
  // The region holds just four whole points, so the limit of 100 is not about those but about the
  // far larger box. Past it the answer is empty, not a partial list.
  EXPECT_TRUE(WholePointsInBox(graph, {0, 0, 1000, 1000}, 100).empty());  // too many to show
  EXPECT_FALSE(BuildTaskGraph(triangle, false).WholeOptimum);
}

TEST(TaskGraph, EachCutSlicesOffTheOptimumBeforeIt) {
  TSolveRecord record;
  const TTaskGraph graph = GomoryExampleGraph(record);
  ASSERT_EQ(graph.Cuts.size(), 3u);
  // The cut is 4 x1 + 7 x2 <= 35. At (9/4, 15/4) the left side is 35 1/4, so that point goes; at
  // (0, 5) it is exactly 35, so the whole optimum stays on the edge.
  EXPECT_EQ(graph.Cuts[0].A1, 4);
  EXPECT_EQ(graph.Cuts[0].A2, 7);
  EXPECT_EQ(graph.Cuts[0].B, 35);
  ASSERT_TRUE(graph.Optimum);
  EXPECT_EQ(Text(*graph.Optimum), "9/4;15/4");
  ASSERT_TRUE(graph.WholeOptimum);
  EXPECT_EQ(Text(*graph.WholeOptimum), "0;5");

  const std::vector<TGraphPoint> whole = WholePointsInBox(graph, graph.View);
  // Holds the optimum from before the cut being checked, and moves on at the end of each pass.
  TGraphPoint optimum = *graph.Optimum;
  for (size_t cuts = 1; cuts <= graph.Cuts.size(); ++cuts) {
    const TGraphPolygon region = RegionInBox(graph, graph.View, cuts);
    const TGraphLine& cut = graph.Cuts[cuts - 1];
    EXPECT_GT(cut.A1 * optimum.X + cut.A2 * optimum.Y, cut.B) << "cut " << cuts << " keeps " << Text(optimum);
    EXPECT_TRUE(std::find(region.begin(), region.end(), optimum) == region.end());
    // A cut may take away only fractional points: the same list of whole points must satisfy each
    // cut.
    for (const TGraphPoint& point : whole)
      EXPECT_LE(cut.A1 * point.X + cut.A2 * point.Y, cut.B) << Text(point);
    const auto after = OptimumAfterCuts(graph, cuts);
    ASSERT_TRUE(after);
    EXPECT_NE(std::find(region.begin(), region.end(), after->first), region.end());
    // 5 and 8 are the example's criterion, written out here so that the reported value is checked
    // against every remaining corner independently.
    for (const TGraphPoint& corner : region) EXPECT_LE(5 * corner.X + 8 * corner.Y, after->second);
    optimum = after->first;
  }
  EXPECT_EQ(Text(optimum), "0;5");  // the last cut leaves the whole optimum a corner
  // With no cuts applied the answer is the optimum of the task without the whole-number condition.
  EXPECT_EQ(OptimumAfterCuts(graph, 0)->first, *graph.Optimum);

  std::vector<size_t> shown;
  for (size_t i = 0; i < record.Steps.size(); ++i)
    if (record.Steps[i].Kind == TStepKind::Cut) shown.push_back(CutsAtStep(record, i));
  // A cut already counts at the step that adds it, hence 1 and not 0 at the first.
  EXPECT_EQ(shown, (std::vector<size_t>{1, 2, 3}));
  EXPECT_EQ(CutsAtStep(record, 0), 0u);
  EXPECT_EQ(CutsAtStep(record, record.Steps.size() - 1), 3u);
}

}  // namespace
