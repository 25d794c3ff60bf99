// An LP or MPS task and the grid: the texts Import fills the grid with, and the solver's task that
// lintabo-solve builds from the numbers, which must be the task that reading those texts back gives.

#include "ModelCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LpReader.h"
#include "ModelCases.h"
#include "MpsReader.h"
#include "TaskFromCells.h"

namespace {

formats::TStandardTask Rewritten(const std::string& text, bool mps = false) {
  const std::string file = mps ? "t.mps" : "t.lp";
  return formats::ToStandardForm(mps ? formats::ReadMps(text, file) : formats::ReadLp(text, file), file);
}

TEST(ModelCellText, LaysTheRewrittenTaskOutAsTheGridHoldsIt) {
  const formats::TStandardTask task = Rewritten(
      "Maximize\n obj: 2 x - y + 1.5\nSubject To\n r: -2 <= x + y <= 4.25\nBounds\n x >= -1\n y free\nEnd\n");
  const auto row = [&](int r) {
    std::vector<QString> texts;
    for (int c = 1; c <= 5; ++c) texts.push_back(ModelCellText(task, c, r, u','));
    return texts;
  };
  EXPECT_EQ(row(1), (std::vector<QString>{"2", "-1", "1", "--->", "max"}));
  EXPECT_EQ(row(2), (std::vector<QString>{"1", "1", "-1", ">=", "-1"}));
  EXPECT_EQ(row(3), (std::vector<QString>{"1", "1", "-1", "<=", "5,25"}));
  EXPECT_EQ(ModelCellText(task, 6, 1, u','), QString());
  EXPECT_EQ(ModelCellText(task, 1, 4, u','), QString());
}

// The same long double, a zero's sign included.
bool SameBits(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

void ExpectSameNumbers(const TExtArray& direct, const TExtArray& cells, const std::string& what) {
  ASSERT_EQ(direct.size(), cells.size()) << what;
  for (std::size_t j = 0; j < direct.size(); ++j)
    EXPECT_TRUE(SameBits(direct[j], cells[j]))
        << what << " [" << j << "]: " << double(direct[j]) << " vs " << double(cells[j]);
}

struct TModelCase {
  std::string Name;
  std::string Text;
  bool Mps = false;
};

void PrintTo(const TModelCase& c, std::ostream* os) { *os << c.Name; }

std::vector<TModelCase> Corpus() {
  std::vector<TModelCase> cases;
  for (const TSolvedCase& c : LpSolvedCases()) cases.push_back({std::string("Lp") + c.Name, c.Text});
  for (const TSolvedCase& c : MpsSolvedCases()) cases.push_back({std::string("Mps") + c.Name, c.Text, true});
  // Numbers whose texts are long or odd: a negative zero, the shortest texts of thirds and tenths, a
  // denormal and numbers beyond double's range.
  cases.push_back(
      {"LpAwkwardNumbers",
       "Minimize\n obj: 0.1 x + 1e-4940 y - 3.3333333333333333333 z\nSubject To\n"
       " a: x + y >= -0\n b: 0.7 x - 1e4000 y + z <= 1e-4930\n c: 1.000000000000000000001 z = 2.2\n"
       "Bounds\n x >= 0.3\n -0.1 <= z <= 1e300\nEnd\n"});
  cases.push_back({"LpNegativeZeroFromRounding",
                   "Maximize\n obj: x + y\nSubject To\n c: x - y >= -0.5\nBounds\n -0.5 <= x <= 3\n"
                   "General\n x y\nEnd\n"});
  return cases;
}

class BothRoutes : public testing::TestWithParam<TModelCase> {};

// lintabo-solve solves the numbers of a file; the window solves what Import typed into the grid. Both
// must be the same task, bit for bit, whatever the grid's separator.
TEST_P(BothRoutes, GiveTheSameTask) {
  const formats::TStandardTask task = Rewritten(GetParam().Text, GetParam().Mps);
  const std::unique_ptr<TIntSimplex> direct = ModelSimplex(task);
  for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
    const TReadTaskResult read =
        ReadTaskFromCells([&](int column, int row) { return ModelCellText(task, column, row, separator); },
                          int(task.ColumnCount), int(task.Rows.size()), separator);
    ASSERT_TRUE(read.Simplex) << read.Error.toStdString();
    const TIntSimplex& cells = *read.Simplex;
    EXPECT_EQ(direct->GetMaximize(), cells.GetMaximize());
    ExpectSameNumbers(direct->GetTaskCriterion(), cells.GetTaskCriterion(), "criterion");
    const std::vector<TTaskRow>& directRows = direct->GetTaskRows();
    const std::vector<TTaskRow>& cellRows = cells.GetTaskRows();
    ASSERT_EQ(directRows.size(), cellRows.size());
    for (std::size_t i = 0; i < directRows.size(); ++i) {
      const std::string row = "row " + std::to_string(i + 1);
      ExpectSameNumbers(directRows[i].Coefs, cellRows[i].Coefs, row);
      EXPECT_EQ(directRows[i].Sign, cellRows[i].Sign) << row;
      EXPECT_TRUE(SameBits(directRows[i].B, cellRows[i].B))
          << row << ": " << double(directRows[i].B) << " vs " << double(cellRows[i].B);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, BothRoutes, testing::ValuesIn(Corpus()),
                         [](const testing::TestParamInfo<TModelCase>& info) { return info.param.Name; });

}  // namespace
