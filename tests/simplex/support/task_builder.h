// Builds solvers from tasks written as literals in the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "simplex.h"

template <class TSolver = TSimplex>
TSolver MakeTask(const TExtArray& Criterion, bool Maximize, const std::vector<TTaskRow>& Rows) {
  TSolver solver(Criterion, Maximize);
  for (const TTaskRow& row : Rows) solver.AddConstrain(row.Coefs, row.Sign, row.B);
  return solver;
}

// Bit-for-bit equality of the ten value bytes of two extended reals.
inline bool SameBits(long double A, long double B) { return std::memcmp(&A, &B, 10) == 0; }

// A task with the outcome a solve must reach; Solution and Value only when the code is srSolved.
struct TTaskCase {
  const char* Name;
  TExtArray Criterion;
  bool Maximize;
  std::vector<TTaskRow> Rows;
  int32_t Code;
  TExtArray Solution = {};
  long double Value = 0;
  int64_t Count = -1;  // pivots for a linear solve, cuts for an integer one; -1 when not checked
};

inline std::string CaseName(const testing::TestParamInfo<TTaskCase>& Info) { return Info.param.Name; }

inline void ExpectAnswer(const TSimplex& Solver, const TTaskCase& Case) {
  constexpr long double kTolerance = 1e-12L;
  EXPECT_NEAR(Solver.GetCriterionValue(), Case.Value, kTolerance);
  const TExtArray solution = Solver.GetSolution();
  ASSERT_EQ(solution.size(), Case.Solution.size());
  for (size_t i = 0; i < solution.size(); ++i) EXPECT_NEAR(solution[i], Case.Solution[i], kTolerance) << i;
}
