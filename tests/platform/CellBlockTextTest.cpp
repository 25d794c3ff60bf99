/*
 * Checks the conversion between text and a block of cells in both directions. A table of named
 * cases goes through one parameterized test, which parses each text and compares the result with
 * the expected rows. A separate test writes a block as text and parses it again.
 */
#include <gtest/gtest.h>

#include "CellBlockText.h"
#include "QStringPrinter.h"

namespace {

struct TParseCase {
  const char* Name;
  QString Text;
  TCellBlock Block;
};

void PrintTo(const TParseCase& c, std::ostream* out) { *out << c.Name; }

class ParseCellBlock : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ParseCellBlock, ReadsSpreadsheetText) {
  // The leading colons reach the global function; without them the name would find the fixture
  // class.
  EXPECT_EQ(::ParseCellBlock(GetParam().Text), GetParam().Block);
}

// The last argument turns each Name into part of the test's name, so names must be unique and hold
// no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseCellBlock,
    ::testing::Values(TParseCase{"TabsWithFinalLineBreak", "1\t2,5\n3\t\n", {{"1", "2,5"}, {"3", ""}}},
                      TParseCase{"CrLf", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
                      TParseCase{"LoneCr", "a\rb", {{"a"}, {"b"}}},
                      TParseCase{"Semicolons", "1,5;2\n3;4", {{"1,5", "2"}, {"3", "4"}}},
                      TParseCase{"TabsWinOverSemicolons", "a;b\tc", {{"a;b", "c"}}},
                      TParseCase{"SingleValue", "42\n", {{"42"}}},
                      TParseCase{"OneCellPerLine", "1\n\n2", {{"1"}, {""}, {"2"}}},
                      TParseCase{"ShortRowsFilledUp", "1\t2\t3\n4", {{"1", "2", "3"}, {"4", "", ""}}},
                      TParseCase{"QuotedCells",
                                 "\"a\tb\"\t\"say \"\"hi\"\"\"\n\"two\nlines\"\tx",
                                 {{"a\tb", "say \"hi\""}, {"two\nlines", "x"}}},
                      TParseCase{"UnclosedQuoteRunsToTheEnd", "\"a\tb", {{"a\tb"}}},
                      TParseCase{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<TParseCase>& info) { return info.param.Name; });

TEST(CellBlockText, WritesTabSeparatedLinesThatReadBackTheSame) {
  // The cells hold the characters that also have a meaning in the text form: tab, quote, line
  // feed, carriage return and semicolon.
  const TCellBlock block{{"1,5", "", "max"}, {"a\tb", "\"q", "two\nlines"}, {"x\"y", "\r", ";"}};
  const QString text = CellBlockText(block);
  // No cell of the first row needs quotes, so its line is predictable: the empty middle cell
  // leaves two tabs side by side.
  EXPECT_EQ(text.section(u'\n', 0, 0), QStringLiteral("1,5\t\tmax"));
  EXPECT_EQ(::ParseCellBlock(text), block);
}

}  // namespace
