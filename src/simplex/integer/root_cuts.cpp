#include "root_cuts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gomory_mixed.h"
#include "simplex.h"
#include "whole_form.h"

namespace {

constexpr int kMaxRounds = 5;
constexpr size_t kSourceRows = 60;     // rows a round reads cuts from
constexpr size_t kCutsPerRound = 30;   // the deepest of them kept
// Each cut row makes every node of the search dearer (its tableau and the exact proof of its bound grow):
// the cuts may come to this share of the task's rows, or to a few rows on a small task, at most.
constexpr double kRowShare = 0.1;
constexpr size_t kFewRows = 5;
// A round that moves the bound by less than this share of what the rounds moved it so far is the last.
constexpr long double kSmallMove = 0.05L;
// The search proves its nodes' bounds with multipliers solved in 80 bits and pushed a little off zero,
// each push paid in proportion to its variable's value; a loose cut's slack, in a row of large numbers,
// would make that price larger than the gain a node must show. So a cut goes to the search in small whole
// numbers: its own where they are at most this, else scaled to it with each coefficient rounded up and the
// right-hand side down.
const mpz_class kLargestWhole(100);
// What the rounding may leave of the cut's violation at the linear optimum, at least.
const mpq_class kKeptShare(1, 2);
// The least distance (violation over the coefficients' length) a cut must put between itself and the
// linear optimum, and the least violation relative to its right-hand side.
constexpr double kLeastDistance = 1e-4;
const mpq_class kLeastViolation(1, 10'000'000);

mpq_class Dot(const std::vector<mpq_class>& A, const std::vector<mpq_class>& B) {
  mpq_class sum = 0;
  for (size_t j = 0; j < A.size(); ++j)
    if (sgn(A[j]) != 0 && sgn(B[j]) != 0) sum += A[j] * B[j];
  return sum;
}

mpz_class Floor(const mpq_class& Value) {
  mpz_class floor;
  mpz_fdiv_q(floor.get_mpz_t(), Value.get_num_mpz_t(), Value.get_den_mpz_t());
  return floor;
}

mpz_class Ceiling(const mpq_class& Value) { return -Floor(-Value); }

// The row's coefficients and then its right-hand side, times the least number that makes them whole
// numbers without a common divisor.
TWholes WholeRow(const TExactRow& Row) {
  std::vector<mpq_class> values = Row.Coefs;
  values.push_back(Row.B);
  TWholes whole = Scaled(values, CommonDenominator(values));
  mpz_class divisor = 0;
  for (const mpz_class& v : whole) mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), v.get_mpz_t());
  if (sgn(divisor) != 0)
    for (mpz_class& v : whole) mpz_divexact(v.get_mpz_t(), v.get_mpz_t(), divisor.get_mpz_t());
  return whole;
}

// How far Cut (">=") lies beyond Point: its violation over the length of its coefficients.
double Distance(const TExactRow& Cut, const mpq_class& Violation) {
  double length = 0;
  for (const mpq_class& a : Cut.Coefs) length += a.get_d() * a.get_d();
  return Violation.get_d() / std::sqrt(length);
}

struct TLinearRoot {
  std::vector<int> Basis;
  long double Value = 0;  // maximised
  TExtArray Point;
};

// The task's linear optimum in 80 bits.
std::optional<TLinearRoot> SolveLinearRoot(const TExactTask& Task) {
  TSimplex simplex(Extended(Task.Criterion), Task.Maximize);
  for (const TExactRow& row : Task.Rows) simplex.AddConstrain(Extended(row.Coefs), row.Sign, ToExtended(row.B));
  try {
    if (simplex.Solve() != srSolved) return std::nullopt;
  } catch (const EMathError&) {
    return std::nullopt;
  }
  const std::vector<int32_t> basis = simplex.GetBasis();
  const long double value = simplex.GetCriterionValue();
  return TLinearRoot{{basis.begin(), basis.end()}, Task.Maximize ? value : -value, simplex.GetSolution()};
}

struct TRankedCut {
  TExactRow Cut;
  double Distance;
};

// The short forms of the cuts of Basis, deepest first, at most kCutsPerRound.
std::vector<TExactRow> RoundCuts(const TExactTask& Task, const std::vector<bool>& Marked,
                                 const std::vector<int>& Basis) {
  const TMixedCuts found = GomoryMixedCuts(Task, Marked, Basis, kSourceRows);
  std::vector<TRankedCut> ranked;
  for (const TExactRow& cut : found.Cuts) {
    std::optional<TExactRow> kept = ShortCut(cut, found.Point);
    if (!kept) continue;
    const double distance = Distance(*kept, kept->B - Dot(kept->Coefs, found.Point));
    ranked.push_back({std::move(*kept), distance});
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const TRankedCut& A, const TRankedCut& B) { return A.Distance > B.Distance; });
  std::vector<TExactRow> cuts;
  for (size_t k = 0; k < ranked.size() && k < kCutsPerRound; ++k) cuts.push_back(std::move(ranked[k].Cut));
  return cuts;
}

// The task with only those of its rows from First on that hold Point with equality (to rounding).
TExactTask DropLooseCuts(TExactTask Task, size_t First, const TExtArray& Point) {
  std::vector<TExactRow> kept(Task.Rows.begin(), Task.Rows.begin() + static_cast<std::ptrdiff_t>(First));
  for (size_t i = First; i < Task.Rows.size(); ++i) {
    const TExactRow& row = Task.Rows[i];
    long double lhs = 0;
    long double size = std::fabs(ToExtended(row.B));
    for (size_t j = 0; j < Point.size(); ++j) {
      const long double term = ToExtended(row.Coefs[j]) * Point[j];
      lhs += term;
      size = std::max(size, std::fabs(term));
    }
    if (lhs - ToExtended(row.B) <= 1e-9L * std::max(1.0L, size)) kept.push_back(row);
  }
  Task.Rows = std::move(kept);
  return Task;
}

}  // namespace

std::optional<TExactRow> ShortCut(const TExactRow& Cut, const std::vector<mpq_class>& Point) {
  const TWholes whole = WholeRow(Cut);
  const size_t n = whole.size() - 1;
  mpz_class largest = 0;
  for (size_t j = 0; j < n; ++j) largest = std::max(largest, mpz_class(abs(whole[j])));
  if (sgn(largest) == 0) return std::nullopt;
  TExactRow shortCut{std::vector<mpq_class>(whole.begin(), whole.end() - 1), rcGreaterEqual, whole.back()};
  mpq_class least = shortCut.B - Dot(shortCut.Coefs, Point);  // the violation the short cut must keep
  if (largest > kLargestWhole) {
    const mpq_class scale(kLargestWhole, largest);
    for (size_t j = 0; j < n; ++j) shortCut.Coefs[j] = Ceiling(whole[j] * scale);
    shortCut.B = Floor(whole.back() * scale);
    least *= scale * kKeptShare;
  }
  const mpq_class violation = shortCut.B - Dot(shortCut.Coefs, Point);
  if (sgn(violation) <= 0 || violation < least) return std::nullopt;
  if (violation <= kLeastViolation * std::max(mpq_class(1), mpq_class(abs(shortCut.B)))) return std::nullopt;
  if (Distance(shortCut, violation) < kLeastDistance) return std::nullopt;
  return shortCut;
}

TRootCuts CutRoot(const TExactTask& Task, const std::vector<bool>& Marked, const std::vector<int>& Basis,
                  long double Value, const TSolveDeadline& Deadline, long double PayingMove) {
  TRootCuts root{Task, Basis};
  size_t room = std::max(kFewRows, static_cast<size_t>(kRowShare * static_cast<double>(Task.Rows.size())));
  const long double first = Task.Maximize ? Value : -Value;
  long double bound = first;
  TExtArray point;
  while (root.Rounds < kMaxRounds && !Deadline.Passed()) {
    std::vector<TExactRow> cuts = RoundCuts(root.Task, Marked, root.Basis);
    if (cuts.empty() || Deadline.Passed()) break;
    TExactTask next = root.Task;
    for (size_t k = 0; k < cuts.size() && room > 0; ++k, --room) next.Rows.push_back(std::move(cuts[k]));
    if (next.Rows.size() == root.Task.Rows.size()) break;
    const std::optional<TLinearRoot> solved = SolveLinearRoot(next);
    if (!solved) break;
    root.Task = std::move(next);
    root.Basis = solved->Basis;
    point = solved->Point;
    ++root.Rounds;
    const long double move = bound - solved->Value;
    bound = solved->Value;
    root.Moved = (first - bound) / std::max(1.0L, std::fabs(first));
    if (move <= kSmallMove * (first - bound)) break;
  }
  if (root.Rounds == 0) return root;
  if (root.Moved < PayingMove) return TRootCuts{Task, Basis, 0, 0, root.Moved};
  // Cuts the last optimum does not lie on only widen the search's tableau.
  TExactTask tight = DropLooseCuts(root.Task, Task.Rows.size(), point);
  if (tight.Rows.size() != root.Task.Rows.size()) {
    if (const std::optional<TLinearRoot> solved = SolveLinearRoot(tight)) {
      root.Task = std::move(tight);
      root.Basis = solved->Basis;
    }
  }
  root.Cuts = root.Task.Rows.size() - Task.Rows.size();
  return root;
}
