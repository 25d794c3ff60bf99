// A task and the same task with one row, the criterion or one variable's column multiplied by a power of
// ten have the same outcome, and the same optimal value up to the criterion's factor.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "generated_tasks.h"
#include "int_simplex.h"

namespace {

struct TBase {
  int Variables;
  bool Mixed;
  TTaskKind Kind;
};

// Googletest finds this by argument type and uses it to print the parameter of a failed test.
void PrintTo(const TBase& base, std::ostream* out) {
  *out << base.Variables << (base.Mixed ? " mixed" : " <=") << " kind " << static_cast<int>(base.Kind);
}

// The code the unscaled task must give, and through it every scaled variant. The return after the
// switch serves only values outside the enumerators.
int32_t ExpectedCode(TTaskKind kind) {
  switch (kind) {
    case TTaskKind::Optimal:
      return srSolved;
    case TTaskKind::Infeasible:
      return srNoBasis;
    case TTaskKind::Unbounded:
      return srUnbounded;
  }
  return srSolved;
}

// Power is an exponent of ten, so Row with -3 multiplies a row by 0.001.
struct TVariant {
  TScaleTarget Target;
  int Power;
};

// Powers from the whole range a user meets: money in millions beside hours, a criterion in kopecks. Rows
// and columns are picked at random, two per power.
const TVariant kVariants[] = {
    {TScaleTarget::Row, -6},       {TScaleTarget::Row, -6},       {TScaleTarget::Row, -3},
    {TScaleTarget::Row, -3},       {TScaleTarget::Row, 3},        {TScaleTarget::Row, 3},
    {TScaleTarget::Row, 6},        {TScaleTarget::Row, 6},        {TScaleTarget::Row, 9},
    {TScaleTarget::Row, 9},        {TScaleTarget::Row, 12},       {TScaleTarget::Row, 12},
    {TScaleTarget::Criterion, -6}, {TScaleTarget::Criterion, -3}, {TScaleTarget::Criterion, 4},
    {TScaleTarget::Criterion, 8},  {TScaleTarget::Criterion, 10}, {TScaleTarget::Criterion, 12},
    {TScaleTarget::Column, -4},    {TScaleTarget::Column, -4},    {TScaleTarget::Column, -2},
    {TScaleTarget::Column, -2},    {TScaleTarget::Column, 3},     {TScaleTarget::Column, 3},
    {TScaleTarget::Column, 5},     {TScaleTarget::Column, 5},     {TScaleTarget::Column, 6},
    {TScaleTarget::Column, 6},
};

const char* TargetName(TScaleTarget target) {
  switch (target) {
    case TScaleTarget::Row:
      return "row";
    case TScaleTarget::Criterion:
      return "criterion";
    case TScaleTarget::Column:
      return "column";
  }
  return "";
}

class ScaleInvariance : public testing::TestWithParam<TBase> {};

TEST_P(ScaleInvariance, KeepsOutcomeAndValue) {
  const TBase& base = GetParam();
  // With kinds numbered 0 to 2 no two bases share a seed: 5 mixed variables give 51 * 3 = 153 to
  // 155, 10 variables with <= rows start at 300.
  const uint32_t seed = static_cast<uint32_t>(base.Variables * 10 + (base.Mixed ? 1 : 0)) * 3u +
                        static_cast<uint32_t>(base.Kind);
  // Integer division: 5 variables get 6 rows, 10 get 12 and 60 get 75.
  const int rows = base.Variables + base.Variables / 4;
  const TGeneratedLp task = GenerateLp(base.Variables, rows, base.Mixed, base.Kind, seed);
  TIntSimplex original = MakeSolver(task);
  const int32_t code = original.Solve();
  // Stops here on a wrong code, because all the variants are compared with this solve.
  ASSERT_EQ(code, ExpectedCode(base.Kind));
  // The 0 is a filler: without an optimum the loop moves on before it reads the value.
  const long double value = code == srSolved ? original.GetCriterionValue() : 0;

  std::mt19937 random(seed);
  // Differences are gathered rather than asserted one by one, so a single run lists every variant
  // that differs.
  std::vector<std::string> wrong;
  for (const TVariant& variant : kVariants) {
    const int count = variant.Target == TScaleTarget::Row ? static_cast<int>(task.Rows.size())
                                                          : static_cast<int>(task.Criterion.size());
    // Drawn for the criterion too, so each variant takes one pick from the generator's sequence
    // whatever its target.
    const int index = std::uniform_int_distribution<int>(0, count - 1)(random);
    // Scaled from the generated task each time, so the factors of earlier variants do not pile up.
    TIntSimplex scaled = MakeSolver(ScaledLp(task, variant.Target, index, variant.Power));
    const int32_t scaledCode = scaled.Solve();
    std::ostringstream what;
    what << TargetName(variant.Target) << ' ' << index << " x 1e" << variant.Power << ": ";
    if (scaledCode != code) {
      what << "code " << scaledCode << " instead of " << code;
      wrong.push_back(what.str());
      continue;
    }
    if (code != srSolved) continue;
    // Only the criterion's factor reaches the optimum: a value of 36 becomes 360000 at power 4. A
    // scaled row keeps the same solutions, and a scaled column is offset by its variable changing
    // the other way, so both keep 36.
    const long double factor = variant.Target == TScaleTarget::Criterion ? std::pow(10.0L, variant.Power) : 1;
    const long double expected = value * factor;
    const long double got = scaled.GetCriterionValue();
    // The tolerance is relative above 1 and absolute below it: an expected 5e6 may be off by 5e-3,
    // an expected 0.001 by 1e-9.
    if (std::fabs(got - expected) > 1e-9L * std::max(1.0L, std::fabs(expected))) {
      what.precision(17);
      what << "value " << static_cast<double>(got) << " instead of " << static_cast<double>(expected);
      wrong.push_back(what.str());
    }
  }
  std::ostringstream list;
  for (const std::string& line : wrong) list << "\n  " << line;
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << std::size(kVariants)
                             << " variants differ:" << list.str();
}

// Five sizes, two row mixes and three kinds make 30 bases, each solved once plain and once per
// variant.
std::vector<TBase> Bases() {
  std::vector<TBase> bases;
  for (const int variables : {5, 10, 20, 40, 60})
    for (const bool mixed : {false, true})
      for (const TTaskKind kind : {TTaskKind::Optimal, TTaskKind::Infeasible, TTaskKind::Unbounded})
        bases.push_back({variables, mixed, kind});
  return bases;
}

// Gives names such as Optimal5Mixed, which must be unique and free of spaces and punctuation for
// googletest. The array is indexed by the kind's number, so its order has to follow TTaskKind.
std::string BaseName(const testing::TestParamInfo<TBase>& info) {
  static const char* const kKinds[] = {"Optimal", "Infeasible", "Unbounded"};
  return kKinds[static_cast<int>(info.param.Kind)] + std::to_string(info.param.Variables) +
         (info.param.Mixed ? "Mixed" : "LessEqual");
}

INSTANTIATE_TEST_SUITE_P(Generated, ScaleInvariance, testing::ValuesIn(Bases()), BaseName);

}  // namespace
