// A pool of row threads for the length of one solve.
#pragma once

#include <optional>

#include "row_pool.h"
#include "simplex.h"

// Lends a tableau that has no pool one of its own for one solve, when the tableau is large enough for a
// second thread to pay off; the pool's threads then live exactly as long as the solve.
class TPoolLoan {
 public:
  explicit TPoolLoan(TSimplex& Simplex);
  ~TPoolLoan();
  TPoolLoan(const TPoolLoan&) = delete;
  TPoolLoan& operator=(const TPoolLoan&) = delete;

 private:
  TSimplex& FSimplex;
  std::optional<TRowPool> FPool;
};
