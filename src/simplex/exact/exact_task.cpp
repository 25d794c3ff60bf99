#include "exact_task.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>

namespace {

mpz_class PowerOfTen(unsigned long Exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, Exponent);
  return power;
}

bool IsWhole(const mpq_class& Value) { return Value.get_den() == 1; }

// The decimal N / 10^k with the fewest places that reads back as Value, found in 80 bits: where N has at
// most 17 digits, decimals of k places lie a hundred units of the last place apart or more, so at most one
// reads back, N is Value 10^k rounded, and with 10^k exact (k <= 27) the quotient N / 10^k is rounded once,
// as reading the text rounds it. Nothing for longer decimals.
std::optional<mpq_class> ShortDecimal(long double Value) {
  constexpr long double kLargest = 1e17L;
  constexpr unsigned long kWordPlaces = 19;  // 10^19 < 2^64
  long double power = 1;
  for (unsigned long places = 0; places <= 27; ++places, power *= 10) {
    const long double scaled = Value * power;
    if (!(std::fabs(scaled) < kLargest)) return std::nullopt;
    long whole = std::lround(scaled);
    if (static_cast<long double>(whole) / power != Value) continue;
    if (places == 0) return mpq_class(whole);
    if (places > kWordPlaces) {
      mpq_class result(mpz_class(whole), PowerOfTen(places));
      result.canonicalize();
      return result;
    }
    // In lowest terms within a machine word, with no reduction in GMP.
    unsigned long denominator = 1;
    for (unsigned long k = 0; k < places; ++k) denominator *= 10;
    const unsigned long common = std::gcd(static_cast<unsigned long>(std::labs(whole)), denominator);
    mpq_class result;
    mpz_set_si(mpq_numref(result.get_mpq_t()), whole / static_cast<long>(common));
    mpz_set_ui(mpq_denref(result.get_mpq_t()), denominator / common);
    return result;
  }
  return std::nullopt;
}

}  // namespace

mpq_class FractionalPart(const mpq_class& Value) {
  mpz_class floor;
  mpz_fdiv_q(floor.get_mpz_t(), Value.get_num_mpz_t(), Value.get_den_mpz_t());
  return Value - floor;
}

mpq_class ExactDecimal(long double Value) {
  if (Value == 0 || !std::isfinite(Value)) return 0;
  if (std::optional<mpq_class> decimal = ShortDecimal(Value)) return std::move(*decimal);
  // "d.ddde±x": the digits without the point make the numerator, the exponent places the point.
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, Value, std::chars_format::scientific);
  const std::string scientific(text, written.ptr);
  const size_t e = scientific.find('e');
  std::string digits;
  int places = 0;
  bool afterPoint = false;
  for (size_t i = 0; i < e; ++i) {
    const char c = scientific[i];
    if (c == '.') {
      afterPoint = true;
    } else if (c != '-') {
      digits += c;
      places += afterPoint ? 1 : 0;
    }
  }
  const int exponent = std::stoi(scientific.substr(e + 1)) - places;
  mpq_class result{mpz_class(digits)};
  if (exponent >= 0) {
    result *= PowerOfTen(static_cast<unsigned long>(exponent));
  } else {
    result /= PowerOfTen(static_cast<unsigned long>(-exponent));
  }
  result.canonicalize();
  return Value < 0 ? mpq_class(-result) : result;
}

int DecimalPlaces(const std::vector<mpq_class>& Values) {
  int places = 0;
  for (const mpq_class& value : Values) {
    // A decimal's denominator is 2^a 5^b; the places it needs are max(a, b).
    mpz_class denominator = value.get_den();
    int twos = 0, fives = 0;
    while (mpz_divisible_ui_p(denominator.get_mpz_t(), 2)) {
      denominator /= 2;
      ++twos;
    }
    while (mpz_divisible_ui_p(denominator.get_mpz_t(), 5)) {
      denominator /= 5;
      ++fives;
    }
    places = std::max({places, twos, fives});
  }
  return places;
}

std::optional<TExactTask> ExactTask(const TSimplex& Simplex) {
  const size_t columns = static_cast<size_t>(Simplex.GetTaskVarCount());
  const auto exact = [columns](const TExtArray& values) -> std::optional<std::vector<mpq_class>> {
    std::vector<mpq_class> result(columns);
    for (size_t j = 0; j < values.size(); ++j) {
      if (j >= columns) {
        if (values[j] != 0) return std::nullopt;
        continue;
      }
      result[j] = ExactDecimal(values[j]);
    }
    return result;
  };
  TExactTask task;
  task.Maximize = Simplex.GetMaximize();
  task.Criterion = *exact(Simplex.GetTaskCriterion());
  for (const TTaskRow& row : Simplex.GetTaskRows()) {
    auto coefs = exact(row.Coefs);
    if (!coefs) return std::nullopt;
    task.Rows.push_back({std::move(*coefs), row.Sign, ExactDecimal(row.B)});
  }
  return task;
}

TExactTask WholeTask(const TExactTask& Task) {
  const auto scale = [](std::vector<mpq_class>& values, mpq_class* b) {
    std::vector<mpq_class> all = values;
    if (b != nullptr) all.push_back(*b);
    const mpz_class power = PowerOfTen(static_cast<unsigned long>(DecimalPlaces(all)));
    for (mpq_class& value : values) value *= power;
    if (b != nullptr) *b *= power;
  };
  TExactTask whole = Task;
  scale(whole.Criterion, nullptr);
  for (TExactRow& row : whole.Rows) scale(row.Coefs, &row.B);
  return whole;
}

std::vector<mpq_class> NearestWhole(const TExtArray& Values) {
  std::vector<mpq_class> whole;
  for (const long double x : Values) whole.emplace_back(mpz_class(std::to_string(std::llround(x))));
  return whole;
}

// Numerator and denominator are each exact for the task's decimals up to 2^64, so the quotient is rounded
// once.
long double ToExtended(const mpq_class& Value) {
  // Up to 2^64 each converts exactly without a text.
  const auto exact = [](const mpz_class& Whole) -> std::optional<long double> {
    if (mpz_sizeinbase(Whole.get_mpz_t(), 2) > 64) return std::nullopt;
    const auto magnitude = static_cast<long double>(mpz_get_ui(Whole.get_mpz_t()));
    return sgn(Whole) < 0 ? -magnitude : magnitude;
  };
  const std::optional<long double> numerator = exact(Value.get_num());
  const std::optional<long double> denominator = exact(Value.get_den());
  return (numerator ? *numerator : std::stold(Value.get_num().get_str())) /
         (denominator ? *denominator : std::stold(Value.get_den().get_str()));
}

TExtArray Extended(const std::vector<mpq_class>& Values) {
  TExtArray x;
  for (const mpq_class& v : Values) x.push_back(ToExtended(v));
  return x;
}

std::optional<mpq_class> CheckIntegerPoint(const TExactTask& Task, const std::vector<mpq_class>& Point,
                                           const std::vector<bool>& Marked) {
  if (Point.size() != Task.Criterion.size()) return std::nullopt;
  for (size_t j = 0; j < Point.size(); ++j) {
    const bool whole = Marked.empty() || (j < Marked.size() && Marked[j]);
    if ((whole && !IsWhole(Point[j])) || Point[j] < 0) return std::nullopt;
  }
  const auto dot = [&Point](const std::vector<mpq_class>& coefs) {
    mpq_class sum = 0;
    for (size_t j = 0; j < coefs.size(); ++j) sum += coefs[j] * Point[j];
    return sum;
  };
  for (const TExactRow& row : Task.Rows) {
    const mpq_class lhs = dot(row.Coefs);
    const bool holds = row.Sign == rcEqual       ? lhs == row.B
                       : row.Sign == rcLessEqual ? lhs <= row.B
                                                 : lhs >= row.B;
    if (!holds) return std::nullopt;
  }
  return dot(Task.Criterion);
}
