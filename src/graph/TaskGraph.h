#pragma once
// The graphical method for a task of two variables, as plain geometry in the task's own coordinates: the
// constraint lines, the feasible region (x1 >= 0, x2 >= 0 included) and its corners, the optimum or why there
// is none, the whole points, and the region as each Gomory cut of a solve left it. Exact rationals
// throughout; the window only maps them to pixels.

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "exact_task.h"
#include "solve_record.h"

struct TGraphPoint {
  mpq_class X, Y;
  bool operator==(const TGraphPoint&) const = default;
};

// A1 x1 + A2 x2 (Sign) B, with the solver's relation codes.
struct TGraphLine {
  mpq_class A1, A2;
  uint8_t Sign = rcLessEqual;
  mpq_class B;
};

struct TGraphBox {
  mpq_class Left, Bottom, Right, Top;
};

using TGraphPolygon = std::vector<TGraphPoint>;  // counterclockwise, no point twice

enum class TGraphVerdict {
  Optimum,    // the criterion reaches its best at Optimum
  Unbounded,  // it grows without bound along Growth
  Empty,      // no point satisfies every constraint
};

struct TTaskGraph {
  std::vector<TGraphLine> Lines;  // g1, g2, ... as the task has them
  std::pair<mpq_class, mpq_class> Criterion;
  bool Maximize = true;
  bool Integer = false;
  TGraphVerdict Verdict = TGraphVerdict::Empty;
  TGraphPolygon Corners;  // the region's own vertices
  bool Bounded = true;    // false: the region goes on beyond every box
  std::optional<TGraphPoint> Optimum;
  mpq_class OptimumValue;
  std::optional<std::pair<mpq_class, mpq_class>>
      Growth;                               // Unbounded: a direction the criterion improves along
  std::optional<TGraphPoint> WholeOptimum;  // integer mode: the best whole point, when one is known
  std::vector<TGraphLine> Cuts;             // the solve's Gomory cuts in x1, x2, in their order
  TGraphBox View;                           // a box that shows the region, its corners and the optimum
};

// The graph of Task, which must have two variables. With Record (the last solve of this very task) the
// cuts it made are taken, and in integer mode its whole answer is the whole optimum; without, a bounded
// integer task's whole optimum is found among the whole points of the region.
TTaskGraph BuildTaskGraph(const TExactTask& Task, bool Integer, const TSolveRecord* Record = nullptr);

// The region with the first Cuts cuts made, within Box (empty when nothing of it is there).
TGraphPolygon RegionInBox(const TTaskGraph& Graph, const TGraphBox& Box, size_t Cuts = 0);

// The best corner of the region with the first Cuts cuts made, and its value: the optimum of the linear
// task the solve had then. Nothing for an empty region, or an unbounded one once cut.
std::optional<std::pair<TGraphPoint, mpq_class>> OptimumAfterCuts(const TTaskGraph& Graph, size_t Cuts);

// The part of Line's boundary (A1 x1 + A2 x2 = B) within Box, as its two ends.
std::optional<std::pair<TGraphPoint, TGraphPoint>> LineInBox(const TGraphLine& Line, const TGraphBox& Box);

// The whole points of the region within Box; none when Box holds more than Limit whole points.
std::vector<TGraphPoint> WholePointsInBox(const TTaskGraph& Graph, const TGraphBox& Box,
                                          size_t Limit = 10000);

// The cuts made before or by step Index of a record: what the graph shows with that step selected.
size_t CutsAtStep(const TSolveRecord& Record, size_t Index);
