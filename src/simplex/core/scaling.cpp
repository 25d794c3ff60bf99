/*
 * Picks the row, column and criterion multipliers for a task from its coefficients alone;
 * right-hand sides are not looked at. ChooseScaling first settles whether scaling is needed, then
 * alternates between rows and columns with unrounded factors. Only the column factors survive that
 * loop: they are rounded to powers of two, and the row and criterion factors are then computed
 * from the coefficients as those rounded columns leave them.
 */
#include "scaling.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kOrdinaryLowExponent = -6;
constexpr int kOrdinaryHighExponent = 10;
constexpr int kGeometricPasses = 4;
constexpr long double kLargestExponent = 256;

long double PowerOfTwo(long double Exponent) {
  // The clamp wins over the aim of the callers: a row whose largest entry is 2^300 gets 2^-256 and
  // keeps an entry of 2^44.
  return std::exp2(std::clamp(Exponent, -kLargestExponent, kLargestExponent));
}

bool Ordinary(long double Value) {
  if (Value == 0.0L) return true;
  const long double magnitude = std::fabs(Value);
  return magnitude >= std::ldexp(1.0L, kOrdinaryLowExponent) &&
         magnitude <= std::ldexp(1.0L, kOrdinaryHighExponent);
}

// The power of two nearest to Factor (a positive finite value).
long double NearestPowerOfTwo(long double Factor) { return PowerOfTwo(std::round(std::log2(Factor))); }

// The power of two that brings Largest (positive) into (1/2, 1].
long double EquilibratingPower(long double Largest) { return PowerOfTwo(-std::ceil(std::log2(Largest))); }

// Smallest and largest non-zero magnitude of a line of entries, each times its factor.
struct TRange {
  // Zero means that nothing has been added yet, which is why Add must skip zero entries.
  long double Low = 0;
  long double High = 0;
  void Add(long double Value) {
    const long double magnitude = std::fabs(Value);
    if (magnitude == 0.0L || !std::isfinite(magnitude)) return;
    Low = Low == 0.0L ? magnitude : std::min(Low, magnitude);
    High = std::max(High, magnitude);
  }
  // Centres the range on 1: entries from 4 to 16 give 1/8, leaving 0.5 to 2.
  long double GeometricFactor() const { return High == 0.0L ? 1.0L : 1.0L / std::sqrt(Low * High); }
};

}  // namespace

bool TScaling::Active() const {
  const auto one = [](long double Factor) { return Factor == 1.0L; };
  return Criterion != 1.0L || !std::all_of(Rows.begin(), Rows.end(), one) ||
         !std::all_of(Columns.begin(), Columns.end(), one);
}

TScaling ChooseScaling(const TExtArray& Criterion, const std::vector<TTaskRow>& Rows) {
  bool ordinary = std::all_of(Criterion.begin(), Criterion.end(), Ordinary);
  for (const TTaskRow& row : Rows)
    ordinary = ordinary && std::all_of(row.Coefs.begin(), row.Coefs.end(), Ordinary);
  // Empty vectors and a criterion factor of 1 make Active false.
  if (ordinary) return {};

  size_t columns = Criterion.size();
  for (const TTaskRow& row : Rows) columns = std::max(columns, row.Coefs.size());
  std::vector<long double> rowFactor(Rows.size(), 1.0L);
  std::vector<long double> columnFactor(columns, 1.0L);
  for (int pass = 0; pass < kGeometricPasses; ++pass) {
    for (size_t i = 0; i < Rows.size(); ++i) {
      TRange range;
      // Starts from the unscaled coefficient, so each pass replaces the factors and does not
      // compound them.
      for (size_t j = 0; j < Rows[i].Coefs.size(); ++j) range.Add(Rows[i].Coefs[j] * columnFactor[j]);
      rowFactor[i] = range.GeometricFactor();
    }
    for (size_t j = 0; j < columns; ++j) {
      TRange range;
      for (size_t i = 0; i < Rows.size(); ++i)
        if (j < Rows[i].Coefs.size()) range.Add(Rows[i].Coefs[j] * rowFactor[i]);
      columnFactor[j] = range.GeometricFactor();
    }
  }

  TScaling scaling;
  for (long double& factor : columnFactor) scaling.Columns.push_back(NearestPowerOfTwo(factor));
  for (size_t i = 0; i < Rows.size(); ++i) {
    TRange range;
    for (size_t j = 0; j < Rows[i].Coefs.size(); ++j) range.Add(Rows[i].Coefs[j] * scaling.Columns[j]);
    // A row without a usable entry keeps factor 1, since log2(0) would drive the power to its
    // upper clamp. A largest entry of 5 gives 2^-3, hence 0.625.
    scaling.Rows.push_back(range.High == 0.0L ? 1.0L : EquilibratingPower(range.High));
  }
  TRange criterion;
  for (size_t j = 0; j < Criterion.size(); ++j) criterion.Add(Criterion[j] * scaling.Columns[j]);
  if (criterion.High != 0.0L) scaling.Criterion = EquilibratingPower(criterion.High);
  return scaling;
}
