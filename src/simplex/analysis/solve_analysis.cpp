/*
 * Turns a finished solve into the reasons behind its result, choosing the kind of analysis by the
 * return code. AnalyseSolve copies the task out of the solved simplex and fills the matching part
 * of one TSolveAnalysis: a basis analysis, a conflict set or a ray. Integer answers and conflicts
 * are explained through fresh linear solves, whose certificates are read back from the simplex
 * that ran them, so a certificate must be read before its simplex is solved again. Rational
 * results are added only when Exact is set and the task fits the exact budget.
 */
#include "solve_analysis.h"

#include <chrono>
#include <numeric>

#include "exact_certificate.h"
#include "exact_task.h"
#include "tableau_inverse.h"

namespace {

// How long the exact numbers of a certificate may take before the 80-bit ones stand alone.
constexpr std::chrono::seconds kExactTime{2};

TIntSimplex SimplexOfRows(const TTaskOf<long double>& Task, const std::vector<int32_t>& Rows,
                          bool Criterion) {
  TExtArray criterion = Task.Criterion;
  // Zeroing the entries rather than clearing the array keeps the number of variables, while the
  // solve is left with feasibility as its only question.
  if (!Criterion) criterion.assign(criterion.size(), 0.0L);
  TIntSimplex simplex(criterion, Task.Maximize);
  for (const int32_t i : Rows) simplex.AddConstrain(Task.Rows[i].Coefs, Task.Rows[i].Sign, Task.Rows[i].B);
  return simplex;
}

std::vector<int32_t> AllRows(size_t Count) {
  std::vector<int32_t> rows(Count);
  std::iota(rows.begin(), rows.end(), 0);
  return rows;
}

// The certificate of Simplex proven in rationals, where the task fits and the proof holds.
std::optional<TExactProof> ExactNumbers(const TSimplex& Simplex, const TCertificate& Certificate) {
  if (!ExactProofFits(Simplex.GetTaskRows().size(), Simplex.GetTaskCriterion().size())) return std::nullopt;
  TExactProof proof = ProveExactly(Simplex, Certificate, TSolveDeadline::In(kExactTime));
  if (proof.Check != TExactProof::TCheck::Holds) return std::nullopt;
  return proof;
}

void AnalyseOptimum(const TIntSimplex& Simplex, bool Exact, TSolveAnalysis& Analysis) {
  const TCertificate& certificate = Simplex.GetCertificate();
  if (certificate.Code != srSolved) return;
  const TTaskOf<long double> extended = ExtendedTask(Simplex);
  // The tableau gives the inverse only when it still belongs to the certificate's basis; otherwise
  // AnalyseBasis gets the basis itself.
  std::optional<TBasisInverse<long double>> inverse = TableauInverse(Simplex, extended, certificate.Basis);
  Analysis.Optimum =
      inverse ? AnalyseBasis(extended, std::move(*inverse)) : AnalyseBasis(extended, certificate.Basis);
  if (!Exact || !ExactProofFits(Simplex.GetTaskRows().size(), Simplex.GetTaskCriterion().size())) return;
  if (const std::optional<TExactTask> task = ExactTask(Simplex))
    Analysis.Exact = AnalyseBasis(RationalTask(*task), certificate.Basis);
}

// The task with one more "=" row per whole variable (every variable when Whole is empty), fixing it at
// Point: its analysis says what the rows are worth at the integer answer, the continuous variables left free
// to move. A fixed variable's reduced cost is its fixing row's shadow price; the dual value stays the fixed
// task's, fixing rows included.
void AnalyseFixed(const TTaskOf<long double>& Task, const TExtArray& Point, const std::vector<bool>& Whole,
                  bool Exact, TSolveAnalysis& Analysis) {
  TTaskOf<long double> fixed = Task;
  std::vector<size_t> fixedColumns;
  for (size_t j = 0; j < Point.size(); ++j) {
    // An empty Whole fixes every variable, while an index past the end of a non-empty Whole counts
    // as continuous. With Whole = {true, false} and two variables, only column 0 gets a row.
    if (!Whole.empty() && (j >= Whole.size() || !Whole[j])) continue;
    TExtArray coefs(Point.size(), 0.0L);
    coefs[j] = 1;
    fixed.Rows.push_back({std::move(coefs), rcEqual, Point[j]});
    fixedColumns.push_back(j);
  }
  TIntSimplex simplex = SimplexOfRows(fixed, AllRows(fixed.Rows.size()), true);
  if (simplex.SolveLinear() != srSolved) return;
  const auto trim = [&Task, &fixedColumns](auto& analysis) {
    // Fixing row k sits right after the task's own rows. With 3 task rows and fixedColumns = {0,
    // 2}, Rows[3].Dual goes to column 0 and Rows[4].Dual to column 2. This has to precede the
    // resize, which discards those rows.
    for (size_t k = 0; k < fixedColumns.size(); ++k)
      analysis.Columns[fixedColumns[k]].ReducedCost = analysis.Rows[Task.Rows.size() + k].Dual;
    analysis.Rows.resize(Task.Rows.size());
  };
  TSolveAnalysis fixedAnalysis;
  AnalyseOptimum(simplex, Exact, fixedAnalysis);
  if (fixedAnalysis.Optimum) trim(*fixedAnalysis.Optimum);
  if (fixedAnalysis.Exact) trim(*fixedAnalysis.Exact);
  Analysis.Optimum = std::move(fixedAnalysis.Optimum);
  Analysis.Exact = std::move(fixedAnalysis.Exact);
}

void AnalyseRay(const TIntSimplex& Simplex, bool Exact, TSolveAnalysis& Analysis) {
  const TCertificate& certificate = Simplex.GetCertificate();
  if (certificate.Code != srUnbounded || certificate.Ray.empty()) return;
  TRayAnalysis ray;
  ray.Point = certificate.Point;
  ray.Direction = certificate.Ray;
  const TExtArray& criterion = Simplex.GetTaskCriterion();
  // The criterion is used as given, without turning it for minimisation, so a falling criterion
  // has a negative rate. Criterion {3, 2} along direction {1, 2} gives 3 + 4 = 7.
  for (size_t j = 0; j < criterion.size() && j < ray.Direction.size(); ++j)
    ray.Rate += criterion[j] * ray.Direction[j];
  if (Exact)
    if (const std::optional<TExactProof> proof = ExactNumbers(Simplex, certificate)) {
      ray.ExactPoint = proof->Point;
      ray.ExactDirection = proof->Ray;
      mpq_class rate = 0;
      const std::optional<TExactTask> task = ExactTask(Simplex);
      for (size_t j = 0; task && j < proof->Ray.size(); ++j) rate += task->Criterion[j] * proof->Ray[j];
      ray.ExactRate = rate;
    }
  Analysis.Ray = std::move(ray);
}

}  // namespace

bool IsAnalysed(int32_t Code) {
  return Code == srSolved || Code == srNoBasis || Code == srUnbounded || Code == srNotProven;
}

int32_t SolveRows(const TTaskOf<long double>& Task, const std::vector<int32_t>& Rows, bool Criterion,
                  TIntSimplex& Simplex) {
  // The previous contents of Simplex, its certificate included, are replaced. An empty Rows means
  // all rows, so a caller that means "no rows" must not come here.
  Simplex = SimplexOfRows(Task, Rows.empty() ? AllRows(Task.Rows.size()) : Rows, Criterion);
  return Simplex.SolveLinear();
}

std::optional<TConflict> FindConflict(const TTaskOf<long double>& Task, std::vector<int32_t> Candidates,
                                      bool Exact, const TSolveDeadline& Deadline) {
  if (Candidates.empty()) Candidates = AllRows(Task.Rows.size());
  TConflict conflict;
  TIntSimplex simplex(TExtArray(Task.Criterion.size(), 0.0L), true);
  const auto infeasible = [&](const std::vector<int32_t>& rows) {
    ++conflict.Solves;
    // The empty set is caught first because SolveRows would read it as the whole task. Any verdict
    // but srNoBasis, an iteration limit included, counts as not infeasible, so the filter then
    // keeps the row it was testing.
    return !rows.empty() && SolveRows(Task, rows, false, simplex) == srNoBasis;
  };
  if (!infeasible(Candidates)) return std::nullopt;
  // The Farkas combination's rows alone are already infeasible: the filter starts from them.
  std::vector<int32_t> kept;
  // Rows were added in the order of Candidates, so y[k] belongs to Candidates[k], not to task row
  // k. The reference is read only before the next call of infeasible replaces the simplex.
  const TExtArray& y = simplex.GetCertificate().Duals;
  for (size_t k = 0; k < Candidates.size(); ++k)
    if (k < y.size() && y[k] != 0) kept.push_back(Candidates[k]);
  // The reduced set is solved again before it is relied on, since its multipliers are rounded; if
  // it is not confirmed, the filter starts from all candidates.
  if (kept.empty() || kept.size() == Candidates.size() || !infeasible(kept)) kept = Candidates;
  // After a removal k stays, because the next row has moved into its place: from {0, 2, 5},
  // dropping 2 at k = 1 leaves {0, 5} and tests 5 next. One pass is enough, as a row whose removal
  // made a larger set feasible is also needed in every smaller one.
  for (size_t k = 0; k < kept.size();) {
    if (Deadline.Passed()) {
      conflict.Irreducible = false;
      break;
    }
    std::vector<int32_t> without = kept;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(k));
    if (infeasible(without))
      kept = std::move(without);
    else
      ++k;
  }
  // The filter's last solve may have been of a feasible subset, so kept is solved once more to
  // make the multipliers below match its rows one for one.
  if (!infeasible(kept)) return std::nullopt;
  conflict.Rows = kept;
  conflict.Multipliers = simplex.GetCertificate().Duals;
  if (Exact)
    if (const std::optional<TExactProof> proof = ExactNumbers(simplex, simplex.GetCertificate()))
      conflict.ExactMultipliers = proof->Duals;
  return conflict;
}

TSolveAnalysis AnalyseSolve(const TIntSimplex& Solved, int32_t Code, bool Integer, bool Exact,
                            const TSolveDeadline& Deadline) {
  TSolveAnalysis analysis;
  analysis.Code = Code;
  analysis.Integer = Integer;
  if (Integer && Solved.IsMixed()) analysis.Marked = Solved.GetMarked();
  analysis.Task = ExtendedTask(Solved);
  if (HasAnswer(Code) && Integer) {
    AnalyseFixed(analysis.Task, Solved.GetSolution(), analysis.Marked, Exact, analysis);
    TIntSimplex relaxation(analysis.Task.Criterion, analysis.Task.Maximize);
    if (SolveRows(analysis.Task, {}, true, relaxation) == srSolved) {
      analysis.LinearValue = relaxation.GetCriterionValue();
      if (Exact)
        if (const std::optional<TExactProof> proof = ExactNumbers(relaxation, relaxation.GetCertificate()))
          analysis.ExactLinearValue = proof->Value;
    }
  } else if (Code == srSolved) {
    AnalyseOptimum(Solved, Exact, analysis);
  } else if (Code == srNoBasis) {
    std::vector<int32_t> candidates;
    const TCertificate& certificate = Solved.GetCertificate();
    // Only a linear certificate can narrow the search. Otherwise candidates stays empty and
    // FindConflict tries all rows, returning nothing when the task fails only for whole values.
    if (!Integer && certificate.Code == srNoBasis)
      for (size_t i = 0; i < certificate.Duals.size(); ++i)
        if (certificate.Duals[i] != 0) candidates.push_back(static_cast<int32_t>(i));
    analysis.Conflict = FindConflict(analysis.Task, std::move(candidates), Exact, Deadline);
  } else if (Code == srUnbounded) {
    AnalyseRay(Solved, Exact, analysis);
  }
  return analysis;
}
