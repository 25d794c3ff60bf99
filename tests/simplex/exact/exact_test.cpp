// The exact layer alone: decimals read into fractions, the exact task, its whole form, the exact check of a
// whole point and the exact linear solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "exact_linear.h"
#include "exact_task.h"

namespace {

mpq_class Ratio(const mpz_class& Numerator, const mpz_class& Denominator) {
  mpq_class ratio(Numerator, Denominator);
  ratio.canonicalize();
  return ratio;
}

// max x1 + x2; x1 + x2 <= 4; x1 <= 3; x2 <= 3: the optimum 4 on the edge from (3; 1) to (1; 3).
TExactTask EdgeOptimum() {
  TExactTask task;
  task.Criterion = {1, 1};
  task.Rows = {{{1, 1}, rcLessEqual, 4}, {{1, 0}, rcLessEqual, 3}, {{0, 1}, rcLessEqual, 3}};
  return task;
}

TEST(SolveExactLinear, EndsAtTheVertexOfAFeasibleStartingBasis) {
  // Columns: x1, x2, then the slacks of the three rows. Either end of the edge, given as the basis, is
  // already optimal: the solve stays there.
  const std::vector<std::pair<std::vector<int>, std::vector<mpq_class>>> cases = {
      {{0, 4, 1}, {3, 1}},  // x1 in row 1, the second row's slack, x2
      {{0, 3, 1}, {1, 3}},
  };
  for (const auto& [basis, point] : cases) {
    const TExactLinear linear = SolveExactLinear(EdgeOptimum(), TSolveDeadline{}, basis);
    ASSERT_EQ(linear.End, TExactLinear::TEnd::Optimal);
    EXPECT_EQ(linear.Columns[0][0], -4);
    EXPECT_EQ(linear.Columns[0][1], point[0]);
    EXPECT_EQ(linear.Columns[0][2], point[1]);
  }
}

TEST(SolveExactLinear, AnyOtherStartFallsBackToThePhaseOne) {
  const std::vector<std::vector<int>> bases = {
      {},         // none
      {0, 1},     // too short
      {0, 0, 1},  // a column twice: singular
      {0, 3, 4},  // x1 = 4 from the first row leaves the second row's slack at -1
      {0, 1, 7},  // a column beyond the task's
  };
  for (const std::vector<int>& basis : bases) {
    const TExactLinear linear = SolveExactLinear(EdgeOptimum(), TSolveDeadline{}, basis);
    ASSERT_EQ(linear.End, TExactLinear::TEnd::Optimal);
    EXPECT_EQ(linear.Columns[0][0], -4);
  }
  // The 80-bit solve's own basis is one the exact solve accepts as it is.
  TSimplex simplex({1, 1}, true);
  for (const TExactRow& row : EdgeOptimum().Rows)
    simplex.AddConstrain({row.Coefs[0].get_d(), row.Coefs[1].get_d()}, row.Sign, row.B.get_d());
  const std::vector<int> basis = LinearBasis(simplex);
  ASSERT_EQ(basis.size(), 3u);
  const TExactLinear linear = SolveExactLinear(EdgeOptimum(), TSolveDeadline{}, basis);
  EXPECT_EQ(linear.Columns[0][0], -4);
}

TEST(ExactDecimal, TheShortestDecimalThatReadsBack) {
  EXPECT_EQ(ExactDecimal(0.1L), mpq_class(1, 10));
  EXPECT_EQ(ExactDecimal(228.1L), mpq_class(2281, 10));
  EXPECT_EQ(ExactDecimal(-2.5e-3L), mpq_class(-1, 400));
  EXPECT_EQ(ExactDecimal(1e25L), mpq_class(mpz_class("10000000000000000000000000")));
  EXPECT_EQ(ExactDecimal(123456789012345678.0L), mpq_class(mpz_class("123456789012345678")));
  EXPECT_EQ(ExactDecimal(0.123456789012345678L),
            Ratio(mpz_class("123456789012345678"), mpz_class("1000000000000000000")));
  EXPECT_EQ(ExactDecimal(-0.0L), 0);
  EXPECT_EQ(DecimalPlaces({mpq_class(1, 10), mpq_class(3, 8), 7}), 3);
  EXPECT_EQ(DecimalPlaces({2, -5}), 0);
}

// A decimal text of up to 17 digits is the only one of its places that reads back as its value, so it is
// the shortest: ExactDecimal must give it back whatever its places and sign.
TEST(ExactDecimal, EveryTextOfUpTo17DigitsComesBack) {
  std::mt19937_64 random(22);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 17);
    const int places = static_cast<int>(random() % 30);
    std::string text = std::to_string(1 + random() % 9);
    for (int d = 1; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    if (random() % 2 == 0) text = "-" + text;
    const std::string typed = text + "e-" + std::to_string(places);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(places));
    ASSERT_EQ(ExactDecimal(std::strtold(typed.c_str(), nullptr)), Ratio(mpz_class(text), power)) << typed;
  }
}

// The fraction a decimal text "d.ddde±x" stands for.
mpq_class TextValue(const std::string& Text) {
  const size_t e = Text.find_first_of("eE");
  std::string digits;
  int places = 0;
  bool afterPoint = false;
  for (size_t i = 0; i < e; ++i) {
    if (Text[i] == '.') {
      afterPoint = true;
    } else {
      digits += Text[i];
      places += afterPoint && Text[i] != '-' ? 1 : 0;
    }
  }
  const int exponent = (e == std::string::npos ? 0 : std::stoi(Text.substr(e + 1))) - places;
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
  const mpz_class whole(digits);
  return exponent >= 0 ? mpq_class(whole * power) : Ratio(whole, power);
}

// Whatever the size: a text of up to 17 digits with a power of ten from 10^-30 to 10^45 comes back as it was
// typed, and any extended real, decimal or not, as the shortest text that reads back (std::to_chars').
TEST(ExactDecimal, TheShortestTextAtEverySize) {
  std::mt19937_64 random(2212);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 17);
    const int exponent = static_cast<int>(random() % 76) - 30;
    std::string text = (random() % 2 == 0 ? "-" : "") + std::to_string(1 + random() % 9);
    for (int d = 1; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    const std::string typed = text + "e" + std::to_string(exponent);
    const long double value = std::strtold(typed.c_str(), nullptr);
    ASSERT_EQ(ExactDecimal(value), TextValue(typed)) << typed;
    // A neighbour of the typed value: mostly no short decimal at all.
    const long double next = std::nextafter(value, 0.0L);
    char shortest[64];
    const auto end = std::to_chars(shortest, shortest + sizeof shortest, next, std::chars_format::scientific);
    const std::string written(shortest, end.ptr);
    ASSERT_EQ(ExactDecimal(next), TextValue(written)) << written;
  }
}

// A fraction's numerator and denominator each rounded as reading their digits rounds them (halves to even),
// then divided: random numbers of up to 300 bits, and the halfway cases, where the 64 bits kept are odd or
// even, with or without a bit beyond the half, and where rounding up carries past 64 bits.
TEST(ToExtended, RoundsLikeReadingTheDigits) {
  const auto read = [](const mpz_class& Whole) { return std::stold(Whole.get_str()); };
  std::vector<mpz_class> wholes;
  for (const char* top : {"18446744073709551615", "18446744073709551614", "12345678901234567891"})
    for (const unsigned long shift : {1ul, 2ul, 40ul})
      for (const int rest : {0, 1, -1}) {
        mpz_class whole(top);
        whole = (whole * 2 + 1) << shift;  // the 64 bits, then exactly a half
        wholes.push_back(whole + rest);
      }
  std::mt19937_64 random(64);
  for (int i = 0; i < 300; ++i) {
    mpz_class whole = 1;
    for (unsigned long bits = 1 + random() % 300; bits > 0; --bits) whole = whole * 2 + (random() & 1);
    wholes.push_back(i % 2 == 0 ? whole : mpz_class(-whole));
  }
  for (size_t k = 0; k < wholes.size(); ++k) {
    ASSERT_EQ(ToExtended(mpq_class(wholes[k])), read(wholes[k])) << wholes[k].get_str();
    const mpz_class denominator = abs(wholes[(k + 1) % wholes.size()]);
    ASSERT_EQ(ToExtended(Ratio(wholes[k], denominator)),
              read(wholes[k] / gcd(wholes[k], denominator)) / read(denominator / gcd(wholes[k], denominator)))
        << wholes[k].get_str() << " / " << denominator.get_str();
  }
}

// The simplest fraction near an 80-bit value: the one a short basis gives back where there is one, the value
// itself where no denominator up to 2^24 is near enough, or where the value is too large for the search.
TEST(SimplestFraction, FindsTheShortFractionOrKeepsTheValue) {
  const long double pi = 3.14159265358979323846264338327950288L;
  const struct {
    long double Value;
    mpq_class Expected;
  } cases[] = {
      {1.0L / 3, mpq_class(1, 3)},
      {-2.5L, mpq_class(-5, 2)},
      {0.1L, mpq_class(1, 10)},
      {1000000.0L / 999983, Ratio(1000000, 999983)},
      {7, 7},
      {0, 0},
      {1.0L / 16777259, ExactBinary(1.0L / 16777259)},  // a prime denominator above 2^24
      {pi, ExactBinary(pi)},
      {0x1p40L / 3, ExactBinary(0x1p40L / 3)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SimplestFraction(c.Value), c.Expected) << static_cast<double>(c.Value);
  // Whatever it gives lies within a part in 2^50 of the value.
  std::mt19937_64 random(50);
  for (int i = 0; i < 1000; ++i) {
    const long double value =
        std::ldexp(static_cast<long double>(random()), -static_cast<int>(random() % 80));
    const mpq_class found = SimplestFraction(i % 2 == 0 ? value : -value);
    ASSERT_LE(abs(found - ExactBinary(i % 2 == 0 ? value : -value)),
              ExactBinary(std::max(1.0L, value) * 0x1p-50L))
        << static_cast<double>(value);
  }
}

TEST(CheckIntegerPoint, RefusesWhatTheTaskAsTypedDoesNotAllow) {
  // max x1 + 2 x2; 0.1 x1 + 0.2 x2 <= 0.3; x1 - x2 = 0. In long double 0.1 + 0.2 > 0.3, exactly it is equal.
  TSimplex simplex({1, 2}, true);
  simplex.AddConstrain({0.1L, 0.2L}, rcLessEqual, 0.3L);
  simplex.AddConstrain({1, -1}, rcEqual, 0);
  const TExactTask task = *ExactTask(simplex);
  const auto point = [](int64_t x1, const mpq_class& x2) {
    return std::vector<mpq_class>{mpq_class(static_cast<long>(x1)), x2};
  };
  EXPECT_EQ(CheckIntegerPoint(task, point(1, 1)), 3);
  EXPECT_EQ(CheckIntegerPoint(task, point(0, 0)), 0);
  EXPECT_FALSE(CheckIntegerPoint(task, point(2, 2))) << "a row broken";
  EXPECT_FALSE(CheckIntegerPoint(task, point(1, mpq_class(1, 2)))) << "not whole";
  EXPECT_FALSE(CheckIntegerPoint(task, point(-1, -1))) << "negative";
  EXPECT_FALSE(CheckIntegerPoint(task, {1})) << "too short";
}

TEST(ExactTask, RowsBeyondTheTaskVariablesHaveNoExactForm) {
  TSimplex simplex({1}, true);
  simplex.AddConstrain({1, 1}, rcLessEqual, 3);
  EXPECT_FALSE(ExactTask(simplex));
}

TEST(WholeTask, EachRowByItsOwnPowerOfTen) {
  TSimplex simplex({0.5L, 2}, true);
  simplex.AddConstrain({1.25L, 1}, rcLessEqual, 3);
  simplex.AddConstrain({2, 4}, rcEqual, 6);
  const TExactTask whole = WholeTask(*ExactTask(simplex));
  EXPECT_EQ(whole.Criterion, (std::vector<mpq_class>{5, 20}));
  EXPECT_EQ(whole.Rows[0].Coefs, (std::vector<mpq_class>{125, 100}));
  EXPECT_EQ(whole.Rows[0].B, 300);
  EXPECT_EQ(whole.Rows[1].Coefs, (std::vector<mpq_class>{2, 4}));
  EXPECT_EQ(whole.Rows[1].B, 6);
}

}  // namespace
