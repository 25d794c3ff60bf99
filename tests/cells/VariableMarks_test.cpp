#include "VariableMarks.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using TTexts = std::map<std::pair<int, int>, QString>;

TCellText CellsOf(const TTexts& texts) {
  return [&texts](int column, int row) {
    const auto it = texts.find({column, row});
    return it == texts.end() ? QString() : it->second;
  };
}

TEST(VariableMarks, HeadersCarryTheMarksThereAndBack) {
  TTexts texts{{{1, 0}, "x1"}, {{2, 0}, "x2"}, {{3, 0}, "x3"}, {{4, 0}, "знак"}};
  EXPECT_TRUE(MarksOfCells(CellsOf(texts), 3).empty());
  const TCellWrites writes = MarkWrites(CellsOf(texts), {true, false, true});
  // Only the headers that change are written.
  EXPECT_EQ(writes, (TCellWrites{{1, 0, "x1 ∈ ℤ"}, {3, 0, "x3 ∈ ℤ"}}));
  for (const TCellWrite& write : writes) texts[{write.Column, write.Row}] = write.Text;
  EXPECT_EQ(MarksOfCells(CellsOf(texts), 3), (std::vector<bool>{true, false, true}));
  // A narrower layout reads only the variables it shows.
  EXPECT_EQ(MarksOfCells(CellsOf(texts), 2), (std::vector<bool>{true, false}));
  EXPECT_TRUE(MarksOfCells(CellsOf(texts), 0).empty());
  EXPECT_FALSE(HeaderMarked("знак"));
  EXPECT_FALSE(HeaderMarked(""));
}

TEST(VariableMarks, TheBoxFollowsTheMarks) {
  const std::vector<std::pair<std::vector<bool>, std::optional<Qt::CheckState>>> cases = {
      {{}, std::nullopt},
      {{false, false}, std::nullopt},
      {{true, false}, Qt::PartiallyChecked},
      {{false, false, true}, Qt::PartiallyChecked},
      {{true, true}, Qt::Checked},
      {{true}, Qt::Checked},
  };
  for (const auto& [marks, state] : cases) EXPECT_EQ(IntegerBoxState(marks), state) << marks.size();
}

TEST(VariableMarks, MarkingOneVariableKeepsWhatTheBoxSaidOfTheOthers) {
  struct TCase {
    std::vector<bool> Before;
    bool AllWhole;
    int Variable;
    bool Whole;
    std::vector<bool> After;
  };
  const std::vector<TCase> cases = {
      {{}, false, 2, true, {false, true, false}},  // none whole: only x2 becomes whole
      {{}, true, 2, false, {true, false, true}},   // the box ticked: all but x2 stay whole
      {{true, false, true}, false, 1, false, {false, false, true}},
      {{true, false, true}, false, 2, true, {true, true, true}},
      {{true, false, true}, false, 4, true, {true, false, true}},  // no such variable: nothing changes
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MarksWith(c.Before, 3, c.AllWhole, c.Variable, c.Whole), c.After) << c.Variable;
}

TEST(VariableMarks, NamesAreTheFilesWhenImported) {
  EXPECT_EQ(MarkedNames({true, false, true}, nullptr), (QStringList{"x1", "x3"}));
  // All or none marked is said by the integer box, not by names.
  EXPECT_TRUE(MarkedNames({true, true}, nullptr).isEmpty());
  EXPECT_TRUE(MarkedNames({}, nullptr).isEmpty());

  // A free "y" is two columns (1 and 2); "n" is column 0, "z" column 3.
  formats::TStandardTask task;
  task.ColumnCount = 4;
  task.Names = {"n", "y", "z"};
  task.Variables = {{0, {{0, 1}}}, {0, {{1, 1}, {2, -1}}}, {0, {{3, 1}}}};
  EXPECT_EQ(MarkedNames({true, false, false, true}, &task), (QStringList{"n", "z"}));
  EXPECT_EQ(MarkedNames({false, true, true, false}, &task), (QStringList{"y"}));

  EXPECT_EQ(MarkedNamesLine({"x1", "x3"}), QStringLiteral("Целочисленные переменные: x1, x3."));
  EXPECT_TRUE(MarkedNamesLine({}).isEmpty());
}

}  // namespace
