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
  y.Numerators.reserve(Y.size());
  for (const long double value : Y) {
    mpz_class& numerator = y.Numerators.emplace_back();
    if (value == 0) continue;
    int exponent = 0;
    const long double mantissa = std::ldexp(std::fabs(std::frexp(value, &exponent)), 64);  // whole
    numerator = static_cast<unsigned long>(mantissa);
    mpz_mul_2exp(numerator.get_mpz_t(), numerator.get_mpz_t(),
                 static_cast<mp_bitcnt_t>(exponent - 64 - lowest));
    if (value < 0) mpz_neg(numerator.get_mpz_t(), numerator.get_mpz_t());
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
      if (row.Coefs[j] != 0) FColumns[j].push_back({i, row.Coefs[j], ToExtended(row.Coefs[j])});
    FSlacks.emplace_back();
    if (row.Sign != rcEqual) {
      const int sign = row.Sign == rcLessEqual ? 1 : -1;
      FSlacks.back() = TSlack{FColumns.size(), sign};
      FColumns.push_back({{i, mpq_class(sign), static_cast<long double>(sign)}});
    }
    FB.push_back(row.B);
  }
  FCriterion.assign(FColumns.size(), 0);
  for (size_t j = 0; j < n; ++j)
    FCriterion[j] = Whole.Maximize ? Whole.Criterion[j] : mpq_class(-Whole.Criterion[j]);
  FCriterionExtended = Extended(FCriterion);
  FUpper = UpperBounds(Whole);
}

std::optional<TSafeBound> TNodeBounds::Bound(const std::vector<TNodeVariable>& States,
                                             const std::vector<TBranchRow>& Branches,
                                             std::optional<size_t> Unit, const TNodeDuals& Duals) const {
  // The node's rows: the task's, then one per branch with its slack. The branch rows' entries are kept
  // apart, so that the task's columns need no copy at each node.
  const size_t taskRows = FB.size();
  const size_t rows = taskRows + Branches.size();
  const size_t variables = FColumns.size() + Branches.size();
  if (States.size() != variables) return std::nullopt;
  // The branch rows' entries and right-hand sides; a "<=" branch lowers its variable's upper bound.
  std::vector<std::vector<TEntry>> added(variables);
  std::vector<mpq_class> branchB;
  std::vector<std::pair<size_t, mpq_class>> lowered;
  for (size_t t = 0; t < Branches.size(); ++t) {
    const TBranchRow& branch = Branches[t];
    added[branch.Variable].push_back({taskRows + t, mpq_class(1), 1.0L});
    if (branch.Twin) added[*branch.Twin].push_back({taskRows + t, mpq_class(-1), -1.0L});
    const int sign = branch.Upper ? 1 : -1;
    added[FColumns.size() + t].push_back({taskRows + t, mpq_class(sign), static_cast<long double>(sign)});
    branchB.push_back(ExactBinary(branch.Bound));
    if (branch.Upper && !branch.Twin) lowered.emplace_back(branch.Variable, branchB.back());
  }
  const auto rhs = [&](size_t Row) -> const mpq_class& {
    return Row < taskRows ? FB[Row] : branchB[Row - taskRows];
  };
  const auto forEachEntry = [&](size_t Column, const auto& Visit) {
    if (Column < FColumns.size())
      for (const TEntry& entry : FColumns[Column]) Visit(entry);
    for (const TEntry& entry : added[Column]) Visit(entry);
  };
  // A variable's upper bound from the task's rows, lowered by the "<=" branches on it.
  const auto taskUpper = [&](size_t Variable) {
    std::optional<mpq_class> upper = FUpper[Variable];
    for (const auto& [variable, bound] : lowered)
      if (variable == Variable) Lower(upper, bound);
    return upper;
  };
  // A branch row's slack: the bound less the variable (and plus its twin, which is at most its own bound),
  // or the variable less the bound (its twin, at least 0, only lowers that).
  std::vector<std::optional<mpq_class>> slackUpper;
  for (size_t t = 0; t < Branches.size(); ++t) {
    const TBranchRow& branch = Branches[t];
    const mpq_class& limit = branchB[t];
    std::optional<mpq_class> slack;
    if (branch.Upper && !branch.Twin) {
      slack = limit;
    } else if (branch.Upper) {
      if (const std::optional<mpq_class> twin = taskUpper(*branch.Twin)) slack = limit + *twin;
    } else if (const std::optional<mpq_class> own = taskUpper(branch.Variable)) {
      slack = *own - limit;
    }
    slackUpper.push_back(std::move(slack));
  }
  const auto upperOf = [&](size_t Variable) {
    return Variable < FColumns.size() ? taskUpper(Variable) : slackUpper[Variable - FColumns.size()];
  };
  // The weights w: the criterion, or Unit alone.
  static const mpq_class zero(0), one(1);
  const auto weight = [&](size_t Variable) -> const mpq_class& {
    if (Unit) return Variable == *Unit ? one : zero;
    return Variable < FCriterion.size() ? FCriterion[Variable] : zero;
  };
  const auto weightExtended = [&](size_t Variable) {
    if (Unit) return Variable == *Unit ? 1.0L : 0.0L;
    return Variable < FCriterionExtended.size() ? FCriterionExtended[Variable] : 0.0L;
  };

  std::vector<size_t> basic;
  for (size_t j = 0; j < variables; ++j)
    if (States[j] == TNodeVariable::Basic) basic.push_back(j);
  if (basic.size() != rows) return std::nullopt;
  // How far each basic reduced cost is pushed below zero, for the multipliers Y: relative to the terms of
  // w_p - y A_p.
  const auto raise = [&](const TExtArray& Y) {
    TExtArray raised(variables, 0.0L);
    for (const size_t p : basic) {
      long double size = std::fabs(weightExtended(p));
      forEachEntry(p, [&](const TEntry& entry) { size += std::fabs(entry.Extended * Y[entry.Row]); });
      raised[p] = kShift * std::max(size, 1.0L);
    }
    return raised;
  };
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
      mpq_class cost = weight(j) - total();
      if (cost > 0 && States[j] != TNodeVariable::FixedAtZero) {
        const std::optional<mpq_class> upper = upperOf(j);
        if (!upper) return std::nullopt;
        found.Value += cost * *upper;
      }
      found.Costs.push_back(std::move(cost));
    }
    for (size_t i = 0; i < rows; ++i) combined(rhs(i), i);
    found.Value += total();
    return found;
  };
  // The multipliers solved for w_B, in their simplest fractions: often the exact ones, whose bound is the
  // node's own optimum.
  const auto simplest = [&](const TExtArray& First) -> std::optional<TSafeBound> {
    std::vector<mpq_class> fractions;
    for (const long double value : First) {
      if (!std::isfinite(value)) return std::nullopt;
      fractions.push_back(SimplestFraction(value));
    }
    return bound(Multipliers(fractions));
  };
  // Else those solved for w_B + the raise, which keeps a basic variable's rounding from counting against
  // the bound.
  const auto raised = [&](const TExtArray& Raised) -> std::optional<TSafeBound> {
    const std::optional<TMultipliers> rounded = Multipliers(Raised);
    return rounded ? bound(*rounded) : std::nullopt;
  };
  // Where the tableau gives them, the multipliers are read at the rows' slacks: y_i = sign (y A_s - w_s).
  if (Duals) {
    const auto atSlacks = [&](const TExtArray& Reduced) -> std::optional<TExtArray> {
      TExtArray y(rows);
      for (size_t i = 0; i < rows; ++i) {
        const std::optional<TSlack> slack =
            i < taskRows ? FSlacks[i]
                         : TSlack{FColumns.size() + (i - taskRows), Branches[i - taskRows].Upper ? 1 : -1};
        if (!slack) return std::nullopt;
        y[i] = slack->Sign * (Reduced[slack->Variable] + weightExtended(slack->Variable));
      }
      return y;
    };
    if (const std::optional<TExtArray> first = atSlacks(Duals(Unit, TExtArray(variables, 0.0L)))) {
      if (std::optional<TSafeBound> found = simplest(*first)) return found;
      if (const std::optional<TExtArray> y = atSlacks(Duals(Unit, raise(*first))))
        if (std::optional<TSafeBound> found = raised(*y)) return found;
    }
  }

  // Otherwise B^T y = w_B + the raise is solved over the basic variables, in 80 bits.
  std::vector<TExtArray> transposed(rows, TExtArray(rows, 0.0L));
  TExtArray wb(rows);
  for (size_t p = 0; p < rows; ++p) {
    forEachEntry(basic[p], [&](const TEntry& entry) { transposed[p][entry.Row] = entry.Extended; });
    wb[p] = weightExtended(basic[p]);
  }
  const TFactoredSystem factored(transposed, rows);
  const TExtArray first = factored.Solve(wb);
  if (std::optional<TSafeBound> found = simplest(first)) return found;
  const TExtArray raise80 = raise(first);
  for (size_t p = 0; p < rows; ++p) wb[p] += raise80[basic[p]];
  if (std::optional<TSafeBound> found = raised(factored.Solve(std::move(wb)))) return found;
  // A reduced cost the push left above zero on a variable without an upper bound (the twin of a free
  // variable split in two, say): the multipliers solved exactly give its basic twin, and so it, exactly 0.
  if (!ExactProofFits(rows, variables)) return std::nullopt;
  std::vector<std::vector<mpq_class>> system(rows, std::vector<mpq_class>(rows));
  std::vector<mpq_class> wExact(rows);
  for (size_t p = 0; p < rows; ++p) {
    forEachEntry(basic[p], [&](const TEntry& entry) { system[p][entry.Row] = entry.Value; });
    wExact[p] = weight(basic[p]);
  }
  bool outOfTime = false;
  const std::optional<std::vector<mpq_class>> solved =
      SolveExact(std::move(system), std::move(wExact), rows, TSolveDeadline(), outOfTime);
  return solved ? bound(Multipliers(*solved)) : std::nullopt;
}
