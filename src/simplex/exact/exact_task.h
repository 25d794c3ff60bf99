// The task as given, in exact rationals: for checking an integer answer and for the exact integer solve.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "simplex.h"

// A decimal Significand 10^Exponent: its significand in a machine word where it fits, else in Long.
struct TDecimal {
  int64_t Significand = 0;
  std::optional<mpz_class> Long;
  int Exponent = 0;
};

// The decimal a long double was typed as: the shortest decimal text that reads back as the same value
// (for texts of up to 18 significant digits, the text itself); 0 for what is not finite.
TDecimal Decimal(long double Value);

// Decimal(Value) as a fraction.
mpq_class ExactDecimal(long double Value);

// The smallest power of ten that makes every value whole, as its exponent.
int DecimalPlaces(const std::vector<mpq_class>& Values);

struct TExactRow {
  std::vector<mpq_class> Coefs;  // one per task variable
  uint8_t Sign = rcEqual;
  mpq_class B;
};

struct TExactTask {
  std::vector<mpq_class> Criterion;  // in the task's own sense
  bool Maximize = true;
  std::vector<TExactRow> Rows;
};

// The task Simplex was given, or nothing when a row reaches beyond the task's variables.
std::optional<TExactTask> ExactTask(const TSimplex& Simplex);

// Each row multiplied by the power of ten that makes its entries whole, the criterion likewise: the same
// task, in which every slack is whole at a whole point and so is the criterion.
TExactTask WholeTask(const TExactTask& Task);

// Value less its floor: in [0, 1).
mpq_class FractionalPart(const mpq_class& Value);

// The nearest whole numbers to Values (which must be below 2^63 in magnitude).
std::vector<mpq_class> NearestWhole(const TExtArray& Values);

// Value (finite) exactly, as the rational it is.
mpq_class ExactBinary(long double Value);

// The first convergent of Value's continued fraction within a part in 2^50 of it (Value finite): the short
// fraction an 80-bit result of a small basis stands for. Value itself where none with a denominator up to
// 2^24 comes that near, or where it is 2^30 or more.
mpq_class SimplestFraction(long double Value);

// The extended real nearest to Value, or next to it.
long double ToExtended(const mpq_class& Value);
TExtArray Extended(const std::vector<mpq_class>& Values);

// The point's criterion value when every value is non-negative, whole where Marked says so (every one when
// Marked is empty), and every row holds; nothing otherwise.
std::optional<mpq_class> CheckIntegerPoint(const TExactTask& Task, const std::vector<mpq_class>& Point,
                                           const std::vector<bool>& Marked = {});
