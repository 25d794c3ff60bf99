// The rewriting into the solver's task, and the limits of the grid named where they are passed.

#include "StandardForm.h"

#include <gtest/gtest.h>

#include <string>

#include "LpReader.h"
#include "ModelSolve.h"
#include "simplex.h"

namespace {

// One variable per line from line 3 on: "Minimize\n obj: v1\n + v2\n ...", each with the given bound.
std::string ManyVariables(int count, const std::string& bound) {
  std::string text = "Minimize\n obj: v1\n";
  for (int i = 2; i <= count; ++i) text += " + v" + std::to_string(i) + "\n";
  text += "Bounds\n";
  for (int i = 1; i <= count; ++i) text += " v" + std::to_string(i) + " " + bound + "\n";
  return text + "End\n";
}

TEST(StandardForm, ShiftsSplitsAndDoublesAsTheRewritingSays) {
  const formats::TLpModel model = formats::ReadLp(
      "Maximize\n obj: 2 x - y + 1.5\nSubject To\n r: -2 <= x + y <= 4.25\nBounds\n x >= -1\n y free\nEnd\n",
      "t.lp");
  const formats::TStandardTask task = formats::ToStandardForm(model, "t.lp");
  // Columns: x' (x = -1 + x'), y+ and y-; rows: r as >= and <=.
  ASSERT_EQ(task.ColumnCount, 3u);
  ASSERT_EQ(task.Rows.size(), 2u);
  EXPECT_TRUE(task.Maximize);
  EXPECT_EQ(task.Criterion, (std::vector<long double>{2, -1, 1}));
  EXPECT_EQ(task.Rows[0].Coefs, (std::vector<long double>{1, 1, -1}));
  EXPECT_EQ(task.Rows[0].Relation, ">=");
  EXPECT_EQ(task.Rows[0].B, -1);
  EXPECT_EQ(task.Rows[1].Coefs, (std::vector<long double>{1, 1, -1}));
  EXPECT_EQ(task.Rows[1].Relation, "<=");
  EXPECT_EQ(task.Rows[1].B, 5.25);
  EXPECT_EQ(formats::FileValue(task, 10), 10 - 2 + 1.5L);
  EXPECT_EQ(formats::FileSolution(task, {3, 1, 4}), (std::vector<long double>{2, -3}));
}

TEST(StandardForm, HoldsAsManyColumnsAsTheGrid) {
  const auto task = formats::ToStandardForm(formats::ReadLp(ManyVariables(999, ">= 0"), "t.lp"), "t.lp");
  EXPECT_EQ(task.ColumnCount, 999u);
}

// lintabo-solve's limit is past the grid's: 4,000 columns fit, the 4,001st is named.
TEST(StandardForm, TakesTheSolveLimitWhenAskedTo) {
  const auto model = formats::ReadLp(ManyVariables(4000, ">= 0"), "t.lp");
  EXPECT_EQ(formats::ToStandardForm(model, "t.lp", formats::kMaxSolveCount).ColumnCount, 4000u);
  try {
    formats::ToStandardForm(formats::ReadLp(ManyVariables(2001, "free"), "t.lp"), "t.lp",
                            formats::kMaxSolveCount);
    ADD_FAILURE() << "4,002 columns taken";
  } catch (const formats::TFormatError& error) {
    EXPECT_STREQ(error.what(), "t.lp:2002: с переменной 'v2001' после замены границ больше 4000 переменных");
  }
}

TEST(StandardForm, NamesTheVariableThatPassesTheColumnLimit) {
  // Free variables take two columns each: the 1000th column is the second of v500, written on line 501.
  const TModelAnswer answer = SolveModel(formats::ReadLp(ManyVariables(600, "free"), "t.lp"), "t.lp");
  EXPECT_EQ(answer.Error, "t.lp:501: с переменной 'v500' после замены границ больше 999 переменных");
}

TEST(StandardForm, NamesTheRowThatPassesTheRowLimit) {
  std::string text = "Minimize\n obj: x\nSubject To\n";
  for (int i = 1; i <= 600; ++i)
    text += " r" + std::to_string(i) + ": -1 <= x <= " + std::to_string(i) + "\n";
  text += "End\n";
  // Each range takes two rows; r500 (line 503) brings the 999th and then the 1000th.
  const TModelAnswer answer = SolveModel(formats::ReadLp(text, "t.lp"), "t.lp");
  EXPECT_EQ(answer.Error, "t.lp:503: после замены границ и диапазонов больше 999 ограничений");
}

TEST(StandardForm, BoundRowsCountTowardsTheRowLimit) {
  // 999 upper bounds make 999 rows and fit; one more row does not, and the 1000th row is v999's bound.
  EXPECT_EQ(formats::ToStandardForm(formats::ReadLp(ManyVariables(999, "<= 1"), "t.lp"), "t.lp").Rows.size(),
            999u);
  std::string text = ManyVariables(999, "<= 1");
  text.replace(text.find("Bounds"), 6, "Subject To\n c: v1 >= 0\nBounds");
  EXPECT_EQ(SolveModel(formats::ReadLp(text, "t.lp"), "t.lp").Error,
            "t.lp:1000: после замены границ и диапазонов больше 999 ограничений");
}

}  // namespace
