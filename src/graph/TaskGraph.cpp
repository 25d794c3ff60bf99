/*
 * Works out the picture of a task in two variables: the region's corners, the verdict, the
 * optimum, the cuts and the part of the plane to show. Regions come from clipping a box by one
 * constraint after another, in exact rational arithmetic, so tests for a point on a line need no
 * tolerance. BuildTaskGraph fills the graph in stages that build on each other, and the functions
 * after it answer questions about the finished graph.
 */
#include "TaskGraph.h"

#include <algorithm>
#include <cmath>

#include "exact_replay.h"

namespace {

// RegionInBox needs the axes as lines because its box may reach below zero, as the view does.
const TGraphLine kFirstAxis{1, 0, rcGreaterEqual, 0};   // x1 >= 0
const TGraphLine kSecondAxis{0, 1, rcGreaterEqual, 0};  // x2 >= 0

// Positive where the left side exceeds B, zero on the line; not a distance, as it grows with the
// coefficients.
mpq_class Excess(const TGraphLine& Line, const TGraphPoint& Point) {
  return Line.A1 * Point.X + Line.A2 * Point.Y - Line.B;
}

bool Holds(const TGraphLine& Line, const TGraphPoint& Point) {
  const int side = sgn(Excess(Line, Point));
  return Line.Sign == rcLessEqual ? side <= 0 : Line.Sign == rcGreaterEqual ? side >= 0 : side == 0;
}

// Sutherland-Hodgman against the half-plane Sense * (A . p - B) <= 0, on a convex polygon.
TGraphPolygon ClipHalf(const TGraphPolygon& Polygon, const TGraphLine& Line, int Sense) {
  TGraphPolygon out;
  const size_t n = Polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const TGraphPoint& here = Polygon[i];
    const TGraphPoint& next = Polygon[(i + 1) % n];
    // Sense -1 turns the kept side round, so below, a value <= 0 means kept in both cases.
    const mpq_class fHere = Sense * Excess(Line, here);
    const mpq_class fNext = Sense * Excess(Line, next);
    if (sgn(fHere) <= 0) out.push_back(here);
    // Only a strict change of side makes a new point; an end on the line has been kept by the test
    // above. Values -1 and 3 give t = 1/4, a quarter of the way to the next vertex.
    if ((sgn(fHere) < 0 && sgn(fNext) > 0) || (sgn(fHere) > 0 && sgn(fNext) < 0)) {
      const mpq_class t = fHere / (fHere - fNext);
      out.push_back({here.X + t * (next.X - here.X), here.Y + t * (next.Y - here.Y)});
    }
  }
  // A vertex on the line comes out twice where both of its edges are kept.
  TGraphPolygon unique;
  // A polygon may have shrunk to a segment, whose one edge is walked both ways and gives its
  // crossing twice. The copies can be neighbours or the first and last points, hence the second
  // loop.
  for (const TGraphPoint& point : out)
    if (unique.empty() || !(unique.back() == point)) unique.push_back(point);
  while (unique.size() > 1 && unique.front() == unique.back()) unique.pop_back();
  return unique;
}

// An equality is clipped from both sides, which leaves the part of the polygon on the line, a
// segment or a point.
TGraphPolygon Clip(TGraphPolygon Polygon, const TGraphLine& Line) {
  if (Line.Sign != rcGreaterEqual) Polygon = ClipHalf(Polygon, Line, 1);
  if (Line.Sign != rcLessEqual) Polygon = ClipHalf(Polygon, Line, -1);
  return Polygon;
}

TGraphPolygon BoxPolygon(const TGraphBox& Box) {
  return {{Box.Left, Box.Bottom}, {Box.Right, Box.Bottom}, {Box.Right, Box.Top}, {Box.Left, Box.Top}};
}

// Zero when the three points lie on one straight.
mpq_class Cross(const TGraphPoint& Origin, const TGraphPoint& A, const TGraphPoint& B) {
  return (A.X - Origin.X) * (B.Y - Origin.Y) - (A.Y - Origin.Y) * (B.X - Origin.X);
}

// The polygon without the points that lie on the straight between their neighbours.
TGraphPolygon WithoutStraightPoints(TGraphPolygon Polygon) {
  // Dropping a point gives its neighbours new neighbours, so the search starts over after each
  // one. Two points are left alone, as a segment's ends would count as straight.
  for (bool dropped = true; dropped && Polygon.size() > 2;) {
    dropped = false;
    for (size_t i = 0; i < Polygon.size(); ++i) {
      const size_t n = Polygon.size();
      if (sgn(Cross(Polygon[(i + n - 1) % n], Polygon[i], Polygon[(i + 1) % n])) == 0) {
        Polygon.erase(Polygon.begin() + std::ptrdiff_t(i));
        dropped = true;
        break;
      }
    }
  }
  return Polygon;
}

// Beyond this no corner lies: with each row made whole, Cramer's rule gives |x| <= 2 max|a| max|b| / |det|,
// and a whole determinant other than 0 is at least 1.
mpq_class CornerBound(const std::vector<TGraphLine>& Lines) {
  // Starting at 1 covers the axes' own coefficients, 1 and 0.
  mpz_class most = 1;
  for (const TGraphLine& line : Lines) {
    // The least common multiple of the denominators makes the row whole: x/2 + y/3 <= 1 becomes 3x
    // + 2y <= 6. With that row alone most is 6 and the bound 2 * 36 + 1 = 73.
    mpz_class scale = 1;
    for (const mpq_class* value : {&line.A1, &line.A2, &line.B})
      mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), value->get_den_mpz_t());
    for (const mpq_class* value : {&line.A1, &line.A2, &line.B}) {
      const mpq_class whole = abs(*value * scale);
      most = std::max(most, whole.get_num());
    }
  }
  // The 1 added keeps true corners strictly below the bound, which BuildTaskGraph relies on to
  // tell them from the far box's own.
  return mpq_class(2 * most * most + 1);
}

// Rounds towards minus infinity, where plain mpz division would cut towards zero: -1/2 gives -1
// here and 0 in Ceil.
mpz_class Floor(const mpq_class& Value) {
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), Value.get_num_mpz_t(), Value.get_den_mpz_t());
  return whole;
}

mpz_class Ceil(const mpq_class& Value) {
  mpz_class whole;
  mpz_cdiv_q(whole.get_mpz_t(), Value.get_num_mpz_t(), Value.get_den_mpz_t());
  return whole;
}

mpq_class Value(const TTaskGraph& Graph, const TGraphPoint& Point) {
  return Graph.Criterion.first * Point.X + Graph.Criterion.second * Point.Y;
}

// Strict, so among equal values the first one found stays.
bool Better(const TTaskGraph& Graph, const mpq_class& Value, const mpq_class& Than) {
  return Graph.Maximize ? Value > Than : Value < Than;
}

// Tests the task's own constraints and the axes but not the cuts.
bool InRegion(const TTaskGraph& Graph, const TGraphPoint& Point) {
  if (sgn(Point.X) < 0 || sgn(Point.Y) < 0) return false;
  return std::all_of(Graph.Lines.begin(), Graph.Lines.end(),
                     [&Point](const TGraphLine& line) { return Holds(line, Point); });
}

// A direction of the region's recession cone along which the criterion improves, the steepest such.
std::optional<std::pair<mpq_class, mpq_class>> GrowthDirection(const TTaskGraph& Graph) {
  // The cone lies in the first quadrant, so its edges are axes or constraint lines.
  std::vector<TGraphPoint> candidates{{1, 0}, {0, 1}};
  for (const TGraphLine& line : Graph.Lines) {
    // Both ways along the line are offered; the loop below passes over those that leave the first
    // quadrant, and the zero direction of a row without coefficients.
    candidates.push_back({line.A2, -line.A1});
    candidates.push_back({-line.A2, line.A1});
  }
  std::optional<std::pair<mpq_class, mpq_class>> best;
  double bestRate = 0;
  for (const TGraphPoint& d : candidates) {
    if (sgn(d.X) < 0 || sgn(d.Y) < 0 || (sgn(d.X) == 0 && sgn(d.Y) == 0)) continue;
    const bool recedes = std::all_of(Graph.Lines.begin(), Graph.Lines.end(), [&d](const TGraphLine& line) {
      // A direction can be followed for ever if it satisfies the row with 0 on the right: for x1 -
      // x2 <= 1, (1, 1) gives 0 <= 0 and passes.
      return Holds({line.A1, line.A2, line.Sign, 0}, d);
    });
    const mpq_class gain = Graph.Maximize ? Value(Graph, d) : mpq_class(-Value(Graph, d));
    if (!recedes || sgn(gain) <= 0) continue;
    // Gain per unit of length, so that the scale of a row's coefficients does not matter. The
    // rounding to double affects only the choice; the direction returned is exact.
    const double rate = gain.get_d() / std::hypot(d.X.get_d(), d.Y.get_d());
    if (!best || rate > bestRate) {
      best = std::make_pair(d.X, d.Y);
      bestRate = rate;
    }
  }
  return best;
}

// The record's cuts, and its whole answer in integer mode.
void TakeRecord(TTaskGraph& Graph, const TSolveRecord& Record) {
  for (const TSolveStep& step : Record.Steps) {
    if (step.Kind == TStepKind::Cut && step.TaskCoefs.size() == 2)
      Graph.Cuts.push_back({ExactValue(step.TaskCoefs[0]), ExactValue(step.TaskCoefs[1]), step.TaskSign,
                            ExactValue(step.TaskB)});
    // A later outcome replaces an earlier one, so the last answer in the record stands.
    if (step.Kind == TStepKind::Outcome && Record.Integer && HasAnswer(step.Result) &&
        step.Solution.size() == 2)
      Graph.WholeOptimum = TGraphPoint{ExactValue(step.Solution[0]), ExactValue(step.Solution[1])};
  }
}

// The best whole point of a bounded region, found among all of them.
std::optional<TGraphPoint> BestWholePoint(const TTaskGraph& Graph) {
  // A bounded region lies between the axes and its furthest corners, so this box holds all its
  // whole points.
  TGraphBox around{0, 0, 0, 0};
  for (const TGraphPoint& corner : Graph.Corners) {
    around.Right = std::max(around.Right, corner.X);
    around.Top = std::max(around.Top, corner.Y);
  }
  std::optional<TGraphPoint> best;
  // If the box has more than a million whole points the list comes back empty, and so does the
  // answer.
  for (const TGraphPoint& point : WholePointsInBox(Graph, around, 1'000'000))
    if (!best || Better(Graph, Value(Graph, point), Value(Graph, *best))) best = point;
  return best;
}

// A box around the origin and the points that matter, with room about them; an unbounded region is shown
// further out so that it reads as going on.
TGraphBox ViewOf(const TTaskGraph& Graph) {
  std::vector<TGraphPoint> points = Graph.Corners;
  if (Graph.Verdict == TGraphVerdict::Empty)
    for (const TGraphLine& line : Graph.Lines) {
      // An empty region has no corners to frame, so the points where the constraints cross the
      // non-negative half-axes are shown instead.
      if (sgn(line.A1) != 0 && sgn(line.B / line.A1) >= 0) points.push_back({line.B / line.A1, 0});
      if (sgn(line.A2) != 0 && sgn(line.B / line.A2) >= 0) points.push_back({0, line.B / line.A2});
    }
  if (Graph.WholeOptimum) points.push_back(*Graph.WholeOptimum);
  mpq_class width = 0, height = 0;
  for (const TGraphPoint& point : points) {
    width = std::max(width, point.X);
    height = std::max(height, point.Y);
  }
  // Neither side is less than a quarter of the longer one, nor less than 1/4. A width of 10 with
  // height 0 gets height 5/2, so the view of a bounded region runs from -1 to 25/2 across.
  const mpq_class least = std::max({width, height, mpq_class(1)}) / 4;
  width = std::max(width, least);
  height = std::max(height, least);
  if (!Graph.Bounded) {
    width *= mpq_class(3, 2);
    height *= mpq_class(3, 2);
  }
  return {-width / 10, -height / 10, width * mpq_class(5, 4), height * mpq_class(5, 4)};
}

}  // namespace

TTaskGraph BuildTaskGraph(const TExactTask& Task, bool Integer, const TSolveRecord* Record) {
  TTaskGraph graph;
  graph.Maximize = Task.Maximize;
  graph.Integer = Integer;
  // at() throws for a task with fewer than two variables; coefficients after the second are not
  // looked at.
  graph.Criterion = {Task.Criterion.at(0), Task.Criterion.at(1)};
  for (const TExactRow& row : Task.Rows)
    graph.Lines.push_back({row.Coefs.at(0), row.Coefs.at(1), row.Sign, row.B});
  // Taken before the rest, since a whole optimum from the record spares the search for one and is
  // framed by the view.
  if (Record) TakeRecord(graph, *Record);

  const mpq_class bound = CornerBound(graph.Lines);
  TGraphPolygon far = BoxPolygon({0, 0, bound, bound});
  for (const TGraphLine& line : graph.Lines) far = Clip(far, line);
  for (const TGraphPoint& point : WithoutStraightPoints(far)) {
    // A vertex on the far sides comes from the box and not from the constraints: the region goes
    // on past it.
    if (point.X < bound && point.Y < bound)
      graph.Corners.push_back(point);
    else
      graph.Bounded = false;
  }

  if (!graph.Corners.empty()) {
    // An unbounded region still has an optimum at a corner when no direction in it improves the
    // criterion.
    graph.Growth = graph.Bounded ? std::nullopt : GrowthDirection(graph);
    graph.Verdict = graph.Growth ? TGraphVerdict::Unbounded : TGraphVerdict::Optimum;
  }
  if (graph.Verdict == TGraphVerdict::Optimum) {
    for (const TGraphPoint& corner : graph.Corners)
      if (!graph.Optimum || Better(graph, Value(graph, corner), graph.OptimumValue)) {
        graph.Optimum = corner;
        graph.OptimumValue = Value(graph, corner);
      }
    if (Integer && !graph.WholeOptimum && graph.Bounded) graph.WholeOptimum = BestWholePoint(graph);
  }
  // Comes last because it reads the corners, the verdict, the boundedness and the whole optimum.
  graph.View = ViewOf(graph);
  return graph;
}

// Cuts is how many of the first cuts to apply; a number above those present applies them all. Once
// the region is empty, further clipping leaves it empty.
TGraphPolygon RegionInBox(const TTaskGraph& Graph, const TGraphBox& Box, size_t Cuts) {
  TGraphPolygon region = Clip(Clip(BoxPolygon(Box), kFirstAxis), kSecondAxis);
  for (const TGraphLine& line : Graph.Lines) region = Clip(region, line);
  for (size_t i = 0; i < Cuts && i < Graph.Cuts.size(); ++i) region = Clip(region, Graph.Cuts[i]);
  return region;
}

std::optional<std::pair<TGraphPoint, mpq_class>> OptimumAfterCuts(const TTaskGraph& Graph, size_t Cuts) {
  if (Graph.Verdict != TGraphVerdict::Optimum) return std::nullopt;
  if (Cuts == 0) return std::make_pair(*Graph.Optimum, Graph.OptimumValue);
  // Clipped to the view, an unbounded region would get corners from the view's edges, and one of
  // them could pass for the optimum.
  if (!Graph.Bounded) return std::nullopt;
  // The view holds every corner of a bounded region, and so every corner of the region cut.
  std::optional<std::pair<TGraphPoint, mpq_class>> best;
  for (const TGraphPoint& corner : RegionInBox(Graph, Graph.View, Cuts))
    if (const mpq_class value = Value(Graph, corner); !best || Better(Graph, value, best->second))
      best = std::make_pair(corner, value);
  return best;
}

std::optional<std::pair<TGraphPoint, TGraphPoint>> LineInBox(const TGraphLine& Line, const TGraphBox& Box) {
  if (sgn(Line.A1) == 0 && sgn(Line.A2) == 0) return std::nullopt;
  // Clipping by an equality leaves the line's two ends in the box. Where the line only touches a
  // corner, one point remains and both ends are the same.
  const TGraphPolygon onLine = Clip(BoxPolygon(Box), {Line.A1, Line.A2, rcEqual, Line.B});
  if (onLine.empty()) return std::nullopt;
  return std::make_pair(onLine.front(), onLine.back());
}

std::vector<TGraphPoint> WholePointsInBox(const TTaskGraph& Graph, const TGraphBox& Box, size_t Limit) {
  const mpz_class left = std::max<mpz_class>(0, Ceil(Box.Left));
  const mpz_class bottom = std::max<mpz_class>(0, Ceil(Box.Bottom));
  const mpz_class right = Floor(Box.Right);
  const mpz_class top = Floor(Box.Top);
  std::vector<TGraphPoint> points;
  // The count is multiplied in mpz_class and cannot overflow: 0..3 by 0..2 is 4 * 3 = 12 points.
  // It counts the box, not the region, and above Limit nothing is returned rather than a part.
  if (right < left || top < bottom || (right - left + 1) * (top - bottom + 1) > Limit) return points;
  for (mpz_class x = left; x <= right; ++x)
    for (mpz_class y = bottom; y <= top; ++y)
      if (const TGraphPoint point{x, y}; InRegion(Graph, point)) points.push_back(point);
  return points;
}

// A cut's own step counts its cut as well, so the picture at that step shows it; an index past the
// record gives 0.
size_t CutsAtStep(const TSolveRecord& Record, size_t Index) {
  if (Index >= Record.Steps.size()) return 0;
  const TSolveStep& step = Record.Steps[Index];
  return size_t(step.Cuts) + (step.Kind == TStepKind::Cut ? 1 : 0);
}
