// The names of the rewritten task's columns and rows, and the rewriting told change by change.

#include "StandardNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LpReader.h"

namespace {

using formats::TRewriteKind;

struct TChange {
  TRewriteKind Kind;
  std::string Subject;
  std::vector<std::string> Made;
  bool operator==(const TChange&) const = default;
};

void PrintTo(const TChange& change, std::ostream* os) {
  *os << int(change.Kind) << ' ' << change.Subject;
  for (const std::string& made : change.Made) *os << ' ' << made;
}

struct TNamesCase {
  const char* Name;
  const char* Bounds;  // the Bounds section of "max x + y; r: x + y <= 4"
  const char* Row;     // the row r, when not "x + y <= 4"
  std::vector<std::string> Columns;
  std::vector<std::string> Rows;
  std::vector<TChange> Changes;
};

void PrintTo(const TNamesCase& c, std::ostream* os) { *os << c.Name; }

class StandardNames : public testing::TestWithParam<TNamesCase> {};

TEST_P(StandardNames, NamesEachColumnAndRowAndTellsEachChange) {
  const TNamesCase& c = GetParam();
  const std::string text = std::string("Maximize\n obj: x + y\nSubject To\n r: ") +
                           (*c.Row ? c.Row : "x + y <= 4") + "\nBounds\n" + c.Bounds + "\nEnd\n";
  const formats::TStandardNames names =
      formats::StandardNames(formats::ToStandardForm(formats::ReadLp(text, "t.lp"), "t.lp"));
  EXPECT_EQ(names.Columns, c.Columns);
  EXPECT_EQ(names.Rows, c.Rows);
  std::vector<TChange> changes;
  for (const formats::TRewriting& change : names.Rewriting)
    changes.push_back({change.Kind, change.Subject, change.Made});
  EXPECT_EQ(changes, c.Changes);
}

INSTANTIATE_TEST_SUITE_P(
    Models, StandardNames,
    testing::Values(
        TNamesCase{"plain", "", "", {"x", "y"}, {"r"}, {}},
        TNamesCase{"shift", " x >= 2", "", {"x'", "y"}, {"r"}, {{TRewriteKind::Shift, "x", {"x'"}}}},
        TNamesCase{
            "split", " y free", "", {"x", "y⁺", "y⁻"}, {"r"}, {{TRewriteKind::Split, "y", {"y⁺", "y⁻"}}}},
        TNamesCase{
            "mirror", " -inf <= x <= 3", "", {"x'", "y"}, {"r"}, {{TRewriteKind::Mirror, "x", {"x'"}}}},
        // An upper bound beside the default lower one is a row; beside a shift, the row comes after it.
        TNamesCase{"bound row",
                   " y <= 3",
                   "",
                   {"x", "y"},
                   {"r", "y <="},
                   {{TRewriteKind::BoundRow, "y", {"y <=", "y"}}}},
        TNamesCase{"shift and bound row",
                   " 1 <= x <= 3\n y free",
                   "",
                   {"x'", "y⁺", "y⁻"},
                   {"r", "x <="},
                   {{TRewriteKind::Shift, "x", {"x'"}},
                    {TRewriteKind::BoundRow, "x", {"x <=", "x'"}},
                    {TRewriteKind::Split, "y", {"y⁺", "y⁻"}}}},
        TNamesCase{"range",
                   "",
                   "-2 <= x + y <= 4",
                   {"x", "y"},
                   {"r >=", "r <="},
                   {{TRewriteKind::Range, "r", {"r >=", "r <="}}}},
        TNamesCase{"equation", "", "x + y = 4", {"x", "y"}, {"r"}, {}},
        // A limit from 1e30 on is none: the row limits nothing, and the task is left with its empty row.
        TNamesCase{"dropped row",
                   "",
                   "x + y <= 1e30",
                   {"x", "y"},
                   {"пустая строка"},
                   {{TRewriteKind::DroppedRow, "r", {}}}},
        // A name made with a prime that the file already has takes another prime.
        TNamesCase{"made name taken",
                   " x >= 1\n x' >= 0",
                   "x + y + x' <= 4",
                   {"x''", "y", "x'"},
                   {"r"},
                   {{TRewriteKind::Shift, "x", {"x''"}}}}),
    [](const testing::TestParamInfo<TNamesCase>& info) {
      std::string name = info.param.Name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(StandardNames, OnlyUnshiftedOwnColumnsKeepTheFileVariables) {
  const auto keeps = [](const char* bounds) {
    const std::string text =
        std::string("Minimize\n obj: x\nSubject To\n r: x + y >= 1\nBounds\n") + bounds + "\nEnd\n";
    return formats::KeepsFileVariables(formats::ToStandardForm(formats::ReadLp(text, "t.lp"), "t.lp"));
  };
  EXPECT_TRUE(keeps(" x <= 5"));  // a bound row leaves the column the variable itself
  EXPECT_FALSE(keeps(" x >= 1"));
  EXPECT_FALSE(keeps(" x free"));
}

}  // namespace
