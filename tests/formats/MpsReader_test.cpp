// MPS files, free and fixed: each supported construct solved to its known optimum, and broken files refused
// with the file, the line and what is wrong.

#include "MpsReader.h"

#include <gtest/gtest.h>

#include "ModelSolve.h"
#include "SameTask.h"
#include "simplex.h"

namespace {

class MpsSolved : public testing::TestWithParam<TSolvedCase> {};

TEST_P(MpsSolved, GivesTheKnownOptimum) { ExpectSolved(SolveMps(GetParam().Text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Constructs, MpsSolved, testing::ValuesIn(MpsSolvedCases()),
                         [](const testing::TestParamInfo<TSolvedCase>& info) { return info.param.Name; });

class MpsBroken : public testing::TestWithParam<TBrokenCase> {};

TEST_P(MpsBroken, IsRefusedWithTheLineAndTheReason) { ExpectRefused(SolveMps(GetParam().Text), GetParam()); }

// --format mps-fixed: every data line by its columns, from the first one on.
TEST(MpsFixedForm, ReadsEveryDataLineByItsColumns) {
  const char* const fixed = MpsSolvedCase("FixedColumnsNamesWithBlanks").Text;
  const formats::TLpModel byColumns = formats::ReadMps(fixed, "in.mps", {}, formats::TMpsForm::Fixed);
  EXPECT_EQ(TaskDifference(formats::ReadMps(fixed, "in.mps"), byColumns), "");
  ASSERT_EQ(byColumns.Rows.size(), 3u);
  EXPECT_EQ(byColumns.Rows[0].Name, "LIM 1");
  EXPECT_EQ(byColumns.Variables[1].Name, "Y TWO");
  // A free file, whose first data line has a name across column 4.
  EXPECT_EQ(SolveMps("NAME a\nROWS\n N  obj\n G  c1\nCOLUMNS\n x obj 1 c1 1\nENDATA\n").Code, srSolved);
  EXPECT_THROW(
      try {
        formats::ReadMps("NAME a\nROWS\n N  obj\n G  c1\nCOLUMNS\n x obj 1 c1 1\nENDATA\n", "in.mps", {},
                         formats::TMpsForm::Fixed);
      } catch (const formats::TFormatError& error) {
        EXPECT_STREQ(error.what(),
                     "in.mps:6: в MPS фиксированного формата поля стоят в столбцах 2-3, 5-12, 15-22, 25-36, "
                     "40-47, 50-61, а между ними и после них только пробелы");
        throw;
      },
      formats::TFormatError);
}

INSTANTIATE_TEST_SUITE_P(Files, MpsBroken, testing::ValuesIn(MpsBrokenCases()),
                         [](const testing::TestParamInfo<TBrokenCase>& info) { return info.param.Name; });

}  // namespace
