/*
 * Checks when a run of steps that leaves the value unchanged is called a stall: on a basis seen
 * before, or after too many observations. Each watch is primed with a starting value and basis,
 * then fed one pair per step.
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
  // Basis 3 is new, yet the stall stands for as long as the value does not move.
  EXPECT_EQ(watch.Observe(5, Basis(3)), true);
  EXPECT_EQ(watch.Observe(4, Basis(0)), false);
  // The value moved: bases seen before it did no longer count.
  EXPECT_EQ(watch.Observe(4, Basis(1)), false);
  EXPECT_EQ(watch.Observe(4, Basis(0)), true);
}

TEST(StallWatch, LongStandstillIsAStall) {
  struct TCase {
    size_t Rows;
    int32_t StallLimit;
  } const cases[] = {{2, 100}, {150, 150}};
  for (const TCase& c : cases) {
    TStallWatch watch(0, Basis(0, c.Rows));
    // These bases differ from each other and from the starting one, so only the number of steps
    // can trigger the verdict.
    for (int32_t step = 1; step <= c.StallLimit; ++step) {
      ASSERT_EQ(watch.Observe(0, Basis(step, c.Rows)), false) << c.Rows << ": " << step;
    }
    EXPECT_EQ(watch.Observe(0, Basis(c.StallLimit + 1, c.Rows)), true) << c.Rows;
    EXPECT_EQ(watch.Observe(-1, Basis(0, c.Rows)), false) << c.Rows;
  }
}

}  // namespace
