// Writing LP and MPS: what is written reads back as the same task, and names a format cannot hold are
// refused.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FileName.h"
#include "LpReader.h"
#include "LpWriter.h"
#include "ModelSolve.h"
#include "MpsReader.h"
#include "SameTask.h"
#include "simplex.h"

namespace {

using formats::kInfinity;
using formats::TNameFormat;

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

class WriterRoundTrip : public testing::TestWithParam<bool> {};

TEST_P(WriterRoundTrip, LpReadsBackTheSameTask) {
  const formats::TLpModel model = EveryConstruct(GetParam());
  EXPECT_EQ(TaskDifference(model, formats::ReadLp(formats::WriteLp(model, "out.lp"), "out.lp")), "");
}

TEST_P(WriterRoundTrip, MpsReadsBackTheSameTask) {
  const formats::TLpModel model = EveryConstruct(GetParam());
  EXPECT_EQ(TaskDifference(model, formats::ReadMps(formats::WriteMps(model, "out.mps"), "out.mps")), "");
}

INSTANTIATE_TEST_SUITE_P(ContinuousAndInteger, WriterRoundTrip, testing::Bool());

// Every model file of the reader tests, written as LP and as MPS and read again, is the same task and
// solves to the same optimum.
struct TFileCase {
  TSolvedCase Case;
  bool Mps;
};
void PrintTo(const TFileCase& c, std::ostream* os) { *os << c.Case.Name; }

std::vector<TFileCase> EveryModelFile() {
  std::vector<TFileCase> cases;
  for (const TSolvedCase& c : LpSolvedCases()) cases.push_back({c, false});
  for (const TSolvedCase& c : MpsSolvedCases()) cases.push_back({c, true});
  return cases;
}

class ModelFileRoundTrip : public testing::TestWithParam<TFileCase> {};

TEST_P(ModelFileRoundTrip, ReadsBackTheSameTaskInBothFormats) {
  const TSolvedCase& file = GetParam().Case;
  const formats::TLpModel model =
      GetParam().Mps ? formats::ReadMps(file.Text, "in.mps") : formats::ReadLp(file.Text, "in.lp");
  const formats::TLpModel lp = formats::ReadLp(formats::WriteLp(model, "out.lp"), "out.lp");
  EXPECT_EQ(TaskDifference(model, lp), "");
  ExpectSolved(SolveModel(lp), file);
  const formats::TLpModel mps = formats::ReadMps(formats::WriteMps(model, "out.mps"), "out.mps");
  EXPECT_EQ(TaskDifference(model, mps), "");
  ExpectSolved(SolveModel(mps), file);
}

INSTANTIATE_TEST_SUITE_P(ReaderTests, ModelFileRoundTrip, testing::ValuesIn(EveryModelFile()),
                         [](const testing::TestParamInfo<TFileCase>& info) {
                           return std::string(info.param.Mps ? "Mps" : "Lp") + info.param.Case.Name;
                         });

TEST(Writer, EscapesNamesAReaderWouldTakeForSomethingElse) {
  struct TNameCase {
    std::string Name;
    std::string Lp;
    std::string Mps;
  };
  const TNameCase cases[] = {
      {"x1", "x1", "x1"},
      {"v_a.b", "v_a.b", "v_a.b"},
      {"end", "~end", "end"},
      {"Bounds", "~Bounds", "Bounds"},
      {"st.x", "~st.x", "st.x"},
      {"s.t.", "~s.t.", "s.t."},
      {"INF", "~INF", "INF"},
      {"free", "~free", "free"},
      {"1st", "~1st", "1st"},
      {".5", "~.5", ".5"},
      {"e12", "~e12", "e12"},
      {"a-b", "~a~2Db", "a-b"},
      {"x<=1", "~x~3C~3D1", "x<=1"},
      {"two words", "~two~20words", "~two~20words"},
      // "~" within a name is an ordinary name character; a name that would read as an escape is escaped.
      {"a~b", "a~b", "a~b"},
      {"~x", "~x", "~x"},
      {"~r_8", "~r_8", "~r_8"},
      {"~end", "~~7Eend", "~end"},
      {"~a~2Db", "~~7Ea~7E2Db", "~a~2Db"},
      {"~~7Eend", "~~7E~7E7Eend", "~~7Eend"},
      {"~", "~~7E", "~~7E"},
      {"$x", "$x", "~$x"},
      {"'marker'", "'marker'", "~'marker'"},
      {"", "~", "~"},
      {"\xD1\x8F", "~~D1~8F", "\xD1\x8F"},
  };
  for (const TNameCase& c : cases) {
    EXPECT_EQ(formats::WrittenName(c.Name, TNameFormat::Lp, "out.lp"), c.Lp) << c.Name;
    EXPECT_EQ(formats::WrittenName(c.Name, TNameFormat::Mps, "out.mps"), c.Mps) << c.Name;
    // Read back, each written name is the name again.
    EXPECT_EQ(formats::ReadName(c.Lp, TNameFormat::Lp), c.Name) << c.Lp;
    EXPECT_EQ(formats::ReadName(c.Mps, TNameFormat::Mps), c.Name) << c.Mps;
  }
  // What the writer never makes is a name as it stands: lower-case hex, an escaped plain byte, a cut escape.
  for (const char* foreign : {"~a~2db", "~~41", "~a~2", "~x~"}) {
    EXPECT_EQ(formats::ReadName(foreign, TNameFormat::Lp), foreign);
    EXPECT_EQ(formats::ReadName(foreign, TNameFormat::Mps), foreign);
  }
  EXPECT_EQ(formats::WrittenName(std::string(255, 'x'), TNameFormat::Lp, "out.lp"), std::string(255, 'x'));
  EXPECT_THROW(
      try {
        formats::WrittenName(std::string(254, '-'), TNameFormat::Lp, "out.lp");
      } catch (const formats::TFormatError& error) {
        EXPECT_STREQ(
            error.what(),
            ("out.lp: имя '" + std::string(40, '-') + "...' длиннее 255 знаков в записи формата LP").c_str());
        throw;
      },
      formats::TFormatError);
}

// Names, a range upside down and limits a reader takes as infinite: what a written file could change.
TEST(Writer, KeepsTasksThatTheFileFormCouldChange) {
  formats::TLpModel model;
  model.Maximize = true;
  for (const char* name : {"end", "st.x", "~end", "two words"}) {
    formats::TLpVariable variable;
    variable.Name = name;
    variable.Lower = -kInfinity;
    variable.Integer = true;
    model.Variables.push_back(variable);
  }
  model.Criterion = {{0, 1}, {1, -1}};
  formats::TLpRow inverted;
  inverted.Name = "end";
  inverted.Terms = {{0, 1}, {3, 2}};
  inverted.Lower = 5;
  inverted.Upper = 1;
  model.Rows.push_back(inverted);
  formats::TLpRow taken = inverted;
  taken.Name = "end~upper";
  taken.Lower = -3;
  model.Rows.push_back(taken);
  // The inverted range goes out as two rows, which glpsol and cbc read too.
  const std::string lp = formats::WriteLp(model, "out.lp");
  EXPECT_NE(lp.find("\n ~end: + 1 ~end + 2 ~two~20words >= 5\n ~end~upper: + 1 ~end + 2 ~two~20words <= 1\n"),
            std::string::npos)
      << lp;
  EXPECT_EQ(TaskDifference(model, formats::ReadLp(lp, "out.lp")), "");
  EXPECT_EQ(SolveModel(formats::ReadLp(lp, "out.lp")).Code, srNoBasis);
  const std::string mps = formats::WriteMps(model, "out.mps");
  EXPECT_NE(mps.find(" L end~upper2\n"), std::string::npos) << mps;
  EXPECT_EQ(TaskDifference(model, formats::ReadMps(mps, "out.mps")), "");
  EXPECT_EQ(SolveModel(formats::ReadMps(mps, "out.mps")).Code, srNoBasis);

  // A range whose width rounds: MPS gives its upper limit a row of its own too. LP always does, as glpsol
  // refuses a range written as one row and cbc misreads it.
  model.Rows[1].Lower = -2;
  model.Rows[1].Upper = -0.3L;
  const std::string ranged = formats::WriteLp(model, "out.lp");
  EXPECT_NE(ranged.find(" end~upper: + 1 ~end + 2 ~two~20words >= -2\n end~upper~upper: + 1 ~end + 2 "
                        "~two~20words <= -0.3\n"),
            std::string::npos)
      << ranged;
  EXPECT_EQ(TaskDifference(model, formats::ReadLp(ranged, "out.lp")), "");
  EXPECT_EQ(TaskDifference(model, formats::ReadMps(formats::WriteMps(model, "out.mps"), "out.mps")), "");

  model.Rows[1].Upper = 1e20;
  EXPECT_THROW(
      try { formats::WriteLp(model, "out.lp"); } catch (const formats::TFormatError& error) {
        EXPECT_STREQ(
            error.what(),
            "out.lp: граница 1e+20 у 'end~upper' не записывается: в файлах LP и MPS числа от 1e20 по "
            "модулю означают бесконечность");
        throw;
      },
      formats::TFormatError);
  EXPECT_THROW(formats::WriteMps(model, "out.mps"), formats::TFormatError);
}

// A row of a task without variables is 0 against a limit; only MPS can state it.
TEST(Writer, WritesARowWithoutVariablesOnlyInMps) {
  const formats::TLpModel model =
      formats::ReadMps("NAME a\nROWS\n N obj\n G g\nCOLUMNS\nRHS\n RHS g 1\nENDATA\n", "in.mps");
  EXPECT_EQ(TaskDifference(model, formats::ReadMps(formats::WriteMps(model, "out.mps"), "out.mps")), "");
  EXPECT_THROW(
      try { formats::WriteLp(model, "out.lp"); } catch (const formats::TFormatError& error) {
        EXPECT_STREQ(error.what(), "out.lp: строку 'g' задачи без переменных не записать в LP");
        throw;
      },
      formats::TFormatError);
}

}  // namespace
