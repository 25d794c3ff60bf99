#include "exact_certificate.h"

#include <algorithm>
#include <optional>

#include "whole_form.h"
#include "whole_system.h"

namespace {

using TRationals = std::vector<mpq_class>;

// Cell updates the factoring of a basis may take, as many as the exact replay of a solve's record may.
constexpr int64_t kProofCells = 50'000'000;

mpz_class Dot(const TWholes& A, const TWholes& B) {
  mpz_class sum = 0;
  for (size_t j = 0; j < A.size() && j < B.size(); ++j)
    if (sgn(A[j]) != 0 && sgn(B[j]) != 0) mpz_addmul(sum.get_mpz_t(), A[j].get_mpz_t(), B[j].get_mpz_t());
  return sum;
}

mpq_class Fraction(const mpz_class& Numerator, const mpz_class& Denominator) {
  mpq_class fraction(Numerator, Denominator);
  fraction.canonicalize();
  return fraction;
}

TRationals Fractions(const TWholes& Numerators, const mpz_class& Denominator) {
  TRationals fractions;
  fractions.reserve(Numerators.size());
  for (const mpz_class& numerator : Numerators) fractions.push_back(Fraction(numerator, Denominator));
  return fractions;
}

bool Meets(uint8_t Sign, const mpz_class& Lhs, const mpz_class& Rhs) {
  const int compared = cmp(Lhs, Rhs);
  return Sign == rcLessEqual ? compared <= 0 : Sign == rcGreaterEqual ? compared >= 0 : compared == 0;
}

// >= 0 on a "<=" row, <= 0 on a ">=" row.
bool SignAllowed(uint8_t Sign, const mpz_class& Multiplier) {
  return Sign == rcLessEqual ? sgn(Multiplier) >= 0 : Sign == rcGreaterEqual ? sgn(Multiplier) <= 0 : true;
}


class TProver {
 public:
  TProver(const TExactTask& Task, const TCertificate& Certificate, const TSolveDeadline& Deadline)
      : FMaximize(Task.Maximize),
        FCertificate(Certificate),
        FForm(Task, Certificate.ArtificialRows),
        FDeadline(Deadline) {}

  TExactProof Prove() {
    const bool phaseOne = FCertificate.Code == srNoBasis;
    for (const int32_t column : FCertificate.Basis) {
      if (column < 0 || static_cast<size_t>(column) >= FForm.Columns()) return Failed();
      if (!phaseOne && FForm.IsArtificial(static_cast<size_t>(column))) return Failed();
      FBasis.push_back(static_cast<size_t>(column));
    }
    switch (FCertificate.Code) {
      case srSolved:
        return Optimum();
      case srNoBasis:
        return Farkas();
      case srUnbounded:
        return Ray();
      default:
        return Failed();
    }
  }

 private:
  TExactProof Failed() const {
    TExactProof proof;
    proof.Check = FOutOfTime ? TExactProof::TCheck::OutOfTime : TExactProof::TCheck::Fails;
    return proof;
  }

  bool Late() {
    if (FDeadline.Passed()) FOutOfTime = true;
    return FOutOfTime;
  }

  // B u = r for each r of RightHandSides (Transposed: u B = r, one r entry per basis column), over one
  // denominator. A square basis goes to the p-adic lift; a singular or narrower one is eliminated in
  // fractions, its unknowns without a pivot left 0.
  std::optional<TWholeSolution> SolveBasis(bool Transposed, const TWholeMatrix& RightHandSides) {
    if (Late()) return std::nullopt;
    if (FBasisMatrix.empty()) {
      FBasisMatrix.assign(FForm.Rows(), TWholes(FBasis.size()));
      for (size_t k = 0; k < FBasis.size(); ++k) {
        const TWholes column = FForm.Column(FBasis[k]);
        for (size_t i = 0; i < FForm.Rows(); ++i) FBasisMatrix[i][k] = column[i];
      }
      if (FBasis.size() == FForm.Rows()) FSystem.emplace(FBasisMatrix);
    }
    if (FSystem)
      if (std::optional<TWholeSolution> solution = FSystem->Solve(Transposed, RightHandSides))
        return solution;
    const size_t equations = Transposed ? FBasis.size() : FForm.Rows();
    const size_t unknowns = Transposed ? FForm.Rows() : FBasis.size();
    std::vector<TRationals> solved;
    TWholeSolution solution;
    for (const TWholes& rhs : RightHandSides) {
      std::vector<TRationals> system(equations, TRationals(unknowns));
      for (size_t i = 0; i < FForm.Rows(); ++i)
        for (size_t k = 0; k < FBasis.size(); ++k)
          (Transposed ? system[k][i] : system[i][k]) = FBasisMatrix[i][k];
      std::optional<TRationals> u =
          SolveExact(std::move(system), TRationals(rhs.begin(), rhs.end()), unknowns, FDeadline, FOutOfTime);
      if (!u) return std::nullopt;
      const mpz_class denominator = CommonDenominator(*u);
      mpz_lcm(solution.Denominator.get_mpz_t(), solution.Denominator.get_mpz_t(), denominator.get_mpz_t());
      solved.push_back(std::move(*u));
    }
    for (const TRationals& u : solved) solution.Numerators.push_back(Scaled(u, solution.Denominator));
    return solution;
  }

  // The numerators of a basic solution spread over every column of the form.
  TWholes Spread(const TWholes& Basic) const {
    TWholes all(FForm.Columns());
    for (size_t k = 0; k < FBasis.size(); ++k) all[FBasis[k]] = Basic[k];
    return all;
  }

  // The row multipliers with y B = the basic columns' costs, as numerators over the denominator of the
  // solution times the cost scale: y_i = RowScale_i Z_i / (Denominator CostScale).
  std::optional<TWholeSolution> Multipliers(bool PhaseOne) {
    TWholes costs;
    for (const size_t column : FBasis) costs.push_back(FForm.Cost(column, PhaseOne));
    return SolveBasis(true, {costs});
  }

  TRationals RowMultipliers(const TWholes& Z, const mpz_class& Denominator) const {
    TRationals y;
    for (size_t i = 0; i < FForm.Rows(); ++i) y.push_back(Fraction(FForm.RowScale(i) * Z[i], Denominator));
    return y;
  }

  // Whether the numerators All of a basic solution are >= 0 in every column and meet every row (of b, or
  // of 0 for a ray) over Denominator.
  bool Feasible(const TWholes& All, const mpz_class& Denominator, bool Homogeneous) const {
    if (std::any_of(All.begin(), All.end(), [](const mpz_class& v) { return sgn(v) < 0; })) return false;
    const TWholes x(All.begin(), All.begin() + static_cast<std::ptrdiff_t>(FForm.TaskColumns()));
    for (size_t i = 0; i < FForm.Rows(); ++i) {
      const mpz_class rhs = Homogeneous ? mpz_class(0) : mpz_class(Denominator * FForm.RightHandSides()[i]);
      if (!Meets(FForm.Sign(i), Dot(FForm.Row(i), x), rhs)) return false;
    }
    return true;
  }

  TWholes TaskPart(const TWholes& All) const {
    return TWholes(All.begin(), All.begin() + static_cast<std::ptrdiff_t>(FForm.TaskColumns()));
  }

  // Z A_j for every task column j.
  TWholes Combined(const TWholes& Z) const {
    TWholes combined(FForm.TaskColumns());
    for (size_t i = 0; i < FForm.Rows(); ++i) {
      if (sgn(Z[i]) == 0) continue;
      const TWholes& row = FForm.Row(i);
      for (size_t j = 0; j < combined.size(); ++j)
        if (sgn(row[j]) != 0) mpz_addmul(combined[j].get_mpz_t(), Z[i].get_mpz_t(), row[j].get_mpz_t());
    }
    return combined;
  }

  bool SignsAllowed(const TWholes& Z) const {
    for (size_t i = 0; i < FForm.Rows(); ++i)
      if (!SignAllowed(FForm.Sign(i), Z[i])) return false;
    return true;
  }

  // The criterion in the task's own sense at the point X / Denominator.
  mpq_class Criterion(const TWholes& X, const mpz_class& Denominator) const {
    const mpz_class value = Dot(FForm.Costs(), X);
    return Fraction(FMaximize ? value : mpz_class(-value), Denominator * FForm.CostScale(false));
  }

  TExactProof Optimum() {
    const std::optional<TWholeSolution> basic = SolveBasis(false, {FForm.RightHandSides()});
    if (!basic) return Failed();
    const TWholes all = Spread(basic->Numerators[0]);
    const mpz_class& d = basic->Denominator;
    if (!Feasible(all, d, false)) return Failed();
    const std::optional<TWholeSolution> multipliers = Multipliers(false);
    if (!multipliers || Late()) return Failed();
    const TWholes& z = multipliers->Numerators[0];
    const mpz_class& e = multipliers->Denominator;
    if (!SignsAllowed(z)) return Failed();
    // For the maximised criterion c (times its scale t): t c_j <= t y A_j = Z A'_j / e in every column,
    // and c x = y b: (t c X) e = (Z b') d.
    const TWholes combined = Combined(z);
    for (size_t j = 0; j < combined.size(); ++j)
      if (FForm.Cost(j, false) * e > combined[j]) return Failed();
    const TWholes x = TaskPart(all);
    if (Dot(FForm.Costs(), x) * e != Dot(z, FForm.RightHandSides()) * d) return Failed();
    TExactProof proof;
    proof.Check = TExactProof::TCheck::Holds;
    proof.Point = Fractions(x, d);
    proof.Value = Criterion(x, d);
    // The duals in the task's own sense: y, or -y for a minimised criterion.
    const mpz_class scale = e * FForm.CostScale(false);
    proof.Duals = RowMultipliers(z, FMaximize ? scale : mpz_class(-scale));
    return proof;
  }

  TExactProof Farkas() {
    const std::optional<TWholeSolution> multipliers = Multipliers(true);
    if (!multipliers || Late()) return Failed();
    const TWholes& z = multipliers->Numerators[0];
    if (!SignsAllowed(z)) return Failed();
    const TWholes combined = Combined(z);
    if (std::any_of(combined.begin(), combined.end(), [](const mpz_class& v) { return sgn(v) < 0; }))
      return Failed();
    if (sgn(Dot(z, FForm.RightHandSides())) >= 0) return Failed();
    TExactProof proof;
    proof.Check = TExactProof::TCheck::Holds;
    proof.Duals = RowMultipliers(z, multipliers->Denominator);
    return proof;
  }

  TExactProof Ray() {
    const size_t q = static_cast<size_t>(FCertificate.RayColumn);
    if (FCertificate.RayColumn < 0 || q >= FForm.Columns() || FForm.IsArtificial(q)) return Failed();
    TWholes minusColumn = FForm.Column(q);
    for (mpz_class& a : minusColumn) a = -a;
    const std::optional<TWholeSolution> basic = SolveBasis(false, {FForm.RightHandSides(), minusColumn});
    if (!basic || Late()) return Failed();
    const mpz_class& d = basic->Denominator;
    const TWholes all = Spread(basic->Numerators[0]);
    if (!Feasible(all, d, false)) return Failed();
    TWholes direction = Spread(basic->Numerators[1]);
    direction[q] += d;
    if (!Feasible(direction, d, true)) return Failed();
    const TWholes ray = TaskPart(direction);
    if (sgn(Dot(FForm.Costs(), ray)) <= 0) return Failed();
    const TWholes x = TaskPart(all);
    TExactProof proof;
    proof.Check = TExactProof::TCheck::Holds;
    proof.Point = Fractions(x, d);
    proof.Value = Criterion(x, d);
    proof.Ray = Fractions(ray, d);
    return proof;
  }

  const bool FMaximize;
  const TCertificate& FCertificate;
  const TWholeForm FForm;
  const TSolveDeadline& FDeadline;
  std::vector<size_t> FBasis;
  TWholeMatrix FBasisMatrix;            // the basis columns, row by row
  std::optional<TWholeSystem> FSystem;  // of a square basis
  bool FOutOfTime = false;
};

}  // namespace

std::optional<std::vector<mpq_class>> SolveExact(std::vector<std::vector<mpq_class>> System,
                                                 std::vector<mpq_class> Rhs, size_t Unknowns,
                                                 const TSolveDeadline& Deadline, bool& OutOfTime) {
  std::vector<size_t> pivotColumn;
  size_t k = 0;
  for (size_t column = 0; column < Unknowns && k < System.size(); ++column) {
    if (Deadline.Passed()) {
      OutOfTime = true;
      return std::nullopt;
    }
    size_t row = k;
    while (row < System.size() && sgn(System[row][column]) == 0) ++row;
    if (row == System.size()) continue;
    std::swap(System[k], System[row]);
    std::swap(Rhs[k], Rhs[row]);
    const TRationals& pivot = System[k];
    for (size_t i = k + 1; i < System.size(); ++i) {
      if (sgn(System[i][column]) == 0) continue;
      const mpq_class factor = System[i][column] / pivot[column];
      for (size_t j = column; j < Unknowns; ++j)
        if (sgn(pivot[j]) != 0) System[i][j] -= factor * pivot[j];
      Rhs[i] -= factor * Rhs[k];
    }
    pivotColumn.push_back(column);
    ++k;
  }
  for (size_t i = k; i < System.size(); ++i)
    if (sgn(Rhs[i]) != 0) return std::nullopt;
  std::vector<mpq_class> u(Unknowns);
  for (size_t p = pivotColumn.size(); p-- > 0;) {
    mpq_class sum = Rhs[p];
    for (size_t j = pivotColumn[p] + 1; j < Unknowns; ++j)
      if (sgn(System[p][j]) != 0) sum -= System[p][j] * u[j];
    u[pivotColumn[p]] = sum / System[p][pivotColumn[p]];
  }
  return u;
}

TExactProof ProveExactly(const TExactTask& Task, const TCertificate& Certificate,
                         const TSolveDeadline& Deadline) {
  return TProver(Task, Certificate, Deadline).Prove();
}

bool ExactProofFits(size_t Rows, size_t Columns) {
  const auto rows = static_cast<int64_t>(Rows);
  return rows * rows * (rows + static_cast<int64_t>(Columns) + 1) <= kProofCells;
}
