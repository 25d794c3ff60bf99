#include "certificate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr long double kUnit = 0x1p-64L;  // the unit roundoff of 80-bit rounding to nearest

// The equality form of the task as the solve scaled it: row i times RowScale, variable j divided by its
// column scale, the criterion maximised and times the criterion scale.
class TScaledForm {
 public:
  explicit TScaledForm(const TSimplex& Simplex) : FSimplex(Simplex) {
    const std::vector<TTaskRow>& rows = Simplex.GetTaskRows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].Sign != rcEqual) FSlackRow.push_back(static_cast<int32_t>(i));
    for (size_t i = 0; i < rows.size(); ++i)
      if (i >= Simplex.GetBasis().size() || Simplex.GetBasis()[i] < 0)
        FArtificialRow.push_back(static_cast<int32_t>(i));
  }

  size_t Rows() const { return FSimplex.GetTaskRows().size(); }
  size_t TaskColumns() const { return FSimplex.GetTaskCriterion().size(); }
  size_t Columns() const { return TaskColumns() + FSlackRow.size() + FArtificialRow.size(); }
  long double RowScale(size_t Row) const { return Scale(FSimplex.GetRowScale(), Row); }
  long double ColumnScale(size_t Column) const { return Scale(FSimplex.GetColumnScale(), Column); }
  const std::vector<int32_t>& ArtificialRows() const { return FArtificialRow; }

  // Column k over the rows.
  TExtArray Column(size_t Column) const {
    const std::vector<TTaskRow>& rows = FSimplex.GetTaskRows();
    TExtArray column(rows.size(), 0.0L);
    const size_t slacks = FSlackRow.size();
    if (Column < TaskColumns()) {
      for (size_t i = 0; i < rows.size(); ++i)
        if (Column < rows[i].Coefs.size())
          column[i] = rows[i].Coefs[Column] * ColumnScale(Column) * RowScale(i);
    } else if (Column < TaskColumns() + slacks) {
      const int32_t row = FSlackRow[Column - TaskColumns()];
      column[row] = rows[row].Sign == rcGreaterEqual ? -1.0L : 1.0L;
    } else {
      // Phase one turned rows with a negative right-hand side before it gave them their artificial.
      const int32_t row = FArtificialRow[Column - TaskColumns() - slacks];
      column[row] = rows[row].B < 0 ? -1.0L : 1.0L;
    }
    return column;
  }

  // The maximised criterion's entry for column k: phase two's, or phase one's (-1 on the artificials).
  long double Cost(size_t Column, bool PhaseOne) const {
    if (PhaseOne) return Column >= TaskColumns() + FSlackRow.size() ? -1.0L : 0.0L;
    if (Column >= TaskColumns()) return 0.0L;
    const long double sense = FSimplex.GetMaximize() ? 1.0L : -1.0L;
    return sense * FSimplex.GetCriterionScale() * FSimplex.GetTaskCriterion()[Column] * ColumnScale(Column);
  }

 private:
  static long double Scale(const std::vector<long double>& Scales, size_t Index) {
    return Index < Scales.size() ? Scales[Index] : 1.0L;
  }

  const TSimplex& FSimplex;
  std::vector<int32_t> FSlackRow;
  std::vector<int32_t> FArtificialRow;
};

// The row multipliers y of the scaled form that make every basic column's reduced cost zero. Rows that the
// solve dropped as combinations of the others have no equation of their own: their multipliers come last
// in the elimination, so that they are the ones left at 0; any other choice could give a row that was kept
// a multiplier of the wrong sign.
TExtArray RowMultipliers(const TScaledForm& Form, const std::vector<int32_t>& Basis, bool PhaseOne,
                         const std::vector<int32_t>& Dropped) {
  std::vector<size_t> order;
  std::vector<bool> dropped(Form.Rows(), false);
  for (const int32_t row : Dropped)
    if (row >= 0 && static_cast<size_t>(row) < Form.Rows()) dropped[static_cast<size_t>(row)] = true;
  for (const bool last : {false, true})
    for (size_t i = 0; i < Form.Rows(); ++i)
      if (dropped[i] == last) order.push_back(i);
  std::vector<TExtArray> system;
  TExtArray rhs;
  for (const int32_t column : Basis) {
    if (column < 0 || static_cast<size_t>(column) >= Form.Columns()) continue;
    const TExtArray entries = Form.Column(column);
    TExtArray ordered(order.size());
    for (size_t k = 0; k < order.size(); ++k) ordered[k] = entries[order[k]];
    system.push_back(std::move(ordered));
    rhs.push_back(Form.Cost(column, PhaseOne));
  }
  const TExtArray solved = SolveSystem(std::move(system), std::move(rhs), Form.Rows());
  TExtArray y(Form.Rows(), 0.0L);
  for (size_t k = 0; k < order.size(); ++k) y[order[k]] = solved[k];
  return y;
}

// A row's multiplier turned to the sign its relation allows: >= 0 on "<=", <= 0 on ">=" (for the maximised
// criterion and for the Farkas combination alike).
long double AllowedSign(uint8_t Sign, long double Value) {
  if (Sign == rcLessEqual) return std::max(Value, 0.0L);
  if (Sign == rcGreaterEqual) return std::min(Value, 0.0L);
  return Value;
}

// The column that showed unboundedness: a positive criterion entry over no positive entry; -1 when none.
int32_t UnboundedColumn(const TSimplex& Simplex) {
  const TExtArray criterion = Simplex.GetCriterion();
  const int32_t rows = Simplex.GetLimitsCount();
  for (int32_t j = 0; j < Simplex.GetVarCount(); ++j) {
    if (!(criterion[j] > 0)) continue;
    bool positive = false;
    for (int32_t i = 0; i < rows && !positive; ++i) positive = Simplex.GetCoef(i, j) > 0;
    if (!positive) return j;
  }
  return -1;
}

// The ray of RayColumn over the scaled form's columns.
TExtArray ScaledRay(const TSimplex& Simplex, int32_t RayColumn) {
  TExtArray ray(static_cast<size_t>(Simplex.GetVarCount()), 0.0L);
  if (RayColumn < 0) return ray;
  ray[RayColumn] = 1;
  const std::vector<int32_t> basis = Simplex.GetBasis();
  for (int32_t i = 0; i < Simplex.GetLimitsCount(); ++i)
    if (basis[i] >= 0 && basis[i] < Simplex.GetVarCount()) ray[basis[i]] = -Simplex.GetCoef(i, RayColumn);
  return ray;
}

// A sum of products with a bound on how far its rounded value lies from the exact sum of the same
// products: each product and each addition rounds once, and underflow loses at most the smallest
// subnormal per product of two non-zero factors. A row whose products are all exactly zero therefore
// holds as "0 <= 0" does, with no rounding to allow for.
class TBoundedSum {
 public:
  void Add(long double A, long double B) {
    const long double term = A * B;
    FValue += term;
    FSize += std::fabs(term);
    ++FTerms;
    // A product with a zero factor is exactly zero: it cannot have lost anything to underflow.
    if (A != 0 && B != 0) ++FUnderflows;
  }
  long double Value() const { return FValue; }
  long double Size() const { return FSize; }
  long double Error() const {
    const long double n = static_cast<long double>(FTerms + 2);
    const long double gamma = n * kUnit / (1 - n * kUnit);
    return 2 * gamma * FSize +
           static_cast<long double>(FUnderflows) * std::numeric_limits<long double>::denorm_min();
  }
  // The exact sum is at most Limit / at least -Limit / within Limit of 0, Limit relative to Size.
  bool AtMost(long double Limit) const { return AtMostWithin(Limit * FSize); }
  bool AtLeast(long double Limit) const { return AtLeastWithin(Limit * FSize); }
  // The same with Slack an absolute amount, at least Limit of Size all the same.
  bool AtMostWithin(long double Slack) const { return FValue + Error() <= std::max(Slack, 0.0L); }
  bool AtLeastWithin(long double Slack) const { return FValue - Error() >= -std::max(Slack, 0.0L); }
  bool Near(long double Limit) const { return std::fabs(FValue) + Error() <= Limit * FSize; }
  bool Holds(uint8_t Sign, long double Limit) const {
    return Sign == rcLessEqual ? AtMost(Limit) : Sign == rcGreaterEqual ? AtLeast(Limit) : Near(Limit);
  }

 private:
  long double FValue = 0;
  long double FSize = 0;
  size_t FTerms = 0;
  size_t FUnderflows = 0;  // the products that may have underflowed
};

long double LargestMagnitude(const TExtArray& Values) {
  long double largest = 0;
  for (const long double v : Values) largest = std::max(largest, std::fabs(v));
  return largest;
}

// Every row holds at Point, and Point >= 0, as AnswerHolds asks but with the check's own rounding bounded.
bool PointHolds(const std::vector<TTaskRow>& Rows, const TExtArray& Point, bool Homogeneous) {
  const long double largest = std::max(1.0L, LargestMagnitude(Point));
  for (const long double x : Point)
    if (!(x >= -kCertificateTolerance * largest)) return false;
  for (const TTaskRow& row : Rows) {
    TBoundedSum lhs;
    for (size_t j = 0; j < row.Coefs.size() && j < Point.size(); ++j) lhs.Add(row.Coefs[j], Point[j]);
    if (!Homogeneous) lhs.Add(row.B, -1.0L);
    if (!lhs.Holds(row.Sign, kCertificateTolerance)) return false;
  }
  return true;
}

// y A column by column: sums[j] collects the terms of column j.
std::vector<TBoundedSum> ColumnSums(const std::vector<TTaskRow>& Rows, const TExtArray& Y, size_t Columns) {
  std::vector<TBoundedSum> sums(Columns);
  for (size_t i = 0; i < Rows.size(); ++i)
    for (size_t j = 0; j < Rows[i].Coefs.size() && j < Columns; ++j) sums[j].Add(Y[i], Rows[i].Coefs[j]);
  return sums;
}

bool SignsAllowed(const std::vector<TTaskRow>& Rows, const TExtArray& Y, long double Sense) {
  for (size_t i = 0; i < Rows.size(); ++i)
    if (AllowedSign(Rows[i].Sign, Sense * Y[i]) != Sense * Y[i]) return false;
  return true;
}

bool OptimumHolds(const TSimplex& Simplex, const TCertificate& Certificate) {
  const std::vector<TTaskRow>& rows = Simplex.GetTaskRows();
  const TExtArray& criterion = Simplex.GetTaskCriterion();
  const TExtArray& x = Certificate.Point;
  const TExtArray& y = Certificate.Duals;
  const long double sense = Simplex.GetMaximize() ? 1.0L : -1.0L;
  if (!PointHolds(rows, x, false) || !SignsAllowed(rows, y, sense)) return false;
  // Every reduced cost has the sign of an optimum: sense (c_j - y A_j) <= 0, within the tolerance of the
  // column's own scale: its cost and its coefficients against the largest multiplier. (Relative to the
  // sum's own terms alone, a multiplier that is rounding noise on a row the column meets would make a
  // reduced cost of 1e-23 against costs of 1 fail.)
  std::vector<TBoundedSum> reduced = ColumnSums(rows, y, criterion.size());
  const long double yLargest = LargestMagnitude(y);
  for (size_t j = 0; j < criterion.size(); ++j) {
    reduced[j].Add(criterion[j], -1.0L);
    long double coefLargest = 0;
    for (const TTaskRow& row : rows)
      if (j < row.Coefs.size()) coefLargest = std::max(coefLargest, std::fabs(row.Coefs[j]));
    const long double scale = std::max(reduced[j].Size(), std::fabs(criterion[j]) + yLargest * coefLargest);
    // The sums hold y A_j - c_j, so sense times them must be at least 0.
    if (!(sense > 0 ? reduced[j].AtLeastWithin(kCertificateTolerance * scale)
                    : reduced[j].AtMostWithin(kCertificateTolerance * scale)))
      return false;
  }
  // No gap between the criterion at x and the dual value b y; the value shown is the criterion at x.
  TBoundedSum gap, shown;
  for (size_t j = 0; j < criterion.size(); ++j) {
    gap.Add(criterion[j], x[j]);
    shown.Add(criterion[j], x[j]);
  }
  for (size_t i = 0; i < rows.size(); ++i) gap.Add(rows[i].B, -y[i]);
  shown.Add(Simplex.GetCriterionValue(), -1.0L);
  return gap.Near(kCertificateTolerance) && shown.Near(kCertificateTolerance);
}

bool FarkasHolds(const TSimplex& Simplex, const TCertificate& Certificate) {
  const std::vector<TTaskRow>& rows = Simplex.GetTaskRows();
  const TExtArray& y = Certificate.Duals;
  if (!SignsAllowed(rows, y, 1.0L)) return false;
  const std::vector<TBoundedSum> combined = ColumnSums(rows, y, Simplex.GetTaskCriterion().size());
  if (!std::all_of(combined.begin(), combined.end(),
                   [](const TBoundedSum& sum) { return sum.AtLeast(kCertificateTolerance); }))
    return false;
  // y b < 0 by more than its rounding and the tolerance: no x >= 0 meets the combined row y A x <= y b.
  TBoundedSum rhs;
  for (size_t i = 0; i < rows.size(); ++i) rhs.Add(y[i], rows[i].B);
  return rhs.Value() + rhs.Error() < -kCertificateTolerance * rhs.Size();
}

bool RayHolds(const TSimplex& Simplex, const TCertificate& Certificate) {
  const std::vector<TTaskRow>& rows = Simplex.GetTaskRows();
  const TExtArray& criterion = Simplex.GetTaskCriterion();
  const TExtArray& d = Certificate.Ray;
  if (d.size() != criterion.size() || !PointHolds(rows, Certificate.Point, false)) return false;
  if (!std::all_of(d.begin(), d.end(), [](long double v) { return v >= 0; }) || !PointHolds(rows, d, true))
    return false;
  TBoundedSum gain;
  for (size_t j = 0; j < criterion.size(); ++j) gain.Add(criterion[j], d[j]);
  const long double sense = Simplex.GetMaximize() ? 1.0L : -1.0L;
  return sense * gain.Value() - gain.Error() > kCertificateTolerance * gain.Size();
}

// A task whose rows reach beyond its variables has no certificate.
bool RowsWithinVariables(const TSimplex& Simplex) {
  const size_t columns = Simplex.GetTaskCriterion().size();
  const std::vector<TTaskRow>& rows = Simplex.GetTaskRows();
  return std::none_of(rows.begin(), rows.end(),
                      [columns](const TTaskRow& row) { return row.Coefs.size() > columns; });
}

}  // namespace

TFactoredSystem::TFactoredSystem(std::vector<TExtArray> System, size_t Unknowns)
    : FSystem(std::move(System)), FUnknowns(Unknowns) {
  const size_t equations = FSystem.size();
  long double largest = 0;
  for (const TExtArray& row : FSystem)
    for (const long double a : row) largest = std::max(largest, std::fabs(a));
  size_t k = 0;
  for (size_t column = 0; column < Unknowns && k < equations; ++column) {
    size_t bestRow = k;
    for (size_t i = k + 1; i < equations; ++i)
      if (std::fabs(FSystem[i][column]) > std::fabs(FSystem[bestRow][column])) bestRow = i;
    if (!(std::fabs(FSystem[bestRow][column]) > kUnit * largest)) continue;
    std::swap(FSystem[k], FSystem[bestRow]);
    const TExtArray& pivot = FSystem[k];
    for (size_t i = k + 1; i < equations; ++i) {
      // The factor stays in the column it cleared, which nothing reads again, for the right-hand sides.
      const long double factor = FSystem[i][column] / pivot[column];
      FSystem[i][column] = factor;
      if (factor == 0) continue;
      for (size_t j = column + 1; j < Unknowns; ++j) FSystem[i][j] -= factor * pivot[j];
    }
    FSwaps.push_back(bestRow);
    FPivotColumn.push_back(column);
    ++k;
  }
}

// Each row's right-hand side meets the same subtractions, in the same order, as it would have met
// eliminated along with its row: the rows below step k's pivot are those that end below it.
TExtArray TFactoredSystem::Solve(TExtArray Rhs) const {
  for (size_t k = 0; k < FSwaps.size(); ++k) std::swap(Rhs[k], Rhs[FSwaps[k]]);
  for (size_t k = 0; k < FPivotColumn.size(); ++k)
    for (size_t i = k + 1; i < FSystem.size(); ++i) {
      const long double factor = FSystem[i][FPivotColumn[k]];
      if (factor != 0) Rhs[i] -= factor * Rhs[k];
    }
  TExtArray y(FUnknowns, 0.0L);
  for (size_t p = FPivotColumn.size(); p-- > 0;) {
    const size_t column = FPivotColumn[p];
    long double sum = Rhs[p];
    for (size_t j = column + 1; j < FUnknowns; ++j) sum -= FSystem[p][j] * y[j];
    y[column] = sum / FSystem[p][column];
  }
  return y;
}

TExtArray SolveSystem(std::vector<TExtArray> System, TExtArray Rhs, size_t Unknowns) {
  return TFactoredSystem(std::move(System), Unknowns).Solve(std::move(Rhs));
}

TCertificate ReadCertificateBases(const TSimplex& Simplex, int32_t Code) {
  TCertificate certificate;
  certificate.Code = Code;
  if (!RowsWithinVariables(Simplex)) return certificate;
  const bool phaseOne = Code == srNoBasis;
  if (phaseOne) certificate.ArtificialRows = TScaledForm(Simplex).ArtificialRows();
  certificate.Basis = phaseOne ? Simplex.GetPhaseOneBasis() : Simplex.GetBasis();
  if (Code == srUnbounded) certificate.RayColumn = UnboundedColumn(Simplex);
  return certificate;
}

void ReadCertificateNumbers(const TSimplex& Simplex, TCertificate& Certificate) {
  const int32_t code = Certificate.Code;
  if (!RowsWithinVariables(Simplex)) return;
  const size_t columns = Simplex.GetTaskCriterion().size();
  const std::vector<TTaskRow>& rows = Simplex.GetTaskRows();
  const TScaledForm form(Simplex);
  const bool phaseOne = code == srNoBasis;
  if (code == srSolved || code == srUnbounded) Certificate.Point = Simplex.GetSolution();
  if (code == srSolved || phaseOne) {
    const TExtArray y = RowMultipliers(form, Certificate.Basis, phaseOne,
                                       phaseOne ? std::vector<int32_t>{} : Simplex.GetDroppedRows());
    const long double sense = Simplex.GetMaximize() ? 1.0L : -1.0L;
    for (size_t i = 0; i < rows.size(); ++i) {
      const long double multiplier = AllowedSign(rows[i].Sign, y[i] * form.RowScale(i));
      Certificate.Duals.push_back(phaseOne ? multiplier : sense * multiplier / Simplex.GetCriterionScale());
    }
  }
  if (code == srUnbounded) {
    const TExtArray ray = ScaledRay(Simplex, Certificate.RayColumn);
    for (size_t j = 0; j < columns; ++j) Certificate.Ray.push_back(ray[j] * form.ColumnScale(j));
  }
}

bool CertificateHolds(const TSimplex& Simplex, const TCertificate& Certificate) {
  switch (Certificate.Code) {
    case srSolved:
      return Certificate.Point.size() == Simplex.GetTaskCriterion().size() &&
             Certificate.Duals.size() == Simplex.GetTaskRows().size() && OptimumHolds(Simplex, Certificate);
    case srNoBasis:
      return Certificate.Duals.size() == Simplex.GetTaskRows().size() && FarkasHolds(Simplex, Certificate);
    case srUnbounded:
      return RayHolds(Simplex, Certificate);
    default:
      return false;
  }
}
