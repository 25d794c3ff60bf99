// The pivot skips entries it would not change. Checked against a plain pivot that computes every new value
// from a copy of the old tableau, on sparse tableaux with values that Chop has not seen yet.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "row_pool.h"
#include "simplex.h"
#include "task_builder.h"

namespace {

struct TTableau {
  std::vector<TExtArray> Rows;
  TExtArray B;
  TExtArray Criterion;
  long double Term = 0;
};

TTableau Read(const TSimplex& S) {
  TTableau t{{}, {}, S.GetCriterion(), S.GetCriterionTerm()};
  for (int32_t i = 0; i < S.GetLimitsCount(); ++i) {
    t.Rows.push_back(S.GetCoefs(i));
    t.B.push_back(S.GetB(i));
  }
  return t;
}

// The step with nothing skipped and nothing in place; no artificial rows, so no tie rule.
int32_t PlainStep(TTableau& T) {
  const size_t rows = T.Rows.size();
  int32_t q = -1;
  long double best = -1;
  for (size_t j = 0; j < T.Criterion.size(); ++j) {
    if (!(T.Criterion[j] > 0)) continue;
    bool positive = false;
    for (const TExtArray& row : T.Rows) positive = positive || row[j] > 0;
    if (!positive) return srUnbounded;
    if (T.Criterion[j] > best) {
      best = T.Criterion[j];
      q = static_cast<int32_t>(j);
    }
  }
  if (q < 0) return srSolved;
  size_t r = rows;
  long double ratio = 1.1e4932L;
  for (size_t i = 0; i < rows; ++i) {
    if (T.Rows[i][q] > 0 && T.B[i] / T.Rows[i][q] < ratio) {
      ratio = T.B[i] / T.Rows[i][q];
      r = i;
    }
  }
  const TTableau old = T;
  const long double pivot = old.Rows[r][q];
  for (size_t i = 0; i < rows; ++i) {
    if (i == r) continue;
    for (size_t j = 0; j < old.Criterion.size(); ++j)
      T.Rows[i][j] = TSimplex::Chop(old.Rows[i][j] - (old.Rows[i][q] * old.Rows[r][j]) / pivot);
    T.B[i] = TSimplex::Chop(old.B[i] - (old.Rows[i][q] * old.B[r]) / pivot);
  }
  for (size_t j = 0; j < old.Criterion.size(); ++j)
    T.Criterion[j] = TSimplex::Chop(old.Criterion[j] - (old.Criterion[q] * old.Rows[r][j]) / pivot);
  T.Term = TSimplex::Chop(old.Term - (old.Criterion[q] * old.B[r]) / pivot);
  const long double factor = 1.0L / pivot;
  for (long double& a : T.Rows[r]) a = TSimplex::Chop(a * factor);
  T.B[r] = old.B[r] * factor;
  return srContinue;
}

void ExpectSameBits(const TTableau& Expected, const TSimplex& S) {
  const TTableau actual = Read(S);
  ASSERT_EQ(actual.Rows.size(), Expected.Rows.size());
  for (size_t i = 0; i < actual.Rows.size(); ++i) {
    for (size_t j = 0; j < actual.Rows[i].size(); ++j)
      ASSERT_TRUE(SameBits(actual.Rows[i][j], Expected.Rows[i][j])) << "row " << i << " column " << j;
    ASSERT_TRUE(SameBits(actual.B[i], Expected.B[i])) << "B of row " << i;
  }
  for (size_t j = 0; j < actual.Criterion.size(); ++j)
    ASSERT_TRUE(SameBits(actual.Criterion[j], Expected.Criterion[j])) << "criterion column " << j;
  ASSERT_TRUE(SameBits(actual.Term, Expected.Term));
}

// Mostly zeros. Every third row also has negative zeros and values below Chop's bound that only a full
// update of the row would remove; the other rows come in chopped.
TSimplex SparseTableau(uint32_t Seed) {
  std::mt19937 random(Seed);
  std::uniform_real_distribution<double> unit(0, 1);
  constexpr int32_t kRows = 24;
  constexpr int32_t kColumns = 30;
  const auto entry = [&](bool Junk) -> long double {
    const double u = unit(random);
    if (u < 0.70) return 0;
    if (u < 0.75 && Junk) return -0.0L;
    if (u < 0.80 && Junk) return 3e-14L * (unit(random) - 0.5);
    return static_cast<long double>(unit(random)) * 7 / 3 - 0.4L;
  };
  TExtArray criterion(kColumns);
  for (long double& c : criterion) c = std::fabs(entry(true)) * 5;
  TSimplex s(criterion, true);
  for (int32_t i = 0; i < kRows; ++i) {
    TExtArray coefs(kColumns);
    for (long double& a : coefs) a = entry(i % 3 == 0);
    s.AddConstrain(coefs, rcLessEqual, unit(random) < 0.3 ? 0.0L : 1 + 9 * unit(random));
  }
  s.AddSlackVars();
  EXPECT_TRUE(s.FindBasis());
  return s;
}

class PivotSkips : public testing::TestWithParam<int32_t> {};

TEST_P(PivotSkips, LeaveEveryBitAsThePlainPivotMakesIt) {
  TRowPool pool(GetParam());
  int64_t pivots = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    TSimplex s = SparseTableau(seed);
    s.SetRowPool(&pool);
    TTableau expected = Read(s);
    for (int step = 0; step < 60; ++step) {
      // Negating a row turns its zeros into negative zeros, which the next pivot must chop again.
      if (step == 3) {
        s.MulRow(step % s.GetLimitsCount(), -1);
        expected = Read(s);
      }
      const int32_t code = PlainStep(expected);
      ASSERT_EQ(s.Step(), code) << "step " << step;
      ExpectSameBits(expected, s);
      if (code != srContinue) break;
      ++pivots;
    }
  }
  EXPECT_GT(pivots, 50);
}

INSTANTIATE_TEST_SUITE_P(Threads, PivotSkips, testing::Values(1, 2));

}  // namespace
