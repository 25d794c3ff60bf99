/*
 * Raises floating point faults, first by hand and then through tasks whose numbers leave the range
 * of long double, and compares the messages. FaultOf turns the exception from Verify into its
 * text, so the flag tests can compare strings. The solve cases expect the same texts from Solve,
 * and SolveInteger must throw on the same tasks.
 */
#include "fp_fault.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <string>

#include "int_simplex.h"
#include "task_builder.h"

namespace {

std::string FaultOf(int Raised) {
  // Made before the flags are raised, since a check reports only what was raised after it.
  TFpFaultCheck check;
  std::feraiseexcept(Raised);
  try {
    check.Verify();
  } catch (const std::runtime_error& error) {  // the window catches it as this
    return error.what();
  }
  // An empty text means Verify did not throw, as for underflow and inexact.
  return "";
}

TEST(FpFaultCheck, NamesTheFaultInPlatformWords) {
  EXPECT_EQ(FaultOf(FE_INVALID), "Invalid floating point operation");
  EXPECT_EQ(FaultOf(FE_DIVBYZERO), "Floating point division by zero");
  EXPECT_EQ(FaultOf(FE_OVERFLOW), "Floating point overflow");
  EXPECT_EQ(FaultOf(FE_OVERFLOW | FE_INVALID), "Floating point overflow");
  EXPECT_EQ(FaultOf(FE_UNDERFLOW | FE_INEXACT), "");
}

TEST(FpFaultCheck, SeesOnlyFaultsRaisedSinceItWasMade) {
  std::feraiseexcept(FE_OVERFLOW);
  const TFpFaultCheck check;
  EXPECT_NO_THROW(check.Verify());
}

struct TFaultCase {
  const char* Name;
  TExtArray Criterion;
  std::vector<TTaskRow> Rows;
  const char* Message;
};

TEST(Solve, ThrowsOnAFloatingPointFault) {
  // The first ratio is 1e4000 / 1e-4000 = 1e8000 and the phase-one sum 2e4932, both beyond the
  // 80-bit maximum of about 1.19e4932.
  const TFaultCase cases[] = {
      {"ratio beyond the range", {1}, {{{1e-4000L}, rcLessEqual, 1e4000L}}, "Floating point overflow"},
      {"elimination beyond the range",
       {1, 0},
       {{{1, 1e4000L}, rcLessEqual, 1}, {{1e4000L, 0}, rcLessEqual, 1e4000L}},
       "Floating point overflow"},
      {"no ratio below the start value", {1}, {{{1}, rcLessEqual, 1.15e4932L}}, "Floating point overflow"},
      {"phase-one sum beyond the range",
       {1},
       {{{1}, rcGreaterEqual, 1e4932L}, {{1}, rcGreaterEqual, 1e4932L}},
       "Floating point overflow"},
      {"infinite criterion",
       {std::numeric_limits<long double>::infinity()},
       {{{1}, rcLessEqual, 1}},
       "Invalid floating point operation"},
  };
  for (const TFaultCase& c : cases) {
    TIntSimplex s = MakeTask<TIntSimplex>(c.Criterion, true, c.Rows);
    // Copied before Solve changes the tableau.
    TIntSimplex integer = s;
    try {
      s.Solve();
      ADD_FAILURE() << c.Name << ": no fault";
    } catch (const EMathError& error) {
      EXPECT_STREQ(error.what(), c.Message) << c.Name;
    }
    EXPECT_THROW(integer.SolveInteger(), EMathError) << c.Name;
  }
}

}  // namespace
