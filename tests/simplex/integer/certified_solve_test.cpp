// Every verdict of the linear solve comes with a certificate that holds, checked here once more in exact
// rationals by a check of the test's own, and the verdict agrees with an exact solve of the task.
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "exact_linear.h"
#include "exact_task.h"
#include "generated_tasks.h"
#include "int_simplex.h"
#include "task_builder.h"

namespace {

using TRationals = std::vector<mpq_class>;

// The exact binary value of an extended real.
mpq_class Exactly(long double Value) {
  if (Value == 0) return 0;
  int exponent = 0;
  const long double mantissa = std::frexp(std::fabs(Value), &exponent);
  mpq_class result{mpz_class(std::to_string(static_cast<unsigned long long>(std::ldexp(mantissa, 64))))};
  if (exponent >= 64) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 2, static_cast<unsigned long>(exponent - 64));
    result *= power;
  } else {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 2, static_cast<unsigned long>(64 - exponent));
    result /= power;
  }
  result.canonicalize();
  return Value < 0 ? mpq_class(-result) : result;
}

TRationals Exactly(const TExtArray& Values) {
  TRationals result;
  for (const long double v : Values) result.push_back(Exactly(v));
  return result;
}

// The certificate's numbers are the exact ones rounded to extended, so each sum may miss by their rounding.
const mpq_class kSlack("1/1000000000000");

// Sum of products, with the sum of their magnitudes.
struct TSum {
  mpq_class Value = 0;
  mpq_class Size = 0;
  void Add(const mpq_class& A, const mpq_class& B) {
    const mpq_class term = A * B;
    Value += term;
    Size += abs(term);
  }
  bool AtMost0() const { return Value <= kSlack * Size; }
  bool AtLeast0() const { return Value >= -kSlack * Size; }
  bool Near0() const { return abs(Value) <= kSlack * Size; }
  bool Holds(uint8_t Sign) const {
    return Sign == rcLessEqual ? AtMost0() : Sign == rcGreaterEqual ? AtLeast0() : Near0();
  }
};

bool RowsHold(const TExactTask& Task, const TRationals& X, bool Homogeneous) {
  for (const mpq_class& x : X)
    if (x < 0) return false;
  for (const TExactRow& row : Task.Rows) {
    TSum lhs;
    for (size_t j = 0; j < row.Coefs.size(); ++j) lhs.Add(row.Coefs[j], X[j]);
    if (!Homogeneous) lhs.Add(row.B, -1);
    if (!lhs.Holds(row.Sign)) return false;
  }
  return true;
}

// >= 0 on "<=" rows and <= 0 on ">=" rows, for Sense times Y.
bool SignsAllowed(const TExactTask& Task, const TRationals& Y, int Sense) {
  for (size_t i = 0; i < Task.Rows.size(); ++i) {
    const int sign = sgn(Y[i]) * Sense;
    if ((Task.Rows[i].Sign == rcLessEqual && sign < 0) || (Task.Rows[i].Sign == rcGreaterEqual && sign > 0))
      return false;
  }
  return true;
}

std::vector<TSum> Combined(const TExactTask& Task, const TRationals& Y) {
  std::vector<TSum> sums(Task.Criterion.size());
  for (size_t i = 0; i < Task.Rows.size(); ++i)
    for (size_t j = 0; j < sums.size(); ++j) sums[j].Add(Y[i], Task.Rows[i].Coefs[j]);
  return sums;
}

// The test's own reading of what each certificate must prove.
::testing::AssertionResult CertificateProves(const TExactTask& Task, const TIntSimplex& Solver,
                                             int32_t Code) {
  const TCertificate& certificate = Solver.GetCertificate();
  if (certificate.Kind == TCertificateKind::None) return ::testing::AssertionFailure() << "no certificate";
  if (certificate.Code != Code) return ::testing::AssertionFailure() << "certificate of " << certificate.Code;
  const int sense = Task.Maximize ? 1 : -1;
  const TRationals x = Exactly(certificate.Point);
  const TRationals y = Exactly(certificate.Duals);
  const TRationals d = Exactly(certificate.Ray);
  switch (Code) {
    case srSolved: {
      if (x.size() != Task.Criterion.size() || y.size() != Task.Rows.size())
        return ::testing::AssertionFailure() << "sizes";
      if (!RowsHold(Task, x, false)) return ::testing::AssertionFailure() << "point misses a row";
      if (!SignsAllowed(Task, y, sense)) return ::testing::AssertionFailure() << "dual of the wrong sign";
      std::vector<TSum> reduced = Combined(Task, y);
      for (size_t j = 0; j < reduced.size(); ++j) {
        reduced[j].Add(Task.Criterion[j], -1);  // y A_j - c_j
        if (!(sense > 0 ? reduced[j].AtLeast0() : reduced[j].AtMost0()))
          return ::testing::AssertionFailure() << "reduced cost " << j;
      }
      TSum gap;
      for (size_t j = 0; j < x.size(); ++j) gap.Add(Task.Criterion[j], x[j]);
      for (size_t i = 0; i < y.size(); ++i) gap.Add(Task.Rows[i].B, -y[i]);
      if (!gap.Near0()) return ::testing::AssertionFailure() << "duality gap " << gap.Value.get_d();
      return ::testing::AssertionSuccess();
    }
    case srNoBasis: {
      if (y.size() != Task.Rows.size()) return ::testing::AssertionFailure() << "no Farkas combination";
      if (!SignsAllowed(Task, y, 1)) return ::testing::AssertionFailure() << "multiplier of the wrong sign";
      for (const TSum& sum : Combined(Task, y))
        if (!sum.AtLeast0()) return ::testing::AssertionFailure() << "combined column below 0";
      TSum rhs;
      for (size_t i = 0; i < y.size(); ++i) rhs.Add(y[i], Task.Rows[i].B);
      if (!(rhs.Value < -kSlack * rhs.Size))
        return ::testing::AssertionFailure() << "combined bound not below 0";
      return ::testing::AssertionSuccess();
    }
    case srUnbounded: {
      if (x.size() != Task.Criterion.size() || d.size() != x.size())
        return ::testing::AssertionFailure() << "sizes";
      if (!RowsHold(Task, x, false)) return ::testing::AssertionFailure() << "point misses a row";
      if (!RowsHold(Task, d, true)) return ::testing::AssertionFailure() << "ray leaves a row";
      TSum gain;
      for (size_t j = 0; j < d.size(); ++j) gain.Add(Task.Criterion[j], d[j]);
      if (!(sense * gain.Value > kSlack * gain.Size))
        return ::testing::AssertionFailure() << "ray does not improve";
      return ::testing::AssertionSuccess();
    }
    default:
      return ::testing::AssertionFailure() << "code " << Code;
  }
}

// The verdict of the exact solve from the slacks, and the optimum in the task's sense.
int32_t ExactVerdict(const TExactTask& Task, mpq_class& Value) {
  const TExactLinear linear = SolveExactLinear(Task, TSolveDeadline{}, {});
  if (linear.End == TExactLinear::TEnd::NoSolution) return srNoBasis;
  if (linear.End == TExactLinear::TEnd::Unbounded) return srUnbounded;
  Value = Task.Maximize ? mpq_class(-linear.Columns[0][0]) : linear.Columns[0][0];
  return srSolved;
}

bool NearExact(long double Value, const mpq_class& Exact) {
  return abs(Exactly(Value) - Exact) <= kSlack * std::max(mpq_class(1), mpq_class(abs(Exact)));
}

class CertifiedSolve : public ::testing::TestWithParam<TTaskCase> {};

TEST_P(CertifiedSolve, VerdictAndCertificate) {
  const TTaskCase& c = GetParam();
  TIntSimplex solver = MakeTask<TIntSimplex>(c.Criterion, c.Maximize, c.Rows);
  ASSERT_EQ(RunSolve(solver, false), c.Code);
  const TExactTask task = *ExactTask(solver);
  EXPECT_EQ(solver.GetCertificate().Kind, TCertificateKind::Exact);
  EXPECT_TRUE(CertificateProves(task, solver, c.Code));
  if (c.Code == srSolved) ExpectAnswer(solver, c);
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, CertifiedSolve,
    ::testing::Values(
        TTaskCase{"Optimum",
                  {3, 5},
                  true,
                  {{{1, 0}, rcLessEqual, 4}, {{0, 2}, rcLessEqual, 12}, {{3, 2}, rcLessEqual, 18}},
                  srSolved,
                  {2, 6},
                  36},
        TTaskCase{"MinimumAfterPhaseOne",
                  {2, 3},
                  false,
                  {{{1, 1}, rcGreaterEqual, 4}, {{1, 3}, rcGreaterEqual, 6}, {{1, 0}, rcLessEqual, 5}},
                  srSolved,
                  {3, 1},
                  9},
        TTaskCase{"RedundantEquality",
                  {1, 0},
                  true,
                  {{{1, 1}, rcEqual, 2}, {{2, 2}, rcEqual, 4}},
                  srSolved,
                  {2, 0},
                  2},
        // A coefficient of 1e30 wipes out the right-hand side 2 of y's row in 80 bits.
        TTaskCase{"HugeCoefficient",
                  {1, 1},
                  true,
                  {{{1, 0}, rcLessEqual, 3}, {{1e30L, 1}, rcLessEqual, 4}, {{0, 1}, rcLessEqual, 2}},
                  srSolved,
                  {0, 2},
                  2},
        TTaskCase{
            "NoSolution", {1, 0}, true, {{{1, 1}, rcGreaterEqual, 5}, {{1, 1}, rcLessEqual, 2}}, srNoBasis},
        TTaskCase{"NegativeBound", {1}, false, {{{1}, rcLessEqual, -1}}, srNoBasis},
        TTaskCase{"Unbounded", {1, 0}, true, {{{1, -1}, rcGreaterEqual, 1}}, srUnbounded},
        TTaskCase{"UnboundedMinimum",
                  {-1, 1},
                  false,
                  {{{1, -2}, rcLessEqual, 4}, {{0, 1}, rcGreaterEqual, 1}},
                  srUnbounded},
        // Every slack basic at the optimum: no task column is left to solve for.
        TTaskCase{"EverySlackBasic",
                  {-1, -2},
                  true,
                  {{{1, 1}, rcLessEqual, 4}, {{1, 0}, rcLessEqual, 3}},
                  srSolved,
                  {0, 0},
                  0},
        // No slack basic: both rows tight, the first times 2 to be whole.
        TTaskCase{"NoSlackBasic",
                  {1, 1},
                  true,
                  {{{0.5L, 1}, rcLessEqual, 2}, {{3, -1}, rcLessEqual, 5}},
                  srSolved,
                  {2, 1},
                  3},
        // Phase one ends with the artificials of a ">=" and an "=" row basic, rows of scales 4 and 5.
        TTaskCase{"NoSolutionWithDecimalArtificials",
                  {1, 1},
                  true,
                  {{{0.5L, 0.25L}, rcGreaterEqual, 3}, {{0.2L, 0.4L}, rcEqual, 5}, {{1, 1}, rcLessEqual, 1}},
                  srNoBasis},
        // Decimals beyond a machine word: 1.5e-40 (a power of five beyond a word clears it), twenty digits,
        // and 1e30.
        TTaskCase{"LongDecimals",
                  {1, 1},
                  true,
                  {{{1, 0}, rcLessEqual, 3},
                   {{1.5e-40L, 1}, rcLessEqual, 2},
                   {{0, 1.2345678901234567891L}, rcLessEqual, 5},
                   {{1e30L, 1e-30L}, rcLessEqual, 4e30L}},
                  srSolved,
                  {3, 2},
                  5}),
    CaseName);

// The duals are the task's shadow prices: for the optimum above, 0, 1.5 and 1.
TEST(CertifiedSolveDuals, AreTheShadowPrices) {
  TIntSimplex solver = MakeTask<TIntSimplex>(
      {3, 5}, true, {{{1, 0}, rcLessEqual, 4}, {{0, 2}, rcLessEqual, 12}, {{3, 2}, rcLessEqual, 18}});
  ASSERT_EQ(solver.SolveLinear(), srSolved);
  EXPECT_EQ(solver.GetCertificate().Duals, (TExtArray{0, 1.5L, 1}));
}

// After no solution, the multipliers of phase one's last basis (both artificials, and x): on the rows as
// given -1 on each row that kept its artificial (of 4 and 5 times its row once whole), and then 0.7 on the
// third.
TEST(CertifiedSolveDuals, AreTheFarkasCombinationOfPhaseOne) {
  TIntSimplex solver = MakeTask<TIntSimplex>(
      {1, 1}, true,
      {{{0.5L, 0.25L}, rcGreaterEqual, 3}, {{0.2L, 0.4L}, rcEqual, 5}, {{1, 1}, rcLessEqual, 1}});
  ASSERT_EQ(solver.SolveLinear(), srNoBasis);
  EXPECT_EQ(solver.GetCertificate().Duals, (TExtArray{-1, -1, 0.7L}));
}

// Where the 80-bit answer was right, the certificate changes nothing: the same code, point and value to
// the bit as the plain solve, on ordinary tasks of every outcome.
TEST(CertifiedSolveOrdinary, SameAnswerToTheBit) {
  for (const TTaskKind kind : {TTaskKind::Optimal, TTaskKind::Infeasible, TTaskKind::Unbounded})
    for (const bool mixed : {false, true})
      for (const uint32_t seed : {106u, 207u}) {
        const TGeneratedLp task = GenerateLp(10, 12, mixed, kind, seed);
        TIntSimplex plain = MakeSolver(task);
        TIntSimplex certified = MakeSolver(task);
        const int32_t code = plain.Solve();
        ASSERT_EQ(certified.SolveLinear(), code) << seed;
        EXPECT_NE(certified.GetCertificate().Kind, TCertificateKind::None) << seed;
        if (code != srSolved) continue;
        const TExtArray x = plain.GetSolution(), y = certified.GetSolution();
        ASSERT_EQ(x.size(), y.size());
        for (size_t j = 0; j < x.size(); ++j) EXPECT_TRUE(SameBits(x[j], y[j])) << seed << " " << j;
        EXPECT_TRUE(SameBits(plain.GetCriterionValue(), certified.GetCriterionValue())) << seed;
      }
}

// Above the exact proof's size the certificate is checked with bounded rounding.
TEST(CertifiedSolveBounded, LargeTaskGetsTheBoundedCheck) {
  constexpr int kRows = 400;
  TIntSimplex solver({1, 2}, true);
  for (int i = 0; i < kRows; ++i)
    solver.AddConstrain({1, static_cast<long double>(i + 1)}, rcLessEqual, 1000 + i);
  ASSERT_EQ(solver.SolveLinear(), srSolved);
  EXPECT_EQ(solver.GetCertificate().Kind, TCertificateKind::Bounded);
  EXPECT_TRUE(CertificateHolds(solver, solver.GetCertificate()));
  TCertificate wrong = solver.GetCertificate();
  wrong.Duals[0] += 1;  // no longer gives the value at the point
  EXPECT_FALSE(CertificateHolds(solver, wrong));
}

// The bounded check of real models: a row whose products at the point are all exactly 0 holds with no
// rounding to allow for, and a reduced cost is judged against its column's scale (its cost and coefficients
// against the largest multiplier), so that a multiplier of rounding noise does not refuse an optimum.
TEST(CertifiedSolveBounded, ExactZerosAndNoiseInTheMultipliersStillHold) {
  // max x1 + 1e-30 x2: x1 <= 1, x2 <= 5, x2 - x3 >= 0, x3 <= 4: at (1, 0, 0) the third row's products are all
  // 0; x2 improves the criterion by 1e-30 a unit, far below the scale of the task.
  TIntSimplex solver({1, 1e-30L, 0}, true);
  solver.AddConstrain({1, 0, 0}, rcLessEqual, 1);
  solver.AddConstrain({0, 1, 0}, rcLessEqual, 5);
  solver.AddConstrain({0, 1, -1}, rcGreaterEqual, 0);
  solver.AddConstrain({0, 0, 1}, rcLessEqual, 4);
  ASSERT_EQ(solver.Solve(), srSolved);
  ASSERT_EQ(solver.GetCriterionValue(), 1);  // 1 + 5e-30 rounds to 1
  TCertificate certificate;
  certificate.Code = srSolved;
  certificate.Point = {1, 0, 0};
  certificate.Duals = {1, 0, 0, 0};
  EXPECT_TRUE(CertificateHolds(solver, certificate));
  // A reduced cost of the wrong sign at the task's own scale still fails.
  certificate.Duals[0] = 0.5L;
  EXPECT_FALSE(CertificateHolds(solver, certificate));
}

// An unbounded relaxation with a whole point: the integer task is unbounded too, shown by the point and the
// relaxation's ray.
// The cuts alone reach the same verdict with the same proof.
TEST(CertifiedSolveInteger, UnboundedWithAWholePoint) {
  for (const bool cutsAlone : {false, true}) {
    TIntSimplex solver =
        MakeTask<TIntSimplex>({5, 8}, true, {{{1, -1}, rcLessEqual, 6}, {{5, 9}, rcGreaterEqual, 1}});
    ASSERT_EQ(cutsAlone ? solver.SolveInteger(20) : RunSolve(solver, true), srUnbounded) << cutsAlone;
    const TExactTask task = *ExactTask(solver);
    EXPECT_TRUE(CertificateProves(task, solver, srUnbounded));
    for (const long double x : solver.GetCertificate().Point) EXPECT_EQ(x, std::round(x));
  }
}

// The cuts alone say "no solution" only with the relaxation's Farkas combination; a cut whose tableau has
// no basis proves nothing, where the exact stages of the whole solve do prove it.
TEST(CertifiedSolveInteger, TheCutsAloneSayNoSolutionOnlyWithAProof) {
  TIntSimplex infeasible = MakeTask<TIntSimplex>({1, 1}, true, {{{1, 1}, rcLessEqual, -1}});
  ASSERT_EQ(infeasible.SolveInteger(20), srNoBasis);
  EXPECT_TRUE(CertificateProves(*ExactTask(infeasible), infeasible, srNoBasis));
  const std::vector<TTaskRow> halfOnly = {{{2, 0}, rcEqual, 1}, {{0, 1}, rcLessEqual, 3}};
  TIntSimplex cutsAlone = MakeTask<TIntSimplex>({1, 1}, true, halfOnly);
  EXPECT_EQ(cutsAlone.SolveInteger(20), srCutLimit);
  TIntSimplex staged = MakeTask<TIntSimplex>({1, 1}, true, halfOnly);
  EXPECT_EQ(staged.SolveInteger(), srNoBasis);
}

// Seeded small tasks with coefficients from 1e-12 to 1e30 among ordinary decimals.
TExtArray RandomCoefs(std::mt19937& Random, int Count) {
  std::uniform_int_distribution<int> digits(-99, 99), pick(0, 19), large(15, 30), small(10, 12);
  TExtArray coefs(Count);
  for (long double& a : coefs) {
    const int kind = pick(Random);
    const long double base = static_cast<long double>(digits(Random)) / 10;
    if (kind == 0) {
      a = std::strtold(("1e" + std::to_string(large(Random))).c_str(), nullptr) * (base < 0 ? -1 : 1);
    } else if (kind == 1) {
      a = std::strtold(("1e-" + std::to_string(small(Random))).c_str(), nullptr) * (base < 0 ? -1 : 1);
    } else if (kind < 6) {
      a = 0;
    } else {
      a = std::strtold(std::to_string(digits(Random) / 10.0).substr(0, 5).c_str(), nullptr);
    }
  }
  return coefs;
}

TIntSimplex RandomTask(uint32_t Seed) {
  std::mt19937 random(Seed);
  std::uniform_int_distribution<int> size(2, 6), relation(0, 19), rhs(-20, 60);
  // Mostly "<=" rows, so that every verdict comes up often enough.
  const auto sign = [&] {
    const int r = relation(random);
    return r < 12 ? rcLessEqual : r < 17 ? rcGreaterEqual : rcEqual;
  };
  const int columns = size(random), rows = size(random);
  TIntSimplex solver(RandomCoefs(random, columns), Seed % 2 == 0);
  for (int i = 0; i < rows; ++i) {
    TExtArray coefs = RandomCoefs(random, columns);
    solver.AddConstrain(coefs, sign(), static_cast<long double>(rhs(random)) / 4);
  }
  return solver;
}

// The task in CPLEX LP form, each number the decimal it was typed as.
std::string LpText(const TExactTask& Task) {
  const auto number = [](const mpq_class& value) {
    const int places = DecimalPlaces({value});
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(places));
    const mpz_class scaled = abs(value.get_num()) * power / value.get_den();
    std::string digits = scaled.get_str();
    if (places > 0) {
      if (digits.size() <= static_cast<size_t>(places))
        digits.insert(0, static_cast<size_t>(places) + 1 - digits.size(), '0');
      digits.insert(digits.size() - static_cast<size_t>(places), ".");
    }
    return (value < 0 ? "-" : "+") + digits;
  };
  const auto sum = [&number](const TRationals& coefs) {
    std::string terms;
    for (size_t j = 0; j < coefs.size(); ++j)
      if (coefs[j] != 0) terms += " " + number(coefs[j]) + " x" + std::to_string(j);
    return terms.empty() ? std::string(" 0 x0") : terms;
  };
  std::string text = Task.Maximize ? "Maximize\n" : "Minimize\n";
  text += " obj:" + sum(Task.Criterion) + "\nSubject To\n";
  for (size_t i = 0; i < Task.Rows.size(); ++i) {
    const TExactRow& row = Task.Rows[i];
    const char* relation = row.Sign == rcLessEqual ? " <= " : row.Sign == rcGreaterEqual ? " >= " : " = ";
    text += " r" + std::to_string(i) + ":" + sum(row.Coefs) + relation + number(row.B) + "\n";
  }
  return text + "End\n";
}

// glpsol --exact's verdict on the task and its value, from its plain solution file's "s bas M N PRIMAL
// DUAL VALUE" line; -1 when it gave none.
int32_t GlpsolExact(const TExactTask& Task, const std::filesystem::path& Folder, double& Value) {
  const std::filesystem::path lp = Folder / "task.lp";
  const std::filesystem::path solution = Folder / "task.sol";
  std::ofstream(lp) << LpText(Task);
  std::filesystem::remove(solution);
  const std::string command =
      "glpsol --lp '" + lp.string() + "' --exact --nopresol -w '" + solution.string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return -1;
  std::ifstream in(solution);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string s, kind, primal, dual;
    size_t rows = 0, columns = 0;
    if (!(fields >> s >> kind >> rows >> columns >> primal >> dual >> Value) || s != "s" || kind != "bas")
      continue;
    if (primal == "n") return srNoBasis;
    if (primal == "f" && dual == "n") return srUnbounded;
    if (primal == "f" && dual == "f") return srSolved;
    return -1;
  }
  return -1;
}

TEST(CertifiedSolveTable, EveryVerdictProvenAndRight) {
  constexpr uint32_t kTasks = 400;
  int verdicts[3] = {0, 0, 0};
  int wrongBefore = 0, lostBefore = 0;
  for (uint32_t seed = 1; seed <= kTasks; ++seed) {
    TIntSimplex solver = RandomTask(seed);
    TIntSimplex before = solver;
    const TExactTask task = *ExactTask(solver);
    mpq_class value;
    const int32_t expected = ExactVerdict(task, value);
    const int32_t code = solver.SolveLinear();
    ASSERT_EQ(code, expected) << "seed " << seed;
    ++verdicts[code == srSolved ? 0 : code == srNoBasis ? 1 : 2];
    EXPECT_TRUE(CertificateProves(task, solver, code)) << "seed " << seed;
    if (code == srSolved) {
      EXPECT_TRUE(NearExact(solver.GetCriterionValue(), value)) << "seed " << seed;
    }
    // The plain solve, without certificates, as it was before them.
    const int32_t old = before.Solve();
    if (old == srPrecisionLost || old == srIterationLimit) {
      ++lostBefore;
    } else if (old != expected || (old == srSolved && !NearExact(before.GetCriterionValue(), value))) {
      ++wrongBefore;
    }
  }
  EXPECT_GT(verdicts[0], 50);
  EXPECT_GT(verdicts[1], 20);
  EXPECT_GT(verdicts[2], 20);
  std::cout << "optimal " << verdicts[0] << ", no solution " << verdicts[1] << ", unbounded " << verdicts[2]
            << "; the uncertified solve: " << wrongBefore << " wrong, " << lostBefore
            << " without a verdict\n";
}

// The same table against GLPK's exact simplex, where glpsol is installed. It reads each decimal as the
// double nearest to it, so its values are compared to within 1e-9.
TEST(CertifiedSolveTable, AgreesWithGlpsolExact) {
  if (std::system("command -v glpsol >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "glpsol not found: install glpk-utils to compare with GLPK";
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lintabo-glpsol-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  int agreed = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    TIntSimplex solver = RandomTask(seed);
    const TExactTask task = *ExactTask(solver);
    const int32_t code = solver.SolveLinear();
    double value = 0;
    const int32_t glpsol = GlpsolExact(task, folder, value);
    EXPECT_EQ(code, glpsol) << "seed " << seed << "\n" << LpText(task);
    if (code != glpsol) continue;
    if (code == srSolved) {
      const long double ours = solver.GetCriterionValue();
      EXPECT_LE(std::fabs(ours - value), 1e-9L * std::max(1.0L, std::fabs(ours))) << "seed " << seed;
    }
    ++agreed;
  }
  std::filesystem::remove_all(folder);
  std::cout << "glpsol --exact agrees on " << agreed << " of 400\n";
}

}  // namespace
