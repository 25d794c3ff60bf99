// Random tableaux and tasks for the tests that compare two ways of computing the same thing bit for bit.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "int_simplex.h"
#include "task_builder.h"

struct TRandomTaskShape {
  int32_t Rows;
  int32_t Columns;
  double Density;       // share of non-zero coefficients
  bool MixedRelations;  // "<=", ">=" and "=" in turn (phase one), or "<=" only
  bool WholeNumbers;    // small whole coefficients, for integer mode
};

// Positive coefficients in the "<=" rows keep the task bounded; the right-hand sides are large enough
// for most tasks to be feasible, but nothing depends on that.
inline TIntSimplex RandomTask(const TRandomTaskShape& Shape, uint32_t Seed) {
  std::mt19937 random(Seed);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto coefficient = [&](bool positive) -> long double {
    if (unit(random) >= Shape.Density) return 0;
    if (Shape.WholeNumbers) return std::uniform_int_distribution<int>(positive ? 1 : -3, 9)(random);
    return (positive ? 0.1L : -0.5L) + static_cast<long double>(unit(random)) * 10 / 3;
  };
  TExtArray criterion(Shape.Columns);
  for (long double& c : criterion) c = 1 + coefficient(true);
  TIntSimplex task(criterion, true);
  for (int32_t i = 0; i < Shape.Rows; ++i) {
    const uint8_t sign = Shape.MixedRelations ? static_cast<uint8_t>((i % 3 + 1) % 3) : uint8_t{rcLessEqual};
    TExtArray coefs(Shape.Columns);
    for (long double& a : coefs) a = coefficient(sign == rcLessEqual);
    coefs[i % Shape.Columns] += 1;
    const long double b = sign == rcLessEqual ? 10 * Shape.Columns : 2;
    task.AddConstrain(coefs, sign, Shape.WholeNumbers ? std::floor(b / 2) : b);
  }
  return task;
}

// Everything a solve leaves behind, for comparison bit for bit.
struct TOutcome {
  int32_t Code = 0;
  int64_t Steps = 0;
  TExtArray Values;  // solution, criterion value and term, every B, every coefficient, the criterion row
  std::vector<int32_t> Basis;
};

inline TOutcome OutcomeOf(const TSimplex& S, int32_t Code) {
  TOutcome outcome{Code, S.GetStepCount(), S.GetSolution(), S.GetBasis()};
  outcome.Values.push_back(S.GetCriterionValue());
  outcome.Values.push_back(S.GetCriterionTerm());
  for (int32_t i = 0; i < S.GetLimitsCount(); ++i) {
    const TExtArray coefs = S.GetCoefs(i);
    outcome.Values.insert(outcome.Values.end(), coefs.begin(), coefs.end());
    outcome.Values.push_back(S.GetB(i));
  }
  const TExtArray criterion = S.GetCriterion();
  outcome.Values.insert(outcome.Values.end(), criterion.begin(), criterion.end());
  return outcome;
}

inline void ExpectSameBits(const TOutcome& Expected, const TOutcome& Actual) {
  EXPECT_EQ(Actual.Code, Expected.Code);
  EXPECT_EQ(Actual.Steps, Expected.Steps);
  EXPECT_EQ(Actual.Basis, Expected.Basis);
  ASSERT_EQ(Actual.Values.size(), Expected.Values.size());
  size_t differing = 0;
  for (size_t k = 0; k < Actual.Values.size(); ++k)
    differing += SameBits(Actual.Values[k], Expected.Values[k]) ? 0 : 1;
  EXPECT_EQ(differing, 0u) << "of " << Actual.Values.size() << " values";
}
