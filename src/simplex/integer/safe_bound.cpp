#include "safe_bound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "certificate.h"
#include "exact_certificate.h"

namespace {

// How far below zero each basic reduced cost is pushed, relative to the terms it sums: far above the
// rounding of the 80-bit solve, far below anything that moves the bound by a whole unit.
constexpr long double kShift = 0x1p-40L;

// Value exactly, as the rational it is.
mpq_class Exactly(long double Value) {
  int exponent = 0;
  const long double fraction = std::frexp(Value, &exponent);
  const long double mantissa = std::ldexp(std::fabs(fraction), 64);  // whole, below 2^64
  mpq_class exact{mpz_class(static_cast<unsigned long>(mantissa))};
  if (exponent >= 64)
    mpq_mul_2exp(exact.get_mpq_t(), exact.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent - 64));
  else
    mpq_div_2exp(exact.get_mpq_t(), exact.get_mpq_t(), static_cast<mp_bitcnt_t>(64 - exponent));
  return Value < 0 ? mpq_class(-exact) : exact;
}

// Multipliers as whole numerators over one denominator.
struct TMultipliers {
  std::vector<mpz_class> Numerators;
  mpz_class Denominator = 1;
};

// The 80-bit multipliers exactly, over the power of two that makes every one whole; nothing where one is
// not finite.
std::optional<TMultipliers> Multipliers(const TExtArray& Y) {
  int lowest = 0;  // the smallest exponent of a last bit among the values
  for (const long double value : Y) {
    if (!std::isfinite(value)) return std::nullopt;
    int exponent = 0;
    if (value != 0) std::frexp(value, &exponent);
    if (value != 0) lowest = std::min(lowest, exponent - 64);
  }
  TMultipliers y;
  mpz_mul_2exp(y.Denominator.get_mpz_t(), y.Denominator.get_mpz_t(), static_cast<mp_bitcnt_t>(-lowest));
  for (const long double value : Y) {
    const mpq_class exact = Exactly(value) * y.Denominator;
    y.Numerators.push_back(exact.get_num());
  }
  return y;
}

TMultipliers Multipliers(const std::vector<mpq_class>& Y) {
  TMultipliers y;
  for (const mpq_class& value : Y)
    mpz_lcm(y.Denominator.get_mpz_t(), y.Denominator.get_mpz_t(), value.get_den_mpz_t());
  for (const mpq_class& value : Y)
    y.Numerators.emplace_back(value.get_num() * (y.Denominator / value.get_den()));
  return y;
}

void Lower(std::optional<mpq_class>& Bound, const mpq_class& Value) {
  if (!Bound || Value < *Bound) Bound = Value;
}

// Upper bounds on the variables of the equality form at every point: a row whose coefficients all have the
// sign that caps them bounds each of its variables, and a slack is bounded where its row's variables are.
std::vector<std::optional<mpq_class>> UpperBounds(const TExactTask& Task) {
  const size_t n = Task.Criterion.size();
  std::vector<std::optional<mpq_class>> upper(n);
  for (const TExactRow& row : Task.Rows) {
    // The row as sum a x <= b, for each side that caps it.
    for (const int side : {1, -1}) {
      if (row.Sign == (side > 0 ? rcGreaterEqual : rcLessEqual)) continue;
      const bool capped = std::all_of(row.Coefs.begin(), row.Coefs.end(),
                                      [side](const mpq_class& a) { return side * a >= 0; });
      if (!capped) continue;
      for (size_t j = 0; j < n && j < row.Coefs.size(); ++j)
        if (row.Coefs[j] != 0) Lower(upper[j], mpq_class(row.B / row.Coefs[j]));
    }
  }
  for (const TExactRow& row : Task.Rows) {
    if (row.Sign == rcEqual) continue;
    // A "<=" row's slack is b - a x, a ">=" row's a x - b: at most the side of a x that grows it.
    const int side = row.Sign == rcLessEqual ? -1 : 1;
    std::optional<mpq_class> slack = mpq_class(-side * row.B);
    for (size_t j = 0; j < n && j < row.Coefs.size() && slack; ++j) {
      const mpq_class a = side * row.Coefs[j];
      if (a <= 0) continue;
      if (upper[j])
        *slack += a * *upper[j];
      else
        slack.reset();
    }
    if (slack && *slack < 0) slack = mpq_class(0);
    upper.push_back(slack);
  }
  return upper;
}

}  // namespace

TNodeBounds::TNodeBounds(const TExactTask& Whole) {
  const size_t n = Whole.Criterion.size();
  FColumns.resize(n);
  for (size_t i = 0; i < Whole.Rows.size(); ++i) {
    const TExactRow& row = Whole.Rows[i];
    for (size_t j = 0; j < n && j < row.Coefs.size(); ++j)
      if (row.Coefs[j] != 0) FColumns[j].push_back({i, row.Coefs[j]});
    if (row.Sign != rcEqual) FColumns.push_back({{i, mpq_class(row.Sign == rcLessEqual ? 1 : -1)}});
    FB.push_back(row.B);
  }
  FCriterion.assign(FColumns.size(), 0);
  for (size_t j = 0; j < n; ++j)
    FCriterion[j] = Whole.Maximize ? Whole.Criterion[j] : mpq_class(-Whole.Criterion[j]);
  FUpper = UpperBounds(Whole);
}

std::optional<TSafeBound> TNodeBounds::Bound(const std::vector<TNodeVariable>& States,
                                             const std::vector<TBranchRow>& Branches,
                                             std::optional<size_t> Unit) const {
  // The node's rows: the task's, then one per branch with its slack. The branch rows' entries are kept
  // apart, so that the task's columns need no copy at each node.
  const size_t taskRows = FB.size();
  const size_t rows = taskRows + Branches.size();
  const size_t variables = FColumns.size() + Branches.size();
  if (States.size() != variables) return std::nullopt;
  std::vector<std::vector<TEntry>> added(variables);
  std::vector<mpq_class> b = FB;
  std::vector<std::optional<mpq_class>> upper = FUpper;
  for (size_t t = 0; t < Branches.size(); ++t) {
    const TBranchRow& branch = Branches[t];
    added[branch.Variable].push_back({taskRows + t, mpq_class(1)});
    if (branch.Twin) added[*branch.Twin].push_back({taskRows + t, mpq_class(-1)});
    added[FColumns.size() + t].push_back({taskRows + t, mpq_class(branch.Upper ? 1 : -1)});
    b.push_back(Exactly(branch.Bound));
    if (branch.Upper && !branch.Twin) Lower(upper[branch.Variable], b.back());
  }
  const auto forEachEntry = [&](size_t Column, const auto& Visit) {
    if (Column < FColumns.size())
      for (const TEntry& entry : FColumns[Column]) Visit(entry);
    for (const TEntry& entry : added[Column]) Visit(entry);
  };
  // A branch row's slack: the bound less the variable (and plus its twin, which is at most its own bound),
  // or the variable less the bound (its twin, at least 0, only lowers that).
  for (size_t t = 0; t < Branches.size(); ++t) {
    const TBranchRow& branch = Branches[t];
    const mpq_class& limit = b[taskRows + t];
    std::optional<mpq_class> slack;
    if (branch.Upper && !branch.Twin)
      slack = limit;
    else if (branch.Upper && upper[*branch.Twin])
      slack = limit + *upper[*branch.Twin];
    else if (!branch.Upper && upper[branch.Variable])
      slack = *upper[branch.Variable] - limit;
    upper.push_back(std::move(slack));
  }
  std::vector<mpq_class> w = FCriterion;
  w.resize(variables, 0);
  if (Unit) {
    w.assign(variables, 0);
    w[*Unit] = 1;
  }

  // B^T y = w_B over the basic variables, in 80 bits.
  std::vector<size_t> basic;
  for (size_t j = 0; j < variables; ++j)
    if (States[j] == TNodeVariable::Basic) basic.push_back(j);
  if (basic.size() != rows) return std::nullopt;
  std::vector<TExtArray> transposed(rows, TExtArray(rows, 0.0L));
  TExtArray wb(rows);
  for (size_t p = 0; p < rows; ++p) {
    forEachEntry(basic[p], [&](const TEntry& entry) { transposed[p][entry.Row] = ToExtended(entry.Value); });
    wb[p] = ToExtended(w[basic[p]]);
  }
  const TFactoredSystem factored(transposed, rows);
  const TExtArray first = factored.Solve(wb);
  for (size_t p = 0; p < rows; ++p) {
    long double size = std::fabs(wb[p]);
    for (size_t i = 0; i < rows; ++i) size += std::fabs(transposed[p][i] * first[i]);
    wb[p] += kShift * std::max(size, 1.0L);
  }
  const TExtArray y = factored.Solve(std::move(wb));

  // From here on exact: any y will do, the one solved is just a good one. It is taken as whole numerators
  // over one denominator, so that each sum is one of whole numbers and only its total a fraction.
  const auto bound = [&](const TMultipliers& Y) -> std::optional<TSafeBound> {
    TSafeBound found;
    found.Costs.reserve(variables);
    mpz_class whole;
    mpq_class fractional;
    const auto combined = [&](const mpq_class& Coefficient, size_t Row) {
      if (Coefficient.get_den() == 1)
        mpz_addmul(whole.get_mpz_t(), Coefficient.get_num_mpz_t(), Y.Numerators[Row].get_mpz_t());
      else
        fractional += Coefficient * Y.Numerators[Row];
    };
    const auto total = [&]() {
      mpq_class sum(whole, Y.Denominator);
      sum.canonicalize();
      if (sgn(fractional) != 0) sum += fractional / Y.Denominator;
      whole = 0;
      fractional = 0;
      return sum;
    };
    for (size_t j = 0; j < variables; ++j) {
      forEachEntry(j, [&](const TEntry& entry) { combined(entry.Value, entry.Row); });
      mpq_class cost = w[j] - total();
      if (cost > 0 && States[j] != TNodeVariable::FixedAtZero) {
        if (!upper[j]) return std::nullopt;
        found.Value += cost * *upper[j];
      }
      found.Costs.push_back(std::move(cost));
    }
    for (size_t i = 0; i < rows; ++i) combined(b[i], i);
    found.Value += total();
    return found;
  };
  std::optional<TMultipliers> rounded = Multipliers(y);
  if (!rounded) return std::nullopt;
  if (std::optional<TSafeBound> found = bound(*rounded)) return found;
  // A reduced cost the push left above zero on a variable without an upper bound (the twin of a free
  // variable split in two, say): the multipliers solved exactly give its basic twin, and so it, exactly 0.
  if (!ExactProofFits(rows, variables)) return std::nullopt;
  std::vector<std::vector<mpq_class>> system(rows, std::vector<mpq_class>(rows));
  std::vector<mpq_class> rhs(rows);
  for (size_t p = 0; p < rows; ++p) {
    forEachEntry(basic[p], [&](const TEntry& entry) { system[p][entry.Row] = entry.Value; });
    rhs[p] = w[basic[p]];
  }
  bool outOfTime = false;
  const std::optional<std::vector<mpq_class>> solved =
      SolveExact(std::move(system), std::move(rhs), rows, TSolveDeadline(), outOfTime);
  return solved ? bound(Multipliers(*solved)) : std::nullopt;
}
