#include "exact_task.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

constexpr int kMostPlaces = 27;  // 10^27 = 2^27 5^27 is exact in 80 bits

constexpr std::array<long double, kMostPlaces + 1> kPowersOfTen = [] {
  std::array<long double, kMostPlaces + 1> powers{};
  long double power = 1;
  for (long double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// std::lround for |Value| < 2^62, without the call and without the change of the x87 rounding mode that a
// conversion to a whole type makes: Value + 1.5 2^63 lies where the whole numbers are exactly the 80-bit
// values, so the sum is Value rounded to the nearest (halves to even) plus 1.5 2^63 in its significand;
// halves are then turned away from 0.
long Nearest(long double Value) {
  const long double shifted = Value + 0x1.8p63L;
  uint64_t significand;
  std::memcpy(&significand, &shifted, sizeof significand);
  auto whole = static_cast<long>(significand - 0xC000'0000'0000'0000ULL);
  const long double rest = Value - static_cast<long double>(whole);
  if (rest == 0.5L && Value > 0) ++whole;
  if (rest == -0.5L && Value < 0) --whole;
  return whole;
}

// The exponent of 2 in an extended real's bits: std::ilogb of a normal one, without the call.
int BinaryExponent(long double Value) {
  uint16_t top;  // sign and exponent, after the 64-bit significand
  std::memcpy(&top, reinterpret_cast<const char*>(&Value) + 8, sizeof top);
  return (top & 0x7fff) - 16383;
}

// N = Value 10^Places rounded, when N / 10^Places reads back as Value.
std::optional<long> ReadsBack(long double Value, int Places) {
  const long whole = Nearest(Value * kPowersOfTen[static_cast<size_t>(Places)]);
  if (static_cast<long double>(whole) / kPowersOfTen[static_cast<size_t>(Places)] != Value)
    return std::nullopt;
  return whole;
}

constexpr long double kLargest = 1e17L;  // the whole numbers of a short decimal lie below

// For |Value| < 10^17: the decimal N / 10^k with the fewest places that reads back as Value, found in 80
// bits, for |N| < 10^17
// and k <= 27: decimals of k places then lie a hundred units of the last place apart or more, so at most one
// reads back, N is Value 10^k rounded, and with 10^k exact the quotient N / 10^k is rounded once, as reading
// the text rounds it. Nothing for longer decimals.
//
// Rather than trying k = 0, 1, 2, ... in turn, Value is scaled once by the largest 10^m that keeps it below
// 10^17: the error of that product is below a hundredth, so a decimal of k <= m places that reads back shows
// as the whole number N 10^(m - k), and the fewest places are m less its trailing zeros, checked once.
std::optional<TDecimal> ShortDecimal(long double Value) {
  const long double magnitude = std::fabs(Value);
  if (const std::optional<long> whole = ReadsBack(Value, 0)) return TDecimal{*whole, std::nullopt, 0};
  // The most places: from the binary exponent (log10 2 ~ 1233 / 4096), then put right.
  int most = std::clamp(16 - BinaryExponent(magnitude) * 1233 / 4096, 0, kMostPlaces);
  while (most < kMostPlaces && magnitude * kPowersOfTen[static_cast<size_t>(most) + 1] < kLargest) ++most;
  while (most > 0 && !(magnitude * kPowersOfTen[static_cast<size_t>(most)] < kLargest)) --most;
  long scaled = Nearest(Value * kPowersOfTen[static_cast<size_t>(most)]);
  int places = most;
  // Its trailing zeros, eight at a time first.
  for (; places >= 8 && scaled % 100'000'000 == 0; places -= 8) scaled /= 100'000'000;
  for (; places > 0 && scaled % 10 == 0; --places) scaled /= 10;
  if (const std::optional<long> whole = ReadsBack(Value, places))
    return TDecimal{*whole, std::nullopt, -places};
  return std::nullopt;
}

// For |Value| >= 10^17: the decimal N 10^k with the fewest digits that reads back as Value, for |N| < 10^17
// and k <= 27 (or, for longer runs of zeros, N times a power of ten in its place), found as above: Value is
// scaled down by the least 10^m that brings it below 10^17, and the product of two exact numbers N 10^k is
// rounded once, as reading the text rounds it.
std::optional<TDecimal> LargeDecimal(long double Value) {
  const long double magnitude = std::fabs(Value);
  int fewest = std::clamp(BinaryExponent(magnitude) * 1233 / 4096 - 16, 1, kMostPlaces);
  while (fewest > 1 && magnitude / kPowersOfTen[static_cast<size_t>(fewest) - 1] < kLargest) --fewest;
  while (fewest <= kMostPlaces && !(magnitude / kPowersOfTen[static_cast<size_t>(fewest)] < kLargest))
    ++fewest;
  if (fewest > kMostPlaces) return std::nullopt;
  long scaled = Nearest(Value / kPowersOfTen[static_cast<size_t>(fewest)]);
  int exponent = fewest;
  for (; exponent + 8 <= kMostPlaces && scaled % 100'000'000 == 0; exponent += 8) scaled /= 100'000'000;
  for (; exponent < kMostPlaces && scaled % 10 == 0; ++exponent) scaled /= 10;
  if (static_cast<long double>(scaled) * kPowersOfTen[static_cast<size_t>(exponent)] != Value)
    return std::nullopt;
  return TDecimal{scaled, std::nullopt, exponent};
}

// "d.ddde±x": the digits without the point make the significand, the exponent places the point.
TDecimal ScientificDecimal(long double Value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, Value, std::chars_format::scientific);
  const std::string scientific(text, written.ptr);
  const size_t e = scientific.find('e');
  std::string digits = Value < 0 ? "-" : "";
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
  TDecimal decimal;
  decimal.Exponent = std::stoi(scientific.substr(e + 1)) - places;
  // Up to 18 digits fit a machine word.
  if (digits.size() - (Value < 0 ? 1 : 0) <= 18) {
    decimal.Significand = std::stoll(digits);
  } else {
    decimal.Long = mpz_class(digits);
  }
  return decimal;
}

// Whole rounded to the nearest extended real, halves to even, as reading its digits rounds it: exact up to
// 2^64, else its first 64 bits rounded by the rest, with no text.
long double ExtendedWhole(const mpz_class& Whole) {
  const size_t bits = mpz_sizeinbase(Whole.get_mpz_t(), 2);
  constexpr size_t kSignificand = 64;
  // Beyond the extended range the text's reading is left to say what happens.
  constexpr size_t kRange = 16384;
  if (bits > kRange) return std::stold(Whole.get_str());
  const mpz_class magnitude = abs(Whole);
  long double value = 0;
  if (bits <= kSignificand) {
    value = static_cast<long double>(mpz_get_ui(magnitude.get_mpz_t()));
  } else {
    const mp_bitcnt_t dropped = bits - kSignificand;
    mpz_class top;
    mpz_tdiv_q_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), dropped);
    uint64_t significand = mpz_get_ui(top.get_mpz_t());
    const bool half = mpz_tstbit(magnitude.get_mpz_t(), dropped - 1) != 0;
    const bool beyondHalf = mpz_scan1(magnitude.get_mpz_t(), 0) < dropped - 1;
    int exponent = static_cast<int>(dropped);
    if (half && (beyondHalf || (significand & 1) != 0)) {
      ++significand;
      if (significand == 0) {  // carried out of the 64 bits: 2^64
        significand = uint64_t{1} << 63;
        ++exponent;
      }
    }
    value = std::ldexp(static_cast<long double>(significand), exponent);
  }
  return sgn(Whole) < 0 ? -value : value;
}

}  // namespace

mpq_class FractionalPart(const mpq_class& Value) {
  mpz_class floor;
  mpz_fdiv_q(floor.get_mpz_t(), Value.get_num_mpz_t(), Value.get_den_mpz_t());
  return Value - floor;
}

TDecimal Decimal(long double Value) {
  if (Value == 0 || !std::isfinite(Value)) return {};
  const std::optional<TDecimal> decimal =
      std::fabs(Value) < kLargest ? ShortDecimal(Value) : LargeDecimal(Value);
  return decimal ? *decimal : ScientificDecimal(Value);
}

mpq_class ExactDecimal(long double Value) {
  const TDecimal decimal = Decimal(Value);
  constexpr int kWordPlaces = 19;  // 10^19 < 2^64
  if (!decimal.Long && decimal.Exponent <= 0 && decimal.Exponent >= -kWordPlaces) {
    // In lowest terms within a machine word, with no reduction in GMP.
    unsigned long denominator = 1;
    for (int k = 0; k < -decimal.Exponent; ++k) denominator *= 10;
    const auto magnitude = static_cast<unsigned long>(std::labs(decimal.Significand));
    const unsigned long common = std::gcd(magnitude, denominator);
    mpq_class result;
    mpz_set_si(mpq_numref(result.get_mpq_t()), decimal.Significand / static_cast<long>(common));
    mpz_set_ui(mpq_denref(result.get_mpq_t()), denominator / common);
    return result;
  }
  mpq_class result{decimal.Long ? *decimal.Long : mpz_class(decimal.Significand)};
  if (decimal.Exponent >= 0) {
    result *= PowerOfTen(static_cast<unsigned long>(decimal.Exponent));
  } else {
    result /= PowerOfTen(static_cast<unsigned long>(-decimal.Exponent));
  }
  result.canonicalize();
  return result;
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

mpq_class ExactBinary(long double Value) {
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

mpq_class SimplestFraction(long double Value) {
  const long double tolerance = 0x1p-50L * std::max(1.0L, std::fabs(Value));
  if (!(std::fabs(Value) < 0x1p30L)) return ExactBinary(Value);
  // Convergents h/k of Value's continued fraction: below 2^54 and 2^24, so no product overflows.
  long double rest = Value;
  int64_t h = 1, k = 0, previousH = 0, previousK = 1;
  for (int term = 0; term < 64; ++term) {
    const long double a = std::floor(rest);
    if (term > 0 && a > 0x1p24L) break;
    const auto whole = static_cast<int64_t>(a);
    const int64_t nextK = whole * k + previousK;
    if (nextK > (int64_t{1} << 24)) break;
    const int64_t nextH = whole * h + previousH;
    previousH = h;
    previousK = k;
    h = nextH;
    k = nextK;
    if (std::fabs(Value - static_cast<long double>(h) / static_cast<long double>(k)) <= tolerance) {
      mpq_class fraction(mpz_class(static_cast<long>(h)), mpz_class(static_cast<long>(k)));
      fraction.canonicalize();
      return fraction;
    }
    if (rest == a) break;
    rest = 1 / (rest - a);
  }
  return ExactBinary(Value);
}

// Numerator and denominator are each exact for the task's decimals up to 2^64, so the quotient is rounded
// once.
long double ToExtended(const mpq_class& Value) {
  return ExtendedWhole(Value.get_num()) / ExtendedWhole(Value.get_den());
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
