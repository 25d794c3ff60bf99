// A whole number in FLINT's fmpz, which holds values below 2^62 in place and allocates only beyond: the
// exact proof keeps the task and its sums in these, most of them never allocating.
#pragma once

#include <flint/fmpz.h>
#include <gmpxx.h>

class TFmpz {
 public:
  TFmpz() { fmpz_init(FValue); }
  explicit TFmpz(slong Value) { fmpz_init_set_si(FValue, Value); }
  TFmpz(const TFmpz& Other) { fmpz_init_set(FValue, Other.FValue); }
  TFmpz(TFmpz&& Other) noexcept {
    fmpz_init(FValue);
    fmpz_swap(FValue, Other.FValue);
  }
  TFmpz& operator=(const TFmpz& Other) {
    fmpz_set(FValue, Other.FValue);
    return *this;
  }
  TFmpz& operator=(TFmpz&& Other) noexcept {
    fmpz_swap(FValue, Other.FValue);
    return *this;
  }
  ~TFmpz() { fmpz_clear(FValue); }

  fmpz* Get() { return FValue; }
  const fmpz* Get() const { return FValue; }
  int Sign() const { return fmpz_sgn(FValue); }
  bool IsZero() const { return fmpz_is_zero(FValue); }

  mpz_class Mpz() const {
    mpz_class value;
    fmpz_get_mpz(value.get_mpz_t(), FValue);
    return value;
  }

 private:
  fmpz FValue[1];
};
