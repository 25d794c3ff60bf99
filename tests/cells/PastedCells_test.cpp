/*
 * Checks what pasting does to the texts of a block before they reach the task grid. A cell's
 * number is respelled with the separator given, and a block shaped like a whole task yields its
 * counts of variables and constraints.
 */
#include "PastedCells.h"

#include <gtest/gtest.h>

namespace {

TEST(PastedCellText, NumbersTakeTheSeparatorTheyAreGiven) {
  struct TCase {
    QString Text;
    QChar Separator;
    QString Stored;
  };
  // Only a text that is one number in the other spelling changes, its blanks and exponent kept.
  // Mixed separators, letters and 1.5e5000, which is beyond the extended range, stay as they were.
  const TCase cases[] = {
      {"1.5", u',', "1,5"},         {"1,5", u'.', "1.5"},         {"-2.5e-3", u',', "-2,5e-3"},
      {" .5 ", u',', " ,5 "},       {"1,5", u',', "1,5"},         {"7", u',', "7"},
      {"1.234.5", u',', "1.234.5"}, {"1,234.5", u',', "1,234.5"}, {"abc.d", u',', "abc.d"},
      {"v1.2", u'.', "v1.2"},       {"<=", u'.', "<="},           {"1.5e5000", u',', "1.5e5000"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(PastedCellText(c.Text, c.Separator), c.Stored)
        << c.Text.toStdString() << " with " << char(c.Separator.unicode());
}

TEST(WholeTaskSize, TakesTheCountsOfATaskShapedBlock) {
  // Four columns less the relation and right-hand side give 2 variables; three rows less the
  // criterion give 2 constraints.
  const auto size = WholeTaskSize({{"3", "5", "--->", "max"}, {"1", "0", "<=", "4"}, {"0", "2", "<=", "12"}});
  ASSERT_TRUE(size);
  EXPECT_EQ(size->VarCount, 2);
  EXPECT_EQ(size->LimitCount, 2);
  const auto noMarker = WholeTaskSize({{"1", "", "min"}, {"1", ">=", "1"}});
  ASSERT_TRUE(noMarker);
  EXPECT_EQ(noMarker->VarCount, 1);
  EXPECT_EQ(noMarker->LimitCount, 1);
}

TEST(WholeTaskSize, RefusesOtherBlocks) {
  const TCellBlock criterionOnly{{"1", "--->", "max"}};
  const TCellBlock tooNarrow{{"--->", "max"}, {"<=", "1"}};
  const TCellBlock noKind{{"1", "--->", "Max"}, {"1", "<=", "1"}};
  const TCellBlock otherMarker{{"1", "x", "min"}, {"1", "<=", "1"}};
  // The shape is right here; the 1000 variables are what gets this block refused.
  const TCellBlock tooWide{QStringList(1000, "1") + QStringList{"--->", "min"},
                           QStringList(1000, "1") + QStringList{"<=", "1"}};
  for (const TCellBlock& block : {criterionOnly, tooNarrow, noKind, otherMarker, tooWide})
    EXPECT_FALSE(WholeTaskSize(block)) << block.front().join(u' ').left(40).toStdString();
}

}  // namespace
