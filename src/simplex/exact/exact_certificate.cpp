#include "exact_certificate.h"

#include <algorithm>
#include <optional>

namespace {

using TRationals = std::vector<mpq_class>;

// Cell updates the factoring of a basis may take, as many as the exact replay of a solve's record may.
constexpr int64_t kProofCells = 50'000'000;

// The task's equality form, its columns numbered as in certificate.h.
class TExactForm {
 public:
  TExactForm(const TExactTask& Task, const std::vector<int32_t>& ArtificialRows)
      : FTask(Task), FArtificialRow(ArtificialRows) {
    for (size_t i = 0; i < Task.Rows.size(); ++i)
      if (Task.Rows[i].Sign != rcEqual) FSlackRow.push_back(i);
  }

  size_t Rows() const { return FTask.Rows.size(); }
  size_t TaskColumns() const { return FTask.Criterion.size(); }
  size_t Columns() const { return TaskColumns() + FSlackRow.size() + FArtificialRow.size(); }
  bool IsArtificial(size_t Column) const { return Column >= TaskColumns() + FSlackRow.size(); }

  TRationals Column(size_t Column) const {
    TRationals column(Rows());
    if (Column < TaskColumns()) {
      for (size_t i = 0; i < Rows(); ++i) column[i] = FTask.Rows[i].Coefs[Column];
    } else if (!IsArtificial(Column)) {
      const size_t row = FSlackRow[Column - TaskColumns()];
      column[row] = FTask.Rows[row].Sign == rcGreaterEqual ? -1 : 1;
    } else {
      const size_t row = static_cast<size_t>(FArtificialRow[Column - TaskColumns() - FSlackRow.size()]);
      column[row] = sgn(FTask.Rows[row].B) < 0 ? -1 : 1;
    }
    return column;
  }

  // The maximised criterion's entry: phase two's, or phase one's (-1 on the artificials).
  mpq_class Cost(size_t Column, bool PhaseOne) const {
    if (PhaseOne) return IsArtificial(Column) ? -1 : 0;
    if (Column >= TaskColumns()) return 0;
    return FTask.Maximize ? FTask.Criterion[Column] : mpq_class(-FTask.Criterion[Column]);
  }

 private:
  const TExactTask& FTask;
  std::vector<int32_t> FArtificialRow;
  std::vector<size_t> FSlackRow;
};

mpq_class Dot(const TRationals& A, const TRationals& B) {
  mpq_class sum = 0;
  for (size_t j = 0; j < A.size() && j < B.size(); ++j)
    if (sgn(A[j]) != 0 && sgn(B[j]) != 0) sum += A[j] * B[j];
  return sum;
}

bool Meets(uint8_t Sign, const mpq_class& Lhs, const mpq_class& Rhs) {
  return Sign == rcLessEqual ? Lhs <= Rhs : Sign == rcGreaterEqual ? Lhs >= Rhs : Lhs == Rhs;
}

// >= 0 on a "<=" row, <= 0 on a ">=" row.
bool SignAllowed(uint8_t Sign, const mpq_class& Multiplier) {
  return Sign == rcLessEqual ? sgn(Multiplier) >= 0 : Sign == rcGreaterEqual ? sgn(Multiplier) <= 0 : true;
}

class TProver {
 public:
  TProver(const TExactTask& Task, const TCertificate& Certificate, const TSolveDeadline& Deadline)
      : FTask(Task),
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

  // The basic solution of B u = Rhs spread over every column of the form.
  std::optional<TRationals> Basic(const TRationals& Rhs) {
    std::vector<TRationals> system(FForm.Rows(), TRationals(FBasis.size()));
    for (size_t k = 0; k < FBasis.size(); ++k) {
      const TRationals column = FForm.Column(FBasis[k]);
      for (size_t i = 0; i < FForm.Rows(); ++i) system[i][k] = column[i];
    }
    const std::optional<TRationals> u =
        SolveExact(std::move(system), Rhs, FBasis.size(), FDeadline, FOutOfTime);
    if (!u) return std::nullopt;
    TRationals all(FForm.Columns());
    for (size_t k = 0; k < FBasis.size(); ++k) all[FBasis[k]] = (*u)[k];
    return all;
  }

  // The row multipliers y with y B = the basic columns' costs.
  std::optional<TRationals> Multipliers(bool PhaseOne) {
    std::vector<TRationals> system;
    TRationals rhs;
    for (const size_t column : FBasis) {
      system.push_back(FForm.Column(column));
      rhs.push_back(FForm.Cost(column, PhaseOne));
    }
    return SolveExact(std::move(system), std::move(rhs), FForm.Rows(), FDeadline, FOutOfTime);
  }

  TRationals RightHandSides() const {
    TRationals b;
    for (const TExactRow& row : FTask.Rows) b.push_back(row.B);
    return b;
  }

  // The task's variables of a basic solution that is >= 0 in every column and meets every row (of b, or of
  // 0 for a ray).
  std::optional<TRationals> TaskPoint(const TRationals& All, bool Homogeneous) const {
    if (std::any_of(All.begin(), All.end(), [](const mpq_class& v) { return sgn(v) < 0; }))
      return std::nullopt;
    TRationals x(All.begin(), All.begin() + static_cast<std::ptrdiff_t>(FForm.TaskColumns()));
    for (const TExactRow& row : FTask.Rows)
      if (!Meets(row.Sign, Dot(row.Coefs, x), Homogeneous ? mpq_class(0) : row.B)) return std::nullopt;
    return x;
  }

  // y A_j for every task column j.
  TRationals Combined(const TRationals& Y) const {
    TRationals combined(FForm.TaskColumns());
    for (size_t i = 0; i < FTask.Rows.size(); ++i) {
      if (sgn(Y[i]) == 0) continue;
      for (size_t j = 0; j < combined.size(); ++j) combined[j] += Y[i] * FTask.Rows[i].Coefs[j];
    }
    return combined;
  }

  bool SignsAllowed(const TRationals& Y) const {
    for (size_t i = 0; i < FTask.Rows.size(); ++i)
      if (!SignAllowed(FTask.Rows[i].Sign, Y[i])) return false;
    return true;
  }

  mpq_class Criterion(const TRationals& X) const { return Dot(FTask.Criterion, X); }

  TExactProof Optimum() {
    const std::optional<TRationals> all = Basic(RightHandSides());
    if (!all) return Failed();
    const std::optional<TRationals> x = TaskPoint(*all, false);
    const std::optional<TRationals> y = x ? Multipliers(false) : std::nullopt;
    if (!y || !SignsAllowed(*y)) return Failed();
    // For the maximised criterion c: c_j <= y A_j in every column, and c x = y b.
    const TRationals combined = Combined(*y);
    for (size_t j = 0; j < combined.size(); ++j)
      if (FForm.Cost(j, false) > combined[j]) return Failed();
    const mpq_class value = Criterion(*x);
    if ((FTask.Maximize ? value : mpq_class(-value)) != Dot(*y, RightHandSides())) return Failed();
    TExactProof proof;
    proof.Check = TExactProof::TCheck::Holds;
    proof.Point = *x;
    proof.Value = value;
    for (const mpq_class& multiplier : *y) proof.Duals.push_back(FTask.Maximize ? multiplier : -multiplier);
    return proof;
  }

  TExactProof Farkas() {
    const std::optional<TRationals> y = Multipliers(true);
    if (!y || !SignsAllowed(*y)) return Failed();
    const TRationals combined = Combined(*y);
    if (std::any_of(combined.begin(), combined.end(), [](const mpq_class& v) { return sgn(v) < 0; }))
      return Failed();
    if (sgn(Dot(*y, RightHandSides())) >= 0) return Failed();
    TExactProof proof;
    proof.Check = TExactProof::TCheck::Holds;
    proof.Duals = *y;
    return proof;
  }

  TExactProof Ray() {
    const size_t q = static_cast<size_t>(FCertificate.RayColumn);
    if (FCertificate.RayColumn < 0 || q >= FForm.Columns() || FForm.IsArtificial(q)) return Failed();
    const std::optional<TRationals> all = Basic(RightHandSides());
    const std::optional<TRationals> x = all ? TaskPoint(*all, false) : std::nullopt;
    if (!x) return Failed();
    TRationals minusColumn = FForm.Column(q);
    for (mpq_class& a : minusColumn) a = -a;
    std::optional<TRationals> direction = Basic(minusColumn);
    if (!direction) return Failed();
    (*direction)[q] += 1;
    const std::optional<TRationals> d = TaskPoint(*direction, true);
    if (!d) return Failed();
    const mpq_class gain = Criterion(*d);
    if (sgn(FTask.Maximize ? gain : mpq_class(-gain)) <= 0) return Failed();
    TExactProof proof;
    proof.Check = TExactProof::TCheck::Holds;
    proof.Point = *x;
    proof.Value = Criterion(*x);
    proof.Ray = *d;
    return proof;
  }

  const TExactTask& FTask;
  const TCertificate& FCertificate;
  const TExactForm FForm;
  const TSolveDeadline& FDeadline;
  std::vector<size_t> FBasis;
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
