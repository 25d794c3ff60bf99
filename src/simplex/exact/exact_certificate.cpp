#include "exact_certificate.h"

#include <algorithm>
#include <optional>

#include "flint_whole.h"
#include "whole_form.h"
#include "whole_system.h"

namespace {

using TRationals = std::vector<mpq_class>;
using TFmpzs = std::vector<TFmpz>;

// Cell updates the factoring of a basis may take, as many as the exact replay of a solve's record may.
constexpr int64_t kProofCells = 50'000'000;

// Unknowns over one denominator (> 0), for each of several right-hand sides.
struct TSolved {
  std::vector<TFmpzs> Numerators;
  TFmpz Denominator;
};

mpq_class Fraction(const TFmpz& Numerator, const TFmpz& Denominator) {
  mpq_class fraction;
  fmpz_get_mpz(mpq_numref(fraction.get_mpq_t()), Numerator.Get());
  fmpz_get_mpz(mpq_denref(fraction.get_mpq_t()), Denominator.Get());
  fraction.canonicalize();
  return fraction;
}

TRationals Fractions(const TFmpzs& Numerators, const TFmpz& Denominator) {
  TRationals fractions;
  fractions.reserve(Numerators.size());
  for (const TFmpz& numerator : Numerators) fractions.push_back(Fraction(numerator, Denominator));
  return fractions;
}

TFmpz Dot(const TFmpzs& A, const TFmpzs& B) {
  TFmpz sum;
  for (size_t j = 0; j < A.size() && j < B.size(); ++j)
    if (!A[j].IsZero() && !B[j].IsZero()) fmpz_addmul(sum.Get(), A[j].Get(), B[j].Get());
  return sum;
}

TFmpz Product(const TFmpz& A, const TFmpz& B) {
  TFmpz product;
  fmpz_mul(product.Get(), A.Get(), B.Get());
  return product;
}

bool Meets(uint8_t Sign, const TFmpz& Lhs, const TFmpz& Rhs) {
  const int compared = fmpz_cmp(Lhs.Get(), Rhs.Get());
  return Sign == rcLessEqual ? compared <= 0 : Sign == rcGreaterEqual ? compared >= 0 : compared == 0;
}

// >= 0 on a "<=" row, <= 0 on a ">=" row.
bool SignAllowed(uint8_t Sign, const TFmpz& Multiplier) {
  return Sign == rcLessEqual      ? Multiplier.Sign() >= 0
         : Sign == rcGreaterEqual ? Multiplier.Sign() <= 0
                                  : true;
}

class TProver {
 public:
  TProver(const TSimplex& Simplex, const TCertificate& Certificate, const TSolveDeadline& Deadline)
      : FMaximize(Simplex.GetMaximize()),
        FCertificate(Certificate),
        FForm(Simplex, Certificate.ArtificialRows),
        FDeadline(Deadline) {}

  TExactProof Prove() {
    if (!FForm.Readable()) return Failed();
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

  bool IsTaskColumn(size_t Column) const { return Column < FForm.TaskColumns(); }

  // A basis of task columns and of slack and artificial columns each alone in its row splits: B u = r leaves
  // M u_T = r on the rows no unit column takes, M the basic task columns' entries in those rows, and the
  // rest of u follows from the unit columns' rows. On a dense task about half the basis is slacks, and M is
  // a fraction of B's size. False for a basis that is not square or has two unit columns in one row.
  bool Split() {
    if (FSplit) return *FSplit;
    FSplit = false;
    if (FBasis.size() != FForm.Rows()) return false;
    std::vector<bool> taken(FForm.Rows(), false);
    for (const size_t column : FBasis) {
      if (IsTaskColumn(column)) {
        FTaskBasic.push_back(column);
        continue;
      }
      const size_t row = FForm.UnitRow(column);
      if (taken[row]) return false;
      taken[row] = true;
      FUnitBasic.push_back(column);
    }
    for (size_t i = 0; i < FForm.Rows(); ++i)
      if (!taken[i]) FOpenRows.push_back(i);
    TWholeMatrix m(FOpenRows.size(), TWholes(FTaskBasic.size()));
    for (size_t a = 0; a < FOpenRows.size(); ++a)
      for (size_t b = 0; b < FTaskBasic.size(); ++b) m[a][b] = FForm.Entry(FOpenRows[a], FTaskBasic[b]).Mpz();
    FSystem.emplace(m);
    FSplit = true;
    return true;
  }

  static TSolved Converted(const TWholeSolution& Solution, size_t Size, const std::vector<size_t>& Places) {
    TSolved solved;
    fmpz_set_mpz(solved.Denominator.Get(), Solution.Denominator.get_mpz_t());
    for (const TWholes& numerators : Solution.Numerators) {
      TFmpzs& values = solved.Numerators.emplace_back(Size);
      for (size_t k = 0; k < numerators.size(); ++k)
        fmpz_set_mpz(values[Places[k]].Get(), numerators[k].get_mpz_t());
    }
    return solved;
  }

  // B u = r for each r of RightHandSides (over the rows), u's values on the task columns: 0 on the non-basic.
  std::optional<TSolved> BasicSolution(const std::vector<TFmpzs>& RightHandSides) {
    if (Late()) return std::nullopt;
    if (Split()) {
      TWholeMatrix rhs(RightHandSides.size(), TWholes(FOpenRows.size()));
      for (size_t k = 0; k < rhs.size(); ++k)
        for (size_t a = 0; a < FOpenRows.size(); ++a) rhs[k][a] = RightHandSides[k][FOpenRows[a]].Mpz();
      if (std::optional<TWholeSolution> u = FSystem->Solve(false, rhs))
        return Converted(*u, FForm.TaskColumns(), FTaskBasic);
    }
    std::optional<TSolved> basic = Eliminated(false, RightHandSides);
    if (!basic) return std::nullopt;
    TSolved solved;
    solved.Denominator = basic->Denominator;
    for (const TFmpzs& values : basic->Numerators) {
      TFmpzs& task = solved.Numerators.emplace_back(FForm.TaskColumns());
      for (size_t k = 0; k < FBasis.size(); ++k)
        if (IsTaskColumn(FBasis[k])) task[FBasis[k]] = values[k];
    }
    return solved;
  }

  // The row multipliers y with y B = the basic columns' costs (phase two's criterion times its scale, or
  // phase one's -1 on the artificials), over one denominator.
  std::optional<TSolved> Multipliers(bool PhaseOne) {
    if (Late()) return std::nullopt;
    if (Split()) {
      // A unit column's multiplier is its cost over its entry: 0 for a slack, -1 / (±s) for an artificial
      // of scale s. Over L, the least common multiple of those s, the task columns then ask for
      // M^T y = L c - sum of L y_r times row r.
      TFmpz l(1);
      for (const size_t column : FUnitBasic)
        if (FForm.IsArtificial(column))
          fmpz_lcm(l.Get(), l.Get(), FForm.RowScale(FForm.UnitRow(column)).Get());
      // -L y_r = ±L / s
      std::vector<std::pair<size_t, TFmpz>> artificial;
      for (const size_t column : FUnitBasic) {
        if (!FForm.IsArtificial(column)) continue;
        const size_t row = FForm.UnitRow(column);
        TFmpz share;
        fmpz_divexact(share.Get(), l.Get(), FForm.RowScale(row).Get());
        if (FForm.UnitNegative(column)) fmpz_neg(share.Get(), share.Get());
        artificial.emplace_back(row, std::move(share));
      }
      TWholeMatrix rhs(1, TWholes(FTaskBasic.size()));
      for (size_t b = 0; b < FTaskBasic.size(); ++b) {
        TFmpz sum;
        if (!PhaseOne) fmpz_mul(sum.Get(), l.Get(), FForm.Cost(FTaskBasic[b]).Get());
        for (const auto& [row, share] : artificial)
          fmpz_addmul(sum.Get(), share.Get(), FForm.Entry(row, FTaskBasic[b]).Get());
        rhs[0][b] = sum.Mpz();
      }
      if (std::optional<TWholeSolution> w = FSystem->Solve(true, rhs)) {
        TSolved y = Converted(*w, FForm.Rows(), FOpenRows);
        for (const auto& [row, share] : artificial) {
          fmpz_mul(y.Numerators[0][row].Get(), share.Get(), y.Denominator.Get());
          fmpz_neg(y.Numerators[0][row].Get(), y.Numerators[0][row].Get());
        }
        fmpz_mul(y.Denominator.Get(), y.Denominator.Get(), l.Get());
        return y;
      }
    }
    TFmpzs costs;
    for (const size_t column : FBasis)
      costs.push_back(PhaseOne               ? TFmpz(FForm.IsArtificial(column) ? -1 : 0)
                      : IsTaskColumn(column) ? FForm.Cost(column)
                                             : TFmpz());
    return Eliminated(true, {costs});
  }

  // B u = r (Transposed: u B = r) by elimination in fractions, for a basis that is singular, narrower than
  // the rows, or does not split; unknowns without a pivot stay 0.
  std::optional<TSolved> Eliminated(bool Transposed, const std::vector<TFmpzs>& RightHandSides) {
    const size_t equations = Transposed ? FBasis.size() : FForm.Rows();
    const size_t unknowns = Transposed ? FForm.Rows() : FBasis.size();
    std::vector<TRationals> basis(FForm.Rows(), TRationals(FBasis.size()));
    for (size_t k = 0; k < FBasis.size(); ++k) {
      const TFmpzs column = FForm.Column(FBasis[k]);
      for (size_t i = 0; i < FForm.Rows(); ++i) basis[i][k] = column[i].Mpz();
    }
    std::vector<TRationals> solved;
    mpz_class denominator = 1;
    for (const TFmpzs& rhs : RightHandSides) {
      std::vector<TRationals> system(equations, TRationals(unknowns));
      for (size_t i = 0; i < FForm.Rows(); ++i)
        for (size_t k = 0; k < FBasis.size(); ++k) (Transposed ? system[k][i] : system[i][k]) = basis[i][k];
      TRationals r;
      for (const TFmpz& value : rhs) r.emplace_back(value.Mpz());
      std::optional<TRationals> u =
          SolveExact(std::move(system), std::move(r), unknowns, FDeadline, FOutOfTime);
      if (!u) return std::nullopt;
      const mpz_class common = CommonDenominator(*u);
      mpz_lcm(denominator.get_mpz_t(), denominator.get_mpz_t(), common.get_mpz_t());
      solved.push_back(std::move(*u));
    }
    TSolved result;
    fmpz_set_mpz(result.Denominator.Get(), denominator.get_mpz_t());
    for (const TRationals& u : solved) {
      TFmpzs& numerators = result.Numerators.emplace_back(unknowns);
      for (size_t k = 0; k < unknowns; ++k) {
        const mpz_class whole = u[k].get_num() * (denominator / u[k].get_den());
        fmpz_set_mpz(numerators[k].Get(), whole.get_mpz_t());
      }
    }
    return result;
  }

  // Whether the point X / Denominator (numerators on the task columns) is >= 0 and meets every row (of b,
  // or of 0 for a ray).
  bool Feasible(const TFmpzs& X, const TFmpz& Denominator, bool Homogeneous) const {
    std::vector<size_t> nonZero;
    for (size_t j = 0; j < X.size(); ++j) {
      if (X[j].Sign() < 0) return false;
      if (!X[j].IsZero()) nonZero.push_back(j);
    }
    TFmpz lhs, rhs;
    for (size_t i = 0; i < FForm.Rows(); ++i) {
      fmpz_zero(lhs.Get());
      for (const size_t j : nonZero) fmpz_addmul(lhs.Get(), FForm.Entry(i, j).Get(), X[j].Get());
      if (Homogeneous)
        fmpz_zero(rhs.Get());
      else
        fmpz_mul(rhs.Get(), Denominator.Get(), FForm.RightHandSide(i).Get());
      if (!Meets(FForm.Sign(i), lhs, rhs)) return false;
    }
    return true;
  }

  // Z A_j for every task column j.
  TFmpzs Combined(const TFmpzs& Z) const {
    TFmpzs combined(FForm.TaskColumns());
    for (size_t i = 0; i < FForm.Rows(); ++i) {
      if (Z[i].IsZero()) continue;
      for (size_t j = 0; j < combined.size(); ++j)
        if (!FForm.Entry(i, j).IsZero()) fmpz_addmul(combined[j].Get(), Z[i].Get(), FForm.Entry(i, j).Get());
    }
    return combined;
  }

  bool SignsAllowed(const TFmpzs& Z) const {
    for (size_t i = 0; i < FForm.Rows(); ++i)
      if (!SignAllowed(FForm.Sign(i), Z[i])) return false;
    return true;
  }

  TFmpzs RightHandSides() const {
    TFmpzs b;
    for (size_t i = 0; i < FForm.Rows(); ++i) b.push_back(FForm.RightHandSide(i));
    return b;
  }

  TFmpzs Costs() const {
    TFmpzs c;
    for (size_t j = 0; j < FForm.TaskColumns(); ++j) c.push_back(FForm.Cost(j));
    return c;
  }

  // The row multipliers of the task as given: y_i = RowScale_i Z_i / Denominator.
  TRationals RowMultipliers(const TFmpzs& Z, const TFmpz& Denominator) const {
    TRationals y;
    for (size_t i = 0; i < FForm.Rows(); ++i)
      y.push_back(Fraction(Product(FForm.RowScale(i), Z[i]), Denominator));
    return y;
  }

  // The criterion in the task's own sense at the point X / Denominator.
  mpq_class Criterion(const TFmpzs& X, const TFmpz& Denominator) const {
    TFmpz value = Dot(Costs(), X);
    if (!FMaximize) fmpz_neg(value.Get(), value.Get());
    return Fraction(value, Product(Denominator, FForm.CostScale()));
  }

  TExactProof Optimum() {
    const TFmpzs b = RightHandSides();
    const std::optional<TSolved> basic = BasicSolution({b});
    if (!basic) return Failed();
    const TFmpzs& x = basic->Numerators[0];
    const TFmpz& d = basic->Denominator;
    if (!Feasible(x, d, false)) return Failed();
    const std::optional<TSolved> multipliers = Multipliers(false);
    if (!multipliers || Late()) return Failed();
    const TFmpzs& z = multipliers->Numerators[0];
    const TFmpz& e = multipliers->Denominator;
    if (!SignsAllowed(z)) return Failed();
    // For the maximised criterion c (times its scale t): t c_j <= t y A_j = Z A'_j / e in every column,
    // and c x = y b: (t c X) e = (Z b') d.
    const TFmpzs combined = Combined(z);
    for (size_t j = 0; j < combined.size(); ++j)
      if (fmpz_cmp(Product(FForm.Cost(j), e).Get(), combined[j].Get()) > 0) return Failed();
    if (!fmpz_equal(Product(Dot(Costs(), x), e).Get(), Product(Dot(z, b), d).Get())) return Failed();
    TExactProof proof;
    proof.Check = TExactProof::TCheck::Holds;
    proof.Point = Fractions(x, d);
    proof.Value = Criterion(x, d);
    // The duals in the task's own sense: y, or -y for a minimised criterion.
    TFmpz scale = Product(e, FForm.CostScale());
    if (!FMaximize) fmpz_neg(scale.Get(), scale.Get());
    proof.Duals = RowMultipliers(z, scale);
    return proof;
  }

  TExactProof Farkas() {
    const std::optional<TSolved> multipliers = Multipliers(true);
    if (!multipliers || Late()) return Failed();
    const TFmpzs& z = multipliers->Numerators[0];
    if (!SignsAllowed(z)) return Failed();
    const TFmpzs combined = Combined(z);
    if (std::any_of(combined.begin(), combined.end(), [](const TFmpz& v) { return v.Sign() < 0; }))
      return Failed();
    if (Dot(z, RightHandSides()).Sign() >= 0) return Failed();
    TExactProof proof;
    proof.Check = TExactProof::TCheck::Holds;
    proof.Duals = RowMultipliers(z, multipliers->Denominator);
    return proof;
  }

  TExactProof Ray() {
    const size_t q = static_cast<size_t>(FCertificate.RayColumn);
    if (FCertificate.RayColumn < 0 || q >= FForm.Columns() || FForm.IsArtificial(q)) return Failed();
    TFmpzs minusColumn = FForm.Column(q);
    for (TFmpz& a : minusColumn) fmpz_neg(a.Get(), a.Get());
    const std::optional<TSolved> basic = BasicSolution({RightHandSides(), minusColumn});
    if (!basic || Late()) return Failed();
    const TFmpz& d = basic->Denominator;
    const TFmpzs& x = basic->Numerators[0];
    if (!Feasible(x, d, false)) return Failed();
    TFmpzs ray = basic->Numerators[1];
    if (IsTaskColumn(q)) fmpz_add(ray[q].Get(), ray[q].Get(), d.Get());
    if (!Feasible(ray, d, true)) return Failed();
    if (Dot(Costs(), ray).Sign() <= 0) return Failed();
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
  // The split of the basis, made with the first solve.
  std::optional<bool> FSplit;
  std::vector<size_t> FTaskBasic;       // the basic task columns
  std::vector<size_t> FUnitBasic;       // the basic slack and artificial columns
  std::vector<size_t> FOpenRows;        // the rows no basic unit column takes
  std::optional<TWholeSystem> FSystem;  // M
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

TExactProof ProveExactly(const TSimplex& Simplex, const TCertificate& Certificate,
                         const TSolveDeadline& Deadline) {
  return TProver(Simplex, Certificate, Deadline).Prove();
}

bool ExactProofFits(size_t Rows, size_t Columns) {
  const auto rows = static_cast<int64_t>(Rows);
  return rows * rows * (rows + static_cast<int64_t>(Columns) + 1) <= kProofCells;
}
