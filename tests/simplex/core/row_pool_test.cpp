#include "row_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(RowPool, HandsOutEveryIndexExactlyOnce) {
  for (const int32_t threads : {0, 1, 2, 3}) {
    TRowPool pool(threads);
    EXPECT_EQ(pool.GetThreadCount(), std::max(threads, 1));
    for (const size_t count : {0u, 1u, 2u, 5u, 1000u}) {
      std::vector<std::atomic<int>> hits(count);
      pool.Run(count, [&hits](size_t Begin, size_t End) {
        for (size_t i = Begin; i < End; ++i) ++hits[i];
      });
      for (size_t i = 0; i < count; ++i) EXPECT_EQ(hits[i], 1) << threads << " threads, index " << i;
    }
  }
}

// The fault flags are per thread: a fault on a worker must reach the caller's fault check. The caller's
// chunk waits for a worker's, so that a worker surely takes part.
TEST(RowPool, RaisesAWorkersFaultOnTheCaller) {
  TRowPool pool(2);
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<bool> workerDone = false;
  volatile long double zero = 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  pool.Run(2, [&](size_t, size_t) {
    if (std::this_thread::get_id() == caller) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!workerDone && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
      return;
    }
    volatile long double quotient = 1.0L / zero;
    (void)quotient;
    workerDone = true;
  });
  ASSERT_TRUE(workerDone);
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
