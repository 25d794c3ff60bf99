// Writing LP and MPS: what is written reads back as the same task, and names a format cannot hold are
// refused.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LpReader.h"
#include "LpWriter.h"
#include "MpsReader.h"

namespace {

using formats::kInfinity;

// Every kind of bound, an equation, ranges, inequalities both ways, a constant, numbers that need every
// digit.
formats::TLpModel EveryConstruct(bool integer) {
  formats::TLpModel model;
  model.Maximize = true;
  model.CriterionName = "profit";
  model.Constant = integer ? 0 : 2.5;
  const std::vector<std::pair<long double, long double>> bounds{
      {0, kInfinity}, {-3, kInfinity}, {-kInfinity, 4}, {-kInfinity, kInfinity}, {1, 7}, {2, 2}, {0, -1}};
  for (std::size_t j = 0; j < bounds.size(); ++j) {
    formats::TLpVariable variable;
    variable.Name = "v" + std::to_string(j) + (j % 2 ? "_a.b" : "");
    variable.Lower = bounds[j].first;
    variable.Upper = bounds[j].second;
    variable.Integer = integer;
    model.Variables.push_back(variable);
    model.Criterion.push_back({j, j % 3 == 0 ? 0.1L * (j + 1) : -1.0L / 3});
  }
  const std::vector<std::pair<long double, long double>> limits{
      {-kInfinity, 5}, {-2, kInfinity}, {3, 3}, {-1, 8}, {-0.5, -0.25}};
  for (std::size_t i = 0; i < limits.size(); ++i) {
    formats::TLpRow row;
    row.Name = "row" + std::to_string(i);
    row.Lower = limits[i].first;
    row.Upper = limits[i].second;
    for (std::size_t j = i; j < model.Variables.size(); j += 2) row.Terms.push_back({j, 1e-7L * (j + 1) - i});
    model.Rows.push_back(row);
  }
  return model;
}

std::vector<long double> DenseTerms(const std::vector<formats::TLpTerm>& terms, std::size_t size) {
  std::vector<long double> dense(size, 0);
  for (const formats::TLpTerm& term : terms) dense[term.Variable] += term.Coef;
  return dense;
}

void ExpectSameModel(const formats::TLpModel& read, const formats::TLpModel& written) {
  EXPECT_EQ(read.Maximize, written.Maximize);
  EXPECT_EQ(read.CriterionName, written.CriterionName);
  EXPECT_EQ(read.Constant, written.Constant);
  const std::size_t n = written.Variables.size();
  ASSERT_EQ(read.Variables.size(), n);
  for (std::size_t j = 0; j < n; ++j) {
    EXPECT_EQ(read.Variables[j].Name, written.Variables[j].Name);
    EXPECT_EQ(read.Variables[j].Lower, written.Variables[j].Lower) << written.Variables[j].Name;
    EXPECT_EQ(read.Variables[j].Upper, written.Variables[j].Upper) << written.Variables[j].Name;
    EXPECT_EQ(read.Variables[j].Integer, written.Variables[j].Integer);
  }
  EXPECT_EQ(DenseTerms(read.Criterion, n), DenseTerms(written.Criterion, n));
  ASSERT_EQ(read.Rows.size(), written.Rows.size());
  for (std::size_t i = 0; i < read.Rows.size(); ++i) {
    EXPECT_EQ(read.Rows[i].Name, written.Rows[i].Name);
    EXPECT_EQ(read.Rows[i].Lower, written.Rows[i].Lower) << written.Rows[i].Name;
    EXPECT_EQ(read.Rows[i].Upper, written.Rows[i].Upper) << written.Rows[i].Name;
    EXPECT_EQ(DenseTerms(read.Rows[i].Terms, n), DenseTerms(written.Rows[i].Terms, n))
        << written.Rows[i].Name;
  }
}

class WriterRoundTrip : public testing::TestWithParam<bool> {};

TEST_P(WriterRoundTrip, LpReadsBackTheSameTask) {
  const formats::TLpModel model = EveryConstruct(GetParam());
  ExpectSameModel(formats::ReadLp(formats::WriteLp(model, "out.lp"), "out.lp"), model);
}

TEST_P(WriterRoundTrip, MpsReadsBackTheSameTask) {
  const formats::TLpModel model = EveryConstruct(GetParam());
  ExpectSameModel(formats::ReadMps(formats::WriteMps(model, "out.mps"), "out.mps"), model);
}

INSTANTIATE_TEST_SUITE_P(ContinuousAndInteger, WriterRoundTrip, testing::Bool());

TEST(Writer, RefusesNamesTheFormatCannotHold) {
  formats::TLpModel model = EveryConstruct(false);
  model.Variables[1].Name = "1st";  // a number to an LP reader
  EXPECT_THROW(
      try { formats::WriteLp(model, "out.lp"); } catch (const formats::TFormatError& error) {
        EXPECT_STREQ(error.what(), "out.lp: имя '1st' нельзя записать в формате LP");
        throw;
      },
      formats::TFormatError);
  EXPECT_NO_THROW(formats::WriteMps(model, "out.mps"));
  model.Rows[0].Name = "two words";
  EXPECT_THROW(formats::WriteMps(model, "out.mps"), formats::TFormatError);
}

}  // namespace
