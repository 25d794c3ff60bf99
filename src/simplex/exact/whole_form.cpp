/*
 * Clears the denominators of a task row by row, giving integer entries, right-hand sides and costs
 * together with the scale each row was multiplied by. One constructor starts from fractions and
 * takes least common multiples; the other starts from long doubles read as decimals and counts
 * powers of two and five instead. Both fill the same arrays. Slack and artificial columns are not
 * stored: UnitRow, UnitNegative and Column derive them from the row scales and signs.
 */
#include "whole_form.h"

#include <algorithm>
#include <cstdlib>

#include "exact_task.h"

namespace {

using TFmpzs = std::vector<TFmpz>;

// How often Prime (2 or 5) divides Decimal's significand, counted up to Most.
int Multiplicity(const TDecimal& Decimal, unsigned Prime, int Most) {
  int count = 0;
  if (Decimal.Long) {
    mpz_class rest = *Decimal.Long;
    // The bound also ends the loop for a zero significand, which stays divisible for ever.
    while (count < Most && mpz_divisible_ui_p(rest.get_mpz_t(), Prime)) {
      mpz_divexact_ui(rest.get_mpz_t(), rest.get_mpz_t(), Prime);
      ++count;
    }
    return count;
  }
  // Prime widens to the signed 64-bit type here, so a negative significand divides correctly.
  for (int64_t rest = Decimal.Significand; count < Most && rest % Prime == 0; rest /= Prime) ++count;
  return count;
}

// The powers of two and of five in a set of decimals' least common denominator.
struct TDenominator {
  int Twos = 0;
  int Fives = 0;

  void Add(const TDecimal& Decimal) {
    // A whole decimal needs no denominator, and neither does zero, whatever its exponent.
    if (Decimal.Exponent >= 0 || (!Decimal.Long && Decimal.Significand == 0)) return;
    const int places = -Decimal.Exponent;
    // Each factor of two or five the significand has cancels one of the denominator 10^places.
    if (places > Twos) Twos = std::max(Twos, places - Multiplicity(Decimal, 2, places));
    // For 0.75, which is 75 times 10^-2, Twos becomes 2 while both fives cancel, so the
    // denominator is 4 rather than 100.
    if (places > Fives) Fives = std::max(Fives, places - Multiplicity(Decimal, 5, places));
  }

  TFmpz Value() const {
    TFmpz value(1);
    Multiply(value.Get(), Twos, Fives);
    return value;
  }

  // Value times 2^TwosBy 5^FivesBy, either exponent negative only where Value is a multiple of that power.
  static void Multiply(fmpz* Value, int TwosBy, int FivesBy) {
    if (TwosBy > 0) fmpz_mul_2exp(Value, Value, static_cast<ulong>(TwosBy));
    // The floor division is exact for a multiple, negative ones included.
    if (TwosBy < 0) fmpz_fdiv_q_2exp(Value, Value, static_cast<ulong>(-TwosBy));
    if (FivesBy == 0) return;
    const auto exponent = static_cast<ulong>(std::abs(FivesBy));
    constexpr ulong kWordFives = 27;  // 5^27 < 2^63
    if (exponent <= kWordFives) {
      ulong power = 1;
      for (ulong k = 0; k < exponent; ++k) power *= 5;
      if (FivesBy > 0)
        fmpz_mul_ui(Value, Value, power);
      else
        fmpz_divexact_ui(Value, Value, power);
      return;
    }
    TFmpz power(5);
    fmpz_pow_ui(power.Get(), power.Get(), exponent);
    if (FivesBy > 0)
      fmpz_mul(Value, Value, power.Get());
    else
      fmpz_divexact(Value, Value, power.Get());
  }

  // Decimal times this denominator: a whole number.
  void Clear(const TDecimal& Decimal, TFmpz& Whole) const {
    if (Decimal.Long)
      fmpz_set_mpz(Whole.Get(), Decimal.Long->get_mpz_t());
    else
      fmpz_set_si(Whole.Get(), Decimal.Significand);
    if (Whole.IsZero()) return;
    // The decimal must have been passed to Add before, or a division here could be inexact. With
    // 0.75 and 0.2 added, Twos is 2 and Fives is 1, a denominator of 20: 75 is divided by 5 to
    // give 15, and 2 is doubled to give 4.
    Multiply(Whole.Get(), Twos + Decimal.Exponent, Fives + Decimal.Exponent);
  }
};

// Whether no value past the first Count is other than 0.
bool Within(const TExtArray& Values, size_t Count) {
  return Values.size() <= Count || std::all_of(Values.begin() + static_cast<std::ptrdiff_t>(Count),
                                               Values.end(), [](long double v) { return v == 0; });
}

// The first Count values read as decimals (those past Values' end are 0).
void ReadDecimals(const TExtArray& Values, size_t Count, std::vector<TDecimal>& Decimals) {
  // The buffer is reused from row to row, so assigning clears what the previous row left.
  Decimals.assign(Count, TDecimal{});
  for (size_t j = 0; j < Values.size() && j < Count; ++j)
    if (Values[j] != 0) Decimals[j] = Decimal(Values[j]);
}

}  // namespace

mpz_class CommonDenominator(const std::vector<mpq_class>& Values) {
  // Starting from 1 makes the result 1 for an empty list or for whole values; 1/4 and 1/6 give 12.
  mpz_class common = 1;
  for (const mpq_class& value : Values)
    if (value.get_den() != 1) mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), value.get_den_mpz_t());
  return common;
}

TWholes Scaled(const std::vector<mpq_class>& Values, const mpz_class& Scale) {
  TWholes scaled;
  scaled.reserve(Values.size());
  for (const mpq_class& value : Values) {
    mpz_class& whole = scaled.emplace_back();
    // Exact division is valid only because Scale is a multiple of this denominator; 5/6 with Scale
    // 12 gives 2, then 10.
    mpz_divexact(whole.get_mpz_t(), Scale.get_mpz_t(), value.get_den_mpz_t());
    whole *= value.get_num();
  }
  return scaled;
}

TWholeForm::TWholeForm(const TExactTask& Task) {
  const size_t columns = Task.Criterion.size();
  const auto clear = [](const mpq_class& Value, const mpz_class& Scale, TFmpz& Whole) {
    const mpz_class whole = Value.get_num() * (Scale / Value.get_den());
    fmpz_set_mpz(Whole.Get(), whole.get_mpz_t());
  };
  const mpz_class costScale = CommonDenominator(Task.Criterion);
  fmpz_set_mpz(FCostScale.Get(), costScale.get_mpz_t());
  FCosts.resize(columns);
  for (size_t j = 0; j < columns; ++j) {
    clear(Task.Criterion[j], costScale, FCosts[j]);
    // Minimising a sum is maximising its negation, so the stored costs always belong to a
    // maximisation.
    if (!Task.Maximize) fmpz_neg(FCosts[j].Get(), FCosts[j].Get());
  }
  FEntries.resize(Task.Rows.size() * columns);
  FB.resize(Task.Rows.size());
  for (size_t i = 0; i < Task.Rows.size(); ++i) {
    const TExactRow& row = Task.Rows[i];
    mpz_class scale = CommonDenominator(row.Coefs);
    // The right-hand side joins the common multiple, so one scale clears the whole row: x/2 + y/3
    // <= 1/4 has scale 12 and becomes 6x + 4y <= 3.
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), row.B.get_den_mpz_t());
    // A row shorter than the criterion keeps zeros in its remaining entries.
    for (size_t j = 0; j < columns && j < row.Coefs.size(); ++j)
      clear(row.Coefs[j], scale, FEntries[i * columns + j]);
    clear(row.B, scale, FB[i]);
    // The scale doubles as the size of the slack's entry, which keeps the slack in the task's own
    // units: 6x + 4y + 12s = 3 still means s = 1/4 - x/2 - y/3.
    fmpz_set_mpz(FRowScale.emplace_back().Get(), scale.get_mpz_t());
    FSigns.push_back(row.Sign);
    // The order of these pushes numbers the slack columns, and equality rows get none.
    if (row.Sign != rcEqual) FSlackRow.push_back(i);
  }
}

TWholeForm::TWholeForm(const TSimplex& Simplex, const std::vector<int32_t>& ArtificialRows)
    : FArtificialRow(ArtificialRows) {
  const auto columns = static_cast<size_t>(Simplex.GetTaskVarCount());
  const std::vector<TTaskRow>& rows = Simplex.GetTaskRows();
  FReadable = Within(Simplex.GetTaskCriterion(), columns) &&
              std::all_of(rows.begin(), rows.end(),
                          [columns](const TTaskRow& row) { return Within(row.Coefs, columns); });
  // Leaving here keeps the arrays of rows and costs empty, so Readable has to be checked before
  // the form is used.
  if (!FReadable) return;
  std::vector<TDecimal> decimals;
  ReadDecimals(Simplex.GetTaskCriterion(), columns, decimals);
  TDenominator costDenominator;
  // The denominator must have seen all the costs before the first one is cleared with it.
  for (const TDecimal& c : decimals) costDenominator.Add(c);
  FCostScale = costDenominator.Value();
  FCosts.resize(columns);
  for (size_t j = 0; j < columns; ++j) {
    costDenominator.Clear(decimals[j], FCosts[j]);
    if (!Simplex.GetMaximize()) fmpz_neg(FCosts[j].Get(), FCosts[j].Get());
  }
  FEntries.resize(rows.size() * columns);
  FB.resize(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    ReadDecimals(rows[i].Coefs, columns, decimals);
    const TDecimal b = Decimal(rows[i].B);
    TDenominator denominator;
    for (const TDecimal& a : decimals) denominator.Add(a);
    // As in the other constructor, the right-hand side takes part in the row's scale.
    denominator.Add(b);
    for (size_t j = 0; j < columns; ++j) denominator.Clear(decimals[j], FEntries[i * columns + j]);
    denominator.Clear(b, FB[i]);
    FRowScale.push_back(denominator.Value());
    FSigns.push_back(rows[i].Sign);
    if (rows[i].Sign != rcEqual) FSlackRow.push_back(i);
  }
}

size_t TWholeForm::UnitRow(size_t Column) const {
  // Column must not be a task column, or this subtraction wraps round. With 3 task columns, slacks
  // on rows 0 and 2 and an artificial on row 1, column 4 is slack 1 on row 2, and column 5 is the
  // artificial on row 1.
  const size_t slack = Column - TaskColumns();
  return slack < FSlackRow.size() ? FSlackRow[slack]
                                  : static_cast<size_t>(FArtificialRow[slack - FSlackRow.size()]);
}

bool TWholeForm::UnitNegative(size_t Column) const {
  const size_t row = UnitRow(Column);
  // A ">=" row's slack is subtracted; phase one turned a row with a negative right-hand side before giving
  // it its artificial.
  return IsArtificial(Column) ? FB[row].Sign() < 0 : FSigns[row] == rcGreaterEqual;
}

TFmpzs TWholeForm::Column(size_t Column) const {
  TFmpzs column(Rows());
  if (Column < TaskColumns()) {
    for (size_t i = 0; i < Rows(); ++i) column[i] = Entry(i, Column);
  } else {
    const size_t row = UnitRow(Column);
    // The other entries stay zero from construction. For x/2 >= 3 the scale is 2 and the slack's
    // entry becomes -2, giving x - 2s = 6.
    column[row] = FRowScale[row];
    if (UnitNegative(Column)) fmpz_neg(column[row].Get(), column[row].Get());
  }
  return column;
}
