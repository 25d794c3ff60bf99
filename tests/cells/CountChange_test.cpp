#include "CountChange.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "NumberText.h"

namespace {

using TTexts = std::map<std::pair<int, int>, QString>;

// A task grid's texts laid out again as the window does on each change of the number of variables.
class TGrid {
 public:
  explicit TGrid(int n) : FCount(n) {}

  void Row(int row, std::initializer_list<QString> texts) {
    int column = 1;
    for (const QString& text : texts) Set(column++, row, text);
  }
  void Set(int column, int row, const QString& text) {
    if (text.isEmpty())
      FTexts.erase({column, row});
    else
      FTexts[{column, row}] = text;
  }
  QString Cell(int column, int row) const {
    const auto it = FTexts.find({column, row});
    return it == FTexts.end() ? QString() : it->second;
  }
  void SetCount(int n, int lastRow) {
    for (const TCellWrite& write :
         VariableCountWrites([this](int column, int row) { return Cell(column, row); }, FCount, n, lastRow))
      Set(write.Column, write.Row, write.Text);
    FCount = n;
  }
  TReadTaskResult Read(int m) const {
    return ReadTaskFromCells([this](int column, int row) { return Cell(column, row); }, FCount, m, u',');
  }
  const TTexts& Texts() const { return FTexts; }

 private:
  int FCount;
  TTexts FTexts;
};

// max 2 x1 + 3 x2 + x3; x1 + x2 + x3 <= 10; x1 - x2 >= -2; x2 + 2 x3 = 4; x1 <= 3; and a fifth row that a
// count of four constraints hides. The headers mark x1 and x3 whole.
TGrid TypedTask() {
  TGrid grid(3);
  grid.Row(0, {"x1 ∈ ℤ", "x2", "x3 ∈ ℤ", "знак", "b"});
  grid.Row(1, {"2", "3", "1", "--->", "max"});
  grid.Row(2, {"1", "1", "1", "<=", "10"});
  grid.Row(3, {"1", "-1", "0", ">=", "-2"});
  grid.Row(4, {"0", "1", "2", "=", "4"});
  grid.Row(5, {"1", "0", "0", "<=", "3"});
  grid.Row(6, {"5", "6", "7", ">=", "100"});
  return grid;
}

struct TAnswer {
  long double Value;
  TExtArray Point;
};

TAnswer Solve(const TGrid& grid, int m) {
  TReadTaskResult read = grid.Read(m);
  EXPECT_TRUE(read.Simplex) << read.Error.toStdString();
  if (!read.Simplex) return {};
  EXPECT_EQ(read.Simplex->Solve(), srSolved);
  return {read.Simplex->GetCriterionValue(), read.Simplex->GetSolution()};
}

TEST(VariableCountWrites, CountsThereAndBackKeepEveryText) {
  // Typing 12 over a selected 3 passes through 1; deleting it passes through 1 and the empty text (1).
  const std::vector<std::vector<int>> paths = {{3, 1, 12, 1, 1, 3}, {3, 2, 3},   {3, 4, 3},
                                               {3, 5, 2, 3},        {3, 999, 3}, {3, 9999, 1, 3}};
  const TGrid typed = TypedTask();
  const TAnswer expected = Solve(typed, 4);
  for (const auto& path : paths) {
    TGrid grid = TypedTask();
    for (const int n : path) grid.SetCount(n, 6);
    EXPECT_EQ(grid.Texts(), typed.Texts()) << path.size();
    const TAnswer answer = Solve(grid, 4);
    EXPECT_EQ(answer.Value, expected.Value);
    EXPECT_EQ(answer.Point, expected.Point);
  }
}

TEST(VariableCountWrites, MoreVariablesMoveRelationsAndKindRight) {
  TGrid grid = TypedTask();
  grid.SetCount(5, 6);
  EXPECT_EQ(grid.Cell(6, 1), "--->");
  EXPECT_EQ(grid.Cell(7, 1), "max");
  EXPECT_EQ(grid.Cell(6, 3), ">=");
  EXPECT_EQ(grid.Cell(7, 3), "-2");
  EXPECT_EQ(grid.Cell(7, 5), "3");
  EXPECT_EQ(grid.Cell(6, 6), ">=");
  // The new variables start empty; with zeros typed in, the task keeps its optimum.
  for (int row = 1; row <= 5; ++row)
    for (int column = 4; column <= 5; ++column) {
      EXPECT_EQ(grid.Cell(column, row), "") << column << "," << row;
      grid.Set(column, row, "0");
    }
  const TAnswer before = Solve(TypedTask(), 4);
  const TAnswer after = Solve(grid, 4);
  EXPECT_EQ(after.Value, before.Value);
  ASSERT_EQ(after.Point.size(), 5U);
  EXPECT_EQ(TExtArray(after.Point.begin(), after.Point.begin() + 3), before.Point);
}

TEST(VariableCountWrites, FewerVariablesHideCoefficientsAndKeepRowsReadable) {
  TGrid grid = TypedTask();
  grid.SetCount(2, 6);
  EXPECT_EQ(grid.Cell(3, 1), "--->");
  EXPECT_EQ(grid.Cell(4, 1), "max");
  EXPECT_EQ(grid.Cell(3, 4), "=");
  EXPECT_EQ(grid.Cell(4, 4), "4");
  EXPECT_EQ(grid.Cell(5, 4), "");
  EXPECT_EQ(grid.Cell(HiddenCoefficientColumn(3), 4), "2");
  // The hidden variable's mark waits with its coefficients.
  EXPECT_EQ(grid.Cell(HiddenCoefficientColumn(3), 0), "x3 ∈ ℤ");
  EXPECT_EQ(grid.Cell(3, 0), "знак");
  // max 2 x1 + 3 x2 over the same rows without x3: x2 = 4, x1 = 3.
  const TAnswer answer = Solve(grid, 4);
  EXPECT_EQ(answer.Value, 18.0L);
  EXPECT_EQ(answer.Point, TExtArray({3.0L, 4.0L}));
}

TEST(VariableCountWrites, SameCountAndEmptyRowsWriteNothing) {
  const TGrid grid = TypedTask();
  const TCellText cell = [&grid](int column, int row) { return grid.Cell(column, row); };
  EXPECT_TRUE(VariableCountWrites(cell, 3, 3, 5).empty());
  EXPECT_TRUE(VariableCountWrites([](int, int) { return QString(); }, 3, 7, 5).empty());
  EXPECT_TRUE(VariableCountWrites(cell, 3, 1, -1).empty());
}

}  // namespace
