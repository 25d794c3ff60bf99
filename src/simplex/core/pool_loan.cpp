#include "pool_loan.h"

namespace {

// Below this many tableau entries a pivot is over before a second thread would have woken up.
constexpr int64_t kPoolEntries = 1 << 16;

}  // namespace

TPoolLoan::TPoolLoan(TSimplex& Simplex) : FSimplex(Simplex) {
  // Counted as the tableau will be once every row has its slack column.
  const int64_t rows = Simplex.GetLimitsCount();
  const int64_t entries = rows * (Simplex.GetVarCount() + rows);
  const int32_t threads = TRowPool::AutoThreadCount();
  if (Simplex.FPool != nullptr || threads < 2 || entries < kPoolEntries) return;
  FPool.emplace(threads);
  Simplex.FPool = &*FPool;
}

TPoolLoan::~TPoolLoan() {
  if (FPool) FSimplex.FPool = nullptr;
}
