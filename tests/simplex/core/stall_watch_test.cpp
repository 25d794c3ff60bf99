/*
 * Feeds TStallWatch made-up bases and values by hand. The bases need only differ from one another,
 * so Basis puts a distinguishing number in the first entry and zeros elsewhere.
 */
#include "stall_watch.h"

#include <gtest/gtest.h>

namespace {

std::vector<int32_t> Basis(int32_t Column, size_t Rows = 2) {
  std::vector<int32_t> basis(Rows, 0);
  basis[0] = Column;
  return basis;
}

TEST(StallWatch, RepeatedBasisAtUnchangedValueIsAStall) {
  TStallWatch watch(5, Basis(0));
  EXPECT_EQ(watch.Observe(5, Basis(1)), false);
  EXPECT_EQ(watch.Observe(5, Basis(2)), false);
  EXPECT_EQ(watch.Observe(5, Basis(0)), true);  // the starting basis counts as seen
  // Basis 3 is new, but a stall stays reported until the value moves.
  EXPECT_EQ(watch.Observe(5, Basis(3)), true);
  EXPECT_EQ(watch.Observe(4, Basis(0)), false);
  // The value moved: bases seen before it did no longer count.
  EXPECT_EQ(watch.Observe(4, Basis(1)), false);
  EXPECT_EQ(watch.Observe(4, Basis(0)), true);
}

TEST(StallWatch, LongStandstillIsAStall) {
  for (const size_t rows : {2, 150}) {
    TStallWatch watch(0, Basis(0, rows));
    // kStallSteps new bases in a row are still tolerated; the next one is a stall although nothing
    // repeats.
    for (int32_t step = 1; step <= TStallWatch::kStallSteps; ++step) {
      ASSERT_FALSE(watch.Observe(0, Basis(step, rows))) << rows << ": " << step;
    }
    EXPECT_TRUE(watch.Observe(0, Basis(TStallWatch::kStallSteps + 1, rows))) << rows;
    EXPECT_FALSE(watch.Observe(-1, Basis(0, rows))) << rows;
  }
}

}  // namespace
